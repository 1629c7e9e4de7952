// The three settings dialogs: values change at once (drawing, screen) or on OK (folders), and
// are written at close.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "EditorTestSupport.h"
#include "Foldersettei.h"
#include "Irosettei.h"
#include "Paths.h"
#include "Sakuzusettei.h"
#include "Settings.h"
#include "Version.h"

using namespace vixo;
using namespace vixo::test;

// Each slot builds its own TForm1 and, where it needs them, a second one or a dialog taken from
// the form, so the only state shared between slots is what the environment holds.
class SettingsDialogsTest : public QObject {
    Q_OBJECT
private:
    // Gives the tests a home path, a Path helper and scripted dialogs: answers are queued with
    // Push, and what was asked and shown is recorded in asked and Messages.
    std::unique_ptr<EditorEnvironment> env;

private slots:
    // QtTest calls init before every test slot, so each test starts on a new environment.
    void init() { env = std::make_unique<EditorEnvironment>(); }
    // Runs after each slot; the forms are locals of the slot and are already gone by then.
    void cleanup() { env.reset(); }

    // The drawing dialog has no OK step, so every check below relies on each setCurrentIndex or
    // setChecked writing straight into form.settings and the view.
    void DrawingSettingsApplyAtOnce() {
        TForm1 form;
        TSakuzuSetteiForm& dialog = *form.SakuzuSetteiForm();
        // Controls are found by object name; renaming one in the dialog breaks these lookups.
        auto* gridFunction = Find<QComboBox>(dialog, "GRONCB");
        auto* gridInterval = Find<QComboBox>(dialog, "GridKankakuCB");
        auto* dotInterval = Find<QComboBox>(dialog, "DotIntervalIniCB");
        auto* basicMode = Find<QComboBox>(dialog, "DefaultModeCB");
        auto* needleCursor = Find<QCheckBox>(dialog, "JiyuuCursolCB");
        // LoadValues fills the controls from the current settings, so the texts checked next are
        // the defaults of a fresh environment.
        dialog.LoadValues();
        QCOMPARE(gridFunction->currentText(), QStringLiteral("OFF"));
        QCOMPARE(gridInterval->currentText(), QStringLiteral("31"));
        QCOMPARE(dotInterval->currentText(), QStringLiteral(" 7"));
        QCOMPARE(basicMode->currentText(), QStringLiteral("Freehand"));
        QVERIFY(needleCursor->isChecked());

        // Index 0 means grid on: the setting stores 0 while the view flag becomes kGridOn, and the
        // main window's own grid box moves to the same index.
        gridFunction->setCurrentIndex(0);
        QCOMPARE(form.settings.grid.function, 0);
        QCOMPARE(form.View().flags.gridFunction, int(kGridOn));
        QCOMPARE(Find<QComboBox>(form, "GridFunctionCB")->currentIndex(), 0);
        // Box items are not one number per index: index 7 stores an interval of 10.
        gridInterval->setCurrentIndex(7);
        QCOMPARE(form.settings.grid.interval, 10);
        QCOMPARE(form.View().flags.gridInterval, 10);
        // The grid colour is forced to full opacity so it compares equal to the pixel read back
        // from cell (10, 20).
        QCOMPARE(PixelOfCell(form, 10, 20), form.View().colours.grid | 0xFF000000u);

        // Index 11 stores an interval of 12.
        dotInterval->setCurrentIndex(11);
        QCOMPARE(form.settings.drawing.defaultInterval, 12);
        // The empty item is no choice: the stored interval comes back.
        dotInterval->setCurrentIndex(19);
        QCOMPARE(form.settings.drawing.defaultInterval, 12);
        // The box is also moved back to the stored item, index 11.
        QCOMPARE(dotInterval->currentIndex(), 11);

        // Indices map to mode codes, not index plus one: index 4 stores 7 and index 0 stores 31.
        basicMode->setCurrentIndex(4);
        QCOMPARE(form.settings.drawing.basicMode, 7);
        // A basic-mode box left without a selection becomes "Freehand".
        basicMode->setCurrentIndex(-1);
        // The fallback is mode code 1, whose item text is "Freehand".
        QCOMPARE(form.settings.drawing.basicMode, 1);
        QCOMPARE(basicMode->currentText(), QStringLiteral("Freehand"));
        basicMode->setCurrentIndex(0);
        QCOMPARE(form.settings.drawing.basicMode, 31);
        // Checkboxes also apply at once: unchecked stores 0 and checked stores 1.
        needleCursor->setChecked(false);
        Find<QCheckBox>(dialog, "PieCenterCB")->setChecked(true);
        Find<QCheckBox>(dialog, "MigisitaCB")->setChecked(true);
        QCOMPARE(form.settings.drawing.needleCursor, 0);
        QCOMPARE(form.settings.drawing.pieCentreDot, 1);
        QCOMPARE(form.settings.drawing.restrictFreehandKind, 1);

        // Saved at close and read back by the next run.
        QVERIFY(form.close());
        // A second form reads what the first one saved; mode 31 is both the stored basic mode and
        // the tool mode it starts in.
        TForm1 next;
        QCOMPARE(next.View().flags.gridFunction, int(kGridOn));
        QCOMPARE(next.View().flags.gridInterval, 10);
        QCOMPARE(next.settings.drawing.basicMode, 31);
        QCOMPARE(next.ToolMode(), 31);
        QCOMPARE(next.settings.drawing.defaultInterval, 12);
    }

