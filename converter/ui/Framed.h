// The converter's pictures sit at (10, 10) of their scroll boxes.
#pragma once

#include <QGridLayout>
#include <QScrollArea>
#include <QWidget>

inline QWidget* Framed(QWidget* content) {
    auto* holder = new QWidget;
    auto* layout = new QGridLayout(holder);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(content, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    layout->setRowStretch(1, 1);
    layout->setColumnStretch(1, 1);
    return holder;
}

// A scroll box showing content at (10, 10).
inline QScrollArea* FramedScrollBox(QWidget* content, QWidget* parent) {
    auto* box = new QScrollArea(parent);
    box->setWidgetResizable(true);
    box->setWidget(Framed(content));
    return box;
}
