/*
 * The thumbnail browser dialog, which has two modes of use. ShowToOpen lists a folder and shows
 * the browser without blocking, and each double click then emits OpenWanted. Choose lists a folder
 * and runs the browser modally; a double click stores the path and ends exec. Both modes go
 * through List, which lists the folder again, sizes the browser to the thumbnail count and centres
 * it.
 */
#include "Vxofiles.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include "ThumbnailGrid.h"
#include "view/Thumbnails.h"

TVxoFilesForm::TVxoFilesForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("VxoFilesForm"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    scrollBox1_ = new QScrollArea(this);
    scrollBox1_->setObjectName(QStringLiteral("ScrollBox1"));
    grid_ = new ThumbnailGrid(false, scrollBox1_);
    scrollBox1_->setWidget(grid_);
    layout->addWidget(scrollBox1_);
    // The grid reports a thumbnail index; DoubleClicked turns it into a path according to the
    // current mode.
    connect(grid_, &ThumbnailGrid::DoubleClicked, this, [this](int i) { DoubleClicked(i); });
}

void TVxoFilesForm::List(const QString& folder, const vixo::ViewColours& colours) {
    // Shown afresh: a visible browser is hidden first, so the folder is listed again.
    hide();
    grid_->ShowFolder(folder, colours);
    // The width is fixed, and BrowserHeightFor derives the height from the number of thumbnails
    // listed.
    resize(885 + 32, vixo::BrowserHeightFor(grid_->Count()));
    // Centred on the screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // The centre is taken from the primary screen's available area. Without a screen the
        // browser keeps its position.
        move(screen->availableGeometry().center() - rect().center());
    }
}

void TVxoFilesForm::ShowToOpen(const QString& folder, const vixo::ViewColours& colours) {
    mode_ = Mode::Open;
    setModal(false);
    setWindowTitle(QStringLiteral("  Open a (s)VXO-file"));
    List(folder, colours);
    show();
    activateWindow();
}

// chosen_ is cleared first, so closing without a double click returns an empty string. exec blocks
// until the browser closes, and the browser is made non-modal again afterwards.
QString TVxoFilesForm::Choose(const QString& folder, const QString& caption,
                              const vixo::ViewColours& colours) {
    mode_ = Mode::Choose;
    setWindowTitle(caption);
    chosen_.clear();
    List(folder, colours);
    setModal(true);
    exec();
    setModal(false);
    return chosen_;
}

void TVxoFilesForm::DoubleClicked(int index) {
    // Indexes outside the grid's current list are ignored.
    if (index < 0 || index >= grid_->Count()) return;
    const QString path = grid_->Paths()[index];
    if (mode_ == Mode::Choose) {
        chosen_ = path;
        // accept ends the exec running in Choose.
        accept();
        return;
    }
    emit OpenWanted(path);
}
