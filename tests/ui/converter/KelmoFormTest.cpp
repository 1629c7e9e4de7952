// The converter's main window, its treat window and its print dialog, driven offscreen with
// scripted dialogs.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "KelmoOutput.h"
#include "KelmoPictureView.h"
#include "KelmoTestSupport.h"
#include "Kelmomain.h"
#include "OffscreenScreen.h"
#include "PdfContent.h"
#include "RunVixo.h"
#include "ScriptedDialogs.h"
#include "StatusPanels.h"
#include "TempHome.h"
#include "Tenjiprint.h"
#include "Testunit.h"
#include "TextFile.h"
#include "Wait.h"

using namespace vixo;

namespace {

// A control of window by its object name. Controls of a window inside it (the treat window
// and the print dialog are children of the main window) are not the window's own; menus
// are.
template <class T>
T* Control(QWidget* window, const char* name) {
    // Searches the whole child tree by name and returns the first match that does not sit inside
    // another top-level window or dialog. The treat window and the print dialog reuse names such
    // as WakuCB and JikkouSB, so a plain findChild could return one of their controls instead of
    // the main window's own.
    for (T* found : window->findChildren<T*>(QString::fromLatin1(name))) {
        bool own = true;
        // The walk starts at the parent and stops at window itself, so neither the match's own
        // window type nor window's type is checked. A QMenu is a popup rather than a Window or
        // Dialog, so actions under a menu still count as the window's own.
        for (QObject* up = found->parent(); up && up != window; up = up->parent()) {
            auto* widget = qobject_cast<QWidget*>(up);
            if (widget &&
                (widget->windowType() == Qt::Window || widget->windowType() == Qt::Dialog)) {
                own = false;
            }
        }
        if (own) return found;
    }
    // qFatal aborts the whole test program, not only the current slot, so a wrong object name
    // stops every test that follows.
    qFatal("No control %s in %s", name, qPrintable(window->objectName()));
}

}  // namespace

// The QtTest fixture. init and cleanup run around every test slot, so each test gets a fresh form.
// dir is shared by all slots, so a picture written under the same name (fig.bmp) is simply
// overwritten by the next test.
class KelmoFormTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir;
    // The dialog script for the current form, handed to StartKelmo in init. Tests queue answers on
    // it (paths, button codes, an empty string for Cancel) in the order the form will ask.
    // Afterwards they read what was asked and which messages were shown.
    ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<TKelmoForm> form;

    // Draws a slanted line, an ellipse, a black block with a 3×3 white hole and a lone 3×3 black
    // speck near the bottom-left. Binarization and the speck-removal treatment therefore have
    // something to act on. For 300×200 the ellipse spans 100×66 from (20,40) and the block spans
    // 50×40 from (150,100).
    QString Picture(const QString& name, int w, int h) {
        QImage picture(w, h, QImage::Format_RGB32);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        painter.setPen(QPen(Qt::black, 2));
        painter.drawLine(10, 15, w - 20, 25);
        painter.drawEllipse(20, 40, w / 3, h / 3);
        painter.fillRect(w / 2, h / 2, 50, 40, Qt::black);
        painter.fillRect(w / 2 + 15, h / 2 + 10, 3, 3, Qt::white);
        painter.fillRect(5, h - 20, 3, 3, Qt::black);  // a speck
        painter.end();
        const QString path = dir.path() + "/" + name;
        // The format follows only the name's ending: BMP for "bmp" in any case, JPEG for anything
        // else.
        picture.save(path, name.endsWith("bmp", Qt::CaseInsensitive) ? "BMP" : "JPEG");
        return path;
    }
    // The path must be queued before the click, because the click opens the file dialog at once
    // and takes the next queued answer.
    void Open(const QString& path) {
        dialogs->Push(path);
        form->GazouMClick();
    }
    // Execute counts as on only when the tool button, the menu and the menu's action are all
    // enabled, so a half-updated state reads as off.
    bool ExecuteOn() const {
        const QMenu* menu = Main<QMenu>("JikkouM");
        return Main<QToolButton>("JikkouSB")->isEnabled() && menu->isEnabled() &&
               menu->menuAction()->isEnabled();
    }
    // How much picture an icon shows: the sum of its alpha.
    static qint64 Ink(const QIcon& icon, QIcon::Mode mode) {
        // Renders the icon at 24×24 in the given mode and converts it to ARGB32 so that qAlpha
        // reads a real alpha channel. A fully opaque icon sums to 576 × 255 = 146880.
        const QImage image =
            icon.pixmap(QSize(24, 24), mode).toImage().convertToFormat(QImage::Format_ARGB32);
        qint64 sum = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) sum += qAlpha(image.pixel(x, y));
        }
        return sum;
    }
    // The dots of a dot file or clipboard text: each line is a kind digit and four letters a dot.
    static int DotsIn(const std::string& text, bool withHeader) {
        // Counts dots in CRLF-separated lines. Each counted line contributes (length − 1) / 4: one
        // kind digit followed by four letters per dot. For example, a line of nine characters
        // holds 2 dots. With withHeader set, the first line is skipped.
        int dots = 0;
        std::size_t start = 0;
        bool header = withHeader;
        while (start < text.size()) {
            std::size_t end = text.find("\r\n", start);
            if (end == std::string::npos) end = text.size();
            if (!header) dots += int(end - start - 1) / 4;
            header = false;
            // Skips the CRLF. On the last line, end equals the text's size, so start passes it and
            // the loop ends; a trailing CRLF therefore adds no empty line.
            start = end + 2;
        }
        return dots;
    }
    // OutputsOn needs every save, clipboard and print control enabled, and OutputsOff needs every
    // one disabled. A mixed state fails both checks, so a half-enabled set of outputs is caught
    // either way.
    bool OutputsOn() const {
        return Main<QAction>("SaveM")->isEnabled() && Main<QToolButton>("SaveSB")->isEnabled() &&
               Main<QAction>("ClipM")->isEnabled() && Main<QToolButton>("ClipSB")->isEnabled() &&
               Main<QAction>("AepM")->isEnabled() && Main<QToolButton>("AepSB")->isEnabled();
    }
    bool OutputsOff() const {
        return !Main<QAction>("SaveM")->isEnabled() && !Main<QToolButton>("SaveSB")->isEnabled() &&
               !Main<QAction>("ClipM")->isEnabled() && !Main<QToolButton>("ClipSB")->isEnabled() &&
               !Main<QAction>("AepM")->isEnabled() && !Main<QToolButton>("AepSB")->isEnabled();
    }
    // Moves the pointer over the picture (delivered straight to the view, so that no window
    // frame offset gets in between).
    static void MoveOver(QWidget* view, QPoint at) {
        // Sent synchronously with no buttons held, so the status panels can be compared right
        // after the call. The global position is derived from the same local point.
        QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(view->mapToGlobal(at)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view, &move);
    }
    // Looks up controls of the main form through Control. The matching controls of the treat
    // window and the print dialog are skipped, even though they are the form's children.
    template <class T>
    T* Main(const char* name) const {
        return Control<T>(form.get(), name);
    }
    TTestForm* Treat() const { return form->TestForm(); }
    TTenjiPrintForm* PrintForm() const { return form->TenjiPrintForm(); }
    QLabel* StatusPanel(int i) const { return test::KelmoStatusPanel(*form, i); }
    QString Panel(int i) const { return StatusPanel(i)->text(); }

