// The converter's own sources and its Help menu, offscreen: a rectangle drawn in the drawing
// pad and executed, a typed character converted, thinned and converted again, and the help
// and version windows.
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "Byougaunit.h"
#include "CharacterDesign.h"
#include "KelmoOutput.h"
#include "KelmoTestSupport.h"
#include "Kelmohelp.h"
#include "Kelmomain.h"
#include "Kelmoversion.h"
#include "Mojishori.h"
#include "Mojiyobidasi.h"
#include "RasterView.h"
#include "ScriptedDialogs.h"
#include "Sinkisizeunit.h"
#include "StatusPanels.h"
#include "TempHome.h"

using namespace vixo;

namespace {

// Looks up a child by object name and stops the whole run with qFatal when it is missing, so a
// renamed widget fails loudly instead of the test dereferencing a null pointer.
template <class T>
T* In(QObject* window, const char* name) {
    T* found = window->findChild<T*>(QString::fromLatin1(name));
    if (!found) qFatal("No %s in %s", name, qPrintable(window->objectName()));
    return found;
}

// Counts pixels whose RGB part is zero; masking with 0xFFFFFF ignores alpha, so an opaque black
// 0xFF000000 counts.
int BlackPixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) n += (image.pixel(x, y) & 0xFFFFFF) == 0 ? 1 : 0;
    }
    return n;
}

}  // namespace

class KelmoSourcesTest : public QObject {
    Q_OBJECT
private:
    // Created before the form in init and released only after the form is stopped in cleanup, so
    // the converter never runs without its temporary home.
    std::unique_ptr<test::TempHome> home;
    // Filled in by StartKelmo; its unexpected counter must stay at 0, meaning no dialog appeared
    // that a test did not script.
    ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<TKelmoForm> form;

    // Text of status panel i: 0 is the original size, 1 the specified size and 2 the hint line.
    QString Panel(int i) const { return test::KelmoStatusPanel(*form, i)->text(); }
    // Answers the next modal dialog of type T once it is shown.
    template <class T>
    void WhenShown(std::function<void(T&)> answer) {
        // A zero-delay timer fires only once the modal dialog's own event loop is spinning, so the
        // answer must be scheduled before the call that opens the dialog; with form as context,
        // the timer is dropped if the form is gone.
        QTimer::singleShot(0, form.get(), [this, answer] {
            T* dialog = form->findChild<T*>();
            QVERIFY(dialog && dialog->isVisible());
            answer(*dialog);
        });
    }
    void TypeCharacter(const QString& text) {
        WhenShown<TMojiForm>([text](TMojiForm& dialog) {
            In<QLineEdit>(&dialog, "MojiE")->setText(text);
            In<QPushButton>(&dialog, "OKB")->click();
        });
        // Blocks in the modal dialog until the scheduled answer clicks OK.
        form->MojiMClick();
    }

private slots:
    // Runs before every test slot, so each test starts with a fresh home and a fresh converter.
    void init() {
        home = std::make_unique<test::TempHome>();
        form = test::StartKelmo(dialogs);
    }
    // Stops the form before dropping the home, the reverse of init.
    void cleanup() {
        test::StopKelmo(form);
        home.reset();
    }

