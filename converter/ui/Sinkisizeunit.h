// TSinkiSizeForm, "  Size of the drawing": height and width of a new drawing, each between 20
// and the paper extent in the current orientation.
#pragma once

#include <QDialog>

class QSpinBox;

class TSinkiSizeForm : public QDialog {
    Q_OBJECT
public:
    explicit TSinkiSizeForm(QWidget* parent = nullptr);
    // The maxima and start values: the paper extent in the current orientation.
    void SetPaper(int width, int height);
    int DrawingWidth() const;
    int DrawingHeight() const;

private:
    QSpinBox* tateUD_;
    QSpinBox* yokoUD_;
};