private slots:
    // Every test starts from a new form and dialog script; cleanup hands the form back to
    // StopKelmo.
    void init() { form = test::StartKelmo(dialogs); }
    void cleanup() { test::StopKelmo(form); }

    void startsWithEverythingOff() {
        QCOMPARE(form->windowTitle(), QStringLiteral(" Kelmo NQ   ver.1.00"));
        QVERIFY(!ExecuteOn());
        QVERIFY(OutputsOff());
        QVERIFY(!Main<QAction>("GamenM")->isEnabled());
        QCOMPARE(Panel(2), QString(kStatusStart));
        // A disabled button looks disabled: its picture is much fainter than when enabled.
        for (QToolButton* button : {Main<QToolButton>("JikkouSB"), Main<QToolButton>("SaveSB"),
                                    Main<QToolButton>("ClipSB"), Main<QToolButton>("AepSB"),
                                    Main<QToolButton>("GazoSB")}) {
            // A disabled icon must show less than half the alpha of the enabled one. A button that
            // only greys out slightly fails this check.
            QVERIFY(Ink(button->icon(), QIcon::Disabled) * 2 < Ink(button->icon(), QIcon::Normal));
        }
        // The default choices: frame type index 1, sensitivity " 4", dot interval " 6", M-size
        // dots, 100 % ratio, A4 portrait.
        QCOMPARE(Main<QComboBox>("WakuCB")->currentIndex(), 1);
        QCOMPARE(Main<QComboBox>("KandoCB")->currentText(), QStringLiteral(" 4"));
        QCOMPARE(Main<QComboBox>("DotIntervalCB")->currentText(), QStringLiteral(" 6"));
        QCOMPARE(Main<QComboBox>("TenshuCB")->currentText(), QStringLiteral("M-size"));
        QCOMPARE(Main<QSpinBox>("BairituUD")->value(), 100);
        QVERIFY(Main<QRadioButton>("TateRB")->isChecked() &&
                Main<QRadioButton>("A4RB")->isChecked());
    }

    // The default area spans the smaller of picture and paper in each direction, less one. On A4
    // portrait, a 1000×700 picture gives W=599 (the paper's width) and H=699 (the picture's 700
    // rows).
    void openingAPictureSetsTheDefaultAreaAndEnablesExecute() {
        Open(Picture("big.BMP", 1000, 700));
        QCOMPARE(dialogs->asked.back().text, QStringLiteral("Open a graphics file"));
        QCOMPARE(form->SourceMode(), 0);
        QVERIFY(ExecuteOn());
        QVERIFY(OutputsOff());
        QVERIFY(!Main<QAction>("GamenM")->isEnabled());
        QCOMPARE(Panel(0), QStringLiteral("Original : W=1000 x H=700"));
        QCOMPARE(Panel(1), QStringLiteral("Specified : W=599 x H=699"));
        QCOMPARE(Panel(2), QString(kStatusSpecify));
        QCOMPARE(form->windowTitle(), KelmoPictureCaption("big.BMP"));
        QVERIFY(form->PictureViewShown());

        // Switching paper or orientation recomputes the default area: landscape gives 899×599 and
        // B5 portrait gives 479×683. Returning to A4 portrait restores 599×699.
        Main<QRadioButton>("YokoRB")->click();
        QCOMPARE(Panel(1), QStringLiteral("Specified : W=899 x H=599"));
        Main<QRadioButton>("TateRB")->click();
        QCOMPARE(Panel(1), QStringLiteral("Specified : W=599 x H=699"));
        Main<QRadioButton>("B5RB")->click();
        QCOMPARE(Panel(1), QStringLiteral("Specified : W=479 x H=683"));
    }

    // A left click starts marking and pointer moves resize the area as the difference of corners.
    // From (10,10) to (200,100) gives 190×90. A second left click at (300,250) fixes the area at
    // 290×240.
    void areaIsMarkedWithTheMouseWithinThePaper() {
        Open(Picture("big.bmp", 1000, 700));
        QWidget* view = Main<KelmoPictureView>("Image1");
        QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(10, 10));
        MoveOver(view, QPoint(200, 100));
        QCOMPARE(Panel(1), QStringLiteral("Specified : W=190 x H=90"));
        // At x=700 the far corner would pass the paper's 600 across. The right edge therefore
        // stays at 200 while the bottom follows to 150, giving 190×140.
        MoveOver(view, QPoint(700, 150));  // beyond 600 across: only the bottom moves
        QCOMPARE(form->Selector().Corners(), (KelmoCorners{10, 10, 200, 150}));
        QCOMPARE(Panel(1), QStringLiteral("Specified : W=190 x H=140"));
        QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(300, 250));
        QCOMPARE(form->Selector().Area().Width(), 290);
        QCOMPARE(form->Selector().Area().Height(), 240);

        // A right click while marking restores the default area.
        QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(50, 50));
        // The right click comes while marking is still in progress, after one left click and a
        // move; the area returns to the default 0,0,599,699.
        MoveOver(view, QPoint(80, 80));
        QTest::mouseClick(view, Qt::RightButton, {}, QPoint(80, 80));
        QCOMPARE(form->Selector().Corners(), (KelmoCorners{0, 0, 599, 699}));
        QCOMPARE(Panel(1), QStringLiteral("Specified : W=599 x H=699"));

        // The ratio rescales the picture; the default area is the default of the new size.
        Main<QSpinBox>("BairituUD")->setValue(50);
        // At 50 % the 1000×700 picture becomes 500×350, and the default area becomes 0,0,499,349.
        // Panel 0 keeps the original size.
        QCOMPARE(Main<KelmoPictureView>("Image1")->Picture().size(), QSize(500, 350));
        QCOMPARE(form->Selector().Corners(), (KelmoCorners{0, 0, 499, 349}));
        QCOMPARE(Panel(0), QStringLiteral("Original : W=1000 x H=700"));
    }

    // At 40 % the picture is 400×280. The marked corners (40,40)–(360,240) give 320×200.
    void markedAreaFollowsThePictureWhenTheRatioChanges() {
        Open(Picture("ratio.bmp", 1000, 700));
        QSpinBox* ratio = Main<QSpinBox>("BairituUD");
        ratio->setValue(40);
        QWidget* view = Main<KelmoPictureView>("Image1");
        QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(40, 40));
        MoveOver(view, QPoint(360, 240));
        QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(360, 240));
        QCOMPARE(Panel(1), QStringLiteral("Specified : W=320 x H=200"));

        // The same part of the picture stays chosen: the area grows with it.
        ratio->setValue(50);
        // Going to 50 % scales the corners by 50/40 = 1.25: (40,40,360,240) becomes
        // (50,50,450,300), which is 400×250. The conversion then uses that size.
        QCOMPARE(Main<KelmoPictureView>("Image1")->Picture().size(), QSize(500, 350));
        QCOMPARE(form->Selector().Corners(), (KelmoCorners{50, 50, 450, 300}));
        QCOMPARE(Panel(1), QStringLiteral("Specified : W=400 x H=250"));
        form->JikkouSBClick();
        QCOMPARE(form->Analysis().AreaWidth(), 400);
        QCOMPARE(form->Analysis().AreaHeight(), 250);

        // Chosen while the result is shown, the ratio applies on the way back.
        ratio->setValue(100);
        // The ratio set while the result was shown takes effect on returning to the picture. The
        // scale from 40 % is 2.5, giving (100,100,900,600), and the right edge is clamped to 700,
        // where the paper's 600 across ends.
        form->GamenMClick();
        // 800 wide would pass A4 portrait: the far corner stops at the paper, as the mouse's.
        QCOMPARE(form->Selector().Corners(), (KelmoCorners{100, 100, 700, 600}));
        QCOMPARE(Panel(1), QStringLiteral("Specified : W=600 x H=500"));
        QCOMPARE(form->Selector().Area().Width(), 600);
        // The area marked is not lost: back at 40 % it is the same again.
        ratio->setValue(40);
        // Back at 40 % the corners are again (40,40,360,240) rather than 700 × 0.4 = 280 across.
        // The marked area is kept apart from the clamped one shown.
        QCOMPARE(form->Selector().Corners(), (KelmoCorners{40, 40, 360, 240}));
    }

    void areaAsWideAsThePaperSurvivesTheScreenRoundTrip() {
        // An area of exactly 600 across, from 100 to 700, is allowed. It must survive converting,
        // switching back to the picture and converting again without losing a column.
        Open(Picture("wide.bmp", 1000, 700));
        QWidget* view = Main<KelmoPictureView>("Image1");
        QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(100, 50));
        MoveOver(view, QPoint(700, 350));  // exactly the width of A4 portrait: allowed
        QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(700, 350));
        QCOMPARE(Panel(1), QStringLiteral("Specified : W=600 x H=300"));
        form->JikkouSBClick();
        QCOMPARE(form->Analysis().AreaWidth(), 600);
        form->GamenMClick();  // back to the picture
        QVERIFY(form->PictureViewShown());
        QCOMPARE(form->Selector().Corners(), (KelmoCorners{100, 50, 700, 350}));
        QCOMPARE(Panel(1), QStringLiteral("Specified : W=600 x H=300"));
        form->JikkouSBClick();
        QCOMPARE(form->Analysis().AreaWidth(), 600);
        QCOMPARE(form->Analysis().AreaHeight(), 300);

        // A ratio chosen while the result is shown applies on the way back: the area
        // shrinks with the picture, and panel 1 and the next conversion follow it.
        Main<QSpinBox>("BairituUD")->setValue(60);
        // At 60 % the picture is 600×420. Each corner is scaled by 0.6, so (100,50,700,350)
        // becomes (60,30,420,210), which is 360×180.
        form->GamenMClick();
        QCOMPARE(Main<KelmoPictureView>("Image1")->Picture().size(), QSize(600, 420));
        QCOMPARE(form->Selector().Corners(), (KelmoCorners{60, 30, 420, 210}));
        QCOMPARE(Panel(1), QStringLiteral("Specified : W=360 x H=180"));
        form->JikkouSBClick();
        QCOMPARE(form->Analysis().AreaWidth(), 360);
    }

    void unreadablePicturesAreRefusedAndChangeNothing() {
        QFile empty(dir.path() + "/empty.jpg");
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.close();
        // Text named as a picture: the content decides, not the name.
        QFile text(dir.path() + "/notes.png");
        // Three bad files: an empty .jpg, text under a .png name, and a path that does not exist.
        // Each leaves no source loaded, Execute off and the plain title, and each adds exactly one
        // message.
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("These are notes, not a picture.\n");
        text.close();
        for (const char* name : {"empty.jpg", "notes.png", "missing.bmp"}) {
            Open(dir.path() + "/" + name);
            QCOMPARE(form->SourceMode(), -1);
            QVERIFY(!ExecuteOn());
            QCOMPARE(form->windowTitle(), QStringLiteral(" Kelmo NQ   ver.1.00"));
        }
        QCOMPARE(dialogs->Messages().size(), 3);
        // Execute with nothing loaded converts nothing.
        form->JikkouSBClick();
        // With no source loaded, Execute converts nothing, so the outputs stay off.
        QVERIFY(OutputsOff());

        // With a picture loaded, a bad second file keeps the first one.
        Open(Picture("ok.jpg", 120, 90));
        // The empty file is refused while ok.jpg is loaded. The caption and Execute still belong
        // to ok.jpg.
        Open(dir.path() + "/empty.jpg");
        QCOMPARE(form->windowTitle(), KelmoPictureCaption("ok.jpg"));
        QVERIFY(ExecuteOn());
    }

    void executeShowsTheResultAndEnablesTheOutputs() {
        Open(Picture("fig.bmp", 300, 200));
        // Kind index 2 is L, which the clipboard kind digit '3' reflects after converting.
        Main<QComboBox>("TenshuCB")->setCurrentIndex(2);  // L
        form->JikkouSBClick();
        QVERIFY(form->Analysis().PlacedDots() > 0);
        QVERIFY(OutputsOn());
        QVERIFY(Main<QAction>("GamenM")->isEnabled());
        QVERIFY(form->ResultViewShown());
        QVERIFY(!form->PictureViewShown());
        QCOMPARE(Panel(2), QString(kStatusConverted));
        QCOMPARE(form->ClipKindDigit(), '3');
        // For a 300×200 picture the default area is 299×199, and the result image has that size.
        QCOMPARE(Main<QLabel>("ResultImage")->pixmap().size(), QSize(299, 199));
        QVERIFY(
            form->Progress().Shown().contains("Now doing 'image binarization'. Wait a moment."));
        QVERIFY(form->Progress().Shown().contains("    Now treating. Wait a moment."));
        // The treat window shows the level of the main window.
        QVERIFY(Treat()->isVisible());
        // Index 3 is the main window's default sensitivity (" 4"), which the treat window takes on
        // when it opens.
        QCOMPARE(Control<QComboBox>(Treat(), "IkitiCB")->currentIndex(), 3);

        // The view switch toggles between picture and result, and status panel 2 follows each
        // time.
        form->GamenMClick();
        QVERIFY(form->PictureViewShown());
        QCOMPARE(Panel(2), QString(kStatusSpecify));
        form->GamenMClick();
        QVERIFY(form->ResultViewShown());
        QCOMPARE(Panel(2), QString(kStatusConverted));

        // Opening another picture turns the outputs off again.
        Open(Picture("fig2.bmp", 100, 100));
        // A new picture drops the previous result: the outputs and the view switch turn off until
        // the next Execute.
        QVERIFY(OutputsOff());
        QVERIFY(!Main<QAction>("GamenM")->isEnabled());
    }

    // An SVG drawing opens as dots of the chosen kind and interval, ready for the outputs; one
    // that cannot be read changes nothing.
    void svgDrawingOpensAsDotsReadyForTheOutputs() {
        const QString svg = dir.path() + "/line.svg";
        // Measured in the A4 page's cells: fitting leaves a line along row 10.
        QVERIFY(WriteFileAtomically(
            svg.toStdString(),
            R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 599 909">)"
            R"(<line x1="0" y1="10" x2="60" y2="10" stroke="black"/></svg>)"));
        // The line from x=0 to 60 on row 10, at interval 5, places dots at x = 0, 5, …, 60. That
        // is 60/5 + 1 = 13 dots of kind L, and nothing in between.
        Main<QComboBox>("TenshuCB")->setCurrentIndex(2);       // L
        Main<QComboBox>("DotIntervalCB")->setCurrentIndex(1);  // 5
        Open(svg);
        QCOMPARE(form->SourceMode(), 3);
        QVERIFY(OutputsOn());
        // An SVG source is converted on opening (source mode 3). The outputs come on while Execute
        // stays off.
        QVERIFY(!ExecuteOn());
        QVERIFY(form->ResultViewShown());
        QCOMPARE(form->ClipKindDigit(), '3');
        QCOMPARE(form->windowTitle(), KelmoPictureCaption("line.svg"));
        const ConverterGrid& grid = form->Analysis().Grid();
        for (int x = 0; x <= 60; ++x) QCOMPARE(grid[x][10], x % 5 == 0 ? int(kDotL) : 0);
        QCOMPARE(form->Analysis().PlacedDots(), 13);

        const QString bad = dir.path() + "/bad.svg";
        // The <g> element is never closed. The message starts with the file's name and the XML
        // error, and the earlier result, caption and 13 dots stay.
        QVERIFY(WriteFileAtomically(bad.toStdString(), "<svg><g></svg>"));
        Open(bad);
        QCOMPARE(dialogs->Messages().size(), 1);
        QVERIFY(dialogs->Messages()[0].startsWith("bad.svg: malformed XML"));
        QCOMPARE(form->windowTitle(), KelmoPictureCaption("line.svg"));
        QCOMPARE(form->Analysis().PlacedDots(), 13);
        QVERIFY(OutputsOn());
    }

    void zeroByZeroAreaConvertsToAnEmptyResult() {
        // With no picture the area is 0×0 for every paper and orientation.
        Main<QRadioButton>("B5RB")->click();  // no picture yet: the empty area
        QCOMPARE(Panel(1), QStringLiteral("Specified : W=0 x H=0"));
        Main<QRadioButton>("YokoRB")->click();
        QCOMPARE(Panel(1), QStringLiteral("Specified : W=0 x H=0"));
        Main<QRadioButton>("TateRB")->click();
        Main<QRadioButton>("A4RB")->click();
        Open(Picture("fig.bmp", 200, 150));
        QCOMPARE(Panel(1), QStringLiteral("Specified : W=199 x H=149"));
        QWidget* view = Main<KelmoPictureView>("Image1");
        // Two clicks at the same point start and end marking with no movement, leaving an area of
        // width 0.
        QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(60, 60));
        QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(60, 60));
        QCOMPARE(form->Selector().Area().Width(), 0);
        form->JikkouSBClick();
        QVERIFY(form->ResultViewShown());
        QVERIFY(OutputsOn());
        // Converting a 0×0 area still shows a result with the outputs on and no dots. The treat
        // window's buttons then run on the empty result without leaving the result view.
        QCOMPARE(form->Analysis().PlacedDots(), 0);
        Control<QToolButton>(Treat(), "SpeedButton1")->click();
        Control<QToolButton>(Treat(), "JikkouSB")->click();
        QVERIFY(form->ResultViewShown());
    }

    void typeSelectorIsSharedAndMenuItemsConvert() {
        // One selector in each window.
        QVERIFY(Main<QComboBox>("WakuCB") != Control<QComboBox>(Treat(), "WakuCB"));
        // Nothing loaded: only sets the type (the menu is off, so call).
        Main<QAction>("N1")->trigger();
        // Selecting a type with nothing loaded only syncs the selectors in both windows and
        // converts nothing. The selector in the treat window feeds back into the main one as well.
        form->TypeItemClick(0);
        QCOMPARE(Main<QComboBox>("WakuCB")->currentIndex(), 0);
        QCOMPARE(Control<QComboBox>(Treat(), "WakuCB")->currentIndex(), 0);
        QVERIFY(OutputsOff());
        Control<QComboBox>(Treat(), "WakuCB")->setCurrentIndex(2);
        QCOMPARE(Main<QComboBox>("WakuCB")->currentIndex(), 2);
        Open(Picture("fig.bmp", 200, 150));
        // With a picture loaded, picking a type from the menu also converts, so the outputs come
        // on.
        form->TypeItemClick(1);
        QCOMPARE(Main<QComboBox>("WakuCB")->currentIndex(), 1);
        QVERIFY(OutputsOn());
    }

    void treatWindowReRunsWithoutTouchingTheMainLevel() {
        Open(Picture("fig.bmp", 300, 200));
        form->JikkouSBClick();
        const auto before = form->Analysis().Placements();
        TTestForm* test = Treat();
        const int blackAtFour = form->Analysis().TreatImage().BlackCount();
        // Raising the level from the default index 3 to 6 must not leave fewer black pixels in the
        // treated image.
        Control<QComboBox>(test, "IkitiCB")->setCurrentIndex(6);
        QVERIFY(form->Analysis().TreatImage().BlackCount() >= blackAtFour);
        Control<QToolButton>(test, "SpeedButton1")->click();
        QVERIFY(
            form->Progress().Shown().contains("Now getting off detached points. Wait a moment."));
        Control<QToolButton>(test, "SpeedButton3")->click();
        QVERIFY(form->Progress().Shown().contains("Now fattening. Wait a moment."));
        Control<QToolButton>(test, "SpeedButton2")->click();
        QVERIFY(form->Progress().Shown().contains("Now contracting. Wait a moment."));
        Control<QToolButton>(test, "JikkouSB")->click();
        // Re-running from the treat window changes the placements but leaves the main window's
        // sensitivity at index 3.
        QCOMPARE(Main<QComboBox>("KandoCB")->currentIndex(), 3);
        QVERIFY(form->Analysis().Placements() != before);
        QVERIFY(form->ResultViewShown());
    }

    // The treat window works on an analysis alone and reports to whoever owns it.
    void treatWindowSignalsItsOwner() {
        KelmoAnalysis analysis;
        KelmoProgress progress;
        // A treat window with no parent, built on a bare analysis and progress, so only its
        // signals tell the outcome.
        TTestForm treat(analysis, progress, nullptr);
        QSignalSpy types(&treat, &TTestForm::TypeChosen);
        QSignalSpy converts(&treat, &TTestForm::ConvertRequested);
        // Nothing converted yet: Execute asks for nothing.
        Control<QToolButton>(&treat, "JikkouSB")->click();
        // Execute emits nothing until the analysis holds a conversion.
        QCOMPARE(converts.count(), 0);
        Control<QComboBox>(&treat, "WakuCB")->setCurrentIndex(2);
        QCOMPARE(types.count(), 1);
        QCOMPARE(types.front().front().toInt(), 2);
        // The owner's own choice shown here is not echoed back.
        treat.SetType(0);
        // SetType changes the selector without emitting TypeChosen, so the owner's choice does not
        // loop back to it; the count stays at 1.
        QCOMPARE(Control<QComboBox>(&treat, "WakuCB")->currentIndex(), 0);
        QCOMPARE(types.count(), 1);

        // After a conversion of a 40×30 image over its whole area, Execute emits exactly one
        // ConvertRequested.
        analysis.PictureConversion(QImage(40, 30, QImage::Format_RGB32), {0, 0, 39, 29}, {});
        Control<QToolButton>(&treat, "JikkouSB")->click();
        QCOMPARE(converts.count(), 1);
    }

    void saveAsksBeforeOverwritingAndNamesTheFileInTheCaption() {
        Open(Picture("fig.bmp", 300, 200));
        form->JikkouSBClick();
        const QString target = dir.path() + "/result";
        // The answer has no extension; the file is written as result.svxo, and the caption names
        // it.
        dialogs->Push(target);
        form->SaveMClick();
        QVERIFY(QFile::exists(target + ".svxo"));
        QCOMPARE(form->windowTitle(),
                 KelmoSavedCaption(KelmoPictureCaption("fig.bmp"), "result.svxo"));
        QCOMPARE(dialogs->asked.back().text, QStringLiteral("Save as a sVXO-file"));
        std::string text;
        QVERIFY(ReadWholeFile((target + ".svxo").toStdString(), text));
        // The file holds exactly the converter document built from the current grid and the
        // settings read from the form.
        QCOMPARE(text, ConverterDocument(form->Analysis().Grid(), form->ReadSettings()));
        // The status says what was written where.
        QVERIFY(DotsIn(text, true) > 10);
        // The dot count in the status is the same count DotsIn takes from the file after its
        // header line.
        QCOMPARE(Panel(2), QStringLiteral("Saved %1 dots to result.svxo.").arg(DotsIn(text, true)));

        // Existing: No shows the dialog again, Cancel there stops; nothing is written.
        QVERIFY(WriteFileAtomically((target + ".svxo").toStdString(), "old"));
        // The answers are taken in order. The path is asked first; then No at the overwrite
        // question reopens the file dialog, where the empty answer cancels. The file keeps "old".
        dialogs->Push(target + ".svxo");
        dialogs->Push(int(Dialogs::No));
        dialogs->Push(QString());
        form->SaveMClick();
        QVERIFY(ReadWholeFile((target + ".svxo").toStdString(), text));
        QCOMPARE(text, std::string("old"));
        QCOMPARE(dialogs->Messages().back(),
                 QStringLiteral("sVXO-file with the same name already exists. Overwrite?"));
        // Cancel at the question stops too; Yes overwrites.
        dialogs->Push(target);
        // Cancel at the overwrite question also ends the save. Yes then replaces "old" with a
        // document starting with "VIXOA4,".
        dialogs->Push(int(Dialogs::Cancel));
        form->SaveMClick();
        QVERIFY(ReadWholeFile((target + ".svxo").toStdString(), text));
        QCOMPARE(text, std::string("old"));
        dialogs->Push(target);
        dialogs->Push(int(Dialogs::Yes));
        form->SaveMClick();
        QVERIFY(ReadWholeFile((target + ".svxo").toStdString(), text));
        QVERIFY(text.rfind("VIXOA4,", 0) == 0);

        // A folder that does not exist: the failure message, no file.
        dialogs->Push(dir.path() + "/nowhere/x.svxo");
        // Saving into a folder that does not exist ends with the failure message and no file.
        form->SaveMClick();
        QCOMPARE(dialogs->Messages().back(), QStringLiteral("Failed to save the sVXO-file."));
        QCOMPARE(dialogs->unexpected, 0);
    }

    void clipboardFileTakesTheKindOfTheConversion() {
        // TempHome points VIXO_NQ_HOME at a fresh folder, so the clipboard file is written there
        // rather than in the user's data folder.
        test::TempHome home;
        Open(Picture("fig.bmp", 300, 200));
        Main<QComboBox>("TenshuCB")->setCurrentIndex(3);  // LL
        Main<QRadioButton>("YokoRB")->click();
        form->JikkouSBClick();
        // Kind and orientation changed after converting do not reach the clipboard. The expected
        // text is built with the kind (index 3, LL, digit '5') and the landscape setting used for
        // the conversion.
        Main<QComboBox>("TenshuCB")->setCurrentIndex(0);  // changed after converting: not used
        Main<QRadioButton>("TateRB")->click();
        form->ClipMClick();
        std::string clip;
        QVERIFY(ReadWholeFile(home.File("Vixo_NQ_Clip.tmp"), clip));
        QCOMPARE(clip[0], '5');
        KelmoSettings run = form->ReadSettings();
        run.kindItem = 3;
        run.landscape = true;
        QCOMPARE(clip,
                 ConverterClipboard(form->Analysis().Grid(), '5', run, form->Analysis().AreaWidth(),
                                    form->Analysis().AreaHeight()));
        QVERIFY(DotsIn(clip, false) > 10);
        QCOMPARE(Panel(2), QStringLiteral("Saved %1 dots to the clipboard of 'VIXO NQ'.")
                               .arg(DotsIn(clip, false)));
    }

    void clipboardThatCannotBeWrittenIsSaidInTheStatus() {
        // The data folder cannot be made: a file stands where its parent folder should be.
        QVERIFY(WriteFileAtomically((dir.path() + "/file").toStdString(), "x"));
        // VIXO_NQ_HOME names a folder under a plain file, so the data folder cannot be created.
        // The variable is set back before the checks.
        const QByteArray before = qgetenv("VIXO_NQ_HOME");
        qputenv("VIXO_NQ_HOME", (dir.path() + "/file/data").toUtf8());
        Open(Picture("fig.bmp", 300, 200));
        form->JikkouSBClick();
        form->ClipMClick();
        qputenv("VIXO_NQ_HOME", before);
        QCOMPARE(Panel(2), QStringLiteral("Could not write the clipboard of 'VIXO NQ'."));
        // The failure shows only in the status panel; the single dialog asked is the open dialog.
        QVERIFY(dialogs->asked.size() == 1);  // the open dialog only: no message box
    }

    void windowAndCommandLineWriteTheSameFile() {
        const QString picture = Picture("same.bmp", 420, 300);
        Open(picture);
        // Each window setting has a command-line counterpart: type 0, interval index 4 (8), kind
        // L, sensitivity index 5 (6), landscape and 80 %.
        Main<QComboBox>("WakuCB")->setCurrentIndex(0);
        Main<QComboBox>("DotIntervalCB")->setCurrentIndex(4);  // 8
        Main<QComboBox>("TenshuCB")->setCurrentIndex(2);       // L
        Main<QComboBox>("KandoCB")->setCurrentIndex(5);        // 6
        Main<QRadioButton>("YokoRB")->click();
        Main<QSpinBox>("BairituUD")->setValue(80);
        QWidget* view = Main<KelmoPictureView>("Image1");
        // The area is marked from the lower right (300,220) to the upper left (12,8). The command
        // line receives the corners in the same order.
        QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(300, 220));
        MoveOver(view, QPoint(12, 8));
        QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(12, 8));
        form->JikkouSBClick();
        const QString windowFile = dir.path() + "/window.svxo";
        dialogs->Push(windowFile);
        form->SaveMClick();

        const QString cliFile = dir.path() + "/cli.svxo";
        auto run = test::RunVixo({"convert", picture, "-o", cliFile, "--type", "0", "--interval",
                                  "8", "--kind", "L", "--sensitivity", "6", "--landscape",
                                  "--ratio", "80", "--area", "300,220,12,8"});
        QCOMPARE(run.exitCode, 0);
        std::string fromWindow;
        std::string fromCli;
        QVERIFY(ReadWholeFile(windowFile.toStdString(), fromWindow));
        QVERIFY(ReadWholeFile(cliFile.toStdString(), fromCli));
        QVERIFY(fromWindow.size() > 30);
        // The two files must match byte for byte. The size check keeps two empty files from
        // passing.
        QCOMPARE(fromWindow, fromCli);
    }

    void printDialogPrintsOnePagePerCopy() {
        Open(Picture("fig.bmp", 300, 200));
        form->JikkouSBClick();
        TTenjiPrintForm* print = PrintForm();
        const QString pdf = dir.path() + "/print.pdf";
        print->Printer().setOutputFormat(QPrinter::PdfFormat);
        print->Printer().setOutputFileName(pdf);
        print->Printer().setPageSize(QPageSize(QPageSize::JisB5));
        // Prepare hands the dialog the grid to print, and FormActivate fills its fields from the
        // printer; here every paper field reads B5 portrait and copies start at 1.
        print->Prepare(&form->Analysis().Grid(), true);
        print->FormActivate();
        QCOMPARE(Control<QLineEdit>(print, "KataRyouE")->text(), QStringLiteral("B5"));
        QCOMPARE(Control<QLineEdit>(print, "YousiE")->text(), QStringLiteral("B5"));
        QCOMPARE(Control<QLineEdit>(print, "PrintMukiE")->text(), QStringLiteral("Portrait"));
        QCOMPARE(Control<QSpinBox>(print, "BusuUD")->value(), 1);
        Control<QSpinBox>(print, "BusuUD")->setValue(2);
        Control<QPushButton>(print, "PrintB")->click();
        const test::PdfFile printed = test::ReadPdf(pdf);
        // Two copies give two page objects. In the content, 0.06 is 72 points over 1200 device
        // units. The negative y scale with a 729-point offset puts the origin at the top of a JIS
        // B5 sheet (257 mm ≈ 728.5 pt), with no margin added across.
        QCOMPARE(printed.Pages(), 2);
        // Measured from the sheet's corner: only the scale to points, no printer margin.
        QVERIFY(printed.Content().contains("0.060000000 0 0 -0.060000000 0 729 cm\n"));
        QCOMPARE(print->Printed(), QStringLiteral("Printed 2 pages to print.pdf."));
        // Papers the dialog has no name for read "Others"; A3 keeps its name.
        QCOMPARE(TTenjiPrintForm::PaperName(QPageSize(QPageSize::Letter)),
                 QStringLiteral("Others"));
        QCOMPARE(TTenjiPrintForm::PaperName(QPageSize(QPageSize::A3)), QStringLiteral("A3"));
    }

    void printingFromTheWindowSaysWhereItPrinted() {
        Open(Picture("fig.bmp", 300, 200));
        form->JikkouSBClick();
        TTenjiPrintForm* print = PrintForm();
        print->Printer().setOutputFormat(QPrinter::PdfFormat);
        print->Printer().setOutputFileName(dir.path() + "/house.pdf");
        // The dialog is modal: it is answered from the event loop it runs.
        QTimer::singleShot(0, Control<QPushButton>(print, "PrintB"), &QPushButton::click);
        // The dialog's exec runs its own event loop. The zero-delay timer clicks Print from inside
        // it, and the 5-second reject ends the dialog if the click never lands.
        QTimer::singleShot(5000, print, &QDialog::reject);  // never left waiting
        form->AepMClick();
        QVERIFY(QFile::exists(dir.path() + "/house.pdf"));
        QCOMPARE(Panel(2), QStringLiteral("Printed 1 page to house.pdf."));
        // Closed without printing: the status stays.
        QTimer::singleShot(0, print, &QDialog::reject);
        // Rejected before printing, the dialog leaves status panel 2 as the last print set it.
        form->AepMClick();
        QCOMPARE(Panel(2), QStringLiteral("Printed 1 page to house.pdf."));
    }

    void treatWindowOpensBesideTheSettingsAndTheResult() {
        // As tall as a picture that made the window cover the settings at the form's place.
        Open(Picture("house.bmp", 400, 300));
        // The treat window opens when converting. Its frame must overlap neither the settings
        // panel nor the result image, and both windows must lie within the 1600×1200 screen set up
        // in main.
        form->JikkouSBClick();
        TTestForm* treat = Treat();
        QVERIFY(treat->isVisible());
        QWidget* settings = form->findChild<QWidget*>(QStringLiteral("ToolPanel"));
        const QRect controls(settings->mapToGlobal(QPoint(0, 0)), settings->size());
        const QLabel* image = Main<QLabel>("ResultImage");
        const QRect result(image->mapToGlobal(QPoint(0, 0)), image->size());
        const QRect frame = treat->frameGeometry();
        QVERIFY(!frame.intersects(controls));
        QVERIFY(!frame.intersects(result));
        QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(frame));
        QVERIFY(
            QGuiApplication::primaryScreen()->availableGeometry().contains(form->frameGeometry()));
    }

    void statusPanelsHoldTheirTextsAtTheSmallestWindow() {
        Open(Picture("big.bmp", 1000, 700));
        // processEvents lets the resize and layout settle before the panels are measured.
        form->resize(form->minimumSize());
        QCoreApplication::processEvents();
        const QFontMetrics metrics(QApplication::font());
        const QList<std::pair<int, QString>> texts = {
            {0, QStringLiteral("Original : W=1000 x H=700")},
            {1, QStringLiteral("Specified : W=599 x H=699")},
            {2, QString(kStatusStart)},
            {2, QString(kStatusSpecify)},
            {2, QString(kStatusConverted)}};
        for (const auto& [index, text] : texts) {
            QLabel* panel = StatusPanel(index);
            panel->setText(text);
            QCoreApplication::processEvents();
            // The room for text is the contents width less both margins and any indent. A negative
            // indent is clamped to 0 here. The room must hold the text's advance in the
            // application font.
            const int room =
                panel->contentsRect().width() - 2 * panel->margin() - std::max(0, panel->indent());
            QVERIFY2(room >= metrics.horizontalAdvance(text), qPrintable(text));
            const QRect onForm(panel->mapTo(form.get(), QPoint(0, 0)), panel->size());
            // Each panel must also lie wholly inside the form at its minimum size, so no text is
            // cut off by the window edge.
            QVERIFY2(form->rect().contains(onForm), qPrintable(text));
        }
    }

    // The disc geometry is converted at the printer's own resolution: at screen resolution
    // the S, M, L and LL diameters would be rounded to whole screen pixels.
    void printerDrawsAtItsOwnResolution() {
        TTenjiPrintForm* print = PrintForm();
        print->Printer().setOutputFormat(QPrinter::PdfFormat);
        print->Printer().setOutputFileName(dir.path() + "/resolution.pdf");
        // A PDF printer must offer at least 600 dpi and report the same value as its logical DPI,
        // so disc sizes are computed in printer units.
        QVERIFY(print->Printer().resolution() >= 600);
        QCOMPARE(print->Printer().logicalDpiX(), print->Printer().resolution());
    }
};

int main(int argc, char** argv) {
    // The desktop the converter was tried on.
    test::OffscreenScreen screen(1600, 1200);
    // The offscreen screen must exist before QApplication, because the platform plugin reads
    // QT_QPA_PLATFORM with its config file when the application starts.
    QApplication app(argc, argv);
    KelmoFormTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "KelmoFormTest.moc"
