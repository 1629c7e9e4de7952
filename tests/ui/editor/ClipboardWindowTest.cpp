// The clipboard, components and the thumbnail browser in the window: copy and paste by mouse,
// a cut, a component saved and pasted through the file dialog and through the browser, and a
// document opened from the browser.
#include <unistd.h>

#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QTimer>

#include "DocumentFile.h"
#include "Paths.h"
#include "ThumbnailGrid.h"
#include "ToolTestSupport.h"
#include "Vxofiles.h"

using namespace vixo;
using namespace vixo::test;

namespace {


// Three L dots in a row from (100, 200) and an M dot below.
void PutRow(DotPage& page) {
    for (int i = 0; i < 3; ++i) page.PutDot(100 + 4 * i, 200, kPutPlain, kDotL);
    page.PutDot(100, 210, kPutPlain, kDotM);
}

// Waits until the browser has drawn every cell.
void WaitDrawn(ThumbnailGrid* grid) { QTRY_VERIFY(grid->Drawn()); }

}  // namespace

class ClipboardWindowTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<EditorEnvironment> env;

private slots:
    void init() { env = std::make_unique<EditorEnvironment>(); }
    void cleanup() { env.reset(); }

    void CopyThenPasteThreeTimesByMouse() {
        TForm1 form;
        ShowForm(form, false);
        PutRow(form.Page());
        form.Tools()->SelectDotKind(kDotL);
        MenuItem(form, "EditingM", {"Copy to the clipboard(&6)", "The selected kind of dot only(&1)"})
            ->trigger();
        QCOMPARE(form.ToolMode(), Code(ToolModeId::CopyToClipboard));
        const int before = form.UndoPosition();
        ClickAt(form, 98, 198);
        ClickAt(form, 112, 212);
        QCOMPARE(form.ToolMode(), form.settings.drawing.basicMode);
        QCOMPARE(form.UndoPosition(), before);  // a copy changes nothing

        MenuItem(form, "EditingM", {"Paste from the clipboard(&8)"})->trigger();
        QCOMPARE(form.ToolMode(), Code(ToolModeId::PasteFromClipboard));
        QCOMPARE(form.ClickState(), 2);
        QCOMPARE(Find<QLabel>(form, "StatusPanel2")->text(),
                 QStringLiteral("Specify the destination."));
        for (int i = 0; i < 3; ++i) ClickAt(form, 304, 300 + 20 * i);
        QCOMPARE(form.UndoPosition(), before + 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(form.Page().Cell(300, 300 + 20 * i), kDotL);
            QCOMPARE(form.Page().Cell(308, 300 + 20 * i), kDotL);
        }
        QCOMPARE(form.Page().Cell(300, 310), kNoDot);  // the M dot was not copied
        RightPressAt(form, 10, 10);
        QCOMPARE(form.ToolMode(), form.settings.drawing.basicMode);
    }

    void CutTakesTheDotsToTheClipboard() {
        TForm1 form;
        ShowForm(form, true);
        PutRow(form.Page());
        MenuItem(form, "EditingM", {"Cut and move to the clipboard(&7)", "All kinds of dot(&2)"})->trigger();
        ClickAt(form, 98, 198);
        ClickAt(form, 112, 212);
        QCOMPARE(DotsOf(form.Page()).size(), std::size_t(0));
        std::string text;
        QVERIFY(ReadWholeFile(ClipboardFilePath(), text));
        QVERIFY(!text.empty());
        // Pasted back at the same centre in the same view: as it was.
        MenuItem(form, "EditingM", {"Paste from the clipboard(&8)"})->trigger();
        ClickAt(form, 104, 205);
        QCOMPARE(form.Page().Cell(100, 200), kDotL);
        QCOMPARE(form.Page().Cell(100, 210), kDotM);
    }

    void ComponentSavedAndPastedThroughTheDialogAndTheBrowser() {
        TForm1 form;
        ShowForm(form, false);
        PutRow(form.Page());
        const QString component = QString::fromStdString(env->Path("row.svxo"));
        env->dialogs->Push(component);
        MenuItem(form, "EditingM", {"Save a part of the data as a component(&9)", "All kinds of dot(&2)"})
            ->trigger();
        ClickAt(form, 98, 198);
        ClickAt(form, 112, 212);
        QVERIFY(QFileInfo::exists(component));
        QCOMPARE(env->dialogs->asked.back().text, QStringLiteral("Save a part of data"));

        // Chosen by name in the dialog: pasted without the browser.
        env->dialogs->Push(component);
        MenuItem(form, "EditingM", {"Paste a component data(&A)"})->trigger();
        QCOMPARE(form.ClickState(), 2);
        QCOMPARE(Find<QLabel>(form, "StatusPanel2")->text(),
                 QStringLiteral("Specify the destination. (Right click : Exit)"));
        ClickAt(form, 404, 505);
        QCOMPARE(form.Page().Cell(400, 500), kDotL);
        QCOMPARE(form.Page().Cell(400, 510), kDotM);
        RightPressAt(form, 10, 10);

        // The preset name confirmed: the browser of the folder, a double click chooses.
        env->dialogs->Push(QString::fromStdString(env->Path("Now open to thumbnaile sVXO-files.")));
        TVxoFilesForm* browser = form.VxoFilesForm();
        QTimer::singleShot(0, browser, [browser] {
            WaitDrawn(browser->Grid());
            QTest::mouseDClick(browser->Grid(), Qt::LeftButton, {}, QPoint(60, 100));
        });
        MenuItem(form, "EditingM", {"Paste a component data(&A)"})->trigger();
        QCOMPARE(browser->windowTitle(), QStringLiteral("Paste the component data"));
        QCOMPARE(form.ClickState(), 2);
        ClickAt(form, 204, 705);
        QCOMPARE(form.Page().Cell(200, 700), kDotL);
    }

    void TheBrowserOpensDocumentsAndSkipsUnreadableOnes() {
        const std::string a = env->WriteFile("a.vxo", kSampleDocument);
        env->WriteFile("b.svxo", kB5Document);
        env->WriteFile("c.svxo", "");
        QVERIFY(QFile::setPermissions(QString::fromStdString(env->Path("c.svxo")), {}));
        TForm1 form;
        ShowForm(form, false);
        env->dialogs->Push(QString::fromStdString(env->Path("Now open to thumbnaile VXO-files.")));
        form.VxoOpenMClick();
        TVxoFilesForm* browser = form.VxoFilesForm();
        QVERIFY(browser->isVisible());
        QCOMPARE(browser->Grid()->Count(), 3);
        QCOMPARE(browser->height(), 250);
        WaitDrawn(browser->Grid());
        // a.vxo first; a double click opens it and the browser stays for the next.
        QTest::mouseDClick(browser->Grid(), Qt::LeftButton, {}, QPoint(60, 100));
        QCOMPARE(form.DocumentPath(), a);
        QCOMPARE(form.Page().Cell(37, 415), kDotM);
        QVERIFY(browser->isVisible());
        QTest::mouseDClick(browser->Grid(), Qt::LeftButton, {}, QPoint(125 + 60, 100));
        QCOMPARE(form.Page().GetPaper(), Paper::B5);
        // The unreadable file is listed with an empty picture; opening it says so.
        QTest::mouseDClick(browser->Grid(), Qt::LeftButton, {}, QPoint(250 + 60, 100));
        if (::geteuid() != 0) {
            QVERIFY(
                env->dialogs->Messages().contains(QStringLiteral("The sVXO-file failed to open.")));
        }
        QCOMPARE(form.Page().GetPaper(), Paper::B5);
    }
};

QTEST_MAIN(ClipboardWindowTest)
#include "ClipboardWindowTest.moc"
