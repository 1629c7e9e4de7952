/*
 * Writes braille cells onto the open dot page from a small tool window, either by translating text
 * typed in the upper box or by collecting six-key chords typed in the lower box. ModeEntered
 * applies the position and display flags and resets all input state, and ModeLeft undoes them. A
 * start click on the page fixes the writing position, or picks an earlier braille text for
 * editing, and sets the host's click state to 1, which most key handling requires. Typed text is
 * written after a pause counted by Timer1, or at once by Enter. Chords collect in pending_ and are
 * shown as preview dots until Enter or Space writes them. WriteCells passes the cells to
 * vixo::WriteCells with an undo-snapshot callback, then moves the shared writing position (the
 * host's BraillePos) to where the write ended, and an application-wide event filter sends the
 * window's keys to the handlers below.
 */
#include "Tenjikakikomi.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "Dialogs.h"
#include "PageImageWidget.h"
#include "ToolPreview.h"
#include "ToolWindowPlacement.h"
#include "braille/BrailleInput.h"
#include "braille/BrailleLabelLayout.h"
#include "braille/BrailleWriter.h"
#include "braille/TranslateText.h"
#include "view/DotShapes.h"
#include "view/PageView.h"

using namespace vixo;

namespace {

// Keys of dots 1..6 in the three fixed layouts ("User setting" comes from the settings).
constexpr char kLayouts[3][7] = {"fdsjkl", "okmefv", "efvokm"};

// Six-key chords wait in the pending cells up to this many cells, as the writer's buffer does.
constexpr std::size_t kPendingLimit = 256;

// Typed text is written at the fifth tick after its last change: a pause of one second. A
// shorter pause would write text typed at an ordinary pace piece by piece, and each piece
// is translated on its own (a number typed slowly would get a number sign per digit).
constexpr int kTickMilliseconds = 200;

// Walks up the parent chain from the widget itself and returns the first scroll area found.
// Returns nullptr if there is none or the widget is null.
QScrollArea* ScrollAreaOf(QWidget* widget) {
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(w)) return area;
    }
    return nullptr;
}

}  // namespace

// Builds the controls of the tool window, which stays above the host's dialog parent. Keys are
// taken through the application event filter installed at the end, so the window sees them before
// its boxes do.
TTenjiKakikomiForm::TTenjiKakikomiForm(EditorToolHost& form)
    : QWidget(form.DialogParent(), Qt::Tool | Qt::WindowStaysOnTopHint), form_(form) {
    setObjectName(QStringLiteral("TenjiKakikomiForm"));
    setWindowTitle(QStringLiteral("  Write Braille"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);

    auto* top = new QHBoxLayout;
    top->setSpacing(4);
    Panel1 = new QLabel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Sunken);
    Panel1->setAlignment(Qt::AlignCenter);
    // The width fits the longer caption, so switching between the two position captions does not
    // resize the panel.
    Panel1->setMinimumWidth(
        Panel1->fontMetrics().horizontalAdvance(QStringLiteral("Standard position")) + 16);
    top->addWidget(Panel1);
    TenjiKakikomiModeCB = new QComboBox(this);
    TenjiKakikomiModeCB->setObjectName(QStringLiteral("TenjiKakikomiModeCB"));
    TenjiKakikomiModeCB->addItems({QStringLiteral("Alphabet etc."), QStringLiteral("6 keys")});
    TenjiKakikomiModeCB->setToolTip(QStringLiteral("Input method"));
    top->addWidget(TenjiKakikomiModeCB);
    SumiHyoujiCB = new QComboBox(this);
    SumiHyoujiCB->setObjectName(QStringLiteral("SumiHyoujiCB"));
    SumiHyoujiCB->addItems({QStringLiteral("Alphabet"), QStringLiteral("Braille")});
    SumiHyoujiCB->setToolTip(QStringLiteral("Decode Braille or not [F8]"));
    top->addWidget(SumiHyoujiCB);
    // The combo boxes appear after the start click; their place is kept meanwhile.
    for (QWidget* box :
         {static_cast<QWidget*>(TenjiKakikomiModeCB), static_cast<QWidget*>(SumiHyoujiCB)}) {
        QSizePolicy keep = box->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        box->setSizePolicy(keep);
    }
    top->addStretch(1);
    TenjiWakuB = new QPushButton(QStringLiteral("Not display cells"), this);
    TenjiWakuB->setObjectName(QStringLiteral("TenjiWakuB"));
    // With no focus and no auto-default, a click on the button leaves the keyboard focus in the
    // input box, and Enter there is not taken as a button press.
    TenjiWakuB->setAutoDefault(false);
    TenjiWakuB->setFocusPolicy(Qt::NoFocus);
    TenjiWakuB->setMinimumWidth(
        TenjiWakuB->fontMetrics().horizontalAdvance(QStringLiteral("Not display cells")) + 24);
    top->addWidget(TenjiWakuB);
    layout->addLayout(top);

    TenjiNyuuryokuM = new QPlainTextEdit(this);
    TenjiNyuuryokuM->setObjectName(QStringLiteral("TenjiNyuuryokuM"));
    // Tab leaves the box rather than inserting a tab. With no wrapping and no vertical scroll bar,
    // the box behaves as one line of text, and ModeEntered fixes its height.
    TenjiNyuuryokuM->setTabChangesFocus(true);
    TenjiNyuuryokuM->setLineWrapMode(QPlainTextEdit::NoWrap);
    TenjiNyuuryokuM->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Each box has its label from the start, before a writing position is chosen.
    auto* textLabel = new QLabel(QStringLiteral("Alphabet etc. :"), this);
    textLabel->setObjectName(QStringLiteral("TenjiNyuuryokuL"));
    textLabel->setBuddy(TenjiNyuuryokuM);
    layout->addWidget(textLabel);
    layout->addWidget(TenjiNyuuryokuM);

    auto* six = new QHBoxLayout;
    auto* sixLabel = new QLabel(QStringLiteral("6 keys :"), this);
    sixLabel->setObjectName(QStringLiteral("TN6L"));
    six->addWidget(sixLabel);
    TN6M = new QLineEdit(this);
    TN6M->setObjectName(QStringLiteral("TN6M"));
    TN6M->setMaxLength(100);
    sixLabel->setBuddy(TN6M);
    six->addWidget(TN6M, 1);
    layout->addLayout(six);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Timer1Timer counts these ticks; five of them after the last change make the one-second
    // pause.
    Timer1->setInterval(kTickMilliseconds);

    connect(TenjiNyuuryokuM, &QPlainTextEdit::textChanged, this,
            [this] { TenjiNyuuryokuMChange(); });
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    // activated fires only on a user's choice, so the programmatic setCurrentIndex in
    // SetInputMethod does not call back. SumiHyoujiCB uses currentIndexChanged instead, so the F8
    // handler's setCurrentIndex also reaches SumiHyoujiCBChange.
    connect(TenjiKakikomiModeCB, &QComboBox::activated, this,
            [this] { TenjiKakikomiModeCBChange(); });
    connect(SumiHyoujiCB, &QComboBox::currentIndexChanged, this, [this] { SumiHyoujiCBChange(); });
    connect(TenjiWakuB, &QPushButton::clicked, this, [this] { TenjiWakuBClick(); });

    // The display-cells flag comes from the settings once, at start-up.
    cellsHidden_ = form_.Session().settings.braille.cellsHidden != 0;
    setMinimumWidth(420);

    // The window sees its keys before its controls.
    qApp->installEventFilter(this);
}

