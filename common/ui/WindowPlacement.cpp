#include "WindowPlacement.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <limits>

namespace vixo {

namespace {

// Set on a window between its show and the moment its frame is known.
const char* const kFramePending = "vixoFramePending";

bool FrameKnown(const QWidget* window) { return window->frameGeometry() != window->geometry(); }

QMargins MarginsOf(const QWidget* window) {
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

// Windows the guard keeps on screen: main windows, dialogs and tool windows (not menus,
// pop-ups and tool tips, which Qt places itself).
bool IsPlacedWindow(const QWidget* widget) {
    if (!widget->isWindow()) return false;
    const Qt::WindowType type = widget->windowType();
    return type == Qt::Window || type == Qt::Dialog || type == Qt::Tool;
}

int CoveredArea(const QRect& frame, const std::vector<QRect>& keepVisible) {
    int covered = 0;
    for (const QRect& spot : keepVisible) {
        const QRect common = frame.intersected(spot);
        if (!common.isEmpty()) covered += common.width() * common.height();
    }
    return covered;
}

const char* const kGuardName = "OnScreenGuard";

class OnScreenGuard : public QObject {
public:
    explicit OnScreenGuard(QObject* parent) : QObject(parent) {
        setObjectName(QString::fromLatin1(kGuardName));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::Expose) {
            if (auto* handle = qobject_cast<QWindow*>(watched)) {
                CheckFramed(QWidget::find(handle->winId()));
            }
            return false;
        }
        if (type != QEvent::Show && type != QEvent::Move && type != QEvent::Resize &&
            type != QEvent::WindowActivate && type != QEvent::Hide) {
            return false;
        }
        if (!watched->isWidgetType()) return false;
        auto* window = static_cast<QWidget*>(watched);
        if (!IsPlacedWindow(window)) return false;
        if (type == QEvent::Show) {
            KeepTitleWhole(window);
            KeepOnScreen(window);
            // The window manager frames a window after it is shown: check once more then.
            window->setProperty(kFramePending, !FrameKnown(window));
        } else if (type == QEvent::Hide) {
            window->setProperty(kFramePending, false);
        } else {
            CheckFramed(window);
        }
        return false;
    }

private:
    // The check after framing. While a window manager takes a window in, it reparents it into
    // its frame and places the frame, and the window passes through places it never shows at
    // (under openbox its corner at the screen's, the title bar above the screen): the frame
    // counts once the window is on the screen.
    static void CheckFramed(QWidget* window) {
        if (!window || !IsPlacedWindow(window) || !window->property(kFramePending).toBool()) {
            return;
        }
        const QWindow* handle = window->windowHandle();
        if (!handle || !handle->isExposed() || !FrameKnown(window)) return;
        window->setProperty(kFramePending, false);
        KeepOnScreen(window);
    }
};

}  // namespace

QRect MoveInside(QRect rect, const QRect& area) {
    if (rect.right() > area.right()) rect.moveRight(area.right());
    if (rect.bottom() > area.bottom()) rect.moveBottom(area.bottom());
    if (rect.left() < area.left()) rect.moveLeft(area.left());
    if (rect.top() < area.top()) rect.moveTop(area.top());
    return rect;
}

QRect FitInside(QRect rect, const QRect& area) {
    rect.setWidth(std::min(rect.width(), area.width()));
    rect.setHeight(std::min(rect.height(), area.height()));
    return MoveInside(rect, area);
}

QRect ChooseFrame(const QSize& size, const QRect& area, const std::vector<QPoint>& candidates,
                  const std::vector<QRect>& keepVisible) {
    QRect best;
    int leastCovered = std::numeric_limits<int>::max();
    for (const QPoint& place : candidates) {
        const QRect frame = MoveInside(QRect(place, size), area);
        const int covered = CoveredArea(frame, keepVisible);
        if (covered == 0) return frame;
        if (covered < leastCovered) {
            leastCovered = covered;
            best = frame;
        }
    }
    return best.isNull() ? MoveInside(QRect(area.topLeft(), size), area) : best;
}

QRect AvailableArea(const QWidget* window) {
    QScreen* screen = QGuiApplication::screenAt(FrameRect(window).center());
    if (!screen) screen = window->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

QMargins FrameMargins(const QWidget* window) {
    if (FrameKnown(window)) return MarginsOf(window);
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other != window && IsPlacedWindow(other) && FrameKnown(other)) {
            return MarginsOf(other);
        }
    }
    return {};
}

QRect FrameRect(const QWidget* window) {
    if (FrameKnown(window)) return window->frameGeometry();
    // Not framed yet: pos() is where the frame will go.
    return QRect(window->pos(), window->size().grownBy(FrameMargins(window)));
}

void MoveFrameTo(QWidget* window, const QPoint& topLeft) {
    // move() places the frame of a window not created yet, and of one whose frame is known.
    // A window created but not framed yet would get its client area there.
    QWindow* handle = window->windowHandle();
    if (handle && !FrameKnown(window)) {
        handle->setFramePosition(topLeft);
    } else {
        window->move(topLeft);
    }
}

void ResizeKeepingFrame(QWidget* window, const QSize& size) {
    // A resize of a window that is not framed yet would make its position a client one.
    const QPoint frame = FrameRect(window).topLeft();
    window->resize(size);
    MoveFrameTo(window, frame);
}

void SetFrameGeometry(QWidget* window, const QRect& frame) {
    const QMargins margins = FrameMargins(window);
    const QSize client = frame.marginsRemoved(margins).size();
    window->resize(client.expandedTo(window->minimumSize()));
    MoveFrameTo(window, frame.topLeft());
}

void KeepOnScreen(QWidget* window) {
    const QRect frame = FrameRect(window);
    const QRect fitted = FitInside(frame, AvailableArea(window));
    if (fitted != frame) SetFrameGeometry(window, fitted);
}

void InstallOnScreenGuard() {
    const QString name = QString::fromLatin1(kGuardName);
    if (qApp->findChild<QObject*>(name, Qt::FindDirectChildrenOnly)) return;
    qApp->installEventFilter(new OnScreenGuard(qApp));
}

int TitleBarWidth(const QString& title) {
    // Window managers draw titles in a bold face, often a little larger than the program's;
    // their icon, three buttons and the margins take about ten line heights beside it (seen
    // under openbox: seven left "Version information" cut). Bold text runs about a seventh
    // wider than regular (1.10-1.16 times for this program's titles in the default face): the
    // title is measured in the regular face, loaded already, where a bold one would be loaded
    // for this alone.
    const QFontMetrics metrics(QApplication::font());
    return metrics.horizontalAdvance(title) * 8 / 7 * 6 / 5 + 10 * metrics.height();
}

void KeepTitleWhole(QWidget* window) {
    const int needed = TitleBarWidth(window->windowTitle());
    if (window->minimumWidth() >= needed) return;
    const QPoint frame = FrameRect(window).topLeft();
    window->setMaximumWidth(std::max(window->maximumWidth(), needed));
    window->setMinimumWidth(needed);
    MoveFrameTo(window, frame);
}

void FixSizeWithTitle(QWidget* dialog) {
    const QSize size = dialog->sizeHint();
    dialog->setFixedSize(
        std::max({size.width(), dialog->minimumWidth(), TitleBarWidth(dialog->windowTitle())}),
        size.height());
}

}  // namespace vixo
