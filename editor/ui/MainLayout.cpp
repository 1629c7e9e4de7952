// TForm1: the window's size and place (restored from the preferences, the whole page width on
// the first start), the widths of the status panels, and the places of the tool windows.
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

void TForm1::ShowWholePageWidth() {
    // The page image at 100 %, with the scroll bar beside it, where the screen allows.
    QScrollArea* box = view_->Landscape() ? scrollBox3_ : scrollBox2_;
    const int pageWidth = (view_->Landscape() ? page_->Height() : page_->Width()) + 30;
    const int scrollBar =
        style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, box->verticalScrollBar());
    const int missing = pageWidth + scrollBar - box->maximumViewportSize().width();
    if (missing > 0) ResizeKeepingFrame(this, {width() + missing, height()});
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
    // The mode panel follows the mode (ShowToolModeName). The form's widths are the least:
    // they were made for a narrower font.
    QStringList prompts;
    for (int mode : ToolModeNumbers()) {
        ToolModeHandler* handler = toolModes_.Find(mode);
        for (int state = 0; handler && state <= 3; ++state) {
            prompts << handler->Prompt(mode, state);
        }
    }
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
