// Braille in the editor window: tool mode 32 with its position choice and writing window (typed
// text, six-key chords, the page end), the decoding display, the area decode of mode 18 and the
// braille settings dialog.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "DocumentFile.h"
#include "EditorTestSupport.h"
#include "Ninnitenjisentaku.h"
#include "PageImageWidget.h"
#include "Paths.h"
#include "Preferences.h"
#include "Settings.h"
#include "Tenjikakikomi.h"
#include "Tenjisettei.h"
#include "ToolPanel.h"
#include "braille/BrailleDecoder.h"
#include "braille/BrailleInput.h"
#include "braille/BrailleWriter.h"

using namespace vixo;
using namespace vixo::test;

namespace {

QPoint PixelOf(TForm1& form, int x, int y) {
    return {form.View().ScreenX(x, y), form.View().ScreenY(x, y)};
}

// A real click of the page image at the dot position.
void ClickAt(TForm1& form, int x, int y) {
    PageImageWidget* image = form.PageImageOf(form.Landscape());
    QTest::mouseMove(image, PixelOf(form, x, y));
    QTest::mouseClick(image, Qt::LeftButton, {}, PixelOf(form, x, y));
}

void SendKey(QWidget* widget, QEvent::Type type, int key, const QString& text,
             bool autoRepeat = false, Qt::KeyboardModifiers mods = {}) {
    QKeyEvent event(type, key, mods, text, autoRepeat);
    QApplication::sendEvent(widget, &event);
}

QRgb PixelOf(const QImage& image, TForm1& form, int x, int y) {
    return image.pixel(PixelOf(form, x, y)) | 0xFF000000u;
}

CellOrigin Along(CellOrigin start, int cells, bool landscape) {
    return landscape ? CellOrigin{start.x, start.y - 19 * cells}
                     : CellOrigin{start.x + 19 * cells, start.y};
}

}  // namespace

class BrailleWritingTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<EditorEnvironment> env;
    std::unique_ptr<TForm1> form;
    int tickPeriod = 0;

    TTenjiKakikomiForm& Writer() { return *form->TenjiKakikomiForm(); }
    TTenjiSetteiForm* BrailleSettings() { return form->TenjiSetteiForm(); }
    CellOrigin Position() { return {form->BraillePos().x, form->BraillePos().y}; }

    void Show(bool landscape) {
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        if (landscape != form->Landscape())
            Find<QTabWidget>(*form, "PageControl")->setCurrentIndex(landscape ? 1 : 0);
        QCOMPARE(form->Landscape(), landscape);
    }

    // Enters mode 32 and fixes the writing position with a click at (x, y).
    void StartWriting(bool standard, int x, int y) {
        if (standard) {
            form->N22Click();
        } else {
            form->N111Click();
        }
        QCOMPARE(form->ToolMode(), 32);
        QVERIFY(Writer().isVisible());
        QCOMPARE(form->ClickState(), 0);
        ClickAt(*form, x, y);
        QCOMPARE(form->ClickState(), 1);
    }

    // Time passing while the window waits for more typing: the ticks its timer, restarted by
    // the last change of the text box, gives in that time.
    void Pause(int milliseconds) {
        for (int t = tickPeriod; t <= milliseconds; t += tickPeriod) Writer().Timer1Timer();
    }

    // Text typed, then a pause of a second: the window writes it.
    void Type(const QString& text) {
        Writer().TenjiNyuuryokuM->setPlainText(text);
        Pause(1000);
        QVERIFY(Writer().TenjiNyuuryokuM->toPlainText().isEmpty());
    }

    // The cells along the line from start, as dot numbers.
    std::string CellsAlong(CellOrigin start, int count, bool landscape = false) {
        BrailleCells cells;
        for (int i = 0; i < count; ++i) {
            cells.push_back(ReadCell(form->Page(), Along(start, i, landscape), landscape));
        }
        return CellsAsDotNumbers(cells);
    }

    void Chord(const QString& keys) {
        QWidget* box = Writer().TN6M;
        for (QChar key : keys) {
            SendKey(box, QEvent::KeyPress, QChar(key).toUpper().unicode(), key);
        }
        for (QChar key : keys) {
            SendKey(box, QEvent::KeyRelease, QChar(key).toUpper().unicode(), key);
        }
    }

