// The panels of a status bar, each as wide as the longest text it shows in the current font.
// Panels follow each other in a row; one that does not fit beside the others starts a new
// row, and the last panel of a row takes what the row leaves. A narrow window thus shows its
// status bar in two or three rows instead of cutting texts.
#pragma once

#include <QStringList>
#include <QWidget>
#include <vector>

class QLabel;

class StatusPanels : public QWidget {
    Q_OBJECT
public:
    explicit StatusPanels(int count, QWidget* parent = nullptr);

    QLabel* Panel(int index) const { return panels_[index]; }
    // Makes the panel wide enough for each of texts, and at least minimum pixels wide.
    void FitTexts(int index, const QStringList& texts, int minimum = 0);
    // The width the panel's label needs to show text whole.
    static int NeededWidth(const QLabel* panel, const QString& text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Lays the panels out in rows for width; the number of rows.
    int Arrange(int width);
    int HeightOf(int rows) const;

    std::vector<QLabel*> panels_;
    std::vector<int> widths_;
    int rows_ = 1;
};