// Removes the filter installed on qApp in the constructor, so the application stops passing events
// to this window.
TTenjiKakikomiForm::~TTenjiKakikomiForm() { qApp->removeEventFilter(this); }

// Reads the view flag that ModeEntered sets from requestedStandard_ and ModeLeft clears.
bool TTenjiKakikomiForm::StandardPosition() const {
    return form_.View().flags.brailleStandardPosition;
}

// --- entering and leaving the mode ---

void TTenjiKakikomiForm::ModeEntered() {
    // The grid function is remembered before standard position turns it off, so ModeLeft can
    // restore it. In standard position the braille guide is switched on as well.
    ViewFlags& flags = form_.View().flags;
    const bool standard = requestedStandard_;
    rememberedGrid_ = flags.gridFunction;
    flags.brailleStandardPosition = standard;
    Panel1->setText(standard ? QStringLiteral("Standard position")
                             : QStringLiteral("Free position"));
    if (standard) {
        flags.brailleGuide = true;
        form_.SetGridFunction(kGridOff);
    }

    const Settings& s = form_.Session().settings;
    // Clears every piece of input state left from an earlier session: the edited label, the text,
    // the chords, the held keys, the tick count and the cursor flags.
    editedLabel_ = -1;
    ClearTextBox();
    TN6M->clear();
    pending_.clear();
    pressedDots_ = keysDown_ = 0;
    tickCounter_ = 0;
    cursorShown_ = false;
    pointerOnPage_ = false;
    // The stored method is clamped to 0..1 because the combo box has only two entries.
    SetInputMethod(std::clamp(s.braille.inputMethod, 0, 1));
    {
        // The blocker stops SumiHyoujiCBChange from writing the same value back to the settings
        // and refreshing the view. The flag is set directly just below, where index 0 ("Alphabet")
        // means decoding on.
        const QSignalBlocker block(SumiHyoujiCB);
        SumiHyoujiCB->setCurrentIndex(s.braille.decodingDisplay == 0 ? 0 : 1);
    }
    flags.decodeBraille = SumiHyoujiCB->currentIndex() == 0;
    // Both combo boxes stay hidden until StartClick shows them, with their place kept by the
    // retained size policy.
    TenjiKakikomiModeCB->hide();
    SumiHyoujiCB->hide();
    UpdateTenjiWakuCaption();

    // The text box takes the character size of the settings.
    const int sizeIndex = std::clamp(s.braille.characterSize, 0, 9);
    QFont font = TenjiNyuuryokuM->font();
    // The size index 0..9 maps to 10..28 points, and the height follows it. For example, index 3
    // gives 16 points and a height of 31 plus two frame widths.
    font.setPointSize(sizeIndex * 2 + 10);
    TenjiNyuuryokuM->setFont(font);
    TenjiNyuuryokuM->setFixedHeight(sizeIndex * 3 + 22 + 2 * TenjiNyuuryokuM->frameWidth());

    active_ = true;
    adjustSize();
    PlaceWindow();
    show();
    // RefreshView redraws the page with the new guide, grid and decoding flags.
    form_.RefreshView();
}

