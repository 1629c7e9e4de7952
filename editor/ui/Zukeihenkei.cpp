/*
 * Builds the figure editor's tool window and draws its line indicator. The constructor lays out a
 * top row (kind of figure, the two target buttons, Close) over four tabs: ratio, erase, dot kind
 * with interval and line kind, and move. The figure buttons start disabled. ShowFigure fills the
 * controls from a figure's copy and enables them, and ShowFigureIndicator repaints Image5 through
 * FigureIndicatorImage. Apart from Close, this code gives the buttons no actions; the window
 * itself handles only Enter, BackSpace and closing.
 */
#include "Zukeihenkei.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

#include "DotKinds.h"
#include "figures/DotSpacing.h"
#include "figures/Figure.h"
#include "tools/FigureEditor.h"

using namespace vixo;

namespace {

// Follows the KakoSizeCB item order (S, M, L, LL, hidden). KindOfItem and ItemOfKind both index
// this table, so the combo items and this table must be reordered together.
constexpr int kItemKinds[5] = {kDotS, kDotM, kDotL, kDotLL, kDotHidden};

// NoFocus keeps keyboard focus on the spin box the user was typing in, which the Enter routing in
// keyPressEvent depends on.
QToolButton* SpeedButton(QWidget* parent, const char* name, const QString& text,
                         const QString& hint) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(text);
    button->setToolTip(hint);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& text) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    // Enter belongs to the boxes (below), never to "Close".
    button->setAutoDefault(false);
    return button;
}

}  // namespace

// The image is 88x26, the fixed size of Image5. The line kind's name goes in the top strip, and
// the dots sit on a row centred at y 19.
QImage FigureIndicatorImage(int kind, int interval, int lineKind, QRgb background,
                            QRgb kindColour) {
    QImage image(88, 26, QImage::Format_RGB32);
    image.fill(background);
    QPainter p(&image);
    QFont font = p.font();
    font.setPointSize(8);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRect(3, 1, 85, 14), Qt::AlignLeft | Qt::AlignTop,
               QString::fromLatin1(LineKindName(lineKind)));
    const QColor colour = QColor::fromRgb(kindColour);
    p.setPen(colour);
    p.setBrush(colour);
    // A stored interval of 0 would never end the row.
    const int step = interval < 1 ? 1 : interval;
    for (int n = 0;; ++n) {
        const int x = 6 + n * step;
        // With interval 12 the positions are x 6, 18, 30, 42, 54, 66 and 78; the next, 90, ends
        // the loop.
        if (x >= 90) break;
        // n counts positions, not pixels, so LineKindDraws chooses which positions of the row are
        // left empty.
        if (!LineKindDraws(n, lineKind)) continue;
        // QRect built from two corner points includes both corners, so S, M, L and LL are circles
        // 3, 5, 7 and 9 px wide centred on (x, 19). A hidden dot is a small cross, and an unknown
        // kind draws only the name.
        switch (kind) {
            case kDotS:
                p.drawEllipse(QRect(QPoint(x - 1, 18), QPoint(x + 1, 20)));
                break;
            case kDotM:
                p.drawEllipse(QRect(QPoint(x - 2, 17), QPoint(x + 2, 21)));
                break;
            case kDotL:
                p.drawEllipse(QRect(QPoint(x - 3, 16), QPoint(x + 3, 22)));
                break;
            case kDotLL:
                p.drawEllipse(QRect(QPoint(x - 4, 15), QPoint(x + 4, 23)));
                break;
            case kDotHidden:
                p.drawLine(x - 2, 17, x + 2, 21);
                p.drawLine(x - 2, 21, x + 3, 16);
                break;
            default:
                break;
        }
    }
    return image;
}

