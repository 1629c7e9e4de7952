// TTenjiKakikomiForm, "  Write Braille": the window of tool mode 32. It keeps the writing
// state (pending cells, six-key chord, the braille cursor on the page image), takes typed text
// or six-key chords and writes them at the braille writing position of the main window.
#pragma once

#include <QWidget>

#include "ToolHost.h"
#include "ToolPreview.h"
#include "braille/BrailleCell.h"
#include "braille/BrailleGeometry.h"
#include "braille/TranslateText.h"
#include "figures/DotSink.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class QKeyEvent;

class TTenjiKakikomiForm : public QWidget {
    Q_OBJECT
public:
    // Gives the keyboard focus to the box of the current input method.
    void FocusInputBox();
    enum InputMethod { kTextInput = 0, kSixKeys = 1 };

    explicit TTenjiKakikomiForm(vixo::EditorToolHost& form);
    ~TTenjiKakikomiForm() override;

    // The position choice made before mode 32 is entered.
    void SetRequestedStandardPosition(bool standard) { requestedStandard_ = standard; }
    bool StandardPosition() const;

    // Mode 32 entered and left (the mode handler calls these).
    void ModeEntered();
    void ModeLeft();
    // The pointer moved to p (the dispatcher's pointer point).
    void PointerMoved(vixo::PagePoint p);
    // Left button pressed at p on the page: fixes the writing position.
    void StartClick(vixo::PagePoint p);
    // The page image was recomposed: the cursor and the chord previews are drawn again.
    void RedrawCursor();

    // The display-cells flag (F7): set means the cells are not displayed.
    bool CellsHidden() const { return cellsHidden_; }
    void ToggleCellsHidden();
    // The main window switched the decoding display: the combo box follows.
    void DecodingDisplayChanged();

    // The write step: the pending cells go to the page at the writing position. When none of
    // them fits on the page they stay pending, and so does the typed text. While a braille
    // label is being edited, the label is rewritten in place with the text of the box instead.
    void WriteCells();
    // The label that a click chose for editing (its text is in the box); -1 when none.
    int EditedLabel() const { return editedLabel_; }
    const vixo::BrailleCells& PendingCells() const { return pending_; }
    int InputMethodIndex() const { return inputMethod_; }
    // The number of timer ticks since the last change of the text box.
    int TickCounter() const { return tickCounter_; }
    // A tick of Timer1: the fifth tick after the last change of the text box writes the text.
    void Timer1Timer();

    // How typed text is translated: with the notation rules or by the literal tables. Read
    // from the preferences at start; the settings dialog changes it.

    QComboBox* TenjiKakikomiModeCB = nullptr;
    QComboBox* SumiHyoujiCB = nullptr;
    QPlainTextEdit* TenjiNyuuryokuM = nullptr;
    QLineEdit* TN6M = nullptr;
    QLabel* Panel1 = nullptr;
    QPushButton* TenjiWakuB = nullptr;
    QTimer* Timer1 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    struct CursorDrawing {
        vixo::CellOrigin at;
        bool started = false;
    };

    void TenjiNyuuryokuMChange();
    void TenjiKakikomiModeCBChange();
    void SumiHyoujiCBChange();
    void TenjiWakuBClick();
    void SetInputMethod(int method);
    void UpdateTenjiWakuCaption();
    void ClearTextBox();
    void PlaceWindow();

    bool InputKeyDown(QKeyEvent* event);
    bool InputKeyUp(QKeyEvent* event);
    bool WindowKeyDown(QKeyEvent* event);
    // Dot 1..6 of the six-key layout for the key, 0 for another key.
    int LayoutDot(const QKeyEvent* event) const;
    // Moves the writing position by a key of the table; false when the key moves nothing.
    bool MoveByKey(int key, bool shift);
    void ScrollToCursor();
    void RedrawPageAndCursor();
    // Enter while a label is edited: the label is rewritten with the box's text.
    void RewriteLabel();

    // The braille cursor in the inverting pen.
    void DrawCursor(vixo::ToolPreview::Pen& pen, const CursorDrawing& cursor);
    void HideCursor();
    void ShowCursorAt(vixo::CellOrigin at, bool started);
    // Preview dots of the pending chords (code 20), or their removal (code 21).
    void PaintChordPreview(int index, int code);

    vixo::CellOrigin CellAlongLine(vixo::CellOrigin start, int index) const;
    vixo::CellOrigin WritingPosition() const;
    void SetWritingPosition(vixo::CellOrigin at);

    vixo::EditorToolHost& form_;
    bool requestedStandard_ = false;
    int rememberedGrid_ = 2;
    bool active_ = false;
    bool cellsHidden_ = false;
    int inputMethod_ = kTextInput;
    vixo::BrailleCells pending_;
    int pressedDots_ = 0;
    int keysDown_ = 0;
    int tickCounter_ = 0;
    bool clearingText_ = false;
    bool backSpaceGuard_ = false;
    bool cursorShown_ = false;
    CursorDrawing cursor_;
    vixo::PreviewMark cursorMark_;
    bool pointerOnPage_ = false;
    int previewComposition_ = -1;
    int editedLabel_ = -1;
};
