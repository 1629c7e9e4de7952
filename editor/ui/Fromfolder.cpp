/*
 * A dialog lists the documents of a folder as a grid of thumbnails. Left clicks toggle each cell's
 * mark, and Execute sends the marked paths, in list order, through one of two signals chosen by
 * the printer kind that ShowList stored. The same window serves both printers: ShowList retitles
 * the window and its Execute button, lists the folder, sizes the window for the file count and
 * centres it on the primary screen. The label and buttons keep fixed positions, while resizeEvent
 * sizes the scroll box by hand.
 */
#include "Fromfolder.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>

#include "Dialogs.h"
#include "Named.h"
#include "ThumbnailGrid.h"
#include "view/Thumbnails.h"

// The controls are placed at absolute positions, not in a layout. Button1 is placed later by
// ShowList, because its width depends on the text chosen there.
TFromFolderForm::TFromFolderForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FromFolderForm"));
    label1_ = Named(new QLabel(QStringLiteral("Choose files to print by left clicking on them. "
                                              "Can cancel too by left clicking."),
                               this),
                    "Label1");
    button1_ = Named(new QPushButton(QStringLiteral("Execute to 3D-print"), this), "Button1");
    button2_ = Named(new QPushButton(QStringLiteral("Select all"), this), "Button2");
    scrollBox1_ = Named(new QScrollArea(this), "ScrollBox1");
    scrollBox1_->setToolTip(QString::fromUtf8("左クリックで指定／解除してください"));
    grid_ = new ThumbnailGrid(true, scrollBox1_);
    scrollBox1_->setWidget(grid_);
    // The scroll box follows the window's size by hand (width - 32, height - 88); the
    // controls above it keep their places.
    label1_->move(16, 8);
    button2_->move(16, 30);
    label1_->adjustSize();
    button2_->adjustSize();
    button1_->adjustSize();
    scrollBox1_->move(16, 72);
    connect(grid_, &ThumbnailGrid::Released, this, &TFromFolderForm::Image1MouseUp);
    connect(button1_, &QPushButton::clicked, this, &TFromFolderForm::Button1Click);
    connect(button2_, &QPushButton::clicked, this, &TFromFolderForm::Button2Click);
}

void TFromFolderForm::ShowFor3DPrint(const QString& folder, const vixo::ViewColours& colours) {
    ShowList(folder, colours, 0);
}

void TFromFolderForm::ShowForInkPrint(const QString& folder, const vixo::ViewColours& colours) {
    ShowList(folder, colours, 1);
}

void TFromFolderForm::ShowList(const QString& folder, const vixo::ViewColours& colours,
                               int printerKind) {
    // The window is hidden while it is rebuilt, then shown, activated and raised, so an already
    // open list comes to the front again.
    hide();
    printerKind_ = printerKind;
    setWindowTitle(printerKind == 0 ? QStringLiteral("List sVXO-files to print by 3D-printer")
                                    : QStringLiteral("List sVXO-files to print by ordinary printer"));
    button1_->setText(printerKind == 0 ? QStringLiteral("Execute to 3D-print")
                                       : QStringLiteral("Execute to print"));
    button1_->adjustSize();
    // After adjustSize fits Button1 to its new text, it is placed 8 pixels right of "Select all"
    // on the same row.
    button1_->move(button2_->x() + button2_->width() + 8, button2_->y());
    grid_->ShowFolder(folder, colours);
    // The width is 885 plus the 32 that resizeEvent subtracts, so the scroll box gets 885. The
    // height comes from BrowserHeightFor the number of files.
    resize(885 + 32, vixo::BrowserHeightFor(grid_->Count()));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
    show();
    activateWindow();
    raise();
}

// The width loses 32 for the 16-pixel margins and the height loses 88 for the space the box does
// not fill; a 917×600 window gives 885×512. A window smaller than these margins gives 0, not a
// negative size.
void TFromFolderForm::resizeEvent(QResizeEvent* event) {
    scrollBox1_->resize(std::max(0, event->size().width() - 32),
                        std::max(0, event->size().height() - 88));
    QDialog::resizeEvent(event);
}

// Indexes outside the grid are ignored. A valid click flips the mark, so a second click on the
// same cell unmarks it.
void TFromFolderForm::Image1MouseUp(int index) {
    if (index < 0 || index >= grid_->Count()) return;
    grid_->SetMarked(index, !grid_->Marked(index));
}

void TFromFolderForm::Button2Click() { grid_->MarkAll(); }

QStringList TFromFolderForm::MarkedPaths() const {
    QStringList paths;
    for (int i = 0; i < grid_->Count(); ++i) {
        if (grid_->Marked(i)) paths << grid_->Paths()[i];
    }
    return paths;
}

// With nothing marked it warns and stays open. Otherwise it emits the signal for the stored
// printer kind and then closes the list.
void TFromFolderForm::Button1Click() {
    const QStringList paths = MarkedPaths();
    if (paths.isEmpty()) {
        vixo::AppDialogs().Attention(this, QStringLiteral("No VXO-file is selected."));
        return;
    }
    if (printerKind_ == 0) {
        emit PrintWanted(paths);
    } else {
        emit InkPrintWanted(paths);
    }
    close();
}
