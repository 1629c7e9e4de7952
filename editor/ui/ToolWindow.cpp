/*
 * A non-modal tool window that turns Esc and F10 into signals for its owner and leaves every other
 * key to QDialog.
 */
#include "ToolWindow.h"

#include <QKeyEvent>

TToolWindow::TToolWindow(QWidget* parent) : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
    setModal(false);
}

// Esc is caught here, before QDialog's own handling of the key, so the window stays open while the
// main window leaves its mode.
void TToolWindow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Escape:
            emit BasicModeWanted();
            return;
        case Qt::Key_F10:
            emit OverwriteSaveWanted();
            return;
        default:
            QDialog::keyPressEvent(event);
    }
}