    // Closing the dialog through Button1 moves the main window's tool to the newly chosen basic
    // mode and shows its name.
    void ClosingADialogReturnsToTheNewBasicMode() {
        TForm1 form;
        QCOMPARE(form.ToolMode(), 1);
        auto* dialog = form.SakuzuSetteiForm();
        // The dialog is modal: it is worked and closed from the event loop it runs.
        QTimer::singleShot(0, dialog, [dialog] {
            auto* basicMode = Find<QComboBox>(*dialog, "DefaultModeCB");
            QCOMPARE(basicMode->currentText(), QStringLiteral("Freehand"));
            basicMode->setCurrentIndex(2);
            Find<QPushButton>(*dialog, "Button1")->click();
        });
        // This call returns only after the dialog closes, which the lambda queued above does from
        // inside the dialog's own event loop.
        form.SakuzuSetteiMClick();
        QVERIFY(!dialog->isVisible());
        // Index 2 stores mode 2, and the status panel text starts with two spaces.
        QCOMPARE(form.settings.drawing.basicMode, 2);
        QCOMPARE(form.ToolMode(), 2);
        QCOMPARE(Find<QLabel>(form, "StatusPanel0")->text(), QStringLiteral("  Line"));
    }

    void VersionWindowClosesOnAnyKey() {
        TForm1 form;
        auto* version = form.VersionForm();
        QVERIFY(version);
        QCOMPARE(version->windowTitle(), QStringLiteral("Version information"));
        QVERIFY(version->findChild<QLabel*>() != nullptr);
        bool shown = false;
        // The version text may be in any label, so every label is searched for an exact match.
        for (QLabel* label : version->findChildren<QLabel*>()) {
            shown = shown || label->text() == QStringLiteral("Vixo NQ　ver.1.02");
        }
        QVERIFY(shown);
        // The key is queued because VersionMClick does not return until the window is closed.
        QTimer::singleShot(0, version, [version] { QTest::keyClick(version, Qt::Key_A); });
        form.VersionMClick();
        QVERIFY(!version->isVisible());
    }

