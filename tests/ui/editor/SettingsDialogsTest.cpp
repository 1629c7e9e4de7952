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

class SettingsDialogsTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<EditorEnvironment> env;

private slots:
    void init() { env = std::make_unique<EditorEnvironment>(); }
    void cleanup() { env.reset(); }

    void DrawingSettingsApplyAtOnce() {
        TForm1 form;
        TSakuzuSetteiForm& dialog = *form.SakuzuSetteiForm();
        dialog.LoadValues();
        QCOMPARE(dialog.GRONCB->currentText(), QStringLiteral("OFF"));
        QCOMPARE(dialog.GridKankakuCB->currentText(), QStringLiteral("31"));
        QCOMPARE(dialog.DotIntervalIniCB->currentText(), QStringLiteral(" 7"));
        QCOMPARE(dialog.DefaultModeCB->currentText(), QStringLiteral("Freehand"));
        QVERIFY(dialog.JiyuuCursolCB->isChecked());

        dialog.GRONCB->setCurrentIndex(0);
        QCOMPARE(form.settings.grid.function, 0);
        QCOMPARE(form.View().flags.gridFunction, int(kGridOn));
        QCOMPARE(form.GridFunctionBox()->currentIndex(), 0);
        dialog.GridKankakuCB->setCurrentIndex(7);
        QCOMPARE(form.settings.grid.interval, 10);
        QCOMPARE(form.View().flags.gridInterval, 10);
        QCOMPARE(PixelOfCell(form, 10, 20), form.View().colours.grid | 0xFF000000u);

        dialog.DotIntervalIniCB->setCurrentIndex(11);
        QCOMPARE(form.settings.drawing.defaultInterval, 12);
        // The empty item is no choice: the stored interval comes back.
        dialog.DotIntervalIniCB->setCurrentIndex(19);
        QCOMPARE(form.settings.drawing.defaultInterval, 12);
        QCOMPARE(dialog.DotIntervalIniCB->currentIndex(), 11);

        dialog.DefaultModeCB->setCurrentIndex(4);
        QCOMPARE(form.settings.drawing.basicMode, 7);
        // A basic-mode box left without a selection becomes "Freehand".
        dialog.DefaultModeCB->setCurrentIndex(-1);
        QCOMPARE(form.settings.drawing.basicMode, 1);
        QCOMPARE(dialog.DefaultModeCB->currentText(), QStringLiteral("Freehand"));
        dialog.DefaultModeCB->setCurrentIndex(0);
        QCOMPARE(form.settings.drawing.basicMode, 31);
        dialog.JiyuuCursolCB->setChecked(false);
        dialog.PieCenterCB->setChecked(true);
        dialog.MigisitaCB->setChecked(true);
        QCOMPARE(form.settings.drawing.needleCursor, 0);
        QCOMPARE(form.settings.drawing.pieCentreDot, 1);
        QCOMPARE(form.settings.drawing.restrictFreehandKind, 1);

        // Saved at close and read back by the next run.
        QVERIFY(form.close());
        TForm1 next;
        QCOMPARE(next.View().flags.gridFunction, int(kGridOn));
        QCOMPARE(next.View().flags.gridInterval, 10);
        QCOMPARE(next.settings.drawing.basicMode, 31);
        QCOMPARE(next.ToolMode(), 31);
        QCOMPARE(next.settings.drawing.defaultInterval, 12);
    }

    void ClosingADialogReturnsToTheNewBasicMode() {
        TForm1 form;
        QCOMPARE(form.ToolMode(), 1);
        TSakuzuSetteiForm* dialog = form.SakuzuSetteiForm();
        // The dialog is modal: it is worked and closed from the event loop it runs.
        QTimer::singleShot(0, dialog, [dialog] {
            QCOMPARE(dialog->DefaultModeCB->currentText(), QStringLiteral("Freehand"));
            dialog->DefaultModeCB->setCurrentIndex(2);
            dialog->Button1->click();
        });
        form.SakuzuSetteiMClick();
        QVERIFY(!dialog->isVisible());
        QCOMPARE(form.settings.drawing.basicMode, 2);
        QCOMPARE(form.ToolMode(), 2);
        QCOMPARE(form.StatusPanel(0)->text(), QStringLiteral("  Line"));
    }

    void VersionWindowClosesOnAnyKey() {
        TForm1 form;
        auto* version = form.findChild<TVersionForm*>();
        QVERIFY(version);
        QCOMPARE(version->windowTitle(), QStringLiteral("Version information"));
        QVERIFY(version->findChild<QLabel*>() != nullptr);
        bool shown = false;
        for (QLabel* label : version->findChildren<QLabel*>()) {
            shown = shown || label->text() == QStringLiteral("Vixo NQ　ver.1.02");
        }
        QVERIFY(shown);
        QTimer::singleShot(0, version, [version] { QTest::keyClick(version, Qt::Key_A); });
        form.VersionMClick();
        QVERIFY(!version->isVisible());
    }

    void ScreenColoursRedrawThePage() {
        TForm1 form;
        form.Page().PutDot(50, 60, kPutPlain, kDotM);
        TIroSetteiForm& dialog = *form.IroSetteiForm();
        dialog.LoadValues();
        QCOMPARE(dialog.colourButtons[5]->text(), QStringLiteral("M-size dot"));
        env->dialogs->Push(QColor(10, 200, 30));
        dialog.ColourButtonClick(5);
        QCOMPARE(form.settings.colours.screen[kColourDotM], RgbValue(10, 200, 30));
        QCOMPARE(PixelOfCell(form, 50, 60), qRgb(10, 200, 30) | 0xFF000000u);
        QCOMPARE(env->dialogs->asked.back().text, QStringLiteral("M-size dot"));

        env->dialogs->Push(QColor(1, 2, 3));
        dialog.ColourButtonClick(0);
        QCOMPARE(form.settings.colours.screen[kColourBackground], RgbValue(1, 2, 3));
        QCOMPARE(PixelOfCell(form, 10, 10), qRgb(1, 2, 3) | 0xFF000000u);
        // Cancelling the colour dialog changes nothing.
        dialog.ColourButtonClick(0);
        QCOMPARE(form.settings.colours.screen[kColourBackground], RgbValue(1, 2, 3));

        env->dialogs->Push(QColor(7, 8, 9));
        dialog.ColourButtonClick(9);
        QCOMPARE(form.settings.colours.preDrawn, RgbValue(7, 8, 9));
        form.View().PaintDot(80, 80, kPreviewDot);
        QCOMPARE(PixelOfCell(form, 80, 80), qRgb(7, 8, 9) | 0xFF000000u);

        QVERIFY(dialog.centreLineCB->isChecked());
        dialog.centreLineCB->setChecked(false);
        QCOMPARE(form.settings.view.centreLineHidden, 1);
        QVERIFY(form.View().flags.centreLineHidden);
        QCOMPARE(PixelOfCell(form, 300, 100), qRgb(1, 2, 3) | 0xFF000000u);
        dialog.inheritSettingsCB->setChecked(true);
        QCOMPARE(form.settings.background.inheritSettings, 1);

        env->dialogs->Push(int(Dialogs::No));
        QVERIFY(form.close());
        Settings saved = DefaultSettings("/");
        QVERIFY(ReadSettingsFile(saved, SettingsFilePath()));
        QCOMPARE(saved.colours.screen[kColourDotM], RgbValue(10, 200, 30));
        QCOMPARE(saved.colours.preDrawn, RgbValue(7, 8, 9));
        QCOMPARE(saved.view.centreLineHidden, 1);
    }

    void FolderSettingsStoreOnOkOnly() {
        TForm1 form;
        TFolderSetteiForm& dialog = *form.FolderSetteiForm();
        dialog.LoadValues();
        QCOMPARE(dialog.VXO_E->text(), QString::fromStdString(env->home.Path() + "/"));
        QCOMPARE(dialog.BackUpECB->currentText(), QStringLiteral("don't make"));
        QCOMPARE(dialog.VXOymCB->currentText(), QStringLiteral("Invalid"));

        dialog.VXO_E->setText(QStringLiteral("/data/drawings"));
        dialog.BackUpECB->setCurrentIndex(0);
        // Cancel stores nothing.
        dialog.cancelB->click();
        QCOMPARE(form.settings.folders.documents, env->home.Path() + "/");
        QCOMPARE(form.settings.folders.noBackup, 1);

        dialog.LoadValues();
        dialog.VXO_E->setText(QStringLiteral("/data/drawings"));
        env->dialogs->Push(QStringLiteral("/data/parts/"));
        dialog.BuhinSearchBClick();
        QCOMPARE(env->dialogs->asked.back().text,
                 QStringLiteral("The folder to store component data"));
        dialog.BackUpECB->setCurrentIndex(0);
        dialog.VXOymCB->setCurrentIndex(1);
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
        dialog.VXO_E->setText(QString::fromStdString(env->Path("docs")));
        dialog.OKBClick();
        form.VxoSinkiMClick();
        QCOMPARE(form.DocumentPath(), env->Path("docs/NewSVXO.svxo"));
    }

    void FolderWithASemicolonIsRefused() {
        TForm1 form;
        TFolderSetteiForm& dialog = *form.FolderSetteiForm();
        dialog.LoadValues();
        const QString before = dialog.Buhin_E->text();
        env->dialogs->Push(QStringLiteral("/data/a;b/"));
        dialog.BuhinSearchBClick();
        QCOMPARE(dialog.Buhin_E->text(), before);
        QCOMPARE(env->dialogs->Messages().size(), 1);
        QVERIFY(env->dialogs->Messages().first().contains(QLatin1Char(';')));

        // Typed into the box: OK says so, stores nothing and keeps the dialog open.
        dialog.show();
        dialog.VXO_E->setText(QStringLiteral("/data/x;y"));
        dialog.BackUpECB->setCurrentIndex(0);
        dialog.okB->click();
        QCOMPARE(env->dialogs->Messages().size(), 2);
        QVERIFY(dialog.isVisible());
        QCOMPARE(form.settings.folders.documents, env->home.Path() + "/");
        QCOMPARE(form.settings.folders.noBackup, 1);
        dialog.cancelB->click();
    }
};

QTEST_MAIN(SettingsDialogsTest)
#include "SettingsDialogsTest.moc"
