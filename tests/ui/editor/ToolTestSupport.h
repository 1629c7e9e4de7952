// Pointer helpers of the drawing-tool window tests: real mouse events on the page image at the
// screen position of a dot, in either orientation.
#pragma once

#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "EditorTestSupport.h"
#include "PageImageWidget.h"
#include "ToolPanel.h"

namespace vixo {
// QCOMPARE shows page points as "(x, y)".
inline char* toString(const PagePoint& p) {
    return QTest::toString(QStringLiteral("(%1, %2)").arg(p.x).arg(p.y));
}
}  // namespace vixo

namespace vixo::test {

inline PageImageWidget* Image(TForm1& form) { return form.PageImageOf(form.Landscape()); }

inline QPoint PixelOf(TForm1& form, int x, int y) {
    return {form.View().ScreenX(x, y), form.View().ScreenY(x, y)};
}

// The platform drops a move to where the pointer already is (a new window at the place of the
// last one): step aside first.
inline void MoveTo(TForm1& form, int x, int y) {
    const QPoint pixel = PixelOf(form, x, y);
    QTest::mouseMove(Image(form), pixel + QPoint(0, 1));
    QTest::mouseMove(Image(form), pixel);
}

inline void ClickAt(TForm1& form, int x, int y, Qt::MouseButton button = Qt::LeftButton,
                    Qt::KeyboardModifiers mods = {}) {
    MoveTo(form, x, y);
    QTest::mouseClick(Image(form), button, mods, PixelOf(form, x, y));
}

inline void RightPressAt(TForm1& form, int x, int y) {
    MoveTo(form, x, y);
    QTest::mousePress(Image(form), Qt::RightButton, {}, PixelOf(form, x, y));
    QTest::mouseRelease(Image(form), Qt::RightButton, {}, PixelOf(form, x, y));
}

// Presses the tool button of the mode as the user does.
inline void PressTool(TForm1& form, int mode) {
    QToolButton* button = form.Tools()->ModeButton(mode);
    QVERIFY(button);
    button->click();
}

inline void ShowForm(TForm1& form, bool landscape) {
    // Large enough to show the whole page in either orientation: events reach visible pixels.
    // Resized once shown, as a user does: a window is opened no larger than the screen.
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.resize(1200, 1060);
    if (landscape != form.Landscape())
        Find<QTabWidget>(form, "PageControl")->setCurrentIndex(landscape ? 1 : 0);
    QCOMPARE(form.Landscape(), landscape);
}

// The cells of a page as a comparable list of (x, y, kind).
inline std::vector<std::array<int, 3>> DotsOf(const DotPage& page) {
    std::vector<std::array<int, 3>> dots;
    for (int x = 0; x < kPageColumns; ++x) {
        for (int y = 0; y < kPageRows; ++y) {
            if (page.Cell(x, y) != 0) dots.push_back({x, y, page.Cell(x, y)});
        }
    }
    return dots;
}

}  // namespace vixo::test
