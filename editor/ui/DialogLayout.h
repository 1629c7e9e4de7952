// Layout pieces the settings dialogs share.
#pragma once

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QString>
#include <initializer_list>
#include <utility>

#include "Named.h"

// A grid of right-aligned captions, each beside its combo box.
inline QGridLayout* CaptionedComboGrid(
    QWidget* parent, std::initializer_list<std::pair<const char*, QComboBox*>> rows) {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    int row = 0;
    for (const auto& [text, box] : rows) {
        grid->addWidget(new QLabel(QString::fromUtf8(text), parent), row, 0, Qt::AlignRight);
        grid->addWidget(box, row, 1, Qt::AlignLeft);
        ++row;
    }
    return grid;
}
