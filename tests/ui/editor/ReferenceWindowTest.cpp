// The reference window with tool mode 37: opening a reference, picking an area of it with a
// filter, placing copies into the page with the main window's pointer, the difference display
// on both windows, "Introduce all", and forgetting the reference.
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "EditorTestSupport.h"
#include "ReferencePage.h"
#include "Sanshou.h"
#include "ToolTestSupport.h"
#include "tools/ToolModes.h"

using namespace vixo;
using namespace vixo::test;

namespace {

QPoint Pixel(const TSanshouForm& window, int x, int y) {
    const PageCell p = window.Mapping().PixelOf(x, y);
    return {p.x, p.y};
}

int PixelsOf(const QImage& image, QRgb colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    }
    return count;
}

}  // namespace

class ReferenceWindowTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<EditorEnvironment> env;

    // An empty A4 document in a shown portrait window, and the reference opened beside it.
    std::unique_ptr<TForm1> OpenWithReference(const std::string& referenceText) {
        const std::string doc = env->WriteFile("doc.svxo", "VIXOA4,0,0\r\n");
        const std::string ref = env->WriteFile("ref.svxo", referenceText);
        auto form = std::make_unique<TForm1>(QStringList{QString::fromStdString(doc)});
        form->FormActivate();
        ShowForm(*form, false);
        env->dialogs->Push(QString::fromStdString(ref));
        form->VxoFSanshouMClick();
        return form;
    }