void TTenjiKakikomiForm::ModeLeft() {
    // The active_ check makes a second call harmless, so it cannot restore the grid twice.
    // Stopping the timer means text left in the box is not written after leaving; ModeEntered
    // clears it on the next entry.
    if (!active_) return;
    active_ = false;
    Timer1->stop();
    tickCounter_ = 0;
    pending_.clear();
    pressedDots_ = keysDown_ = 0;
    HideCursor();
    hide();
    ViewFlags& flags = form_.View().flags;
    flags.brailleGuide = false;
    flags.brailleStandardPosition = false;
    form_.SetGridFunction(rememberedGrid_);
}

void TTenjiKakikomiForm::closeEvent(QCloseEvent* event) {
    // Closing by the title bar while writing hands the host back to its basic mode. When the
    // window is already inactive, the close just hides it.
    event->accept();
    // Closing the window ends the writing.
    if (active_) form_.ReturnToBasicMode();
}

void TTenjiKakikomiForm::PlaceWindow() { form_.PlaceToolWindow(*this); }

// --- pointer ---

void TTenjiKakikomiForm::PointerMoved(PagePoint p) {
    // Once the start click has set a click state, pointer moves no longer move the cursor, which
    // then stays at the writing position. In standard position, the coordinates shown are the
    // snapped ones.
    if (!active_ || form_.ClickState() != 0) return;
    const DotPage& page = form_.Page();
    pointerOnPage_ = page.IsInsidePage(p.x, p.y);
    if (!pointerOnPage_) {
        HideCursor();
        form_.SetCoordinateText(QString());
        return;
    }
    CellOrigin at{p.x, p.y};
    if (StandardPosition()) at = vixo::StandardPosition(at, page.Height(), form_.Landscape());
    form_.SetCoordinateText(QStringLiteral(" ( %1 , %2 )").arg(at.x).arg(at.y));
    ShowCursorAt(at, false);
}

void TTenjiKakikomiForm::StartClick(PagePoint p) {
    if (!active_) return;
    const DotPage& page = form_.Page();
    CellOrigin at{p.x, p.y};
    // A click on a braille text written earlier chooses it for editing: its text goes into the
    // box and the writing position to its start.
    const int label = inputMethod_ == kTextInput && pending_.empty()
                          ? FindBrailleLabel(page, p.x, p.y, form_.Landscape())
                          : -1;
    if (label >= 0) {
        const BrailleLabel& chosen = page.BrailleLabels()[label];
        at = {chosen.x, chosen.y};
    } else if (StandardPosition()) {
        at = vixo::StandardPosition(at, page.Height(), form_.Landscape());
    }
    // A click outside the writing range changes nothing: no label is chosen, and the box and
    // position stay as they were.
    if (!IsInWritingRange(page, at, form_.Landscape())) return;
    if (label >= 0 || editedLabel_ >= 0) {
        // The box is replaced only when a label is chosen or an earlier label edit is left.
        // clearingText_ keeps TenjiNyuuryokuMChange from translating the loaded text and timing it
        // as new input. Other text already typed stays and is written at the new position.
        clearingText_ = true;
        TenjiNyuuryokuM->setPlainText(
            label >= 0 ? QString::fromStdString(page.BrailleLabels()[label].text) : QString());
        TenjiNyuuryokuM->moveCursor(QTextCursor::End);
        clearingText_ = false;
    }
    editedLabel_ = label;
    form_.SetSystemCursorShown(true);
    TenjiKakikomiModeCB->show();
    SumiHyoujiCB->show();
    HideCursor();
    // Chords typed for the old position follow the cursor.
    for (int i = 0; i < int(pending_.size()); ++i) PaintChordPreview(i, kPreviewErase);
    // The erase above used the old position, because PaintChordPreview places cells from
    // WritingPosition(). The repaint after this line uses the new one.
    SetWritingPosition(at);
    form_.SetClickState(1);
    form_.ShowPrompt();
    for (int i = 0; i < int(pending_.size()); ++i) PaintChordPreview(i, kPreviewDot);
    ShowCursorAt(at, true);
    FocusInputBox();
}

// --- the braille cursor ---

CellOrigin TTenjiKakikomiForm::WritingPosition() const {
    // The position lives in the host's BraillePos, which the undo snapshots also carry, so undo
    // and redo can move it.
    const BraillePosition& p = form_.BraillePos();
    return {p.x, p.y};
}

void TTenjiKakikomiForm::SetWritingPosition(CellOrigin at) {
    form_.BraillePos() = BraillePosition{at.x, at.y};
    // Both numbers are padded to three characters, so the coordinate text keeps its width while
    // the position moves.
    form_.SetCoordinateText(QStringLiteral(" （ %1 , %2 ）")
                                .arg(at.x, 3, 10, QLatin1Char(' '))
                                .arg(at.y, 3, 10, QLatin1Char(' ')));
}

