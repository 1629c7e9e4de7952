#include "Tenzukigou.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "Dialogs.h"
#include "EditorSession.h"
#include "Named.h"
#include "marks/Marks.h"
#include "view/PageView.h"

using namespace vixo;

namespace {

constexpr int kCell = 63;

// The pixel box of a dot of a kind in a palette cell, as (a, b) offsets from the cell's
// position plus the mark cell; hidden dots are not shown.
bool DotBox(int kind, int& a, int& b) {
    switch (kind) {
        case kDotS:
            a = 7, b = 9;
            return true;
        case kDotM:
            a = 6, b = 10;
            return true;
        case kDotL:
            a = 5, b = 11;
            return true;
        case kDotLL:
            a = 4, b = 12;
            return true;
        default:
            return false;
    }
}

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
    const ViewColours colours = ViewColoursFrom(session_.settings);
    QPixmap picture(633, 128);
    picture.fill(palette().color(QPalette::Button));
    QPainter p(&picture);
    for (int c = 0; c < kMarkCount; ++c) {
        const QPoint origin(kCell * (c % 10), kCell * (c / 10));
        p.fillRect(QRect(origin + QPoint(3, 3), origin + QPoint(62, 62)),
                   QColor::fromRgb(colours.background));
    }
    {
        const QPoint o(kCell * (selected_ % 10), kCell * (selected_ / 10));
        p.setPen(QPen(Qt::yellow, 3));
        const QPoint corners[] = {o + QPoint(4, 4), o + QPoint(62, 4), o + QPoint(62, 62),
                                  o + QPoint(4, 62), o + QPoint(4, 3)};
        p.drawPolyline(corners, 5);
    }
    p.setRenderHint(QPainter::Antialiasing, false);
    const MarkSet& marks = session_.settings.marks;
    for (int c = 0; c < kMarkCount; ++c) {
        const QPoint o(kCell * (c % 10), kCell * (c / 10));
        for (int x = 0; x < kMarkSize; ++x) {
            for (int y = 0; y < kMarkSize; ++y) {
                const int kind = marks[std::size_t(c)][std::size_t(x)][std::size_t(y)];
                int a = 0;
                int b = 0;
                if (!DotBox(kind, a, b)) continue;
                const QColor colour = QColor::fromRgb(colours.OfCode(kind));
                p.setPen(colour);
                p.setBrush(colour);
                p.drawEllipse(QRect(o + QPoint(x + a, y + a), o + QPoint(x + b - 1, y + b - 1)));
            }
        }
    }
    p.end();
    image1_->setPixmap(picture);
}

void TTenzuKigouForm::Image1Click(QPoint pixel) {
    // Divisions rounding toward zero: a click just left of the first cell still chooses it.
    const int column = (pixel.x() - 3) / kCell;
    const int row = (pixel.y() - 3) / kCell;
    if (column < 0 || column > 9 || row < 0 || row > 1) return;
    const int mark = 10 * row + column;
    if (MarkIsEmpty(session_.settings.marks, mark)) {
        AppDialogs().Attention(this, QString::fromLatin1(kNoMarkInThisBox));
        return;
    }
    selected_ = mark;
    Redraw();
    emit MarkChosen();
}

void TTenzuKigouForm::Button1Click() {
    const Settings& settings = session_.settings;
    const QString folder = settings.folders.componentsValid != 0
                               ? QString::fromStdString(settings.folders.components)
                               : QString();
    const QString path =
        AppDialogs().OpenFile(this, QStringLiteral("Open a sTZK-file"), folder, QString(),
                              QStringLiteral("sTZK-file(*.stzk)|*.stzk"));
    if (path.isEmpty()) return;
    // A file that cannot be read is passed over without a word.
    if (!ReadMarkFile(path.toStdString(), session_.settings.marks)) return;
    selected_ = 0;
    Redraw();
    emit MarkChosen();
}

bool TTenzuKigouForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == image1_ && event->type() == QEvent::MouseButtonPress) {
        Image1Click(static_cast<QMouseEvent*>(event)->position().toPoint());
        return true;
    }
    return TToolWindow::eventFilter(watched, event);
}
