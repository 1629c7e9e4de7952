// TForm1: the keys that drive the pointer and the tools. Arrows move the mouse cursor one dot
// at the screen scale, Enter clicks (Alt+Enter presses the right button), and Ctrl and Shift
// complete or continue the figure of the current mode.
#include <QCursor>
#include <QKeyEvent>

#include "Main.h"
#include "PageImageWidget.h"
#include "tools/ToolModes.h"

using namespace vixo;

namespace {

// Keys that keep their own meaning with Ctrl or Shift held (handled by the window's key map).
bool IsOwnKey(int key) {
    switch (key) {
        case Qt::Key_Escape:
        case Qt::Key_F1:
        case Qt::Key_F2:
        case Qt::Key_F3:
        case Qt::Key_F6:
        case Qt::Key_F7:
        case Qt::Key_F8:
        case Qt::Key_F10:
        case Qt::Key_F11:
        case Qt::Key_Insert:
            return true;
        default:
            return false;
    }
}

}  // namespace

bool TForm1::ToolKeyDown(QKeyEvent* event) {
    const int key = event->key();
    const Qt::KeyboardModifiers mods = event->modifiers();
    ToolModeHandler* handler = CurrentTool();
    // The view refresh that the first two Enter, Up and Down presses after an activation do
    // in the modes that draw a pointer marker.
    auto refreshOnce = [&](int counter) {
        if (keyRefreshCounters_[counter] < 2 && ShowsPointerMarker()) {
            RefreshView();
            ++keyRefreshCounters_[counter];
        }
    };

    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (event->isAutoRepeat()) return true;
        if (mods & Qt::AltModifier) {
            PointerPress(pointerPixel_, Qt::RightButton);
        } else {
            PointerPress(pointerPixel_, Qt::LeftButton);
            if (leftPressOnImage_) {
                leftPressOnImage_ = false;
                if (handler) handler->Click(session_->toolMode, session_->tool.pointer);
                ShowPrompt();
                FlushPreview();
            }
        }
        refreshOnce(0);
        return true;
    }
    if (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down) {
        const float s = view_->Scale();
        auto step = [s](int value, bool forward) {
            if (s < 1) return value + (forward ? 1 : -1);
            return int(float(value) + (forward ? s : -s));
        };
        QPoint pixel = pointerPixel_;
        if (pixel.x() < 0 || pixel.y() < 0) pixel = QPoint(0, 0);
        if (key == Qt::Key_Left || key == Qt::Key_Right) {
            pixel.setX(step(pixel.x(), key == Qt::Key_Right));
        } else {
            pixel.setY(step(pixel.y(), key == Qt::Key_Down));
        }
        PageImageWidget* image = PageImageOf(view_->Landscape());
        QCursor::setPos(image->mapToGlobal(pixel));
        PointerMove(pixel);
        if (key == Qt::Key_Up) refreshOnce(1);
        if (key == Qt::Key_Down) refreshOnce(2);
        return true;
    }
    if (IsOwnKey(key)) return false;
    if (mods & Qt::ControlModifier) {
        if (key == Qt::Key_S) return false;
        if (handler) handler->KeyDown(session_->toolMode, event);
        ShowPrompt();
        FlushPreview();
        return true;
    }
    if (mods & Qt::ShiftModifier) {
        // Shift+BackSpace is redo unless its guard holds.
        if (key == Qt::Key_Backspace && !backSpaceGuard_) return false;
        if (session_->tool.clickState == 0 && handler) handler->KeyDown(session_->toolMode, event);
        ShowPrompt();
        FlushPreview();
        return true;
    }
    if (handler && handler->KeyDown(session_->toolMode, event)) {
        FlushPreview();
        return true;
    }
    return false;
}

bool TForm1::ToolKeyUp(QKeyEvent* event) {
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !event->isAutoRepeat()) {
        ToolModeHandler* handler = CurrentTool();
        if (handler) handler->Release(session_->toolMode);
        session_->tool.mouseButton = 0;
        FlushPreview();
        return true;
    }
    if (ToolModeHandler* handler = CurrentTool()) {
        if (handler->KeyUp(session_->toolMode, event)) return true;
    }
    return false;
}