// In portrait, cells advance rightwards along x. In landscape they advance along decreasing y. For
// example, index 2 in portrait gives (x + 2 * kCellPitch, y).
CellOrigin TTenjiKakikomiForm::CellAlongLine(CellOrigin start, int index) const {
    if (form_.Landscape()) return {start.x, start.y - kCellPitch * index};
    return {start.x + kCellPitch * index, start.y};
}

// Page units are scaled to screen pixels by u(). Before the start click, the frame count is the
// cursorCells setting clamped to 0..11. After it, frames are added while the next cell still fits:
// in portrait while x + pitch * i <= width - 7, in landscape while y - pitch * i > 6. With cells
// hidden there are none.
void TTenjiKakikomiForm::DrawCursor(ToolPreview::Pen& pen, const CursorDrawing& cursor) {
    PageView& view = form_.View();
    const DotPage& page = form_.Page();
    const bool landscape = view.Landscape();
    const float s = view.Scale();
    const Settings& settings = form_.Session().settings;
    const int sx = view.ScreenX(cursor.at.x, cursor.at.y);
    const int sy = view.ScreenY(cursor.at.x, cursor.at.y);
    auto u = [s](double units) { return int(units * s); };

    // Cell frames: before the start click the cursor's own width, afterwards to the line end.
    int frames = 0;
    if (!cursor.started) {
        frames = std::clamp(settings.braille.cursorCells, 0, 11);  // N - 1 cells to the right
    } else if (!cellsHidden_) {
        for (int i = 1;; ++i) {
            const bool inside = landscape ? cursor.at.y - kCellPitch * i > 6
                                          : cursor.at.x + kCellPitch * i <= page.Width() - 7;
            if (!inside) break;
            frames = i;
        }
    }
    // The crossing shape draws the dot grid of one cell (rows 0, 8 and 16, columns 0 and 7). The
    // other shape is a bar three units thick below the cell. Before the start click the crossing
    // shape is used whatever the setting.
    const bool crossing = !cursor.started || settings.braille.cursorShape == 1;
    // The bounds reach from 3 units before the cell to 11 units past the last frame, and from 3
    // units above to 24 units below, so they cover every line drawn.
    const QRect bounds(QPoint(sx + u(-3), sy + u(-3)),
                       QPoint(sx + u(kCellPitch * frames + 11), sy + u(24)));
    pen.InvertShapes(bounds, [&](QPainter& p) {
        if (crossing) {
            for (int row : {0, 8, 16}) p.drawLine(sx + u(-2), sy + u(row), sx + u(10), sy + u(row));
            for (int column : {0, 7}) {
                p.drawLine(sx + u(column), sy + u(-2), sx + u(column), sy + u(19));
            }
        } else {
            for (int row = u(20); row < u(23); ++row) {
                p.drawLine(sx + u(-2), sy + row, sx + u(10), sy + row);
            }
        }
        for (int i = 1; i <= frames; ++i) {
            const int left = sx + u(kCellPitch * i - 1);
            p.drawRect(
                QRect(QPoint(left, sy + u(-1)), QPoint(sx + u(kCellPitch * i + 9), sy + u(18))));
        }
    });
}

void TTenjiKakikomiForm::HideCursor() {
    form_.Preview().Hide(cursorMark_);
    form_.FlushPreview();
    cursorShown_ = false;
}

void TTenjiKakikomiForm::ShowCursorAt(CellOrigin at, bool started) {
    // Redrawing the same cursor is skipped while the preview still shows it, which keeps repeated
    // calls from pointer moves cheap.
    if (cursorShown_ && form_.Preview().Shows(cursorMark_) && cursor_.at == at &&
        cursor_.started == started) {
        return;
    }
    cursor_ = {at, started};
    form_.Preview().Show(cursorMark_, [&](ToolPreview::Pen& pen) { DrawCursor(pen, cursor_); });
    form_.FlushPreview();
    cursorShown_ = true;
    form_.KeepToolWindowsAside();
}

void TTenjiKakikomiForm::RedrawCursor() {
    if (!active_) return;
    // cursorShown_ can be stale when the preview has dropped the mark, for example after a view
    // redraw.
    if (cursorShown_ && !form_.Preview().Shows(cursorMark_)) cursorShown_ = false;
    if (form_.ClickState() == 1) {
        // Preview dots first: the cursor inverts what lies under it.
        if (previewComposition_ != form_.View().Compositions()) {
            HideCursor();
            for (int i = 0; i < int(pending_.size()); ++i) PaintChordPreview(i, kPreviewDot);
        }
        // Undo and redo may have brought another position back.
        SetWritingPosition(WritingPosition());
        ShowCursorAt(WritingPosition(), true);
    } else if (pointerOnPage_) {
        // Before the start click the cursor stays where the pointer is.
        ShowCursorAt(cursor_.at, false);
    }
}

