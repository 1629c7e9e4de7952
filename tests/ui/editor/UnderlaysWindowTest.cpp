// The picture and the character under the page in the window: open, preview and execute a
// picture, hide and show it with the menu and Insert, remove it, restore it at the next start;
// fix a character's place in mode 33 and show it.
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>

#include "Haikei.h"
#include "Mojipattern.h"
#include "ToolTestSupport.h"
#include "tools/ToolModes.h"

using namespace vixo;
using namespace vixo::test;

namespace {

constexpr QRgb kPictureColour = qRgb(200, 120, 40);

// A 40 x 30 picture of one colour.
std::string WritePicture(const EditorEnvironment& env, const std::string& name) {
    // One format and one fill make every pixel of the saved BMP kPictureColour, so any cell the
    // picture covers reads back as exactly that colour.
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(kPictureColour);
    const std::string path = env.Path(name);
    image.save(QString::fromStdString(path), "BMP");
    return path;
}

// Opens the picture in the window, places it at (x, y) and executes.
void PutPictureUnder(EditorEnvironment& env, TForm1& form, const std::string& path, int x,
                     int y) {
    // The window is opened from the menu handler, then driven through its buttons in order: open a
    // file, preview, execute. Each later button is checked as enabled only after the step before
    // it.
    form.HaikeiKaisiMClick();
    THaikeiForm* window = form.HaikeiForm();
    QVERIFY(window->isVisible());
    // The path is queued before Button1 is clicked, so the file request that Button1 makes gets
    // this path with no user.
    env.dialogs->Push(QString::fromStdString(path));
    Find<QPushButton>(*window, "Button1")->click();
    QVERIFY(Find<QPushButton>(*window, "Button2")->isEnabled());
    // The place is set before the preview, so Button2 previews the picture at (x, y). Button3
    // becomes usable only after that preview.
    Find<QSpinBox>(*window, "UpDown1")->setValue(x);
    Find<QSpinBox>(*window, "UpDown2")->setValue(y);
    Find<QPushButton>(*window, "Button2")->click();
    QVERIFY(Find<QPushButton>(*window, "Button3")->isEnabled());
    Find<QPushButton>(*window, "Button3")->click();
    QVERIFY(!window->isVisible());
}

// ORing in 0xFF000000 forces the alpha byte to full, so a pixel whose stored alpha differs still
// matches an opaque qRgb colour. The result is the number of pixels of that colour.
int CountOf(const QImage& image, QRgb colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) count += (image.pixel(x, y) | 0xFF000000u) == colour;
    }
    return count;
}

}  // namespace

class UnderlaysWindowTest : public QObject {
    Q_OBJECT
private:
    // Built in init and dropped in cleanup, so each test function gets its own environment, dialog
    // queue and files.
    std::unique_ptr<EditorEnvironment> env;

private slots:
    // QtTest calls init before and cleanup after every test function.
    void init() { env = std::make_unique<EditorEnvironment>(); }
    void cleanup() { env.reset(); }

