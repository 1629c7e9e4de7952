// TForm1: the window's size and place (restored from the preferences, the whole page on
// the first start), the widths of the status panels, and the places of the tool windows.
#include <QCoreApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>

#include "Main.h"
#include "Paintsettei.h"
#include "Preferences.h"
#include "StatusPanels.h"
#include "Tenjikakikomi.h"
#include "Tenshuhenkou.h"
#include "Tenzukigou.h"
#include "ToolWindowPlacement.h"
#include "Wakusettei.h"
#include "WindowPlacement.h"
#include "figures/CoordinatePanel.h"

using namespace vixo;

namespace {

// The widest texts of the coordinate panel: the figures with the most numbers, each number
// as wide as it gets on the largest page.
QStringList WidestCoordinateTexts() {
    const PagePoint far{599, 909};
    const PagePoint origin{0, 0};
    const PagePoint corner{599, 0};
    PolylineChain chain;
    chain.Start(origin);
    chain.Advance(far);
    QStringList texts;
    for (const std::string& text :
         {TrianglePanelText(far, origin, corner), PolylinePanelText(chain, corner),
          ArcWidthPanelText(far, origin, corner), PieSweepPanelText(far, origin, corner),
          BoxPanelText(origin, far), PointerPrefixText(far) + EllipsePanelText(far, origin),
          PointerPrefixText(far) + CirclePanelText(far, origin)}) {
        texts << QString::fromStdString(text);
    }
    return texts;
}

}  // namespace

void TForm1::RestoreWindowGeometry(const QByteArray& last) {
    // The last size and place come from the preferences. Without them (the first start) the
    // settings' row gives them, its left and top taken as the frame's, so that the title bar
    // stays on the screen; the window then widens to the page when it is shown.
    firstStart_ = last.isEmpty() || !restoreGeometry(last);
    if (firstStart_) {
        resize(std::max(settings.window.width, 200), std::max(settings.window.height, 150));
        move(settings.window.left, settings.window.top);
    }
    KeepOnScreen(this);
}

void TForm1::ShowWholePage() {
    // The whole page image where the screen allows; else as much of it as fits, with the
    // scroll bar of the direction that does not fit beside the other.
    // Measured with the layout settled: the status bar takes its rows once it knows its width.
    for (int pass = 0; pass < 3; ++pass) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
    QScrollArea* box = view_->Landscape() ? scrollBox3_ : scrollBox2_;
    const QSize page = view_->PageImage().size();
    const QSize viewport = box->maximumViewportSize();
    const int scrollBar =
        style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, box->verticalScrollBar());
    const QSize room = AvailableArea(this).size().shrunkBy(FrameMargins(this));
    QSize wanted(width() + page.width() - viewport.width(),
                 height() + page.height() - viewport.height());
    const bool tooWide = wanted.width() > room.width();
    if (wanted.height() > room.height()) wanted.rwidth() += scrollBar;
    if (tooWide) wanted.rheight() += scrollBar;
    wanted = wanted.expandedTo(size()).boundedTo(room.expandedTo(minimumSize()));
    if (wanted != size()) ResizeKeepingFrame(this, wanted);
    KeepOnScreen(this);
}

void TForm1::StoreWindowGeometry() {
    // The settings' row keeps its layout (left and top are the frame's, as they are read);
    // the preferences keep everything else about the window.
    settings.window.left = pos().x();
    settings.window.top = pos().y();
    settings.window.width = width();
    settings.window.height = height();
    Preferences preferences = ReadPreferences();
    preferences.editorGeometry = saveGeometry();
    WritePreferences(preferences);
}

void TForm1::FitStatusPanels() {
    henkouP_->setMinimumWidth(henkouP_->sizeHint().width() + 16);
    // The mode panel follows the mode (ShowToolModeName). The form's widths are the least:
    // they were made for a narrower font.
    QStringList prompts;
    for (int mode : ToolModeNumbers()) {
        ToolModeHandler* handler = toolModes_.Find(mode);
        for (int state = 0; handler && state <= 3; ++state) {
            prompts << handler->Prompt(mode, state);
        }
    }
    // Many modes share their prompts: each text is measured once.
    prompts.removeDuplicates();
    statusPanelRow_->FitTexts(1, WidestCoordinateTexts(), 350);
    statusPanelRow_->FitTexts(2, prompts, 200);
    setMinimumWidth(std::max(720, statusBar()->minimumSizeHint().width()));
}

void TForm1::PlaceToolWindow(QWidget& window) { ::PlaceToolWindow(*this, window); }

void TForm1::KeepToolWindowsAside() {
    for (QWidget* window : ToolWindows()) KeepToolWindowAside(*this, *window);
}

std::vector<QWidget*> TForm1::ToolWindows() const {
    std::vector<QWidget*> windows;
    if (wakuSetteiForm_) windows.push_back(wakuSetteiForm_);
    if (tenjiKakikomiForm_) windows.push_back(tenjiKakikomiForm_);
    if (tenshuHenkouForm_) windows.push_back(tenshuHenkouForm_);
    if (tenzuKigouForm_) windows.push_back(tenzuKigouForm_);
    if (paintSetteiForm_) windows.push_back(paintSetteiForm_);
    return windows;
}

void TForm1::PlaceShownToolWindows() {
    for (QWidget* window : ToolWindows()) {
        if (window->isVisible()) PlaceToolWindow(*window);
    }
}

void TForm1::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    // The tool windows stay with the page (its changes of size: eventFilter).
    PlaceShownToolWindows();
}