// Bit dot-1 of the cell marks each dot. For example, the value 0b000101 paints dots 1 and 3 at
// their offsets from the cell origin. Dots falling outside the page are skipped, and the
// composition count is recorded for RedrawCursor.
void TTenjiKakikomiForm::PaintChordPreview(int index, int code) {
    const bool landscape = form_.Landscape();
    const CellOrigin cell = CellAlongLine(WritingPosition(), index);
    const BrailleCell value = pending_[std::size_t(index)];
    for (int dot = 1; dot <= 6; ++dot) {
        if (!(value & (1 << (dot - 1)))) continue;
        const CellOrigin offset = DotOffset(dot, landscape);
        const int x = cell.x + offset.x;
        const int y = cell.y + offset.y;
        if (form_.Page().IsInsidePage(x, y)) form_.View().PaintDot(x, y, code);
    }
    previewComposition_ = form_.View().Compositions();
}

// --- the boxes, the combo boxes and the timer ---

void TTenjiKakikomiForm::SetInputMethod(int method) {
    // Cells of a text that could not be written stay in the text box, not among the chords.
    if (method == kSixKeys && inputMethod_ == kTextInput) pending_.clear();
    // The held keys and the tick count are reset so that a half-typed chord or a running pause
    // does not carry over to the other method. The timer itself stops at its next tick, because
    // Timer1Timer checks the method.
    inputMethod_ = method;
    {
        const QSignalBlocker block(TenjiKakikomiModeCB);
        TenjiKakikomiModeCB->setCurrentIndex(method);
    }
    // Only the box of the current method takes input.
    TenjiNyuuryokuM->setEnabled(method == kTextInput);
    TN6M->setEnabled(method == kSixKeys);
    pressedDots_ = keysDown_ = 0;
    tickCounter_ = 0;
}

void TTenjiKakikomiForm::FocusInputBox() {
    // The window is activated first, because after a click on the page the main window has the
    // focus.
    activateWindow();
    if (inputMethod_ == kTextInput) {
        TenjiNyuuryokuM->setFocus();
    } else {
        TN6M->setFocus();
    }
}

void TTenjiKakikomiForm::ClearTextBox() {
    // clearingText_ makes TenjiNyuuryokuMChange ignore the textChanged that clear() emits.
    clearingText_ = true;
    TenjiNyuuryokuM->clear();
    clearingText_ = false;
}

void TTenjiKakikomiForm::TenjiNyuuryokuMChange() {
    // An edited label waits for Enter: it is rewritten whole, not after every pause.
    if (clearingText_ || inputMethod_ != kTextInput || editedLabel_ >= 0) return;
    // The cells are translated on every change, so pending_ always matches the box. Restarting the
    // timer with the count at 1 restarts the one-second pause after each keystroke.
    const QString text = TenjiNyuuryokuM->toPlainText();
    // Typed text is written whole, however long; the page end stops it with its message.
    pending_ = TranslateText(BrailleInputBytes(text), form_.Session().brailleNotation);
    if (text.isEmpty()) {
        tickCounter_ = 0;
        Timer1->stop();
        return;
    }
    tickCounter_ = 1;
    Timer1->start();
}

void TTenjiKakikomiForm::Timer1Timer() {
    // The change sets the count to 1 and each tick adds one, so the count reaches 6 at the fifth
    // tick, 1000 ms after the last change. Before the start click nothing is written; the text
    // stays until a position is chosen.
    if (inputMethod_ != kTextInput || tickCounter_ == 0) {
        Timer1->stop();
        return;
    }
    ++tickCounter_;
    // The fifth tick after the last change writes the text.
    if (tickCounter_ >= 6) {
        Timer1->stop();
        tickCounter_ = 0;
        if (form_.ClickState() == 1) WriteCells();
    }
}

void TTenjiKakikomiForm::TenjiKakikomiModeCBChange() {
    // An index of -1, meaning no entry, is treated as the first method.
    SetInputMethod(std::max(0, TenjiKakikomiModeCB->currentIndex()));
    FocusInputBox();
}

void TTenjiKakikomiForm::SumiHyoujiCBChange() {
    // An index of -1 is treated as 1 (braille shown undecoded). The choice is also written to the
    // settings.
    const int index = SumiHyoujiCB->currentIndex() < 0 ? 1 : SumiHyoujiCB->currentIndex();
    form_.View().flags.decodeBraille = index == 0;
    form_.Session().settings.braille.decodingDisplay = index;
    form_.RefreshView();
    if (isVisible() && form_.ClickState() == 1) FocusInputBox();
}

// Brings the combo box in line with a decoding flag changed elsewhere. The blocker keeps this from
// writing the settings or refreshing again.
void TTenjiKakikomiForm::DecodingDisplayChanged() {
    const QSignalBlocker block(SumiHyoujiCB);
    SumiHyoujiCB->setCurrentIndex(form_.View().flags.decodeBraille ? 0 : 1);
}

void TTenjiKakikomiForm::UpdateTenjiWakuCaption() {
    TenjiWakuB->setText(cellsHidden_ ? QStringLiteral("Display cells")
                                     : QStringLiteral("Not display cells"));
}

void TTenjiKakikomiForm::ToggleCellsHidden() {
    // The cursor is hidden before the flag flips, so it is removed with the frames it was drawn
    // with, and then redrawn with the new count.
    HideCursor();
    cellsHidden_ = !cellsHidden_;
    UpdateTenjiWakuCaption();
    RedrawCursor();
}

