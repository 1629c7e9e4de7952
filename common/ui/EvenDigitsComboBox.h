// A combo box for lists of numbers (zoom factors, intervals): it takes the digits of one
// font to be equally wide, as the figures of user-interface fonts are, and measures one entry
// of each shape ("55 %" and "60 %" are one shape) for its size instead of every entry: a long
// list is laid out without measuring each text. It is as wide as its widest entry's text.
#pragma once

#include <QComboBox>

class EvenDigitsComboBox : public QComboBox {
public:
    explicit EvenDigitsComboBox(QWidget* parent = nullptr) : QComboBox(parent) {}

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void changeEvent(QEvent* event) override;

private:
    // The size for the widest entry, measured again when the number of entries, the font or
    // the style changes.
    mutable QSize hint_;
    mutable int measuredCount_ = -1;
};