private slots:
    void init() {
        env = std::make_unique<EditorEnvironment>();
        form = std::make_unique<TForm1>();
        tickPeriod = Writer().Timer1->interval();
    }
    void cleanup() {
        form.reset();
        env.reset();
    }

    void WritesTypedTextAtFreeAndStandardPositions_data() {
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<bool>("standard");
        QTest::addColumn<QPoint>("click");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("portrait free") << false << false << QPoint(10, 20) << QPoint(10, 20);
        QTest::newRow("portrait standard") << false << true << QPoint(25, 50) << QPoint(19, 42);
        QTest::newRow("landscape free") << true << false << QPoint(30, 800) << QPoint(30, 800);
        // A click at y = H - 1 - 40 snaps to H - 1 - 38.
        QTest::newRow("landscape standard") << true << true << QPoint(50, 869) << QPoint(42, 871);
    }
    void WritesTypedTextAtFreeAndStandardPositions() {
        QFETCH(bool, landscape);
        QFETCH(bool, standard);
        QFETCH(QPoint, click);
        QFETCH(QPoint, expected);
        Show(landscape);
        StartWriting(standard, click.x(), click.y());
        QCOMPARE(Writer().Panel1->text(),
                 standard ? QStringLiteral("Standard position") : QStringLiteral("Free position"));
        QCOMPARE(form->View().flags.brailleGuide, standard);
        const CellOrigin start{expected.x(), expected.y()};
        QCOMPARE(Position(), start);
        QVERIFY(Writer().TenjiKakikomiModeCB->isVisible());

        const int undoBefore = form->UndoPosition();
        Type(QStringLiteral("ab cd"));
        const DotPage& page = form->Page();
        // Each word with its letter sign, as the notation rules write it by default.
        QCOMPARE(CellsAlong(start, 7, landscape), std::string("56 1 12 0 56 14 145"));
        QCOMPARE(DecodedText(
                     DecodeLine(page, {start.x, start.y, 0}, landscape, BrailleReading::Alphabet),
                     BrailleReading::Alphabet),
                 std::string("ab cd"));
        // One snapshot per write; the position waits after the last cell.
        QCOMPARE(form->UndoPosition(), undoBefore + 1);
        QCOMPARE(Position(), Along(start, 7, landscape));
        QCOMPARE(form->BrailleLines().For(landscape).Count(), 1);
        QVERIFY(page.Modified());

        // A second text goes on from there; undo takes back one write at a time.
        Type(QStringLiteral("x"));
        QCOMPARE(CellsAlong(Along(start, 7, landscape), 2, landscape), std::string("56 1346"));
        form->ModosuMClick();
        QCOMPARE(int(ReadCell(form->Page(), Along(start, 8, landscape), landscape)), 0);
        QCOMPARE(Position(), Along(start, 7, landscape));
        // The underbar cursor is drawn again at the restored position, 20 to 22 pixels down.
        const CellOrigin back = Along(start, 7, landscape);
        const QPoint under = PixelOf(*form, back.x, back.y) + QPoint(0, 21);
        QVERIFY((form->View().PageImage().pixel(under) | 0xFF000000u) !=
                (form->View().colours.background | 0xFF000000u));
        QVERIFY(env->dialogs->asked.empty());
    }

    void LongTypedTextIsWrittenWhole() {
        Show(false);
        StartWriting(false, 0, 0);
        // 400 cells: "ab " a hundred times; the letter sign has two dots, a one, b two.
        QString text;
        for (int i = 0; i < 100; ++i) text += QStringLiteral("ab ");
        Type(text);
        int dots = 0;
        for (int x = 0; x < kPageColumns; ++x) {
            for (int y = 0; y < kPageRows; ++y) dots += form->Page().Cell(x, y) == kDotM;
        }
        QCOMPARE(dots, 500);
        QVERIFY(env->dialogs->asked.empty());
    }

    void TypedKeysAndEnterWriteAtOnce() {
        Show(false);
        StartWriting(false, 0, 0);
        QPlainTextEdit* box = Writer().TenjiNyuuryokuM;
        QTest::keyClicks(box, QStringLiteral("ab"));
        QCOMPARE(Writer().PendingCells(), (BrailleCells{48, 1, 3}));
        // Enter does not wait for the timer, and types no line end.
        QTest::keyClick(box, Qt::Key_Return);
        QVERIFY(box->toPlainText().isEmpty());
        QCOMPARE(DecodedText(DecodeLine(form->Page(), {0, 0, 0}, false, BrailleReading::Alphabet),
                             BrailleReading::Alphabet),
                 std::string("ab"));
        QCOMPARE(Position(), (CellOrigin{57, 0}));
        // With the box empty Enter starts a new line; Up goes back one line.
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(Position(), (CellOrigin{0, 42}));
        QTest::keyClick(box, Qt::Key_Up);
        QCOMPARE(Position(), (CellOrigin{0, 0}));
        // BackSpace with an empty box undoes the write; the position comes back with it.
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(int(ReadCell(form->Page(), {0, 0}, false)), 0);
        QCOMPARE(Position(), (CellOrigin{0, 0}));
        QTest::keyClick(box, Qt::Key_Backspace, Qt::ShiftModifier);
        QCOMPARE(int(ReadCell(form->Page(), {0, 0}, false)), 48);
        QCOMPARE(Position(), (CellOrigin{57, 0}));
    }

    void ZoomChangeWhileWritingKeepsTheInputBoxFocused() {
        Show(false);
        StartWriting(false, 0, 0);
        Writer().TenjiKakikomiModeCB->setFocus();
        QVERIFY(Writer().focusWidget() != Writer().TenjiNyuuryokuM);
        Find<QComboBox>(*form, "BGBairituCB")->setCurrentIndex(20);
        form->BGBairituCBChange();
        QCOMPARE(Writer().focusWidget(), static_cast<QWidget*>(Writer().TenjiNyuuryokuM));
        // Writing goes on at the new scale.
        Type(QStringLiteral("a"));
        QCOMPARE(CellsAlong({0, 0}, 2), std::string("56 1"));
    }

    void CursorFollowsThePointerAndLeavesNoTrace() {
        Show(false);
        form->N111Click();
        const QImage clean = form->View().PageImage().copy();
        PageImageWidget* image = form->PageImageOf(false);
        QTest::mouseMove(image, PixelOf(*form, 100, 100));
        QCOMPARE(Find<QLabel>(*form, "StatusPanel1")->text(), QStringLiteral(" ( 100 , 100 )"));
        QVERIFY(form->View().PageImage() != clean);
        // The crossing lines through the dot rows and columns.
        QVERIFY(PixelOfCell(*form, 100, 116) != PixelOf(clean, *form, 100, 116));
        QVERIFY(PixelOfCell(*form, 107, 100) != PixelOf(clean, *form, 107, 100));
        QTest::mouseMove(image, PixelOf(*form, 300, 301));
        QCOMPARE(PixelOfCell(*form, 100, 116), PixelOf(clean, *form, 100, 116));
        // Off the page the cursor goes and nothing of it stays.
        QTest::mouseMove(image, QPoint(2, 2));
        QCOMPARE(Find<QLabel>(*form, "StatusPanel1")->text(), QString());
        QVERIFY(form->View().PageImage() == clean);
    }

    void StartClickOutsideTheWritingRangeIsIgnored() {
        Show(false);
        form->N111Click();
        ClickAt(*form, 595, 20);  // the cell would run off the right edge
        QCOMPARE(form->ClickState(), 0);
        QCOMPARE(Find<QLabel>(*form, "StatusPanel2")->text(),
                 QStringLiteral("Specify the starting position to write Braille."));
    }

    void SixKeyChordsSpaceEnterAndBackSpace() {
        Show(false);
        form->settings.braille.inputMethod = 1;  // "6 keys"
        StartWriting(false, 0, 0);
        QCOMPARE(Writer().InputMethodIndex(), int(TTenjiKakikomiForm::kSixKeys));
        QWidget* box = Writer().TN6M;

        // f and j together, released one after the other: one cell of dots 1 and 4.
        SendKey(box, QEvent::KeyPress, Qt::Key_F, "f");
        SendKey(box, QEvent::KeyPress, Qt::Key_J, "j");
        // Auto-repeat of a held key adds nothing; d arrives only as a repeat.
        SendKey(box, QEvent::KeyPress, Qt::Key_F, "f", true);
        SendKey(box, QEvent::KeyPress, Qt::Key_D, "d", true);
        SendKey(box, QEvent::KeyRelease, Qt::Key_F, "f");
        QVERIFY(Writer().PendingCells().empty());  // j is still down
        SendKey(box, QEvent::KeyRelease, Qt::Key_J, "J");
        QCOMPARE(Writer().PendingCells(), BrailleCells{CellFromDotNumbers(14)});

        // Upper case counts as well; BackSpace takes the last chord back.
        Chord(QStringLiteral("FDS"));
        QCOMPARE(Writer().PendingCells().size(), std::size_t(2));
        SendKey(box, QEvent::KeyPress, Qt::Key_Backspace, QString());
        SendKey(box, QEvent::KeyRelease, Qt::Key_Backspace, QString());
        QCOMPARE(Writer().PendingCells(), BrailleCells{CellFromDotNumbers(14)});
        QCOMPARE(form->Page().Cell(0, 0), 0);  // nothing written yet

        // Releasing the space bar writes the cell and a blank.
        const int undoBefore = form->UndoPosition();
        QTest::keyClick(box, Qt::Key_Space);
        QCOMPARE(int(ReadCell(form->Page(), {0, 0}, false)), int(CellFromDotNumbers(14)));
        QCOMPARE(Position(), (CellOrigin{38, 0}));
        QCOMPARE(form->UndoPosition(), undoBefore + 1);

        // Enter writes the pending chords without a blank.
        Chord(QStringLiteral("fdjk"));  // 1245 = g
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(int(ReadCell(form->Page(), {38, 0}, false)), int(CellFromDotNumbers(1245)));
        QCOMPARE(Position(), (CellOrigin{57, 0}));
        // With nothing pending, Enter starts a new line and arrows move by cells.
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(Position(), (CellOrigin{0, 42}));
        QTest::keyClick(box, Qt::Key_Right);
        QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE(Position(), (CellOrigin{19, 84}));
        QTest::keyClick(box, Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(Position(), (CellOrigin{18, 84}));
    }

    void KeyLayoutsOfTheSettings_data() {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("keys");  // the keys of dots 1 and 4
        QTest::newRow("OKM-EFV") << 1 << "oe";
        QTest::newRow("EFV-OKM") << 2 << "eo";
        QTest::newRow("user") << 3 << "q;";
    }
    void KeyLayoutsOfTheSettings() {
        QFETCH(int, layout);
        QFETCH(QString, keys);
        form->settings.braille.inputMethod = 1;
        form->settings.braille.keyPosition = layout;
        form->settings.braille.keys = {'q', 'w', 'e', ';', 'o', 'p'};
        Show(false);
        StartWriting(false, 0, 0);
        QWidget* box = Writer().TN6M;
        // Letters report their upper case as the key code, ";" its own code.
        const int code0 = keys[0].toUpper().unicode();
        const int code1 = keys[1].toUpper().unicode();
        SendKey(box, QEvent::KeyPress, code0, keys.mid(0, 1));
        SendKey(box, QEvent::KeyPress, code1, keys.mid(1, 1));
        SendKey(box, QEvent::KeyRelease, code0, keys.mid(0, 1));
        SendKey(box, QEvent::KeyRelease, code1, keys.mid(1, 1));
        QCOMPARE(Writer().PendingCells(), BrailleCells{CellFromDotNumbers(14)});
    }

    void CanNotWriteMoreAtThePageEnd() {
        Show(false);
        StartWriting(false, 0, 882);
        // Written by the window's own timer, a second after the change.
        Writer().TenjiNyuuryokuM->setPlainText(QString(30, QLatin1Char('a')) + QStringLiteral(" ") +
                                               QString(30, QLatin1Char('b')));
        QTRY_COMPARE(env->dialogs->Messages(), QStringList{"Can not write more."});
        QCOMPARE(env->dialogs->asked[0].title, QStringLiteral("Attention"));
        // The first word stays written; the second found no line.
        QCOMPARE(int(ReadCell(form->Page(), {19 * 30, 882}, false)), int(CellFromDotNumbers(1)));
        QCOMPARE(DecodedText(DecodeLine(form->Page(), {0, 882, 0}, false, BrailleReading::Alphabet),
                             BrailleReading::Alphabet),
                 std::string(30, 'a'));
        QVERIFY(Writer().TenjiNyuuryokuM->toPlainText().isEmpty());

        // At the position left past the page end nothing more fits: the message comes again,
        // the typed text stays in the box and nothing is written, not even an undo snapshot.
        const CellOrigin end = Position();
        const int undoBefore = form->UndoPosition();
        const std::string pageBefore = DocumentText(form->Page());
        QPlainTextEdit* box = Writer().TenjiNyuuryokuM;
        QTest::keyClicks(box, QStringLiteral("cd"));
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(env->dialogs->Messages().size(), 2);
        QCOMPARE(env->dialogs->Messages().back(), QStringLiteral("Can not write more."));
        QCOMPARE(box->toPlainText(), QStringLiteral("cd"));
        QCOMPARE(Position(), end);
        QCOMPARE(form->UndoPosition(), undoBefore);
        QCOMPARE(DocumentText(form->Page()), pageBefore);
        // The timer does not write it again by itself...
        Pause(2000);
        QCOMPARE(env->dialogs->Messages().size(), 2);
        // ...and a click at a free place followed by Enter writes it there.
        ClickAt(*form, 0, 42);
        QTest::keyClick(box, Qt::Key_Return);
        QVERIFY(box->toPlainText().isEmpty());
        QCOMPARE(CellsAlong({0, 42}, 3), std::string("56 14 145"));
        QCOMPARE(form->UndoPosition(), undoBefore + 1);
        QCOMPARE(env->dialogs->Messages().size(), 2);
    }

    void SixKeyChordsThatFindNoPlaceStayPending() {
        Show(false);
        form->settings.braille.inputMethod = 1;  // "6 keys"
        StartWriting(false, 0, 882);
        QWidget* box = Writer().TN6M;
        // A line full of "a" chords; the blank after it leaves the position past the page end.
        for (int i = 0; i < 31; ++i) Chord(QStringLiteral("f"));
        QTest::keyClick(box, Qt::Key_Space);
        QCOMPARE(env->dialogs->Messages(), QStringList{"Can not write more."});
        QVERIFY(Writer().PendingCells().empty());
        const int undoBefore = form->UndoPosition();
        Chord(QStringLiteral("fd"));
        QTest::keyClick(box, Qt::Key_Space);
        QCOMPARE(env->dialogs->Messages().size(), 2);
        QCOMPARE(Writer().PendingCells(), (BrailleCells{CellFromDotNumbers(12), kBlankCell}));
        QCOMPARE(form->UndoPosition(), undoBefore);
        ClickAt(*form, 0, 42);
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(CellsAlong({0, 42}, 2), std::string("12 0"));
        QVERIFY(Writer().PendingCells().empty());
    }

    // Typing at human pace: the text is written once the typing pauses for a second, so the
    // cells are those of the whole text, whatever the gaps between the keys.
    void TypedTextIsWrittenWholeWhateverThePace() {
        Show(false);
        StartWriting(false, 0, 0);
        QCOMPARE(tickPeriod * 5, 1000);
        // From here on only the test's ticks count.
        Writer().Timer1->setInterval(24 * 3600 * 1000);
        const QString text = QStringLiteral("hello 123");
        // Gaps after each key, in milliseconds, as a person types: mostly about 120, some
        // hesitations up to just under a second.
        const int gaps[] = {120, 120, 300, 450, 120, 999, 120, 640};
        QPlainTextEdit* box = Writer().TenjiNyuuryokuM;
        for (int i = 0; i < text.size(); ++i) {
            QTest::keyClicks(box, text.mid(i, 1));
            if (i + 1 < text.size()) Pause(gaps[i]);
            QCOMPARE(box->toPlainText(), text.left(i + 1));
            QCOMPARE(form->Page().IsEmpty(), true);
        }
        Pause(1000);
        QVERIFY(box->toPlainText().isEmpty());
        const BrailleCells whole =
            TranslateText(BrailleInputBytes(text), BrailleNotation::Standard);
        QCOMPARE(CellsAlong({0, 0}, int(whole.size()) + 1), CellsAsDotNumbers(whole) + " 0");
        QCOMPARE(CellsAsDotNumbers(whole), std::string("56 125 15 123 123 135 0 3456 1 12 14"));
    }

    void CursorKeysStayWhereAWholeCellFits_data() {
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<QPoint>("click");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<int>("presses");
        QTest::addColumn<QPoint>("expected");
        // Portrait: the last cell row is y = 891.
        QTest::newRow("down to the last line")
            << false << QPoint(0, 811) << int(Qt::Key_Down) << false << 1 << QPoint(0, 853);
        QTest::newRow("down past it")
            << false << QPoint(0, 853) << int(Qt::Key_Down) << false << 1 << QPoint(0, 853);
        QTest::newRow("enter past it")
            << false << QPoint(40, 853) << int(Qt::Key_Return) << false << 1 << QPoint(40, 853);
        QTest::newRow("shift down")
            << false << QPoint(0, 885) << int(Qt::Key_Down) << true << 9 << QPoint(0, 891);
        QTest::newRow("enter to the last line")
            << false << QPoint(40, 849) << int(Qt::Key_Return) << true << 2 << QPoint(0, 891);
        QTest::newRow("right wraps past it")
            << false << QPoint(580, 853) << int(Qt::Key_Right) << false << 1 << QPoint(580, 853);
        QTest::newRow("right wraps")
            << false << QPoint(580, 811) << int(Qt::Key_Right) << false << 1 << QPoint(0, 853);
        // Landscape: the last cell column is x = 581.
        QTest::newRow("landscape down")
            << true << QPoint(501, 909) << int(Qt::Key_Down) << false << 1 << QPoint(543, 909);
        QTest::newRow("landscape down past it")
            << true << QPoint(543, 909) << int(Qt::Key_Down) << false << 1 << QPoint(543, 909);
        QTest::newRow("landscape enter past it")
            << true << QPoint(543, 500) << int(Qt::Key_Return) << false << 1 << QPoint(543, 500);
        QTest::newRow("landscape shift down")
            << true << QPoint(576, 500) << int(Qt::Key_Down) << true << 9 << QPoint(581, 500);
        QTest::newRow("landscape right wraps past it")
            << true << QPoint(543, 20) << int(Qt::Key_Right) << false << 1 << QPoint(543, 20);
    }
    void CursorKeysStayWhereAWholeCellFits() {
        QFETCH(bool, landscape);
        QFETCH(QPoint, click);
        QFETCH(int, key);
        QFETCH(bool, shift);
        QFETCH(int, presses);
        QFETCH(QPoint, expected);
        Show(landscape);
        StartWriting(false, click.x(), click.y());
        QPlainTextEdit* box = Writer().TenjiNyuuryokuM;
        for (int i = 0; i < presses; ++i) {
            QTest::keyClick(box, Qt::Key(key), shift ? Qt::ShiftModifier : Qt::NoModifier);
            QVERIFY(IsInWritingRange(form->Page(), Position(), landscape));
        }
        const CellOrigin at{expected.x(), expected.y()};
        QCOMPARE(Position(), at);
        // A cell typed there is written there (at the end of the last line the page is full
        // after it, and the window says so).
        Type(QStringLiteral("@146@"));
        QCOMPARE(CellsAlong(at, 1, landscape), std::string("146"));
    }

    void DecodingDisplayFollowsMenuKeysAndWritingWindow() {
        Show(false);
        StartWriting(false, 19, 42);
        Type(QStringLiteral("ab"));
        const QRgb box = form->View().colours.decoding | 0xFF000000u;
        // (36, 40) lies in the box of "a", the cell after the letter sign, on no dot.
        QVERIFY(PixelOfCell(*form, 36, 40) != box);  // "Braille" by default: not shown

        Writer().SumiHyoujiCB->setCurrentIndex(0);  // "Alphabet"
        QVERIFY(form->View().flags.decodeBraille);
        QCOMPARE(PixelOfCell(*form, 36, 40), box);
        QCOMPARE(form->settings.braille.decodingDisplay, 0);

        // F8 in the writing window switches back to "Braille".
        QTest::keyClick(Writer().TenjiNyuuryokuM, Qt::Key_F8);
        QCOMPARE(Writer().SumiHyoujiCB->currentIndex(), 1);
        QVERIFY(PixelOfCell(*form, 36, 40) != box);

        // The Display menu item and F8 of the main window toggle it too.
        form->SumiyakuHyoujiMClick();
        QCOMPARE(PixelOfCell(*form, 36, 40), box);
        QCOMPARE(Writer().SumiHyoujiCB->currentIndex(), 0);
        QKeyEvent f8(QEvent::KeyPress, Qt::Key_F8, Qt::NoModifier);
        QVERIFY(form->FormKeyDown(&f8));
        QVERIFY(!form->View().flags.decodeBraille);
        QVERIFY(PixelOfCell(*form, 36, 40) != box);

        // A new document forgets the lines.
        form->SumiyakuHyoujiMClick();
        env->dialogs->Push(int(Dialogs::No));  // do not save the page
        form->VxoSinkiMClick();
        QCOMPARE(form->BrailleLines().portrait.Count(), 0);
    }

    void DecodingDisplayChosenInTheMainWindowIsKept() {
        Show(false);
        StartWriting(false, 19, 42);
        Type(QStringLiteral("ab"));
        const QRgb box = form->View().colours.decoding | 0xFF000000u;
        QCOMPARE(form->settings.braille.decodingDisplay, 1);  // "Braille"
        // F8 of the main window, outside the mode, stores its choice as the writing window
        // stores its own: entering the mode again shows it.
        QTest::keyClick(Writer().TenjiNyuuryokuM, Qt::Key_Escape);
        QKeyEvent f8(QEvent::KeyPress, Qt::Key_F8, Qt::NoModifier);
        QVERIFY(form->FormKeyDown(&f8));
        QCOMPARE(form->settings.braille.decodingDisplay, 0);
        form->N111Click();
        QCOMPARE(Writer().SumiHyoujiCB->currentIndex(), 0);
        QVERIFY(form->View().flags.decodeBraille);
        QCOMPARE(PixelOfCell(*form, 36, 40), box);
        // The menu item, switching back, the same.
        QTest::keyClick(Writer().TenjiNyuuryokuM, Qt::Key_Escape);
        form->findChild<QAction*>(QStringLiteral("SumiyakuHyoujiM"))->trigger();
        QCOMPARE(form->settings.braille.decodingDisplay, 1);
        form->N22Click();
        QCOMPARE(Writer().SumiHyoujiCB->currentIndex(), 1);
        QVERIFY(!form->View().flags.decodeBraille);
        QVERIFY(PixelOfCell(*form, 36, 40) != box);
        // F8 in the main window while writing; the settings file keeps it at close.
        QVERIFY(form->FormKeyDown(&f8));
        QCOMPARE(Writer().SumiHyoujiCB->currentIndex(), 0);
        env->dialogs->Push(int(Dialogs::No));  // do not save the page
        form->close();
        Settings fromFile = DefaultSettings("");
        QVERIFY(ReadSettingsFile(fromFile, SettingsFilePath()));
        QCOMPARE(fromFile.braille.decodingDisplay, 0);
    }

    void F7HidesTheCellFramesOfTheCursor() {
        Show(false);
        StartWriting(false, 0, 0);
        QVERIFY(!Writer().CellsHidden());
        QCOMPARE(Writer().TenjiWakuB->text(), QStringLiteral("Not display cells"));
        // A frame line of the next cell: one dot left of its dot 1.
        const QRgb framed = PixelOfCell(*form, 18, 5);
        QTest::keyClick(Writer().TenjiNyuuryokuM, Qt::Key_F7);
        QVERIFY(Writer().CellsHidden());
        QCOMPARE(Writer().TenjiWakuB->text(), QStringLiteral("Display cells"));
        QCOMPARE(PixelOfCell(*form, 18, 5), form->View().colours.background | 0xFF000000u);
        QVERIFY(framed != PixelOfCell(*form, 18, 5));
        Writer().TenjiWakuB->click();
        QVERIFY(!Writer().CellsHidden());
        QCOMPARE(PixelOfCell(*form, 18, 5), framed);
    }

    void LeavingTheModeRestoresTheGridAndHidesTheWindow() {
        Show(false);
        form->SetGridFunction(kGridOn);
        StartWriting(true, 0, 0);
        QCOMPARE(form->View().flags.gridFunction, int(kGridOff));
        QVERIFY(form->View().flags.brailleStandardPosition);
        QTest::keyClick(Writer().TenjiNyuuryokuM, Qt::Key_Escape);
        QCOMPARE(form->ToolMode(), form->settings.drawing.basicMode);
        QVERIFY(!Writer().isVisible());
        QCOMPARE(form->View().flags.gridFunction, int(kGridOn));
        QVERIFY(!form->View().flags.brailleGuide);
        QVERIFY(!form->View().flags.brailleStandardPosition);
    }

    void ToolButtonAsksForThePosition() {
        Show(false);
        QToolButton* button = form->Tools()->ModeButton(32);
        QVERIFY(button);
        QCOMPARE(button->objectName(), QStringLiteral("TenjiSB"));
        QTimer::singleShot(0, Find<QPushButton>(*form->NinniTenjiSentakuForm(), "StandardButton"),
                           &QPushButton::click);
        button->click();
        QCOMPARE(form->ToolMode(), 32);
        QVERIFY(form->View().flags.brailleStandardPosition);

        // Closing the choice without an answer returns to the basic mode.
        QTimer::singleShot(0, form->NinniTenjiSentakuForm(), &QDialog::reject);
        button->click();
        QCOMPARE(form->ToolMode(), form->settings.drawing.basicMode);
        QVERIFY(!Writer().isVisible());
    }

    void MenuItemsOfBraille() {
        Show(false);
        auto action = [this](const char* name) {
            QAction* found = form->findChild<QAction*>(QString::fromLatin1(name));
            if (!found) qWarning("no menu item %s", name);
            return found;
        };
        const struct {
            const char* name;
            const char* text;
        } items[] = {{"N111", "Free position(&1)"},
                     {"N22", "Standard position(&2)"},
                     {"SumiyakuHyoujiM", "Decode Braille or not [F8] (&6)"},
                     {"AreaSumiyakuM", "Specify an area and decode Braille in it(&7)"},
                     {"TenjiSetteiM", "Braille(&4)"}};
        for (const auto& item : items) {
            QAction* found = action(item.name);
            QVERIFY(found);
            QCOMPARE(found->text(), QString::fromUtf8(item.text));
        }
        action("N22")->trigger();
        QCOMPARE(form->ToolMode(), 32);
        QVERIFY(form->View().flags.brailleStandardPosition);
        action("N111")->trigger();
        QVERIFY(!form->View().flags.brailleStandardPosition);
        QCOMPARE(Writer().Panel1->text(), QStringLiteral("Free position"));
        action("AreaSumiyakuM")->trigger();
        QCOMPARE(form->ToolMode(), 18);
        QVERIFY(!Writer().isVisible());
        action("SumiyakuHyoujiM")->trigger();
        QVERIFY(form->View().flags.decodeBraille);
        // The settings dialog ends in the basic mode.
        QTimer::singleShot(0, Find<QPushButton>(*BrailleSettings(), "Button1"),
                           &QPushButton::click);
        action("TenjiSetteiM")->trigger();
        QCOMPARE(form->ToolMode(), form->settings.drawing.basicMode);
    }

    void AreaDecodeRegistersAndShowsTheEnclosedLines() {
        Show(false);
        // Two lines of braille written without the window: nothing is registered yet.
        WriteBrailleText(form->Page(), 40, 100, "ab", BrailleNotation::Literal);
        WriteBrailleText(form->Page(), 40, 142, "cd", BrailleNotation::Literal);
        WriteBrailleText(form->Page(), 38, 378, "ef", BrailleNotation::Literal);  // standard line
        form->RefreshView();
        QCOMPARE(form->BrailleLines().portrait.Count(), 0);
        const QRgb box = form->View().colours.decoding | 0xFF000000u;

        form->AreaSumiyakuMClick();
        QCOMPARE(form->ToolMode(), 18);
        QCOMPARE(Find<QLabel>(*form, "StatusPanel2")->text(),
                 QStringLiteral("Specify the near point of 1 on the leftmost Braille."));
        ClickAt(*form, 38, 98);  // near dot 1 of the first cell
        QCOMPARE(Find<QLabel>(*form, "StatusPanel2")->text(),
                 QStringLiteral("Enclose a Braille line."));
        ClickAt(*form, 200, 170);
        QCOMPARE(form->ClickState(), 0);
        QCOMPARE(form->BrailleLines().portrait.Count(), 2);
        // Shown at once although the decoding display is off.
        QVERIFY(!form->View().flags.decodeBraille);
        QCOMPARE(PixelOfCell(*form, 38, 98), box);
        QCOMPARE(PixelOfCell(*form, 38, 140), box);
        QVERIFY(PixelOfCell(*form, 36, 376) != box);

        // A first corner far from any braille decodes nothing.
        ClickAt(*form, 300, 700);
        ClickAt(*form, 400, 800);
        QCOMPARE(form->BrailleLines().portrait.Count(), 2);

        // The entire-area button waits while an area is being specified...
        auto* zenikiSB = form->findChild<QToolButton*>(QStringLiteral("ZenikiSB"));
        QVERIFY(zenikiSB);
        QVERIFY(!zenikiSB->isCheckable());
        ClickAt(*form, 300, 700);
        zenikiSB->click();
        QCOMPARE(form->BrailleLines().portrait.Count(), 2);
        ClickAt(*form, 400, 800);
        // ...and then decodes every standard line of the page.
        zenikiSB->click();
        QCOMPARE(PixelOfCell(*form, 36, 376), box);
        QCOMPARE(form->BrailleLines().portrait.Count(), 2 + 910 / 42 + 1);
        QVERIFY(env->dialogs->asked.empty());
    }

    void NotationRulesSettingIsKeptInThePreferences() {
        // Another window's preference, which the braille dialog must leave as it is.
        Preferences other;
        other.editorGeometry = QByteArray("geometry");
        QVERIFY(WritePreferences(other));
        form = std::make_unique<TForm1>();
        TTenjiSetteiForm* dialog = BrailleSettings();
        auto* rules = Find<QCheckBox>(*dialog, "NotationRulesCB");
        dialog->LoadValues();
        QCOMPARE(
            rules->text(),
            QStringLiteral("Japanese braille notation rules (letter signs, connectors, spacing)"));
        QVERIFY(rules->isChecked());  // on by default
        QCOMPARE(form->Session().brailleNotation, BrailleNotation::Standard);

        rules->setChecked(false);
        dialog->Button1Click();
        QCOMPARE(form->Session().brailleNotation, BrailleNotation::Literal);
        QVERIFY(!ReadPreferences().brailleNotationRules);
        QCOMPARE(ReadPreferences().editorGeometry, QByteArray("geometry"));
        // Typed text now gives the literal tables.
        Show(false);
        StartWriting(false, 0, 0);
        Type(QStringLiteral("1a"));
        QCOMPARE(CellsAlong({0, 0}, 4), std::string("3456 1 1 0"));

        // The next run starts with the choice. (Closing stores the window's geometry.)
        env->dialogs->Push(int(Dialogs::No));
        form->close();
        const QByteArray closedGeometry = ReadPreferences().editorGeometry;
        QVERIFY(closedGeometry != QByteArray("geometry"));
        form = std::make_unique<TForm1>();
        dialog = BrailleSettings();
        rules = Find<QCheckBox>(*dialog, "NotationRulesCB");
        dialog->LoadValues();
        QVERIFY(!rules->isChecked());
        QCOMPARE(form->Session().brailleNotation, BrailleNotation::Literal);
        rules->setChecked(true);
        dialog->Button1Click();
        QVERIFY(ReadPreferences().brailleNotationRules);
        QCOMPARE(ReadPreferences().editorGeometry, closedGeometry);
    }

    void SettingsDialogValuesRoundTripThroughTheSettingsFile() {
        TTenjiSetteiForm* dialog = BrailleSettings();
        auto box = [&dialog](const char* name) { return Find<QComboBox>(*dialog, name); };
        auto edit = [&dialog](const char* name) { return Find<QLineEdit>(*dialog, name); };
        auto cellDisplay = [&dialog] { return Find<QCheckBox>(*dialog, "TenjiWakuCB"); };
        dialog->LoadValues();
        // Defaults of a fresh program folder.
        QCOMPARE(box("TNMCB")->currentText(), QStringLiteral("Alphabet etc."));
        QCOMPARE(box("IMSCB")->currentText(), QStringLiteral(" 5"));
        QCOMPARE(box("TextSizeCB")->currentText(), QStringLiteral("10"));
        QCOMPARE(box("CursolCB")->currentText(), QStringLiteral("Underbar"));
        QVERIFY(cellDisplay()->isChecked());
        QCOMPARE(box("RTNKCB")->currentText(), QStringLiteral("FDS-JKL"));
        QCOMPARE(edit("TN66E")->text(), QStringLiteral("l"));

        box("TNMCB")->setCurrentIndex(1);
        box("TextSizeCB")->setCurrentIndex(4);
        box("IMSCB")->setCurrentIndex(11);
        box("CursolCB")->setCurrentIndex(1);
        cellDisplay()->setChecked(false);
        box("RTNKCB")->setCurrentIndex(3);
        edit("TN61E")->setText(QStringLiteral("A"));
        edit("TN64E")->setText(QStringLiteral(";"));
        edit("TN65E")->setText(QString());  // an empty box keeps its key
        // Nothing is stored before "OK".
        QCOMPARE(form->settings.braille.inputMethod, 0);
        dialog->Button1Click();
        const Settings& s = form->settings;
        QCOMPARE(s.braille.inputMethod, 1);
        QCOMPARE(s.braille.characterSize, 4);
        QCOMPARE(s.braille.cursorCells, 11);
        QCOMPARE(s.braille.cursorShape, 1);
        QCOMPARE(s.braille.cellsHidden, 1);
        QCOMPARE(s.braille.keyPosition, 3);
        QCOMPARE(s.braille.keys, (std::array<char, 6>{'a', 'd', 's', ';', 'k', 'l'}));

        form->close();
        Settings fromFile = DefaultSettings("");
        QVERIFY(ReadSettingsFile(fromFile, SettingsFilePath()));
        QVERIFY(fromFile.braille == s.braille);

        // The next run shows them, and starts with the cells hidden.
        form = std::make_unique<TForm1>();
        dialog = BrailleSettings();
        dialog->LoadValues();
        QCOMPARE(box("TNMCB")->currentIndex(), 1);
        QCOMPARE(box("TextSizeCB")->currentText(), QStringLiteral("18"));
        QCOMPARE(box("IMSCB")->currentText(), QStringLiteral("12"));
        QCOMPARE(box("CursolCB")->currentText(), QStringLiteral("Crossing lines"));
        QVERIFY(!cellDisplay()->isChecked());
        QCOMPARE(box("RTNKCB")->currentText(), QStringLiteral("User setting"));
        QCOMPARE(edit("TN61E")->text(), QStringLiteral("a"));
        QCOMPARE(edit("TN64E")->text(), QStringLiteral(";"));
        QVERIFY(form->TenjiKakikomiForm()->CellsHidden());
    }
};

QTEST_MAIN(BrailleWritingTest)
#include "BrailleWritingTest.moc"