void TTenjiKakikomiForm::TenjiWakuBClick() {
    ToggleCellsHidden();
    if (form_.ClickState() == 1) FocusInputBox();
}

// --- the write step ---

void TTenjiKakikomiForm::WriteCells() {
    // Typed text is translated again here, so Enter writes at once without waiting for the timer.
    // The text is also kept for the label record.
    if (!active_ || form_.ClickState() != 1) return;
    if (editedLabel_ >= 0 && inputMethod_ == kTextInput) {
        RewriteLabel();
        return;
    }
    const std::string typed = TenjiNyuuryokuM->toPlainText().toStdString();
    if (inputMethod_ == kTextInput) {
        pending_ = TranslateText(BrailleInputBytes(TenjiNyuuryokuM->toPlainText()),
                                 form_.Session().brailleNotation);
        Timer1->stop();
        tickCounter_ = 0;
    }
    if (pending_.empty()) {
        if (inputMethod_ == kTextInput) ClearTextBox();
        return;
    }
    HideCursor();
    const CellOrigin start = WritingPosition();
    // The callback stores each reached position in BraillePos before the undo snapshot is taken.
    const WriteResult result =
        vixo::WriteCells(form_.Page(), start, pending_, form_.Landscape(), form_.BrailleLines(),
                         [this](const DotPage&, BraillePosition at) {
                             // The snapshot carries the position for the next write.
                             form_.BraillePos() = at;
                             form_.WriteUndoSnapshot();
                         });
    // Cells that found no place on the page stay pending with their text, for a write at
    // another position.
    if (result.cellsWritten > 0) {
        // A label is recorded only when some cells were written and the text fits
        // kBrailleLabelTextLimit. Longer text is written as dots with no label.
        if (inputMethod_ == kTextInput && typed.size() <= kBrailleLabelTextLimit) {
            RecordBrailleLabel(form_.Page(), {start.x, start.y, form_.Landscape(),
                                              form_.Session().brailleNotation, typed});
        }
        pending_.clear();
        if (inputMethod_ == kTextInput) ClearTextBox();
    }
    SetWritingPosition(result.position);
    // The position still moves to where the write stopped, and the chord box is cleared before the
    // message.
    if (result.outcome == WriteOutcome::CanNotWriteMore) {
        TN6M->clear();
        AppDialogs().Attention(this, QString::fromLatin1(kCanNotWriteMoreMessage));
    }
    RedrawPageAndCursor();
    FocusInputBox();
}

void TTenjiKakikomiForm::RewriteLabel() {
    // An index beyond the page's current label count can no longer be edited, so the edit is
    // dropped and nothing is written.
    if (editedLabel_ >= form_.Page().BrailleLabels().Count()) {
        editedLabel_ = -1;
        return;
    }
    HideCursor();
    const std::string text = TenjiNyuuryokuM->toPlainText().toStdString();
    const WriteResult result =
        RewriteBrailleLabel(form_.Page(), editedLabel_, text, form_.BrailleLines(),
                            [this](const DotPage&, BraillePosition at) {
                                form_.BraillePos() = at;
                                form_.WriteUndoSnapshot();
                            });
    if (result.outcome == WriteOutcome::CanNotWriteMore && result.cellsWritten == 0 &&
        !text.empty()) {
        // Nothing changed: the text stays in the box for another try.
        AppDialogs().Attention(this, QString::fromLatin1(kCanNotWriteMoreMessage));
    } else {
        // Every other outcome, including a partial write, ends the edit and moves the position to
        // where the rewrite stopped.
        editedLabel_ = -1;
        ClearTextBox();
        SetWritingPosition(result.position);
    }
    RedrawPageAndCursor();
    FocusInputBox();
}

void TTenjiKakikomiForm::RedrawPageAndCursor() {
    // Scrolling comes before the refresh, so the redraw is of the area shown.
    ScrollToCursor();
    // The view's redraw lets the mode draw its cursor again.
    form_.RefreshView();
    RedrawCursor();
}

void TTenjiKakikomiForm::ScrollToCursor() {
    // The scroll is coarse: each bar goes to one end or the other. In portrait, x < 200 shows the
    // left edge, y < 350 the top and y > 450 the bottom; between 350 and 450 the vertical bar is
    // left as it is. In landscape the axes swap.
    QScrollArea* area = ScrollAreaOf(form_.PageImageOf(form_.Landscape()));
    if (!area) return;
    QScrollBar* across = area->horizontalScrollBar();
    QScrollBar* down = area->verticalScrollBar();
    const CellOrigin at = WritingPosition();
    if (!form_.Landscape()) {
        across->setValue(at.x < 200 ? across->minimum() : across->maximum());
        if (at.y < 350) down->setValue(down->minimum());
        if (at.y > 450) down->setValue(down->maximum());
    } else {
        if (at.y > 450) across->setValue(across->minimum());
        if (at.y < 250) across->setValue(across->maximum());
        down->setValue(at.x < 200 ? down->minimum() : down->maximum());
    }
}

// --- keys ---

