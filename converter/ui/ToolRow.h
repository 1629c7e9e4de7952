// The layout of the converter's side windows: a row of text buttons and settings over a
// picture in a scroll box (at 10, 10).
#pragma once

#include <QString>

class QBoxLayout;
class QScrollArea;
class QToolButton;
class QWidget;

class ToolRow {
public:
    explicit ToolRow(QWidget& window);
    // A text button with its hint and object name.
    QToolButton* Button(const QString& text, const QString& hint, const char* name);
    // A caption before the next control.
    void Caption(const QString& text);
    void Add(QWidget* control);
    // Ends the row and puts the picture below it; returns its scroll box ("ScrollBox1").
    QScrollArea* Finish(QWidget* picture);

private:
    QWidget& window_;
    QBoxLayout* column_;
    QBoxLayout* row_;
};
