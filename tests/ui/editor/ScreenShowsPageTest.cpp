// What the editor's windows show against what the page holds: the page image after the kind
// tools and a copy equals a fresh composition in both views and at several zooms, the
// whole-page window is all page, the pattern pictures show what the stamps put, the reference
// window's two button pairs, the writing window's labels and the freehand marker that goes
// with the pointer.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QToolButton>

#include "Allimage.h"
#include "Paintsettei.h"
#include "Sanshou.h"
#include "Tenjikakikomi.h"
#include "Tenshuhenkou.h"
#include "ToolTestSupport.h"
#include "paint/PaintPattern.h"
#include "tools/ToolModes.h"

using namespace vixo;
using namespace vixo::test;

namespace {

// The page image a recomposition of the form's page draws now.
QImage FreshComposition(TForm1& form) {
    const PageView& shown = form.View();
    PageView fresh(form.Page(), shown.ZoomIndex(), shown.Landscape());
    fresh.colours = shown.colours;
    fresh.flags = shown.flags;
    fresh.underlays = form.View().underlays;
    fresh.brailleLines = shown.brailleLines;
    fresh.differenceReference = shown.differenceReference;
    fresh.RedrawBackground();
    fresh.ComposePage();
    return fresh.PageImage().copy();
}

QString FirstDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return QStringLiteral("sizes differ");
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) return QStringLiteral("pixel %1,%2").arg(x).arg(y);
        }
    }
    return QStringLiteral("none");
}

// L dots two apart over (x0..x0 + 20, y0..y0 + 14): each overlaps its neighbours.
void PutLBlock(DotPage& page, int x0, int y0) {
    for (int x = x0; x <= x0 + 20; x += 2) {
        for (int y = y0; y <= y0 + 14; y += 2) page.PutDot(x, y, kPutPlain, kDotL);
    }
}

}  // namespace

class ScreenShowsPageTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<EditorEnvironment> env;

    static void ExpectFreshlyComposed(TForm1& form, const char* after) {
        const QImage fresh = FreshComposition(form);
        QVERIFY2(form.View().PageImage() == fresh,
                 qPrintable(QStringLiteral("%1: %2").arg(
                     QLatin1String(after), FirstDifference(form.View().PageImage(), fresh))));
    }