int TTenjiKakikomiForm::LayoutDot(const QKeyEvent* event) const {
    // Letters and the other ASCII keys report their unshifted character as the key code.
    const int key = event->key();
    // Only printable ASCII, from 0x21 to 0x7E, can be a dot key, and letters are compared lower
    // case. Layouts 0..2 use the fixed tables and 3 uses the keys in the settings. For example, in
    // layout 0 'd' is index 2, so it is dot 3. If one key appears twice, the lower dot wins.
    if (key <= 0x20 || key >= 0x7F) return 0;
    const char typed = char(QChar(key).toLower().unicode());
    const int layout = std::clamp(form_.Session().settings.braille.keyPosition, 0, 3);
    for (int dot = 0; dot < 6; ++dot) {
        const char expected =
            layout == 3
                ? char(QChar(form_.Session().settings.braille.keys[dot]).toLower().unicode())
                : kLayouts[layout][dot];
        if (typed == expected) return dot + 1;
    }
    return 0;
}

// Shift moves by one unit instead of a cell or line pitch. In landscape the line runs along
// decreasing y. Right at a line end, and Enter, go to the start of the next line when there is
// room. Any other key returns false without moving.
bool TTenjiKakikomiForm::MoveByKey(int key, bool shift) {
    const DotPage& page = form_.Page();
    const int w = page.Width();
    const int h = page.Height();
    const int sx = shift ? 1 : kCellPitch;
    const int sy = shift ? 1 : kLinePitch;
    const CellOrigin from = WritingPosition();
    CellOrigin at = from;
    const bool landscape = form_.Landscape();
    switch (key) {
        case Qt::Key_Left:
            if (!landscape && at.x >= sx) at.x -= sx;
            if (landscape && at.y <= h - 1 - sx) at.y += sx;
            break;
        case Qt::Key_Right:
            if (!landscape) {
                if (at.x > w - 10 - sx) {
                    if (at.y <= h - 57) at = {0, at.y + kLinePitch};
                } else {
                    at.x += sx;
                }
            } else if (at.y < sx + 9) {
                if (at.x <= w - sy - 15) at = {at.x + sy, h - 1};
            } else {
                at.y -= sx;
            }
            break;
        case Qt::Key_Up:
            if (!landscape && at.y >= sy) at.y -= sy;
            if (landscape && at.x >= sy) at.x -= sy;
            break;
        case Qt::Key_Down:
            if (!landscape && at.y <= h - sy - 15) at.y += sy;
            if (landscape && at.x <= w - sy - 15) at.x += sy;
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (!landscape && at.y <= h - 57) at = {0, at.y + kLinePitch};
            if (landscape && at.x <= w - 57) at = {at.x + kLinePitch, h - 1};
            break;
        default:
            return false;
    }
    // A move stops at the last position a whole cell fits, as the start click does: the
    // writer puts no cell beyond it. (A position a write left past the page end still moves.)
    if (IsInWritingRange(page, from, landscape) && !IsInWritingRange(page, at, landscape)) {
        at = from;
    }
    HideCursor();
    SetWritingPosition(at);
    RedrawPageAndCursor();
    return true;
}

bool TTenjiKakikomiForm::eventFilter(QObject* watched, QEvent* event) {
    // Only key events for widgets of this window are taken, and only while writing. Window keys
    // are tried first; the input keys apply only in one of the two boxes.
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != this || !active_) return false;
    // A key reaches the filter once for every widget it passes: take it at its first receiver.
    if (widget != QApplication::focusWidget() && QApplication::focusWidget() &&
        QApplication::focusWidget()->window() == this) {
        return false;
    }
    auto* key = static_cast<QKeyEvent*>(event);
    if (event->type() == QEvent::KeyPress) {
        if (WindowKeyDown(key)) return true;
        if (widget == TenjiNyuuryokuM || widget == TN6M) return InputKeyDown(key);
        return false;
    }
    // Releasing Ctrl anywhere in the window makes the boxes editable again after WindowKeyDown
    // locked them.
    if (key->key() == Qt::Key_Control) {
        TenjiNyuuryokuM->setReadOnly(false);
        TN6M->setReadOnly(false);
    }
    if (widget == TenjiNyuuryokuM || widget == TN6M) return InputKeyUp(key);
    return false;
}

bool TTenjiKakikomiForm::WindowKeyDown(QKeyEvent* event) {
    const int key = event->key();
    // The Ctrl press is not consumed, so the modifier still reaches the widget, but the boxes stay
    // read-only until Ctrl is released.
    if (key == Qt::Key_Control) {
        // No pasting or other Ctrl editing into the boxes.
        TenjiNyuuryokuM->setReadOnly(true);
        TN6M->setReadOnly(true);
        return false;
    }
    if (key == Qt::Key_Escape) {
        form_.ReturnToBasicMode();
        return true;
    }
    // F10 and Ctrl+S both call the host's VxoUwagakiMClick, after which the page and the cursor
    // are drawn again.
    if (key == Qt::Key_F10 || (key == Qt::Key_S && (event->modifiers() & Qt::ControlModifier))) {
        form_.VxoUwagakiMClick();
        RedrawPageAndCursor();
        return true;
    }
    return false;
}