    void DrawARectangleInThePadAndExecute() {
        WhenShown<TSinkiSizeForm>([](TSinkiSizeForm& size) {
            // A4 portrait: the paper extent is the start value and the maximum.
            QCOMPARE(In<QSpinBox>(&size, "TateUD")->value(), 900);
            QCOMPARE(In<QSpinBox>(&size, "YokoUD")->maximum(), 600);
            In<QSpinBox>(&size, "TateUD")->setValue(150);
            // QSpinBox clamps to its minimum, so 10 becomes 20.
            In<QSpinBox>(&size, "YokoUD")->setValue(10);  // below the minimum: 20
            QCOMPARE(In<QSpinBox>(&size, "YokoUD")->value(), 20);
            In<QSpinBox>(&size, "YokoUD")->setValue(200);
            In<QPushButton>(&size, "OKB")->click();
        });
        // Opens the size dialog modally; the lambda above answers it with width 200 and height
        // 150.
        In<QAction>(form.get(), "N22")->trigger();
        auto* pad = form->ByougaForm();
        QVERIFY(pad->isVisible());
        QCOMPARE(pad->windowTitle(), QStringLiteral("  Make a drawing"));
        // YokoUD is the width and TateUD the height, giving 200 x 150.
        QCOMPARE(pad->Pad().Drawing().size(), QSize(200, 150));
        // Source mode 2 is a drawing, 1 a typed character and -1 nothing loaded.
        QCOMPARE(form->SourceMode(), 2);

        In<QComboBox>(pad, "ModeCB")->setCurrentIndex(2);  // Rectangle
        In<QSpinBox>(pad, "FutosaUD")->setValue(1);
        auto* image = In<RasterView>(pad, "Image1");
        // In rectangle mode the first click anchors a corner, the move only previews and the
        // second click fixes the opposite corner.
        QTest::mouseClick(image, Qt::LeftButton, {}, QPoint(40, 30));
        QTest::mouseMove(image, QPoint(120, 90));
        QTest::mouseClick(image, Qt::LeftButton, {}, QPoint(160, 110));
        // From (40,30) to (160,110) inclusive, each horizontal edge is 121 pixels and each
        // vertical edge 81 minus its 2 corners, so 79: 2*121 + 2*79 = 400.
        QCOMPARE(BlackPixels(pad->Pad().Drawing()), 2 * 121 + 2 * 79);
        QCOMPARE(BlackPixels(image->Image()), 2 * 121 + 2 * 79);

        In<QToolButton>(pad, "JikkouSB")->click();
        QVERIFY(form->ResultViewShown());
        QVERIFY(form->Analysis().HasResult());
        QCOMPARE(form->Analysis().AreaWidth(), 200);
        QVERIFY(form->Analysis().PlacedDots() > 30);
        for (const auto& [u, v] : form->Analysis().Placements()) {
            // Every placed dot lies within one pixel of the rectangle's outer bounds.
            QVERIFY2(u >= 39 && u <= 161 && v >= 29 && v <= 111, "a dot off the rectangle");
            // And within one pixel of some edge, so no dot fills the interior.
            QVERIFY2(u <= 41 || u >= 159 || v <= 31 || v >= 109, "a dot inside the rectangle");
        }
        QCOMPARE(form->windowTitle(), KelmoDrawingCaption());
        QCOMPARE(Panel(1), QStringLiteral("W=200 x H=150"));
        QVERIFY(In<QAction>(form.get(), "SaveM")->isEnabled());
        QVERIFY(In<QAction>(form.get(), "GamenM")->isEnabled());

        // Undo takes the rectangle back; closing the pad turns Screen off.
        In<QToolButton>(pad, "UnDoSB")->click();
        QCOMPARE(BlackPixels(pad->Pad().Drawing()), 0);
        pad->close();
        QVERIFY(!pad->Pad().Exists());
        QVERIFY(!In<QAction>(form.get(), "GamenM")->isEnabled());
        QCOMPARE(dialogs->unexpected, 0);
    }

    void ACancelledNewKeepsTheDrawingAndANewOneCanBeUndone() {
        WhenShown<TSinkiSizeForm>([](TSinkiSizeForm& size) {
            In<QSpinBox>(&size, "TateUD")->setValue(150);
            In<QSpinBox>(&size, "YokoUD")->setValue(200);
            In<QPushButton>(&size, "OKB")->click();
        });
        In<QAction>(form.get(), "N22")->trigger();
        // The pad is also reachable by object name.
        auto* pad = In<TByougaForm>(form.get(), "ByougaForm");
        In<QSpinBox>(pad, "FutosaUD")->setValue(3);
        QTest::mouseClick(In<RasterView>(pad, "Image1"), Qt::LeftButton, {}, QPoint(50, 50));
        // A copy kept to compare against after the dialogs below are dismissed.
        const QImage drawn = pad->Pad().Drawing();
        QVERIFY(BlackPixels(drawn) > 0);

        // Esc, then the close button of the size dialog: the drawing stays.
        WhenShown<TSinkiSizeForm>(
            [](TSinkiSizeForm& size) { QTest::keyClick(&size, Qt::Key_Escape); });
        // Esc rejects the size dialog, so the pad must not be replaced.
        In<QToolButton>(pad, "SinkiSB")->click();
        QCOMPARE(pad->Pad().Drawing(), drawn);
        WhenShown<TSinkiSizeForm>([](TSinkiSizeForm& size) { size.close(); });
        In<QToolButton>(pad, "SinkiSB")->click();
        QCOMPARE(pad->Pad().Drawing(), drawn);
        QCOMPARE(In<RasterView>(pad, "Image1")->Image(), drawn);

        // A new drawing completed; UnDo brings the old one back.
        WhenShown<TSinkiSizeForm>([](TSinkiSizeForm& size) {
            In<QSpinBox>(&size, "YokoUD")->setValue(100);
            In<QPushButton>(&size, "OKB")->click();
        });
        In<QToolButton>(pad, "SinkiSB")->click();
        QCOMPARE(pad->Pad().Drawing().width(), 100);
        QCOMPARE(BlackPixels(pad->Pad().Drawing()), 0);
        // Undo restores the drawing that existed before the new blank one.
        In<QToolButton>(pad, "UnDoSB")->click();
        QCOMPARE(pad->Pad().Drawing(), drawn);
        QCOMPARE(dialogs->unexpected, 0);
    }