private slots:
    void init() { env = std::make_unique<EditorEnvironment>(); }
    void cleanup() { env.reset(); }

    void SmallerDotsAreShownAtOnce_data() {
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<int>("zoom");
        QTest::newRow("portrait 100 %") << false << 10;
        QTest::newRow("portrait 150 %") << false << 20;
        QTest::newRow("landscape 100 %") << true << 10;
        QTest::newRow("landscape 75 %") << true << 5;
    }
    void SmallerDotsAreShownAtOnce() {
        QFETCH(bool, landscape);
        QFETCH(int, zoom);
        TForm1 form;
        ShowForm(form, landscape);
        Find<QComboBox>(form, "BGBairituCB")->setCurrentIndex(zoom);
        DotPage& page = form.Page();
        PutLBlock(page, 100, 100);
        PutLBlock(page, 100, 150);
        // S dots to copy onto a block of LL dots.
        for (int x = 200; x <= 212; x += 3) page.PutDot(x, 100, kPutPlain, kDotS);
        // LL dots wherever the copy lands: below 100 % cells share pixels, and a click maps to
        // one of the cells drawn at its pixel (its own or a neighbour).
        for (int x = 244; x <= 268; ++x) {
            for (int y = 99; y <= 101; ++y) page.PutDot(x, y, kPutPlain, kDotLL);
        }
        form.RefreshView();

        // Mode 38: L to S over a rectangle.
        Find<QAction>(form, "Henkou1M")->trigger();
        QCOMPARE(form.ToolMode(), Code(ToolModeId::ChangeKind));
        Find<QRadioButton>(*form.TenshuHenkouForm(), "Moto3")->click();
        Find<QRadioButton>(*form.TenshuHenkouForm(), "Ato1")->click();
        ClickAt(form, 99, 99);
        ClickAt(form, 121, 115);
        QCOMPARE(page.Cell(110, 106), kDotS);
        ExpectFreshlyComposed(form, "kind change over an area");

        // Mode 39: a stroke of the kind brush over the second block.
        Find<QAction>(form, "Henkou2M")->trigger();
        QCOMPARE(form.ToolMode(), Code(ToolModeId::ChangeKindContinuous));
        form.Tools()->SelectInterval(2);
        MoveTo(form, 102, 152);
        QTest::mousePress(Image(form), Qt::LeftButton, {}, PixelOf(form, 102, 152));
        for (int x = 104; x <= 118; x += 2) QTest::mouseMove(Image(form), PixelOf(form, x, 156));
        QTest::mouseRelease(Image(form), Qt::LeftButton, {}, PixelOf(form, 118, 156));
        QCOMPARE(page.Cell(110, 156), kDotS);
        // The brush's square follows the pointer: it goes with it off the page image.
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(Image(form), &leave);
        ExpectFreshlyComposed(form, "kind brush stroke");

        // A copy of the S dots onto the LL dots, the area's centre on the LL row's centre.
        PressTool(form, Code(ToolModeId::Copy));
        Find<QToolButton>(form, "SizeGenteiSB2")->click();  // all kinds
        ClickAt(form, 199, 98);
        ClickAt(form, 213, 102);
        QCOMPARE(form.ClickState(), 2);
        ClickAt(form, 256, 100);
        RightPressAt(form, 10, 10);
        int copied = 0;
        for (int x = 244; x <= 268; ++x) {
            for (int y = 99; y <= 101; ++y) copied += page.Cell(x, y) == kDotS;
        }
        QCOMPARE(copied, 5);
        ExpectFreshlyComposed(form, "S dots copied onto LL dots");
    }

    void WholePageWindowIsAllPage() {
        TForm1 form;
        ShowForm(form, false);
        form.Page().PutDot(300, 455, kPutPlain, kDotLL);
        form.AllImageMClick();
        auto* whole = Find<TAllImageForm>(form, "AllImageForm");
        QVERIFY(whole->isVisible());
        for (const QSize size : {QSize(258, 386), QSize(300, 300), QSize(200, 500)}) {
            whole->resize(size);
            QCoreApplication::processEvents();
            const WholePageLayout& layout = whole->Layout();
            // The page fills the window one way; nothing beside it is other than the page.
            QVERIFY(layout.width == whole->width() || layout.height == whole->height());
            const QImage& picture = whole->Image1();
            const QRgb ground = form.View().colours.background | 0xFF000000u;
            QCOMPARE(picture.pixel(whole->width() - 1, whole->height() - 1) | 0xFF000000u, ground);
            QCOMPARE(picture.pixel(whole->width() - 1, 0) | 0xFF000000u, ground);
            const int cx = int(float(300 + 5) * layout.f);
            const int cy = int(float(455 + 5) * layout.f);
            QCOMPARE(picture.pixel(cx, cy) | 0xFF000000u, form.View().colours.dotLL | 0xFF000000u);
        }
    }

    void PatternPicturesShowWhatPaintPuts() {
        TForm1 form;
        ShowForm(form, false);
        PressTool(form, Code(ToolModeId::Paint));
        TPaintSetteiForm* window = form.PaintSetteiForm();
        QVERIFY(window->isVisible());
        struct Case {
            int kind;
            bool landscape;
        } const cases[] = {{kDotM, false}, {kDotS, false}, {kDotLL, false}, {kDotM, true}};
        for (const Case& c : cases) {
            Find<QTabWidget>(form, "PageControl")->setCurrentIndex(c.landscape ? 1 : 0);
            form.Tools()->SelectDotKind(c.kind);
            for (int n = 1; n <= kPaintPatternCount; ++n) {
                const QImage image = window->Image(n)->pixmap().toImage();
                QCOMPARE(image.size(), QSize(40, 40));
                const QRgb ground = form.Session().paint.pattern == n - 1
                                        ? qRgb(255, 255, 0)
                                        : form.View().colours.background | 0xFF000000u;
                // Paint by area over the picture's cells and around them, as the user would.
                DotPage page;
                page.SetPaperSize(1);
                PaintRectangle(page, PaintPattern(n - 1, c.kind, c.landscape), {-10, -10},
                               {50, 50});
                QString wrong;
                for (int x = 0; x < 40; ++x) {
                    for (int y = 0; y < 40; ++y) {
                        const int px = c.landscape ? 39 - y : x;
                        const int py = c.landscape ? x : y;
                        const bool shown = (image.pixel(px, py) | 0xFF000000u) != ground;
                        if (shown != (page.Cell(x, y) != kNoDot) && wrong.isEmpty()) {
                            wrong = QStringLiteral("cell %1,%2").arg(x).arg(y);
                        }
                    }
                }
                QVERIFY2(wrong.isEmpty(),
                         qPrintable(QStringLiteral("pattern %1 kind %2 view %3: %4")
                                        .arg(n - 1)
                                        .arg(c.kind)
                                        .arg(c.landscape)
                                        .arg(wrong)));
            }
        }
        // Pattern 7 with M dots is a V: from the dot at (22, 22) its arms rise to both sides.
        Find<QTabWidget>(form, "PageControl")->setCurrentIndex(0);
        form.Tools()->SelectDotKind(kDotM);
        const QImage v = window->Image(8)->pixmap().toImage();
        const QRgb ground = v.pixel(0, 39);
        for (const QPoint dot : {QPoint(22, 22), QPoint(18, 18), QPoint(26, 18)}) {
            QVERIFY(v.pixel(dot) != ground);
        }
        QCOMPARE(v.pixel(18, 26), ground);
        QCOMPARE(v.pixel(26, 26), ground);
    }

    void ReferenceWindowShowsShapeAndOrientationApart() {
        TForm1 form;
        ShowForm(form, false);
        TSanshouForm* window = form.SanshouForm();
        window->show();
        auto* rect = Find<QToolButton>(*window, "ChouhouSB");
        auto* poly = Find<QToolButton>(*window, "PolySB");
        auto* tate = Find<QToolButton>(*window, "TateSB");
        auto* yoko = Find<QToolButton>(*window, "YokoSB");
        auto pressed = [&] {
            return QList<bool>{rect->isChecked(), poly->isChecked(), tate->isChecked(),
                               yoko->isChecked()};
        };
        QCOMPARE(pressed(), (QList<bool>{true, false, true, false}));
        QTest::mouseClick(poly, Qt::LeftButton);
        QCOMPARE(pressed(), (QList<bool>{false, true, true, false}));
        QTest::mouseClick(yoko, Qt::LeftButton);
        QCOMPARE(pressed(), (QList<bool>{false, true, false, true}));
        QTest::mouseClick(rect, Qt::LeftButton);
        QCOMPARE(pressed(), (QList<bool>{true, false, false, true}));
        // A pressed button stays pressed when clicked again.
        QTest::mouseClick(rect, Qt::LeftButton);
        QCOMPARE(pressed(), (QList<bool>{true, false, false, true}));
    }

    void WritingWindowBoxesAreLabelledFromTheStart() {
        TForm1 form;
        ShowForm(form, false);
        form.N111Click();
        TTenjiKakikomiForm* writer = form.TenjiKakikomiForm();
        QVERIFY(writer->isVisible());
        QCOMPARE(form.ClickState(), 0);  // no writing position yet
        for (QWidget* box : {static_cast<QWidget*>(writer->TenjiNyuuryokuM),
                             static_cast<QWidget*>(writer->TN6M)}) {
            const QLabel* label = nullptr;
            for (const QLabel* candidate : writer->findChildren<QLabel*>()) {
                if (candidate->buddy() == box) label = candidate;
            }
            QVERIFY2(label && label->isVisible() && !label->text().isEmpty(),
                     qPrintable(box->objectName()));
        }
    }

    void FreehandMarkerGoesWithThePointer() {
        TForm1 form;
        form.settings.drawing.needleCursor = 1;
        ShowForm(form, false);
        PressTool(form, Code(ToolModeId::Freehand));
        MoveTo(form, 200, 200);
        form.FlushPreview();
        QVERIFY(form.View().PageImage() != FreshComposition(form));
        // The pointer jumps off the page image: no move is reported outside it, only the leave.
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(Image(form), &leave);
        ExpectFreshlyComposed(form, "pointer gone");
        // Back on the page, the marker is there again.
        MoveTo(form, 210, 200);
        form.FlushPreview();
        QVERIFY(form.View().PageImage() != FreshComposition(form));
    }
};

QTEST_MAIN(ScreenShowsPageTest)
#include "ScreenShowsPageTest.moc"
