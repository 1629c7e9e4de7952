// The main window's life: start with a document, drops, close, keys of the view, zoom,
// orientation and the whole-page window.
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>

#include "Allimage.h"
#include "EditorTestSupport.h"
#include "PageImageWidget.h"
#include "Paths.h"
#include "Settings.h"
#include "ToolPanel.h"

using namespace vixo;
using namespace vixo::test;

namespace {
// Shorthand for the form's whole-page window, which is used by several tests below.
TAllImageForm* WholePage(TForm1& form) { return form.AllImageForm(); }
}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<EditorEnvironment> env;

    // A drop reaches a window only through the platform's drag machinery: the window's
    // handler of the dropped paths is called as its drop event calls it.
    void Drop(TForm1& form, const QStringList& paths) { form.DropFiles(paths); }

private slots:
    // A fresh environment before every test and data row keeps queued answers, written files and
    // settings from leaking between tests.
    void init() { env = std::make_unique<EditorEnvironment>(); }
    void cleanup() { env.reset(); }

    // The environment starts with no settings file, so every value checked here is a built-in
    // default: a new document named NewSVXO.svxo in the environment's folder, A4 paper, the grid
    // off, 31 zoom entries with 100 % selected, and freehand mode.
    void StartsWithDefaultsWithoutSettingsFile() {
        TForm1 form;
        QCOMPARE(form.DocumentPath(), env->Path("NewSVXO.svxo"));
        QCOMPARE(form.windowTitle(), QString::fromStdString("  Vixo NQ ver.1.02 -- " +
                                                            env->Path("NewSVXO.svxo") + "  [A4]"));
        QCOMPARE(form.View().flags.gridFunction, int(kGridOff));
        QCOMPARE(form.View().flags.gridInterval, 31);
        QCOMPARE(Find<QComboBox>(form, "BGBairituCB")->count(), 31);
        QCOMPARE(Find<QComboBox>(form, "BGBairituCB")->currentText(), QStringLiteral("１００ %"));
        QCOMPARE(Find<QComboBox>(form, "BGBairituCB")->itemText(0), QStringLiteral("　５０ %"));
        QCOMPARE(Find<QComboBox>(form, "GridKankakuCB")->itemText(0), QStringLiteral("３"));
        QCOMPARE(Find<QTabWidget>(form, "PageControl")->tabText(0), QStringLiteral(" Portrait  "));
        QCOMPARE(Find<QTabWidget>(form, "PageControl")->tabText(1),
                 QStringLiteral(" Landscape   "));
        QVERIFY(!Find<QLabel>(form, "HenkouP")->isVisibleTo(&form));
        QCOMPARE(form.ToolMode(), 1);
        QCOMPARE(form.ClickState(), 0);
        QCOMPARE(Find<QLabel>(form, "StatusPanel0")->text(), QStringLiteral("  Freehand"));
        QCOMPARE(Find<QLabel>(form, "StatusPanel2")->text(),
                 QStringLiteral("Left click : Dot,  Right click : Erase,  Drag OK"));
        // A snapshot already exists before any edit, so undo starts at position 1 rather than 0.
        QCOMPARE(form.UndoPosition(), 1);  // the first snapshot
        QCOMPARE(Find<QAction>(form, "B5A4KirikaeM")->text(),
                 QStringLiteral("Change the size of paper(A4-->B5)(&4)"));
        // An empty history slot shows only its accelerator followed by "--" and is disabled.
        QCOMPARE(Find<QAction>(form, "RirekiE2M")->text(), QStringLiteral("(&3)--"));
        QVERIFY(!Find<QAction>(form, "RirekiE2M")->isEnabled());
    }

    // Both the lower-case .svxo name and the upper-case .VXO name are recognised as documents.
    void OpensTheCommandLineDocumentAtFirstActivation_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("svxo") << "doc.svxo";
        QTest::newRow("capital VXO") << "OLD.VXO";
    }
    void OpensTheCommandLineDocumentAtFirstActivation() {
        QFETCH(QString, name);
        const std::string path = env->WriteFile(name.toStdString(), kB5Document);
        TForm1 form({QString::fromStdString(path)});
        // Nothing is opened before the window is up.
        QCOMPARE(form.Page().Cell(27, 27), 0);
        form.show();
        // The document is opened on the first activation, which arrives through the event loop, so
        // QTRY_COMPARE keeps processing events until the path matches or its timeout expires.
        QTRY_COMPARE(form.DocumentPath(), path);
        QCOMPARE(form.Page().Cell(27, 27), int(kDotS));
        QCOMPARE(form.Page().GetPaper(), Paper::B5);
        QVERIFY(form.windowTitle().endsWith(QStringLiteral("  [B5]")));
        // The opened path goes into the first history slot, which becomes enabled.
        QCOMPARE(Find<QAction>(form, "RirekiE0M")->text(), QString::fromStdString("(&1)--" + path));
        QVERIFY(Find<QAction>(form, "RirekiE0M")->isEnabled());
        QVERIFY(!form.Page().Modified());
        // Colours are compared with the alpha byte forced to opaque.
        QCOMPARE(PixelOfCell(form, 27, 27), form.View().colours.dotS | 0xFF000000u);
        QVERIFY(env->dialogs->asked.empty());
    }

    void CommandLinePathThatCannotBeOpenedIsReported() {
        TForm1 missing({QString::fromStdString(env->Path("gone.svxo"))});
        // FormActivate is called directly in place of showing the window; it runs the same
        // first-activation opening.
        missing.FormActivate();
        QCOMPARE(env->dialogs->Messages(), QStringList{"Failed to open the sVXO-file."});
        // A path that cannot be opened leaves the default new document in place.
        QCOMPARE(missing.DocumentPath(), env->Path("NewSVXO.svxo"));

        env->dialogs->asked.clear();
        TForm1 text({QString::fromStdString(env->WriteFile("notes.txt", "hello"))});
        text.FormActivate();
        QCOMPARE(env->dialogs->Messages(),
                 QStringList{QStringLiteral("VixoＮＱで扱えるデータではありません。")});
        // A second activation opens nothing again.
        env->dialogs->asked.clear();
        // Only the first activation opens the command-line path; a later one asks nothing.
        text.FormActivate();
        QVERIFY(env->dialogs->asked.empty());
    }

    void DropOpensOnlyTheFirstFile() {
        const std::string first = env->WriteFile("first.svxo", kB5Document);
        const std::string second = env->WriteFile("second.svxo", kSampleDocument);
        TForm1 form;
        // Only the first of the dropped paths is opened: the second history slot stays empty.
        Drop(form, {QString::fromStdString(first), QString::fromStdString(second)});
        QCOMPARE(form.DocumentPath(), first);
        QCOMPARE(Find<QAction>(form, "RirekiE1M")->text(), QStringLiteral("(&2)--"));
    }

    void UnwritableDataFolderTurnsUndoOffAndSaysSo() {
        const std::string blocker = env->WriteFile("blocker", "a file where a folder should be");
        // VIXO_NQ_HOME points inside an ordinary file, so the data folder cannot be created, and
        // the window reports in its status bar that undo is off, naming the folder it could not
        // write.
        qputenv("VIXO_NQ_HOME", QByteArray::fromStdString(blocker + "/VixoNQ"));
        {
            TForm1 form;
            QCOMPARE(form.statusBar()->currentMessage(),
                     QString::fromStdString("Undo is off: cannot write " + blocker +
                                            "/VixoNQ/VxoBackFiles"));
        }
        // qputenv changes the whole process, so VIXO_NQ_HOME is pointed back at the environment's
        // home to keep the change from outliving this test.
        qputenv("VIXO_NQ_HOME", QByteArray::fromStdString(env->home.Path()));
    }

    void DroppedTextFileLeavesTheDocumentUnasked() {
        TForm1 form;
        // PutDot marks the page as modified; the rejected drop shows only its message and leaves
        // both the dot and the modified flag as they were.
        form.Page().PutDot(10, 10, kPutPlain, kDotM);
        Drop(form, {QString::fromStdString(env->WriteFile("notes.txt", "x"))});
        QCOMPARE(env->dialogs->Messages(),
                 QStringList{QStringLiteral("VixoＮＱで扱えるデータではありません。")});
        QCOMPARE(form.Page().Cell(10, 10), int(kDotM));
        QVERIFY(form.Page().Modified());
    }

    void DroppedUnreadableFileKeepsTheCurrentDocument() {
        const std::string doc = env->WriteFile("doc.svxo", kSampleDocument);
        TForm1 form({QString::fromStdString(doc)});
        form.FormActivate();
        // A dropped path that cannot be opened keeps the current document's path and content.
        Drop(form, {QString::fromStdString(env->Path("missing.svxo"))});
        QCOMPARE(env->dialogs->Messages(), QStringList{"Failed to open the sVXO-file."});
        QCOMPARE(form.DocumentPath(), doc);
        QCOMPARE(form.Page().Cell(37, 415), int(kDotM));
    }

    void CloseAsksOnceWritesSettingsAndRemovesUndoFolder() {
        // The form is held in a unique_ptr so that it can still be checked after it has been
        // closed. One undo folder exists per open window.
        auto form = std::make_unique<TForm1>();
        form->show();
        form->Page().PutDot(5, 5, kPutPlain, kDotL);
        const QString undoRoot = QString::fromStdString(UndoRootPath());
        QCOMPARE(QDir(undoRoot).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);

        // Cancel on the save question refuses the close: close() returns false, the window stays
        // visible, and no settings file is written.
        env->dialogs->Push(int(Dialogs::Cancel));
        QVERIFY(!form->close());
        QVERIFY(form->isVisible());
        QVERIFY(!FileExists(SettingsFilePath()));

        // "Exit" asks, and the close that follows does not ask again.
        env->dialogs->Push(int(Dialogs::No));
        // The resize before Exit shows that the saved window size is taken at closing time.
        form->resize(760, 520);
        form->Exit1Click();
        QVERIFY(!form->isVisible());
        // Two questions in all: the cancelled close and Exit's own; the close that follows Exit
        // asks nothing more.
        QCOMPARE(env->dialogs->asked.size(), std::size_t(2));
        QCOMPARE(env->dialogs->unexpected, 0);
        // Closing removes this window's undo folder.
        QCOMPARE(QDir(undoRoot).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 0);

        // Defaults are read first, so the check shows that each compared field was actually stored
        // in the file.
        Settings saved = DefaultSettings("/");
        QVERIFY(ReadSettingsFile(saved, SettingsFilePath()));
        QCOMPARE(saved.window.width, 760);
        QCOMPARE(saved.wholePage.left, 750);
        QCOMPARE(saved.wholePage.width, 258);
        QCOMPARE(saved.wholePage.height, 386);
        QCOMPARE(saved.window.height, 520);
        QCOMPARE(saved.drawing.paper, 1);
    }

    void SettingsOfTheLastRunComeBack() {
        {
            TForm1 form;
            Find<QComboBox>(form, "BGBairituCB")->setCurrentIndex(20);
            Find<QTabWidget>(form, "PageControl")->setCurrentIndex(1);
            // The grid function is set directly in the settings, and B5A4KirikaeMClick switches
            // the paper to B5.
            form.settings.grid.function = kGridOn;
            form.B5A4KirikaeMClick();
            env->dialogs->Push(int(Dialogs::No));
            QVERIFY(form.close());
        }
        TForm1 again;
        QCOMPARE(again.View().ZoomIndex(), 20);
        QVERIFY(again.Landscape());
        QCOMPARE(Find<QTabWidget>(again, "PageControl")->currentIndex(), 1);
        QCOMPARE(again.View().flags.gridFunction, int(kGridOn));
        QCOMPARE(again.Page().GetPaper(), Paper::B5);
        // At 150 % in landscape, the B5 page image is (684 + 30) * 1.5 = 1071 by (480 + 30) * 1.5
        // = 765 pixels, each value truncated.
        QCOMPARE(again.View().PageImage().size(),
                 QSize(int((684 + 30) * 1.5f), int((480 + 30) * 1.5f)));
    }

    void DotPixelPositionInBothOrientations() {
        TForm1 form;
        form.Page().PutDot(100, 200, kPutPlain, kDotLL);
        const QRgb ll = form.View().colours.dotLL | 0xFF000000u;
        // In portrait at scale 1, a cell's pixel is the cell plus 15, so (100, 200) is drawn at
        // (115, 215).
        QCOMPARE(form.View().PageImage().pixel(115, 215) | 0xFF000000u, ll);
        Find<QTabWidget>(form, "PageControl")->setCurrentIndex(1);
        QVERIFY(form.Landscape());
        // Landscape: (trunc(s (H - 1 - y + 15)), trunc(s (x + 15))) at s = 1.
        QCOMPARE(form.View().PageImage().size(), QSize(940, 630));
        // With the A4 height H = 910 and s = 1, cell (100, 200) goes to (910 - 1 - 200 + 15, 100 +
        // 15) = (724, 115), and the image is (910 + 30) by (600 + 30) = 940 by 630.
        QCOMPARE(form.View().PageImage().pixel(724, 115) | 0xFF000000u, ll);
        QCOMPARE(form.PageImageOf(true)->size(), QSize(940, 630));
    }

    void OrientationChangeWritesNothing() {
        const std::string doc = env->WriteFile("doc.svxo", kSampleDocument);
        // The open document is edited, then turned to landscape and back; the file on disk and the
        // absence of a .bak show that switching orientation does not save.
        TForm1 form({QString::fromStdString(doc)});
        form.FormActivate();
        form.Page().PutDot(50, 60, kPutPlain, kDotS);
        Find<QTabWidget>(form, "PageControl")->setCurrentIndex(1);
        Find<QTabWidget>(form, "PageControl")->setCurrentIndex(0);
        std::string text;
        QVERIFY(ReadWholeFile(doc, text));
        QCOMPARE(text, kSampleDocument);
        QVERIFY(!FileExists(env->Path("doc.bak")));
        // The edit is still unsaved, and still guarded.
        QVERIFY(form.Page().Modified());
        QVERIFY(Find<QLabel>(form, "HenkouP")->isVisibleTo(&form));

        // An emptied page removes nothing either.
        form.Page().ClearPage();
        Find<QTabWidget>(form, "PageControl")->setCurrentIndex(1);
        QVERIFY(ReadWholeFile(doc, text));
        QCOMPARE(text, kSampleDocument);

        // Leaving without saving keeps the file as it was opened.
        env->dialogs->Push(int(Dialogs::No));
        // Exit asks the save question, and No leaves the file exactly as it was read.
        form.Exit1Click();
        QCOMPARE(env->dialogs->Messages(),
                 QStringList{"The present figure was changed. Save the data to sVXO-file?"});
        QVERIFY(ReadWholeFile(doc, text));
        QCOMPARE(text, kSampleDocument);
    }

    void ZoomKeepsTheModifiedPanel() {
        TForm1 form;
        form.Page().PutDot(20, 30, kPutPlain, kDotM);
        QVERIFY(Find<QLabel>(form, "HenkouP")->isVisibleTo(&form));
        // Index 30 is 200 %, which makes the portrait A4 image (600 + 30) * 2 by (910 + 30) * 2 =
        // 1260 by 1880 pixels.
        Find<QComboBox>(form, "BGBairituCB")->setCurrentIndex(30);
        QCOMPARE(form.View().Scale(), 2.0f);
        QCOMPARE(form.View().PageImage().size(), QSize(1260, 1880));
        QCOMPARE(form.PageImageOf(false)->size(), QSize(1260, 1880));
        QVERIFY(Find<QLabel>(form, "HenkouP")->isVisibleTo(&form));
        QVERIFY(form.Page().Modified());
        QCOMPARE(PixelOfCell(form, 20, 30), form.View().colours.dotM | 0xFF000000u);
        // A zoom box left without a selection shows 100 % again.
        Find<QComboBox>(form, "BGBairituCB")->setCurrentIndex(-1);
        QCOMPARE(Find<QComboBox>(form, "BGBairituCB")->currentIndex(), 10);
        QCOMPARE(form.View().Scale(), 1.0f);
    }

    void DisplayMenuItemsBringTheMarkerToTheBraillePosition() {
        TForm1 form;
        form.show();
        // The braille position is set by hand so that the menu items have a known place to move
        // the marker to.
        form.BraillePos() = {120, 240};
        // The keys leave the marker where the pointer put it; the menu items move it.
        QTest::keyClick(&form, Qt::Key_F1);
        // F1 leaves the marker's x at -1000, so the key does not move it.
        QCOMPARE(form.Tool().marker.x, -1000);
        using Item = void (TForm1::*)();
        // Each Display item is called through a member pointer; the marker is reset before every
        // call, so each item must move it by itself.
        for (Item item : {&TForm1::GridMClick, &TForm1::CenterLineMClick, &TForm1::HiddenDotMClick,
                          &TForm1::TenjiCellMClick}) {
            form.Tool().marker = {-1001, -1001};
            (form.*item)();
            QCOMPARE(form.Tool().marker.x, 120);
            QCOMPARE(form.Tool().marker.y, 240);
        }
    }

    void ViewKeys() {
        TForm1 form;
        form.show();
        // A reference to the view's live flags, so each check sees the state after the last key.
        ViewFlags& flags = form.View().flags;
        // F6 shows the braille cells and turns the grid off; F1 then turns the grid on and the
        // cells off. The F1 cycle is not stored in the settings.
        QTest::keyClick(&form, Qt::Key_F6);
        QVERIFY(flags.brailleGuide);
        QCOMPARE(flags.gridFunction, int(kGridOff));
        QTest::keyClick(&form, Qt::Key_F1);
        QCOMPARE(flags.gridFunction, int(kGridOn));
        QVERIFY(!flags.brailleGuide);
        QCOMPARE(Find<QComboBox>(form, "GridFunctionCB")->currentIndex(), int(kGridOn));
        QTest::keyClick(&form, Qt::Key_F1);
        QCOMPARE(flags.gridFunction, int(kGridDisplayOnly));
        QCOMPARE(form.settings.grid.function, int(kGridOff));

        const QRgb centre = form.View().colours.centreLine | 0xFF000000u;
        // Cell (300, 100) lies on the centre line at the start; after F2 the centre line is hidden
        // and the pixel there changes.
        QCOMPARE(PixelOfCell(form, 300, 100), centre);
        QTest::keyClick(&form, Qt::Key_F2);
        QVERIFY(flags.centreLineHidden);
        QVERIFY(PixelOfCell(form, 300, 100) != centre);

        // With showHidden on, a hidden dot is drawn in the hidden colour; F3 switches it to the
        // background colour and back again.
        form.Page().PutDot(40, 40, kPutPlain, kDotHidden);
        QTest::keyClick(&form, Qt::Key_F3);
        QVERIFY(!flags.showHidden);
        QCOMPARE(PixelOfCell(form, 40, 40), form.View().colours.background | 0xFF000000u);
        QTest::keyClick(&form, Qt::Key_F3);
        QCOMPARE(PixelOfCell(form, 40, 40), form.View().colours.hidden | 0xFF000000u);

        // F11 opens and then closes the whole-page window, after which the view no longer has a
        // whole page.
        QTest::keyClick(&form, Qt::Key_F11);
        QVERIFY(WholePage(form)->isVisible());
        QTest::keyClick(&form, Qt::Key_F11);
        QVERIFY(!WholePage(form)->isVisible());
        QVERIFY(!form.View().HasWholePage());
    }

    // The Display items keep one caption each: a check mark shows whether the display is on,
    // whether the key, the menu item or the whole-page window's own key switched it.
    void DisplayItemsShowTheirStateWithACheckMark() {
        TForm1 form;
        form.show();
        // Returns null for an action that is missing or not checkable, so the QVERIFY loop below
        // fails in either case.
        auto item = [&form](const char* name) {
            auto* action = form.findChild<QAction*>(QString::fromLatin1(name));
            return action && action->isCheckable() ? action : nullptr;
        };
        QAction* grid = item("GridM");
        QAction* centre = item("ChuusinsenM");
        QAction* hidden = item("HiddenDotM");
        QAction* cells = item("TenjiGuidoHyoujiM");
        QAction* decode = item("SumiyakuHyoujiM");
        QAction* whole = item("AllImageM");
        for (QAction* action : {grid, centre, hidden, cells, decode, whole}) QVERIFY(action);
        const QString gridCaption = grid->text();
        const ViewFlags& flags = form.View().flags;
        // The check marks and the flags are listed in the same order, so a single QCOMPARE checks
        // every item after each step.
        auto shown = [&] {
            return QList<bool>{grid->isChecked(),  centre->isChecked(), hidden->isChecked(),
                               cells->isChecked(), decode->isChecked(), whole->isChecked()};
        };
        auto state = [&] {
            return QList<bool>{flags.gridFunction != kGridOff,
                               !flags.centreLineHidden,
                               flags.showHidden,
                               flags.brailleGuide,
                               flags.decodeBraille,
                               WholePage(form)->isVisible()};
        };
        QCOMPARE(shown(), state());
        // F1 is pressed three times in all, taking the grid through more than one of its states.
        for (Qt::Key key : {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F6, Qt::Key_F8, Qt::Key_F11,
                            Qt::Key_F1, Qt::Key_F1}) {
            QTest::keyClick(&form, key);
            QCOMPARE(shown(), state());
        }
        // The menu items themselves (a checkable item toggles its mark before the handler).
        for (QAction* action : {grid, centre, hidden, cells, decode, whole}) {
            const bool before = action->isChecked();
            action->trigger();
            QCOMPARE(shown(), state());
            // The grid item is exempt from the flip, because one trigger can move the grid between
            // two states that are both shown as checked (any state but kGridOff).
            QVERIFY(action == grid || action->isChecked() != before);
        }
        // The whole-page window closed with its own F11: the menu shows it when it opens.
        whole->trigger();
        QVERIFY(WholePage(form)->isVisible() && whole->isChecked());
        // F11 given to the whole-page window closes it without going through the menu item; the
        // mark is brought up to date when the Display menu is about to show.
        QTest::keyClick(WholePage(form), Qt::Key_F11);
        QVERIFY(!WholePage(form)->isVisible());
        QMenu* display = nullptr;
        // The Display menu is found as the QMenu among the objects that hold the action.
        for (QObject* owner : whole->associatedObjects()) {
            if (auto* menu = qobject_cast<QMenu*>(owner)) display = menu;
        }
        QVERIFY(display);
        // Emitting aboutToShow does what opening the menu would do, without showing it.
        emit display->aboutToShow();
        QCOMPARE(shown(), state());
        // The grid caption is unchanged: the state shows only through the check mark.
        QCOMPARE(grid->text(), gridCaption);
    }

    void PointOfDotItemsAreAPairShowingTheButton() {
        TForm1 form;
        auto* on = form.findChild<QAction*>(QStringLiteral("N27"));
        auto* off = form.findChild<QAction*>(QStringLiteral("N29"));
        QVERIFY(on && off && on->isCheckable() && off->isCheckable());
        QToolButton* button = form.Tools()->PointOfDotButton();
        // At the start the button and the first item are checked and the second is not; the two
        // items always show the opposite of each other.
        QVERIFY(button->isChecked() && on->isChecked() && !off->isChecked());
        off->trigger();
        QVERIFY(!button->isChecked() && !on->isChecked() && off->isChecked());
        // Triggering the checked item again keeps it checked.
        off->trigger();
        QVERIFY(!button->isChecked() && off->isChecked());
        // Clicking the button turns the setting back on and moves the check back to the first
        // item.
        button->click();
        QVERIFY(form.PointOfDot() && on->isChecked() && !off->isChecked());
    }

    void EscapeInTheBasicModeAsksToFinish() {
        TForm1 form;
        form.show();
        // In the basic mode Escape asks at once: No keeps the window open, and Yes closes it.
        env->dialogs->Push(int(Dialogs::No));
        QTest::keyClick(&form, Qt::Key_Escape);
        QVERIFY(form.isVisible());
        QCOMPARE(env->dialogs->Messages(), QStringList{" Finish 'Vixo NQ'?      "});
        env->dialogs->Push(int(Dialogs::Yes));
        QTest::keyClick(&form, Qt::Key_Escape);
        QVERIFY(!form.isVisible());
    }

    void WholePageWindowClickLeavesAHiddenDot() {
        TForm1 form;
        form.show();
        form.AllImageMClick();
        TAllImageForm* whole = WholePage(form);
        QVERIFY(whole->isVisible());
        QCOMPARE(whole->windowTitle(), QStringLiteral("  The image of entire area"));
        const WholePageLayout layout = whole->Layout();
        // layout.f is the scale from page cells to the window's pixels; it must be positive for
        // the cell conversions below.
        QVERIFY(layout.f > 0);
        auto* image = whole->findChild<PageImageWidget*>(QStringLiteral("Image1"));
        QVERIFY(image);
        // The S dot already under the pointer stays (the put-dot rule).
        int x = 0;
        int y = 0;
        QPoint at(40, 80);
        // Turns the window pixel into a page cell, using the layout, the page height 910 and
        // portrait orientation; x and y are the outputs.
        WholePageCell(layout, 910, false, at.x(), at.y(), x, y);
        form.Page().PutDot(x, y, kPutPlain, kDotS);
        QTest::mouseClick(image, Qt::LeftButton, Qt::NoModifier, at);
        QCOMPARE(form.Page().Cell(x, y), int(kDotS));
        // An empty cell gets a hidden dot, shown in both pictures.
        at = QPoint(120, 160);
        WholePageCell(layout, 910, false, at.x(), at.y(), x, y);
        QCOMPARE(form.Page().Cell(x, y), 0);
        QTest::mouseClick(image, Qt::LeftButton, Qt::NoModifier, at);
        QCOMPARE(form.Page().Cell(x, y), int(kDotHidden));
        // The dot placed through the whole-page window is also drawn in the main view, in the
        // hidden colour.
        QCOMPARE(PixelOfCell(form, x, y), form.View().colours.hidden | 0xFF000000u);
        QVERIFY(form.Page().Modified());

        // F3 in the window toggles the hidden dots; F11 closes it.
        QTest::keyClick(whole, Qt::Key_F3);
        QVERIFY(!form.View().flags.showHidden);
        QTest::keyClick(whole, Qt::Key_F11);
        QVERIFY(!whole->isVisible());
    }

    void WholePageWindowFollowsOrientation() {
        TForm1 form;
        form.show();
        form.Page().PutDot(0, 0, kPutPlain, kDotL);
        form.AllImageMClick();
        TAllImageForm* whole = WholePage(form);
        Find<QTabWidget>(form, "PageControl")->setCurrentIndex(1);
        const WholePageLayout layout = whole->Layout();
        // Landscape: a = H - y + 4, b = x + 5.
        const QPoint centre(int(float(910 - 0 + 4) * layout.f), int(5 * layout.f));
        QCOMPARE(whole->Image1().pixel(centre) | 0xFF000000u,
                 form.View().colours.dotL | 0xFF000000u);
        // Landscape: the page takes the window's whole width.
        QCOMPARE(layout.width, whole->width());
    }
};

// QTEST_MAIN supplies main(), and the moc include is needed for a Q_OBJECT class declared in a
// .cpp.
QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