    void TypeACharacterExecuteThinAndExecuteAgain() {
        // The rendered character and its counts depend on this font, so the test is skipped
        // without it.
        if (!QFontDatabase::hasFamily(QStringLiteral("IPAGothic")))
            QSKIP("IPAGothic is not installed (the set-up installs fonts-ipafont-gothic)");
        auto* dialog = form->MojiForm();
        QCOMPARE(In<QComboBox>(dialog, "MojiFontCB")->itemText(0), DefaultGothicFamily());
        QCOMPARE(In<QSpinBox>(dialog, "MojiSizeUD")->value(), 200);
        TypeCharacter(QString::fromUtf8("山"));
        QCOMPARE(form->SourceMode(), 1);
        QCOMPARE(form->windowTitle(), KelmoCharacterCaption(QString::fromUtf8("山")));
        QCOMPARE(Panel(2), QStringLiteral("Can execute to convert."));
        // The panels report the rendered size, not the 200 in the size box.
        QCOMPARE(Panel(0), QStringLiteral("Original : W=266 x H=266"));
        QCOMPARE(Panel(1), QString::fromUtf8("Specified：W=266 x H=266"));
        // The selection's right edge is inclusive: 266 columns end at 265.
        QCOMPARE(form->Selector().Area().right, 265);

        form->JikkouSBClick();
        QVERIFY(form->Analysis().HasResult());
        const int dots = form->Analysis().PlacedDots();
        QVERIFY(dots > 20);
        auto* window = form->MojiShoriForm();
        QVERIFY(window->isVisible());
        const int black = BlackPixels(window->Design());
        // The design window shows exactly the character image the analysis used.
        QCOMPARE(black, form->Analysis().CharacterImage().BlackCount());

        In<QToolButton>(window, "SpeedButton5")->click();  // thin
        const int thinned = BlackPixels(window->Design());
        // Thinning must leave some ink but under a third of the rendered strokes.
        QVERIFY(thinned > 0 && thinned < black / 3);
        // Mouse corrections: the right button whitens a 3 x 3 block, the left draws.
        auto* view = In<RasterView>(window, "Image2");
        QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(window->Design().pixel(5, 5) & 0xFFFFFF, 0u);
        // The 3 x 3 block around (5,6) spans rows 5 to 7, so it whitens (5,5) that the left click
        // just blackened.
        QTest::mouseClick(view, Qt::RightButton, {}, QPoint(5, 6));
        QCOMPARE(window->Design().pixel(5, 5) & 0xFFFFFF, 0xFFFFFFu);

        In<QComboBox>(window, "WakuCB")->setCurrentIndex(0);
        // The design window's frame combo drives the main form's combo.
        QCOMPARE(In<QComboBox>(form.get(), "WakuCB")->currentIndex(), 0);
        In<QToolButton>(window, "JikkouSB")->click();
        QVERIFY(form->Analysis().PlacedDots() != dots);
        // The rerun records the frame choice at index 0 as its type.
        QCOMPARE(form->Analysis().LastRunSettings().type, 0);

        // Restores the rendered design, so the count returns to the pre-thinning value.
        In<QToolButton>(window, "MojiSB")->click();  // the design as rendered
        QCOMPARE(BlackPixels(window->Design()), black);
    }

    void ACharacterWithoutInkIsNotConverted() {
        // Spaces render no ink, so execution must refuse to convert.
        TypeCharacter(QStringLiteral("   "));
        form->JikkouSBClick();
        QVERIFY(!form->Analysis().HasResult());
        QVERIFY(Panel(2).contains(QStringLiteral("draws nothing")));
        QVERIFY(!In<QAction>(form.get(), "SaveM")->isEnabled());
    }

    void CancellingTheCharacterDialogLeavesNothingLoaded() {
        WhenShown<TMojiForm>([](TMojiForm& dialog) {
            In<QLineEdit>(&dialog, "MojiE")->setText(QStringLiteral("A"));
            In<QPushButton>(&dialog, "CancelB")->click();
        });
        form->MojiMClick();
        // Cancel loads nothing: the mode stays -1 and panel 0 stays empty.
        QCOMPARE(form->SourceMode(), -1);
        QCOMPARE(Panel(0), QString());
        QCOMPARE(Panel(2),
                 QStringLiteral("Open a graphics file, make a drawing yourself or load a character "
                                "design."));
        // With no source loaded, the execute menu stays disabled.
        QVERIFY(!In<QMenu>(form.get(), "JikkouM")->isEnabled());
    }

    void HelpMenuOpensTheManualAndTheVersion() {
        In<QAction>(form.get(), "UseM")->trigger();
        auto* help = form->HelpForm();
        QVERIFY(help->isVisible());
        QCOMPARE(help->windowTitle(), QStringLiteral("  How to use 'Kelmo NQ'"));
        const QString manual = In<QTextBrowser>(help, "RichEdit1")->toPlainText();
        QVERIFY(manual.contains(QStringLiteral("Make a drawing yourself")));
        // Esc hides the help window without destroying it.
        QTest::keyClick(help, Qt::Key_Escape);
        QVERIFY(!help->isVisible());

        // Captured by reference; the version dialog is modal, so the lambda has run by the time
        // trigger returns.
        bool shown = false;
        WhenShown<TKelmoVerForm>([&shown](TKelmoVerForm& version) {
            shown = true;
            In<QPushButton>(&version, "OKB")->click();
        });
        In<QAction>(form.get(), "VerM")->trigger();
        QVERIFY(shown);
        QVERIFY(!form->KelmoVerForm()->isVisible());
    }
};

// Creates the application and runs each private slot, with init and cleanup around it.
QTEST_MAIN(KelmoSourcesTest)
#include "KelmoSourcesTest.moc"
