// Windows that add items to the main window's menus find a menu by its title.
#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>

inline QMenu* MenuTitled(QMenuBar* bar, const QString& title) {
    for (QAction* action : bar->actions()) {
        if (action->text() == title) return action->menu();
    }
    return nullptr;
}