bool TTenjiKakikomiForm::InputKeyDown(QKeyEvent* event) {
    const int key = event->key();
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    switch (key) {
        // The function keys work before the start click as well; the keys after the click-state
        // check need a writing position.
        case Qt::Key_F6:
            if (!StandardPosition()) form_.ToggleBrailleGuide();
            RedrawCursor();
            return true;
        case Qt::Key_F7:
            ToggleCellsHidden();
            return true;
        case Qt::Key_F8:
            SumiHyoujiCB->setCurrentIndex(SumiHyoujiCB->currentIndex() == 0 ? 1 : 0);
            return true;
        case Qt::Key_F1:
            SetInputMethod(inputMethod_ == kTextInput ? kSixKeys : kTextInput);
            FocusInputBox();
            return true;
        default:
            break;
    }
    if (form_.ClickState() != 1) return false;
    if (inputMethod_ == kSixKeys) {
        // Auto-repeats of a held dot key are consumed without adding to the chord. The chord is
        // completed in InputKeyUp, when every held dot key is released.
        if (const int dot = LayoutDot(event)) {
            if (!event->isAutoRepeat()) {
                pressedDots_ |= 1 << (dot - 1);
                keysDown_ |= 1 << (dot - 1);
            }
            return true;
        }
        if (key == Qt::Key_Space) return true;  // the release writes
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Auto-repeat is swallowed, so holding Enter writes only once. With nothing to write,
        // Enter moves to the start of the next line.
        if (event->isAutoRepeat()) return true;
        // An edited label is rewritten by Enter also with an empty box: that erases it.
        const bool textPending = inputMethod_ == kTextInput &&
                                 (!TenjiNyuuryokuM->toPlainText().isEmpty() || editedLabel_ >= 0);
        if (textPending || (inputMethod_ == kSixKeys && !pending_.empty())) {
            WriteCells();
        } else {
            MoveByKey(key, shift);
        }
        return true;
    }
    // In text input, cells wait while the box has text; with six keys, while chords are pending.
    const bool cellsPending =
        inputMethod_ == kTextInput ? !TenjiNyuuryokuM->toPlainText().isEmpty() : !pending_.empty();
    if (key == Qt::Key_Backspace) {
        // In six-key input, Backspace removes the last chord and its preview dots.
        if (inputMethod_ == kSixKeys && !pending_.empty()) {
            PaintChordPreview(int(pending_.size()) - 1, kPreviewErase);
            pending_.pop_back();
            // The removal may have cut into the cursor's lines: draw the page again.
            RedrawPageAndCursor();
            return true;
        }
        if (cellsPending) return false;  // the text box deletes a character
        // With nothing pending, Backspace undoes, or redoes with Shift, once per physical press.
        // The guard is cleared only by the release in InputKeyUp, and the position is reshown from
        // the snapshot.
        if (!event->isAutoRepeat() && !backSpaceGuard_) {
            backSpaceGuard_ = true;
            HideCursor();
            if (shift) {
                form_.YarinaosiMClick();
            } else {
                form_.ModosuMClick();
            }
            SetWritingPosition(WritingPosition());
            RedrawPageAndCursor();
        }
        return true;
    }
    if (key == Qt::Key_Delete) {
        RedrawPageAndCursor();
        // With cells pending, Delete goes on to the box; otherwise it is consumed after the
        // redraw.
        return cellsPending ? false : true;
    }
    if (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down) {
        if (cellsPending) return false;  // the caret moves in the text
        MoveByKey(key, shift);
        return true;
    }
    return false;
}

// keysDown_ holds the dot keys still down, and pressedDots_ every dot pressed since the chord
// began. For example, pressing f and d (dots 1 and 2), then releasing f and then d, brings
// keysDown_ to 0 and adds the cell 0b11. Past kPendingLimit a chord is dropped.
bool TTenjiKakikomiForm::InputKeyUp(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Backspace && !event->isAutoRepeat()) backSpaceGuard_ = false;
    if (form_.ClickState() != 1 || inputMethod_ != kSixKeys) return false;
    // Auto-repeat releases of dot keys and Space are consumed without effect.
    if (event->isAutoRepeat()) return LayoutDot(event) != 0 || key == Qt::Key_Space;
    if (const int dot = LayoutDot(event)) {
        keysDown_ &= ~(1 << (dot - 1));
        if (keysDown_ == 0 && pressedDots_ != 0) {
            const BrailleCell cell = BrailleCell(pressedDots_);
            pressedDots_ = 0;
            if (pending_.size() < kPendingLimit) {
                pending_.push_back(cell);
                HideCursor();
                PaintChordPreview(int(pending_.size()) - 1, kPreviewDot);
                ShowCursorAt(WritingPosition(), true);
            }
            TN6M->clear();
        }
        return true;
    }
    // Releasing Space adds a blank cell when there is room, then writes everything pending. For
    // example, two chords and then Space write three cells.
    if (key == Qt::Key_Space) {
        if (pending_.size() < kPendingLimit) pending_.push_back(kBlankCell);
        WriteCells();
        return true;
    }
    return false;
}
