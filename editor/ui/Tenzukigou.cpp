/*
 * Shows the mark set from the session's settings as a palette picture and keeps the number of the
 * chosen mark. A press on the picture goes through the event filter to Image1Click, which refuses
 * empty marks. "File" replaces the whole set from a sTZK-file and chooses mark 0. Both paths end
 * in Redraw and MarkChosen, so the receiver can read Selected() after either of them.
 */
#include "Tenzukigou.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "Dialogs.h"
#include "MarkPictures.h"
#include "EditorSession.h"
#include "Named.h"
#include "marks/Marks.h"
#include "view/PageView.h"

using namespace vixo;

namespace {

// The palette's dot sizes; hidden dots are not shown.
constexpr MarkDotBoxes kPaletteDots = {{{0, 0}, {7, 9}, {6, 10}, {5, 11}, {0, 0}, {4, 12}}};

}  // namespace

TTenzuKigouForm::TTenzuKigouForm(EditorSession& session, QWidget* parent)
    : TToolWindow(parent), session_(session) {
    setObjectName(QStringLiteral("TenzuKigouForm"));
    setWindowTitle(QStringLiteral("  Marks"));
    auto* column = new QVBoxLayout(this);
    image1_ = Named(new QLabel(this), "Image1");
    image1_->setFixedSize(633, 128);
    image1_->installEventFilter(this);
    column->addWidget(image1_);
    auto* row = new QHBoxLayout;
    auto* file = Named(new QPushButton(QStringLiteral("File"), this), "Button1");
    file->setToolTip(QStringLiteral("Open a sTZK-file"));
    auto* close = Named(new QPushButton(QStringLiteral("Close"), this), "Button2");
    close->setToolTip(QStringLiteral("Hide this palette"));
    auto* finish = Named(new QPushButton(QStringLiteral("Finish"), this), "Button3");
    finish->setToolTip(QStringLiteral("Exit from 'Marks' mode"));
    for (QPushButton* button : {file, close, finish}) {
        button->setAutoDefault(false);
        row->addWidget(button);
    }
    row->addStretch(1);
    column->addLayout(row);
    connect(file, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(close, &QPushButton::clicked, this, &QDialog::hide);
    connect(finish, &QPushButton::clicked, this, [this] { emit FinishWanted(); });
}

void TTenzuKigouForm::Redraw() {
    QPixmap picture = MarkSetPicture(session_.settings.marks, ViewColoursFrom(session_.settings),
                                     palette().color(QPalette::Button), kPaletteDots, false);
    // The chosen mark framed in yellow.
    QPainter p(&picture);
    // Ten marks per row. For example, mark 13 has its cell at column 3, row 1: o = (3 × kMarkCell,
    // 1 × kMarkCell) in pixels.
    const QPoint o(kMarkCellPixels * (selected_ % 10), kMarkCellPixels * (selected_ / 10));
    p.setPen(QPen(Qt::yellow, 3));
    const QPoint corners[] = {o + QPoint(4, 4), o + QPoint(62, 4), o + QPoint(62, 62),
                              o + QPoint(4, 62), o + QPoint(4, 3)};
    // Five points trace the square from 4 to 62 inside the cell, and the last point closes it back
    // at the start.
    p.drawPolyline(corners, 5);
    p.end();
    image1_->setPixmap(picture);
}

void TTenzuKigouForm::Image1Click(QPoint pixel) {
    // Divisions rounding toward zero: a click just left of the first cell still chooses it.
    const int mark = MarkCellAt(pixel);
    // A negative cell means the press missed every mark cell, and the selection stays as it was.
    if (mark < 0) return;
    if (MarkIsEmpty(session_.settings.marks, mark)) {
        AppDialogs().Attention(this, QString::fromLatin1(kNoMarkInThisBox));
        return;
    }
    // An empty mark has already returned above, so the selection only ever moves to a mark that
    // has dots.
    selected_ = mark;
    Redraw();
    emit MarkChosen();
}

void TTenzuKigouForm::Button1Click() {
    // Without sets of the user's own, the dialog starts at the sets that come with the program.
    const QString path = AppDialogs().OpenFile(this, QStringLiteral("Open a sTZK-file"),
                                               MarkSetOpenFolder(session_.settings), QString(),
                                               QStringLiteral("sTZK-file(*.stzk)|*.stzk"));
    if (path.isEmpty()) return;
    // A file that cannot be read is passed over without a word.
    if (!ReadMarkFile(path.toStdString(), session_.settings.marks)) return;
    // A new set may have nothing where the old selection was, so the choice starts again at mark
    // 0.
    selected_ = 0;
    Redraw();
    emit MarkChosen();
}

bool TTenzuKigouForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == image1_ && event->type() == QEvent::MouseButtonPress) {
        // The press is consumed here, so the label itself never sees it.
        Image1Click(static_cast<QMouseEvent*>(event)->position().toPoint());
        return true;
    }
    return TToolWindow::eventFilter(watched, event);
}