    // With the 40 x 30 picture at (100, 200), cell (120, 215) lies inside it. Cell (150, 215) lies
    // past its right edge at column 140, so these two probes tell covered cells from bare ones.
    void APictureShownHiddenAndRemoved() {
        const std::string path = WritePicture(*env, "map.bmp");
        TForm1 form;
        ShowForm(form, false);
        PutPictureUnder(*env, form, path, 100, 200);
        // The title carries the file name and the picture's size in pixels.
        QCOMPARE(form.HaikeiForm()->windowTitle(),
                 QStringLiteral(" Load the under screen picture    [ map.bmp ]（ W=40 x H=30 ）"));
        QCOMPARE(Find<QAction>(form, "HaikeiKaisiM")->text(),
                 QStringLiteral("Start or Control(&1)"));
        QVERIFY(Find<QAction>(form, "HaikeiHyoujiM")->isEnabled());
        const QRgb background = form.View().colours.background;
        QCOMPARE(PixelOfCell(form, 120, 215), kPictureColour);
        QCOMPARE(PixelOfCell(form, 150, 215), background);
        // Dots lie over the picture and it never becomes dots.
        QCOMPARE(DotsOf(form.Page()).size(), std::size_t(0));

        // The other view shows it on the same cells.
        Find<QTabWidget>(form, "PageControl")->setCurrentIndex(1);
        QCOMPARE(PixelOfCell(form, 120, 215), kPictureColour);
        Find<QTabWidget>(form, "PageControl")->setCurrentIndex(0);

        // Insert hides the picture, leaving its state at kBackgroundHidden. The show item
        // HaikeiHyoujiM brings it back on the same cell.
        QTest::keyClick(&form, Qt::Key_Insert);
        QCOMPARE(form.UnderlaysOfView().picture.state, int(kBackgroundHidden));
        QCOMPARE(PixelOfCell(form, 120, 215), background);
        Find<QAction>(form, "HaikeiHyoujiM")->trigger();
        QCOMPARE(PixelOfCell(form, 120, 215), kPictureColour);

        // Ending the picture clears it from the view, disables both the show and end items, and
        // returns the start item to its plain text.
        Find<QAction>(form, "HaikeiShuryouM")->trigger();
        QCOMPARE(PixelOfCell(form, 120, 215), background);
        QVERIFY(!Find<QAction>(form, "HaikeiHyoujiM")->isEnabled());
        QVERIFY(!Find<QAction>(form, "HaikeiShuryouM")->isEnabled());
        QCOMPARE(Find<QAction>(form, "HaikeiKaisiM")->text(), QStringLiteral("Start(&1)"));
        QVERIFY(env->dialogs->Messages().isEmpty());
    }

    // A good picture is placed first, so the failed read can be checked against it: the message
    // names the file, and the earlier path and 40 x 30 source stay.
    void APictureThatCannotBeReadChangesNothing() {
        const std::string path = WritePicture(*env, "map.bmp");
        const std::string damaged = env->WriteFile("torn.jpg", "not a picture");
        TForm1 form;
        ShowForm(form, false);
        PutPictureUnder(*env, form, path, 100, 200);
        form.HaikeiKaisiMClick();
        env->dialogs->Push(QString::fromStdString(damaged));
        Find<QPushButton>(*form.HaikeiForm(), "Button1")->click();
        QCOMPARE(env->dialogs->Messages(),
                 QStringList{QStringLiteral("Can not read the graphics file 'torn.jpg'.")});
        QCOMPARE(form.UnderlaysOfView().picture.path, path);
        QCOMPARE(form.UnderlaysOfView().picture.Source().size(), QSize(40, 30));
        // The window is hidden and the view redrawn to show that the old picture is still drawn
        // after the failure.
        form.HaikeiForm()->hide();
        form.RefreshView();
        QCOMPARE(PixelOfCell(form, 120, 215), kPictureColour);
    }

    // The three forms share one environment, so what each close writes is what the next start
    // reads.
    void RestoredAtTheNextStartOrDroppedWhenItsFileIsGone() {
        const std::string path = WritePicture(*env, "map.bmp");
        {
            TForm1 form;
            ShowForm(form, false);
            PutPictureUnder(*env, form, path, 100, 200);
            QTest::keyClick(&form, Qt::Key_Insert);  // hidden when closed
            QVERIFY(form.close());
        }
        {
            TForm1 form;
            ShowForm(form, false);
            QCOMPARE(form.UnderlaysOfView().picture.state, int(kBackgroundHidden));
            QVERIFY(Find<QAction>(form, "HaikeiHyoujiM")->isEnabled());
            QTest::keyClick(&form, Qt::Key_Insert);
            QCOMPARE(PixelOfCell(form, 120, 215), kPictureColour);
            QVERIFY(form.close());
        }
        // The file must really be gone, or the third start would find the picture again.
        QVERIFY(QFile::remove(QString::fromStdString(path)));
        {
            TForm1 form;
            ShowForm(form, false);
            QCOMPARE(form.UnderlaysOfView().picture.state, int(kBackgroundNone));
            QVERIFY(env->dialogs->Messages().isEmpty());
            // Said once the window is up, in place of the status panels (not over them), and
            // whole at the window's smallest size.
            const QString note = QStringLiteral(
                "Can not find the picture file 'map.bmp'. Execute without the under screen "
                "picture.");
            QCOMPARE(form.statusBar()->currentMessage(), note);
            QVERIFY(!Find<QWidget>(form, "StatusPanels")->isVisible());
            // Resized to the minimum, with events processed so the status bar is laid out at that
            // width before the note is measured.
            form.resize(form.minimumSize());
            QCoreApplication::processEvents();
            QVERIFY(form.statusBar()->fontMetrics().horizontalAdvance(note) <
                    form.statusBar()->width());
            QCOMPARE(PixelOfCell(form, 120, 215), form.View().colours.background);
            // The next close keeps no picture.
            QVERIFY(form.close());
            // After a start that found no file, the close writes state 0, so no picture is looked
            // for next time.
            QCOMPARE(form.settings.background.state, 0);
        }
    }