private slots:
    void init() { env = std::make_unique<EditorEnvironment>(); }
    void cleanup() { env.reset(); }

    void pickedAreaIsPlacedByClicksAndDifferencesAreMarked() {
        // M (10, 10), L (11, 10), LL (27, 0).
        auto opened = OpenWithReference("VIXOA4,0,0\r\n2@J@J\r\n3@K@J\r\n5AA@@");
        TForm1& form = *opened;
        const std::string ref = env->Path("ref.svxo");
        TSanshouForm* window = form.SanshouForm();
        QVERIFY(window->isVisible());
        QCOMPARE(window->windowTitle(),
                 QStringLiteral("Introduce another sVXO-file for reference") +
                     QString::fromStdString(ref) + QStringLiteral("   [A4]"));
        QCOMPARE(form.Session().toolMode, Code(ToolModeId::Reference));
        QCOMPARE(window->Reference().Cell(27, 0), int(kDotLL));

        // A rectangle round the M and L dots, M dots only.
        Find<QRadioButton>(*window, "RadioButton2")->click();
        window->Image1MouseMove(Pixel(*window, 5, 5));
        window->Image1Click(Pixel(*window, 5, 5));
        window->Image1MouseMove(Pixel(*window, 15, 15));
        window->Image1Click(Pixel(*window, 15, 15));
        QCOMPARE(window->State(), 2);
        QCOMPARE(form.Page().DrawnDots().Count(), 1);

        // Each click puts one copy round the pointer (the area's centre is (10, 10)), each an
        // undo step.
        ClickAt(form, 100, 200);
        ClickAt(form, 300, 300);
        QCOMPARE(DotsOf(form.Page()),
                 (std::vector<std::array<int, 3>>{{100, 200, kDotM}, {300, 300, kDotM}}));
        form.ModosuMClick();
        QCOMPARE(DotsOf(form.Page()), (std::vector<std::array<int, 3>>{{100, 200, kDotM}}));

        // The difference display marks both windows; "Hide" takes the marks off.
        const QRgb difference = form.View().colours.difference;
        QCOMPARE(PixelsOf(form.View().PageImage(), difference), 0);
        Find<QPushButton>(*window, "E_KouseiB")->click();
        QVERIFY(window->DifferenceShown());
        QCOMPARE(form.View().differenceReference, &window->Reference());
        QVERIFY(PixelsOf(form.View().PageImage(), difference) > 0);
        QVERIFY(PixelsOf(window->Image(), difference) > 0);
        // The reference's marks follow the page: an equal LL dot takes one mark off.
        const int marked = PixelsOf(window->Image(), difference);
        form.Page().PutDot(27, 0, kPutPlain, kDotLL);
        form.RefreshView();
        QVERIFY(PixelsOf(window->Image(), difference) < marked);
        // "View" ends like "Stop": the basic mode, the reference kept.
        QCOMPARE(form.Session().toolMode, Code(ToolModeId::Freehand));
        Find<QPushButton>(*window, "HiHyoujiB")->click();
        QVERIFY(form.View().differenceReference == nullptr);
        QCOMPARE(PixelsOf(form.View().PageImage(), difference), 0);
        QCOMPARE(PixelsOf(window->Image(), difference), 0);

        // The command again shows the same reference without a dialog; "Introduce all" puts
        // every dot at its own cell.
        form.VxoFSanshouMClick();
        QCOMPARE(form.Session().toolMode, Code(ToolModeId::Reference));
        Find<QRadioButton>(*window, "RadioButton5")->click();
        Find<QPushButton>(*window, "ZenikiGouseiB")->click();
        QCOMPARE(DotsOf(form.Page()),
                 (std::vector<std::array<int, 3>>{
                     {10, 10, kDotM}, {11, 10, kDotL}, {27, 0, kDotLL}, {100, 200, kDotM}}));
        QVERIFY(form.Page().Modified());
        // Done at once: the mode waits for a new area, a click lays no second copy.
        QCOMPARE(form.ClickState(), 0);
        const int introduced = form.UndoPosition();
        ClickAt(form, 300, 500);
        QCOMPARE(DotsOf(form.Page()).size(), std::size_t(4));
        QCOMPARE(form.UndoPosition(), introduced);

        // After "Close" the command asks for a file again; cancelling returns to the basic mode.
        Find<QPushButton>(*window, "TojiruB")->click();
        QVERIFY(!window->isVisible());
        QVERIFY(!window->Loaded());
        env->dialogs->Push(QString());
        form.VxoFSanshouMClick();
        QCOMPARE(form.Session().toolMode, Code(ToolModeId::Freehand));
        QCOMPARE(env->dialogs->unexpected, 0);
    }

    void landscapeReferenceLandsTwoCellsShortOnAPortraitPage() {
        auto opened = OpenWithReference("VIXOA4,0,0\r\n2@J@J\r\n3@K@J");
        TForm1& form = *opened;
        TSanshouForm* window = form.SanshouForm();
        window->OrientationClick();
        QVERIFY(window->Landscape());
        Find<QPushButton>(*window, "ZenikiCopyB")->click();
        QCOMPARE(form.Page().DrawnDots().Count(), 2);
        // The area is the whole reference (centre (300, 455)): the pointer cell less the centre
        // turned a quarter and two cells short.
        ClickAt(form, 100, 400);
        QCOMPARE(DotsOf(form.Page()), (std::vector<std::array<int, 3>>{
                                          {100 - (10 - 455) - 2, 400 + (10 - 300), kDotM},
                                          {100 - (10 - 455) - 2, 400 + (11 - 300), kDotL}}));
        QCOMPARE(env->dialogs->unexpected, 0);
    }

    void polygonAreaWithRightClickAndCtrlClose() {
        // M at (10, 10) and (40, 10), L at (10, 40).
        auto opened = OpenWithReference("VIXOA4,0,0\r\n2@J@J\r\n2AN@J\r\n3@JAN");
        TForm1& form = *opened;
        TSanshouForm* window = form.SanshouForm();
        Find<QToolButton>(*window, "PolySB")->click();
        auto click = [window](int x, int y) {
            window->Image1MouseMove(Pixel(*window, x, y));
            window->Image1Click(Pixel(*window, x, y));
        };
        // A triangle round (10, 10) and (10, 40) only; a stray vertex is taken back first.
        click(0, 0);
        click(60, 60);
        window->Image1RightDown(Pixel(*window, 60, 60));
        click(30, 0);
        click(30, 50);
        click(0, 50);
        QCOMPARE(window->State(), 1);
        // The shape cannot change while the area is under way.
        Find<QToolButton>(*window, "ChouhouSB")->click();
        QVERIFY(Find<QToolButton>(*window, "PolySB")->isChecked());
        QTest::keyClick(window, Qt::Key_Control, Qt::ControlModifier);
        QCOMPARE(window->State(), 2);
        QCOMPARE(form.Page().DrawnDots().Count(), 2);
        // Esc ends the work in the reference window and keeps the reference.
        QTest::keyClick(window, Qt::Key_Escape);
        QCOMPARE(form.Session().toolMode, Code(ToolModeId::Freehand));
        QVERIFY(window->Loaded());
        QCOMPARE(env->dialogs->unexpected, 0);
    }

    void missingFileIsReportedAndEndsTheMode() {
        TForm1 form(
            QStringList{QString::fromStdString(env->WriteFile("doc.svxo", "VIXOA4,0,0\r\n"))});
        form.FormActivate();
        env->dialogs->Push(QString::fromStdString(env->Path("gone.svxo")));
        form.VxoFSanshouMClick();
        QCOMPARE(env->dialogs->Messages(),
                 QStringList{QStringLiteral("Failed to open The sVXO-file.\n'gone.svxo': no such "
                                            "file.")});
        QCOMPARE(form.Session().toolMode, Code(ToolModeId::Freehand));
        QVERIFY(!form.SanshouForm()->Loaded());
        QCOMPARE(env->dialogs->unexpected, 0);
    }
};

QTEST_MAIN(ReferenceWindowTest)
#include "ReferenceWindowTest.moc"
