// A tool window of the editor ("Setting of 'table'", "Change the kind of dot"): a small
// window that stays on top of the main window while its mode is on. Esc sends the main window
// back to its basic mode and F10 saves the document, as in the main window.
#pragma once

#include <QDialog>

class TToolWindow : public QDialog {
    Q_OBJECT
public:
    explicit TToolWindow(QWidget* parent);

signals:
    // The window is about to be shown: the owner puts it where it covers nothing.
    void PlacementWanted();
    // Esc: the main window goes back to its basic mode.
    void BasicModeWanted();
    // F10: the main window's overwrite save.
    void OverwriteSaveWanted();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