    // Mode 33 is entered from the menu, and the place is fixed by a click on the page. OK before
    // any place is fixed and a click at row 905 both leave the prompt unchanged. Only after a
    // valid click does the prompt move on to the characters.
    void ACharacterPlacedByAClickAndShownUntilSwitchedOff() {
        TForm1 form;
        ShowForm(form, false);
        Find<QAction>(form, "MojiSitaeKaisiM")->trigger();
        QCOMPARE(form.ToolMode(), Code(ToolModeId::CharacterUnderlay));
        TMojiPatternForm* window = form.MojiPatternForm();
        QVERIFY(window->isVisible());
        QCOMPARE(Find<QLabel>(form, "StatusPanel2")->text(),
                 QStringLiteral("Specify the position and the size."));
        // "OK" before a place is fixed does nothing.
        Find<QPushButton>(*window, "OKB")->click();
        QVERIFY(window->isVisible());
        // Outside the allowed place (the last rows of the portrait page): ignored.
        ClickAt(form, 300, 905);
        QCOMPARE(Find<QLabel>(form, "StatusPanel2")->text(),
                 QStringLiteral("Specify the position and the size."));
        ClickAt(form, 300, 400);
        QCOMPARE(Find<QLabel>(form, "StatusPanel2")->text(), QStringLiteral("Input characters."));
        Find<QLineEdit>(*window, "Moji1")->setText(QStringLiteral("■"));
        Find<QPushButton>(*window, "OKB")->click();
        QVERIFY(!window->isVisible());
        // OK closes the window and returns the tool to the basic mode from the drawing settings.
        QCOMPARE(form.ToolMode(), form.settings.drawing.basicMode);
        QVERIFY(Find<QAction>(form, "MojiSitaeHyoujiM")->isEnabled());
        const CharacterUnderlay& character = form.UnderlaysOfView().character;
        QVERIFY(character.shown);
        QCOMPARE(character.x, 300);
        QCOMPARE(character.y, 400);
        const QRgb underlay = form.View().colours.underlay;
        // More than 100 * 100 pixels of the underlay colour is taken as the drawn character. A
        // count of 0 after Insert shows it hidden.
        QVERIFY(CountOf(form.View().PageImage(), underlay) > 100 * 100);
        // Every redraw keeps it, in the other view too.
        Find<QTabWidget>(form, "PageControl")->setCurrentIndex(1);
        QVERIFY(CountOf(form.View().PageImage(), underlay) > 100 * 100);
        // Without a picture, Insert switches the character.
        QTest::keyClick(&form, Qt::Key_Insert);
        QCOMPARE(CountOf(form.View().PageImage(), underlay), 0);
        QTest::keyClick(&form, Qt::Key_Insert);
        QVERIFY(CountOf(form.View().PageImage(), underlay) > 100 * 100);
    }

    void CancelLeavesTheModeWithoutACharacter() {
        TForm1 form;
        ShowForm(form, false);
        form.MojiSitaeKaisiMClick();
        ClickAt(form, 300, 400);
        // Button1 is the cancel path: back to the basic mode with no character shown, although a
        // place was clicked.
        Find<QPushButton>(*form.MojiPatternForm(), "Button1")->click();
        QCOMPARE(form.ToolMode(), form.settings.drawing.basicMode);
        QVERIFY(!form.UnderlaysOfView().character.shown);
    }
};

// QTEST_MAIN builds the application and runs every private slot. The moc include supplies the
// meta-object code for a Q_OBJECT class declared in a .cpp file.
QTEST_MAIN(UnderlaysWindowTest)
#include "UnderlaysWindowTest.moc"
