// TMojiForm, "  Load a character": the text of a character design, its frame, size and font.
// Every change renders the design again and tells the owner, which shows it.
#pragma once

#include <QDialog>
#include <QImage>

class QComboBox;
class QLineEdit;
class QSpinBox;

class TMojiForm : public QDialog {
    Q_OBJECT
public:
    explicit TMojiForm(QWidget* parent = nullptr);

    // Empties the text and renders (the dialog's activation).
    void Prepare();
    // The design as rendered now, its text and the font it was rendered in.
    const QImage& Rendering() const { return rendering_; }
    QString Text() const;
    QString FontFamily() const;
    void Render();

signals:
    void Rendered(const QImage& rendering);

private:
    QComboBox* wakuCB_;
    QSpinBox* mojiSizeUD_;
    QComboBox* mojiFontCB_;
    QLineEdit* mojiE_;
    QImage rendering_;
};