TZukeiHenkeiForm::TZukeiHenkeiForm(QWidget* parent) : TToolWindow(parent) {
    setObjectName(QStringLiteral("ZukeiHenkeiForm"));
    setWindowTitle(QStringLiteral("  Choose one figure and edit/modify"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(2);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Kind of figure"), this));
    zukeiCB_ = new QComboBox(this);
    zukeiCB_->setObjectName(QStringLiteral("ZukeiCB"));
    zukeiCB_->setToolTip(QStringLiteral("Specify the kind of figure to edit"));
    // ShowFigure selects item copy[0] - kFigureLine, so this list must follow the figure-kind
    // numbering starting at kFigureLine.
    zukeiCB_->addItems({"Line", "Arc", "Rectangle", "Lattice", "Circle", "Ellipse", "Pie", "Table",
                        "Parabola", "Hyperbola", "Irrational function", "Sin", "Cos", "Tan",
                        "Triangle"});
    top->addWidget(zukeiCB_);
    top->addWidget(new QLabel(QStringLiteral("Target"), this));
    taishouSB_ =
        SpeedButton(this, "TaishouSB", QStringLiteral("<"), QStringLiteral("Change the target."));
    speedButton1_ = SpeedButton(this, "SpeedButton1", QStringLiteral(">"),
                                QStringLiteral("Change the target."));
    top->addWidget(taishouSB_);
    top->addWidget(speedButton1_);
    top->addStretch();
    auto* close = Button(this, "Button2", QStringLiteral("Close"));
    // Close does not hide the window. It asks for basic mode, which is what closeEvent does too.
    connect(close, &QPushButton::clicked, this, &TToolWindow::BasicModeWanted);
    top->addWidget(close);
    column->addLayout(top);

    pageControl1_ = new QTabWidget(this);
    pageControl1_->setObjectName(QStringLiteral("PageControl1"));
    // All four tabs stay in sight.
    pageControl1_->setUsesScrollButtons(false);
    column->addWidget(pageControl1_);

    auto* tab1 = new QWidget(pageControl1_);
    tab1->setObjectName(QStringLiteral("TabSheet1"));
    auto* row1 = new QHBoxLayout(tab1);
    row1->addWidget(new QLabel(QStringLiteral("Ratio :"), tab1));
    kakudaiUD_ = new QSpinBox(tab1);
    kakudaiUD_->setObjectName(QStringLiteral("KakudaiUD"));
    // 100 % is the unchanged size, and ShowFigure resets the box to it for each newly chosen
    // figure.
    kakudaiUD_->setRange(kMinRatio, kMaxRatio);
    kakudaiUD_->setValue(100);
    kakudaiUD_->setSuffix(QStringLiteral(" %"));
    // A ratio takes effect when it is complete, not at each typed digit.
    kakudaiUD_->setKeyboardTracking(false);
    kakudaiUD_->setToolTip(QString::fromUtf8("５０％ から ２００％ が有効です"));
    row1->addWidget(kakudaiUD_);
    ketteiB_ = Button(tab1, "KetteiB", QStringLiteral("OK"));
    row1->addWidget(ketteiB_);
    row1->addStretch();
    pageControl1_->addTab(tab1, QStringLiteral("  expand/contract  "));

    auto* tab2 = new QWidget(pageControl1_);
    tab2->setObjectName(QStringLiteral("TabSheet2"));
    auto* row2 = new QHBoxLayout(tab2);
    kakoShoukyoB_ = Button(tab2, "KakoShoukyoB", QStringLiteral("Erase the specified figure"));
    row2->addWidget(kakoShoukyoB_);
    row2->addStretch();
    pageControl1_->addTab(tab2, QStringLiteral("   Erase   "));

    auto* tab3 = new QWidget(pageControl1_);
    tab3->setObjectName(QStringLiteral("TabSheet3"));
    auto* row3 = new QHBoxLayout(tab3);
    kakoSizeCB_ = new QComboBox(tab3);
    kakoSizeCB_->setObjectName(QStringLiteral("KakoSizeCB"));
    kakoSizeCB_->addItems({"S-size", "M-size", "L-size", "LL-size", "Hidden dot"});
    kakoSizeCB_->setToolTip(QString::fromUtf8("点サイズを変更します"));
    row3->addWidget(kakoSizeCB_);
    dotIntervalUD_ = new QSpinBox(tab3);
    dotIntervalUD_->setObjectName(QStringLiteral("DotIntervalUD"));
    dotIntervalUD_->setRange(kMinInterval, kMaxInterval);
    dotIntervalUD_->setToolTip(QString::fromUtf8("点間隔を変更します"));
    // Typed numbers wait for "Execute"; the arrows change the copy at once.
    dotIntervalUD_->setKeyboardTracking(false);
    row3->addWidget(dotIntervalUD_);
    image5_ = new QLabel(tab3);
    image5_->setObjectName(QStringLiteral("Image5"));
    image5_->setFixedSize(88, 26);
    row3->addWidget(image5_);
    senshuSB_ = SpeedButton(tab3, "SenshuSB", QStringLiteral("Line kind"),
                            QString::fromUtf8("実線と破線（７種類）の切り替え"));
    row3->addWidget(senshuSB_);
    henkouB_ = Button(tab3, "HenkouB", QStringLiteral("Execute"));
    row3->addWidget(henkouB_);
    row3->addStretch();
    pageControl1_->addTab(tab3, QStringLiteral(" Change the kind of line "));

    auto* tab4 = new QWidget(pageControl1_);
    tab4->setObjectName(QStringLiteral("TabSheet4"));
    auto* row4 = new QHBoxLayout(tab4);
    const char* names[4] = {"LeftSB", "RightSB", "UpSB", "DownSB"};
    const char* arrows[4] = {"\u2190", "\u2192", "\u2191", "\u2193"};
    const char* hints[4] = {"図形を左方向へ移動します。", "図形を右方向へ移動します。",
                            "図形を上方向へ移動します。", "図形を下方向へ移動します。"};
    // Index 0 to 3 is left, right, up, down, the order MoveButton(direction) expects.
    for (int i = 0; i < 4; ++i) {
        moveButtons_[i] =
            SpeedButton(tab4, names[i], QString::fromUtf8(arrows[i]), QString::fromUtf8(hints[i]));
        row4->addWidget(moveButtons_[i]);
    }
    row4->addWidget(new QLabel(QStringLiteral("Step :"), tab4));
    idouryouCB_ = new QComboBox(tab4);
    idouryouCB_->setObjectName(QStringLiteral("IdouryouCB"));
    idouryouCB_->addItems({" 1", " 2", " 4", " 8", "16", "32"});
    row4->addWidget(idouryouCB_);
    button1_ = Button(tab4, "Button1", QStringLiteral("OK"));
    row4->addWidget(button1_);
    row4->addStretch();
    pageControl1_->addTab(tab4, QStringLiteral("   Move   "));
    // Nothing is chosen yet. The figure-kind and step combos are not in SetFigureControlsEnabled's
    // list, so they stay enabled.
    SetFigureControlsEnabled(false);
}

// Any out-of-range item, such as -1 from a combo with nothing selected, falls back to the M dot.
int TZukeiHenkeiForm::KindOfItem(int item) {
    return item >= 0 && item < 5 ? kItemKinds[item] : kDotM;
}

// Returns -1 for a kind not in the table. ShowFigure passes it straight to setCurrentIndex, which
// leaves the combo with no selection.
int TZukeiHenkeiForm::ItemOfKind(int kind) {
    for (int item = 0; item < 5; ++item) {
        if (kItemKinds[item] == kind) return item;
    }
    return -1;
}

// Only the first show sizes the window and emits PlacementWanted before it appears. An already
// visible window just switches tab.
void TZukeiHenkeiForm::ShowWithTab(int tab) {
    if (!isVisible()) {
        adjustSize();
        emit PlacementWanted();
        show();
    }
    pageControl1_->setCurrentIndex(tab);
}

void TZukeiHenkeiForm::SetFigureControlsEnabled(bool enabled) {
    // Covers every control that acts on a chosen figure; ZukeiCB and IdouryouCB are left out.
    for (QWidget* control : std::initializer_list<QWidget*>{
             taishouSB_, speedButton1_, kakudaiUD_, ketteiB_, kakoShoukyoB_, kakoSizeCB_,
             dotIntervalUD_, senshuSB_, henkouB_, moveButtons_[0], moveButtons_[1], moveButtons_[2],
             moveButtons_[3], button1_}) {
        control->setEnabled(enabled);
    }
}

void TZukeiHenkeiForm::ShowFigure(const RegisteredFigure& copy, QRgb background, QRgb kindColour) {
    // The blockers keep these programmatic value changes from emitting valueChanged or
    // currentIndexChanged, so receivers never take the display of a new figure for a user edit.
    // They are released in reverse order when the method returns.
    const QSignalBlocker blockRatio(kakudaiUD_);
    const QSignalBlocker blockKind(kakoSizeCB_);
    const QSignalBlocker blockInterval(dotIntervalUD_);
    const QSignalBlocker blockFigure(zukeiCB_);
    zukeiCB_->setCurrentIndex(copy[0] - kFigureLine);
    kakudaiUD_->setValue(100);
    // The copy holds the dot kind at index 1, the interval at 2 and the line kind at 9.
    kakoSizeCB_->setCurrentIndex(ItemOfKind(copy[1]));
    // QSpinBox clamps a stored interval outside kMinInterval..kMaxInterval to the nearest bound.
    dotIntervalUD_->setValue(copy[2]);
    ShowFigureIndicator(copy, background, kindColour);
    SetFigureControlsEnabled(true);
}

void TZukeiHenkeiForm::ShowFigureIndicator(const RegisteredFigure& copy, QRgb background,
                                           QRgb kindColour) {
    image5_->setPixmap(QPixmap::fromImage(
        FigureIndicatorImage(copy[1], copy[2], copy[9], background, kindColour)));
}

void TZukeiHenkeiForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // The box has taken the typed value; Enter applies it with the tab's own button and
        // the window stays.
        const QWidget* focus = focusWidget();
        // While typing, focus is on the spin box's inner line edit, so isAncestorOf is needed as
        // well as the direct comparison. Enter is consumed in every case, so it never reaches
        // TToolWindow.
        if (focus && (focus == kakudaiUD_ || kakudaiUD_->isAncestorOf(focus))) {
            ketteiB_->click();
        } else if (focus && (focus == dotIntervalUD_ || dotIntervalUD_->isAncestorOf(focus))) {
            henkouB_->click();
        }
        return;
    }
    // This key arrives here only when the focused control did not handle it itself.
    if (event->key() == Qt::Key_Backspace) {
        if (event->modifiers() & Qt::ShiftModifier) {
            emit RedoWanted();
        } else {
            emit UndoWanted();
        }
        return;
    }
    TToolWindow::keyPressEvent(event);
}

void TZukeiHenkeiForm::closeEvent(QCloseEvent* event) {
    // Ignoring the event keeps the window open. Leaving it goes through BasicModeWanted, as the
    // Close button does.
    event->ignore();
    emit BasicModeWanted();
}