    void ScreenColoursRedrawThePage() {
        TForm1 form;
        // An M dot at (50, 60) makes that cell's pixel show the M-dot colour.
        form.Page().PutDot(50, 60, kPutPlain, kDotM);
        TIroSetteiForm& dialog = *form.IroSetteiForm();
        dialog.LoadValues();
        QCOMPARE(Find<QPushButton>(dialog, "ColourB5")->text(), QStringLiteral("M-size dot"));
        // The queued colour is what the next colour dialog returns; button 5 is the M-size dot
        // button.
        env->dialogs->Push(QColor(10, 200, 30));
        dialog.ColourButtonClick(5);
        QCOMPARE(form.settings.colours.screen[kColourDotM], RgbValue(10, 200, 30));
        QCOMPARE(PixelOfCell(form, 50, 60), qRgb(10, 200, 30) | 0xFF000000u);
        // The colour dialog was opened with the button's caption as its text.
        QCOMPARE(env->dialogs->asked.back().text, QStringLiteral("M-size dot"));

        env->dialogs->Push(QColor(1, 2, 3));
        // Button 0 is the background colour; the empty cell (10, 10) shows it at once.
        dialog.ColourButtonClick(0);
        QCOMPARE(form.settings.colours.screen[kColourBackground], RgbValue(1, 2, 3));
        QCOMPARE(PixelOfCell(form, 10, 10), qRgb(1, 2, 3) | 0xFF000000u);
        // Cancelling the colour dialog changes nothing.
        dialog.ColourButtonClick(0);
        QCOMPARE(form.settings.colours.screen[kColourBackground], RgbValue(1, 2, 3));

        env->dialogs->Push(QColor(7, 8, 9));
        // Button 9 sets the pre-drawn colour, which PaintDot with kPreviewDot uses below.
        dialog.ColourButtonClick(9);
        QCOMPARE(form.settings.colours.preDrawn, RgbValue(7, 8, 9));
        form.View().PaintDot(80, 80, kPreviewDot);
        QCOMPARE(PixelOfCell(form, 80, 80), qRgb(7, 8, 9) | 0xFF000000u);

        auto* centreLineCB = Find<QCheckBox>(dialog, "CenterLineCB");
        QVERIFY(centreLineCB->isChecked());
        // The setting works the other way round: unchecking stores centreLineHidden as 1, and cell
        // (300, 100) is expected to show the background colour set above.
        centreLineCB->setChecked(false);
        QCOMPARE(form.settings.view.centreLineHidden, 1);
        QVERIFY(form.View().flags.centreLineHidden);
        QCOMPARE(PixelOfCell(form, 300, 100), qRgb(1, 2, 3) | 0xFF000000u);
        Find<QCheckBox>(dialog, "InheritSettingsCB")->setChecked(true);
        QCOMPARE(form.settings.background.inheritSettings, 1);

        // The close asks a question, answered No here, and the settings are still written to the
        // settings file.
        env->dialogs->Push(int(Dialogs::No));
        QVERIFY(form.close());
        // The file is read over a default Settings, so only the values it holds are checked.
        Settings saved = DefaultSettings("/");
        QVERIFY(ReadSettingsFile(saved, SettingsFilePath()));
        QCOMPARE(saved.colours.screen[kColourDotM], RgbValue(10, 200, 30));
        QCOMPARE(saved.colours.preDrawn, RgbValue(7, 8, 9));
        QCOMPARE(saved.view.centreLineHidden, 1);
    }

