// TVxoFilesForm, the thumbnail browser: the documents of one folder as small pictures. In its
// open mode a double click opens the document in the editor and the browser stays for the
// next; in its choose mode (shown modally by a command) a double click chooses the file.
#pragma once

#include <QDialog>

#include "view/PageView.h"

class QScrollArea;
class ThumbnailGrid;

class TVxoFilesForm : public QDialog {
    Q_OBJECT
public:
    explicit TVxoFilesForm(QWidget* parent);

    // Open mode: shown without blocking the main window.
    void ShowToOpen(const QString& folder, const vixo::ViewColours& colours);
    // Choose mode: shown modally; the chosen file's path, or "" when closed without a choice.
    QString Choose(const QString& folder, const QString& caption, const vixo::ViewColours& colours);
    bool OpenMode() const { return mode_ == Mode::Open; }
    ThumbnailGrid* Grid() const { return grid_; }

signals:
    // Open mode: a double click on this file.
    void OpenWanted(const QString& path);

private:
    enum class Mode { Choose = 2, Open = 3 };
    void List(const QString& folder, const vixo::ViewColours& colours);
    void DoubleClicked(int index);

    Mode mode_ = Mode::Open;
    QScrollArea* scrollBox1_ = nullptr;
    ThumbnailGrid* grid_ = nullptr;
    QString chosen_;
};
