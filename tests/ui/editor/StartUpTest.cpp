// What the editor's start loads: its first window reads no picture in a way that loads the
// image plug-ins, and the pictures it draws itself instead are there; the buttons' drawn
// pictures are drawn when first shown.
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QThread>
#include <QToolButton>
#include <mutex>

#include "DrawnIcon.h"
#include "EditorTestSupport.h"
#include "FontConfigurationLoader.h"
#include "ProgramIcon.h"
#include "ProgramStyle.h"
#include "ToolPanel.h"

using namespace vixo;
using namespace vixo::test;

class StartUpTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<EditorEnvironment> env;

    // The shared libraries of image plug-ins this process has loaded.
    static QStringList LoadedImagePlugIns() {
        QFile maps(QStringLiteral("/proc/self/maps"));
        if (!maps.open(QIODevice::ReadOnly)) return {};
        QStringList found;
        for (const QByteArray& line : maps.readAll().split('\n')) {
            if (line.contains("/imageformats/")) found << QString::fromLocal8Bit(line);
        }
        return found;
    }

private slots:
    void init() { env = std::make_unique<EditorEnvironment>(); }
    void cleanup() { env.reset(); }

    // First in this program: nothing before it has read a picture.
    void TheFirstWindowLoadsNoImagePlugIn() {
        if (!QFile::exists(QStringLiteral("/proc/self/maps"))) {
            QSKIP("the loaded libraries cannot be listed here");
        }
        QVERIFY(LoadedImagePlugIns().isEmpty());
        // The icon's pictures are read beside the start, as the program reads them.
        ProgramIcon programIcon(QStringLiteral("vixo-nq"));
        {
            FontConfigurationLoader loader({}, [&programIcon] { programIcon.Read(); });
            const FontConfigurationLoader::Listing listing = loader.ToolkitStarted();
        }
        const QIcon icon = programIcon.Icon();
        InstallProgramStyle();
        TForm1 form;
        form.setWindowIcon(icon);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(LoadedImagePlugIns(), QStringList());
        // The pictures were read all the same.
        QCOMPARE(icon.availableSizes().size(), 6);
        QCOMPARE(icon.availableSizes().last(), QSize(64, 64));
    }

    // The start's other work is done in the loader's thread, never the windows': first what
    // needs no application object, then, once the fonts are done, the rest; the rest not at
    // all when the toolkit never started.
    void TheLoaderDoesTheStartsWorkBesideItInOrder() {
        std::mutex mutex;
        QStringList steps;
        bool inWindowsThread = false;
        auto step = [&](const QString& name) {
            return [&, name] {
                std::lock_guard lock(mutex);
                steps << name;
                inWindowsThread = inWindowsThread || QThread::currentThread() == thread();
            };
        };
        {
            FontConfigurationLoader loader(step(QStringLiteral("first")),
                                           step(QStringLiteral("afterwards")));
            const FontConfigurationLoader::Listing listing = loader.ToolkitStarted();
        }
        QCOMPARE(steps, QStringList({QStringLiteral("first"), QStringLiteral("afterwards")}));
        QVERIFY(!inWindowsThread);

        steps.clear();
        {
            FontConfigurationLoader loader(step(QStringLiteral("first")),
                                           step(QStringLiteral("afterwards")));
            loader.Wait();
        }
        QCOMPARE(steps, QStringList({QStringLiteral("first")}));
    }

    void TheMenuBarsOverflowButtonShowsChevrons() {
        InstallProgramStyle();
        TForm1 form;
        auto* button = form.menuBar()->findChild<QToolButton*>();
        QVERIFY(button);
        const QImage picture = button->icon().pixmap(16, 16).toImage();
        QCOMPARE(picture.size(), QSize(16, 16));
        // Drawn in the button's text colour on a clear ground: some pixels of each.
        int drawn = 0;
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) drawn += qAlpha(picture.pixel(x, y)) > 128;
        }
        QVERIFY2(drawn > 8 && drawn < 128, qPrintable(QString::number(drawn)));
        // Other standard pictures still come from the style.
        QVERIFY(!form.style()->standardIcon(QStyle::SP_MessageBoxWarning).isNull());
    }

    void DrawnIconsAreDrawnOnceWhenFirstShown() {
        const auto draw = [](QPainter& p) {
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(Qt::darkBlue, 1.6));
            p.drawEllipse(QPointF(10, 10), 6, 6);
        };
        QPixmap picture(20, 20);
        picture.fill(Qt::transparent);
        {
            QPainter painter(&picture);
            draw(painter);
        }
        const QIcon plain(picture);
        int drawings = 0;
        const QIcon icon = DrawnIcon(QSize(20, 20), [&](QPainter& p) {
            ++drawings;
            draw(p);
        });
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.actualSize(QSize(32, 32)), QSize(20, 20));
        QCOMPARE(icon.actualSize(QSize(10, 16)), QSize(10, 10));
        QCOMPARE(drawings, 0);
        // The same pixels as an icon made from the drawn picture, in every look.
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active}) {
            for (const int size : {20, 16}) {
                QCOMPARE(icon.pixmap(size, mode).toImage(), plain.pixmap(size, mode).toImage());
            }
        }
        QCOMPARE(drawings, 1);
        // Copies share the drawing.
        QIcon copy = icon;
        QCOMPARE(copy.pixmap(20).toImage(), plain.pixmap(20).toImage());
        QCOMPARE(drawings, 1);
    }

    // The tool panel's picture of the selected kind, interval and line kind is drawn when the
    // window shows it, once however many changes came before.
    void TheSelectionPictureIsDrawnWhenShown() {
        TForm1 form;
        auto* picture = Find<QLabel>(form, "Image5");
        QVERIFY(picture->pixmap().isNull());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTRY_VERIFY(!picture->pixmap().isNull());
        const QImage shown = picture->pixmap().toImage();
        QCOMPARE(form.Tools()->SelectionImage()->pixmap().toImage(), shown);
        form.Tools()->SelectDotKind(kDotLL);
        QTRY_VERIFY(picture->pixmap().toImage() != shown);
        QCOMPARE(picture->pixmap().toImage(), form.Tools()->SelectionImage()->pixmap().toImage());
    }

    void TheToolButtonsShowTheirDrawnPictures() {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        int pictured = 0;
        for (QToolButton* button : form.findChildren<QToolButton*>()) {
            if (!button->isVisible() || button->icon().isNull()) continue;
            const QImage picture = button->icon().pixmap(button->iconSize()).toImage();
            int drawn = 0;
            for (int y = 0; y < picture.height(); ++y) {
                for (int x = 0; x < picture.width(); ++x) drawn += qAlpha(picture.pixel(x, y)) > 0;
            }
            QVERIFY2(drawn > 0, qPrintable(button->objectName()));
            ++pictured;
        }
        QVERIFY(pictured > 20);
    }
};

QTEST_MAIN(StartUpTest)
#include "StartUpTest.moc"