    // Folder changes stay in the controls until OK; Cancel discards them.
    void FolderSettingsStoreOnOkOnly() {
        TForm1 form;
        TFolderSetteiForm& dialog = *form.FolderSetteiForm();
        auto* documents = Find<QLineEdit>(dialog, "VXO_E");
        auto* backup = Find<QComboBox>(dialog, "BackUpECB");
        auto* documentsValid = Find<QComboBox>(dialog, "VXOymCB");
        dialog.LoadValues();
        // The default document folder is the home path with a trailing slash.
        QCOMPARE(documents->text(), QString::fromStdString(env->home.Path() + "/"));
        QCOMPARE(backup->currentText(), QStringLiteral("don't make"));
        QCOMPARE(documentsValid->currentText(), QStringLiteral("Invalid"));

        documents->setText(QStringLiteral("/data/drawings"));
        // Index 0 of the backup box stores noBackup 0, as the OK case below shows; after Cancel it
        // is still 1.
        backup->setCurrentIndex(0);
        // Cancel stores nothing.
        Find<QPushButton>(dialog, "CancelB")->click();
        QCOMPARE(form.settings.folders.documents, env->home.Path() + "/");
        QCOMPARE(form.settings.folders.noBackup, 1);

        dialog.LoadValues();
        documents->setText(QStringLiteral("/data/drawings"));
        // The queued string answers the folder browse for components, and the browse is asked with
        // the title checked below.
        env->dialogs->Push(QStringLiteral("/data/parts/"));
        dialog.BuhinSearchBClick();
        QCOMPARE(env->dialogs->asked.back().text,
                 QStringLiteral("The folder to store component data"));
        backup->setCurrentIndex(0);
        // Index 1 makes the document folder "Valid", stored as 1.
        documentsValid->setCurrentIndex(1);
        dialog.OKBClick();
        // A folder without its final separator gets one.
        QCOMPARE(form.settings.folders.documents, std::string("/data/drawings/"));
        QCOMPARE(form.settings.folders.components, std::string("/data/parts/"));
        QCOMPARE(form.settings.folders.noBackup, 0);
        QCOMPARE(form.settings.folders.documentsValid, 1);

        // The open dialog starts in the document folder while it is "Valid".
        form.VxoOpenMClick();
        QCOMPARE(env->dialogs->lastFolder, QStringLiteral("/data/drawings/"));
        // New documents go into the document folder.
        QDir().mkpath(QString::fromStdString(env->Path("docs")));
        // This path has no trailing slash, so OK adds one, and a new document is named
        // NewSVXO.svxo inside it.
        documents->setText(QString::fromStdString(env->Path("docs")));
        dialog.OKBClick();
        form.VxoSinkiMClick();
        QCOMPARE(form.DocumentPath(), env->Path("docs/NewSVXO.svxo"));
    }

    void FolderWithASemicolonIsRefused() {
        TForm1 form;
        TFolderSetteiForm& dialog = *form.FolderSetteiForm();
        auto* components = Find<QLineEdit>(dialog, "Buhin_E");
        dialog.LoadValues();
        const QString before = components->text();
        // A picked folder containing ';' leaves the box unchanged and shows one message that
        // contains the character.
        env->dialogs->Push(QStringLiteral("/data/a;b/"));
        dialog.BuhinSearchBClick();
        QCOMPARE(components->text(), before);
        QCOMPARE(env->dialogs->Messages().size(), 1);
        QVERIFY(env->dialogs->Messages().first().contains(QLatin1Char(';')));

        // Typed into the box: OK says so, stores nothing and keeps the dialog open.
        dialog.show();
        Find<QLineEdit>(dialog, "VXO_E")->setText(QStringLiteral("/data/x;y"));
        Find<QComboBox>(dialog, "BackUpECB")->setCurrentIndex(0);
        Find<QPushButton>(dialog, "OKB")->click();
        QCOMPARE(env->dialogs->Messages().size(), 2);
        QVERIFY(dialog.isVisible());
        // The refused OK leaves the stored settings as they were loaded.
        QCOMPARE(form.settings.folders.documents, env->home.Path() + "/");
        QCOMPARE(form.settings.folders.noBackup, 1);
        // Closes the dialog shown above.
        Find<QPushButton>(dialog, "CancelB")->click();
    }
};

// QTEST_MAIN supplies main, which creates the application and runs every slot; the moc include is
// needed because the class with Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(SettingsDialogsTest)
#include "SettingsDialogsTest.moc"
