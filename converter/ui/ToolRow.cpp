/*
 * Lays out a side window: a vertical column on the window holds a horizontal row that the calls
 * fill from left to right. Finish ends the row with a stretch and adds the picture's framed scroll
 * box, which takes the remaining height with stretch factor 1. Finish is therefore the last call.
 */
#include "ToolRow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "Framed.h"
#include "Named.h"

ToolRow::ToolRow(QWidget& window)
    : window_(window), column_(new QVBoxLayout(&window)), row_(new QHBoxLayout) {
    column_->setContentsMargins(4, 4, 4, 4);
    column_->addLayout(row_);
}

QToolButton* ToolRow::Button(const QString& text, const QString& hint, const char* name) {
    auto* button = Named(new QToolButton(&window_), name);
    button->setText(text);
    button->setToolTip(hint);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    row_->addWidget(button);
    return button;
}

void ToolRow::Caption(const QString& text) { row_->addWidget(new QLabel(text, &window_)); }

void ToolRow::Add(QWidget* control) { row_->addWidget(control); }

QScrollArea* ToolRow::Finish(QWidget* picture) {
    row_->addStretch(1);
    auto* box = Named(FramedScrollBox(picture, &window_), "ScrollBox1");
    column_->addWidget(box, 1);
    return box;
}
