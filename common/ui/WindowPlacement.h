// Where top-level windows go. A window manager puts its frame (the title bar) around the client
// area, so a window whose client area is placed near the top of the screen loses its title bar
// above the screen and can no longer be moved or closed. Every placement here works on the
// frame, and keeps it inside the part of the screen that windows may use.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

class QWidget;

namespace vixo {

// rect moved inside area; a rect larger than area keeps its top left corner inside, so that
// the title bar stays within reach.
QRect MoveInside(QRect rect, const QRect& area);
// rect made no larger than area, then moved inside it.
QRect FitInside(QRect rect, const QRect& area);

// The first of the candidate places (top left corners) where a frame of size, moved inside
// area, covers none of keepVisible; when every place covers something, the one that covers
// the least.
QRect ChooseFrame(const QSize& size, const QRect& area, const std::vector<QPoint>& candidates,
                  const std::vector<QRect>& keepVisible);

// The part of the screen windows may use (without panels): that of the screen under the
// window's centre, else of the primary screen.
QRect AvailableArea(const QWidget* window);

// The frame around a top-level window: its own once the window system has framed it,
// otherwise that of another framed window of the application (one window manager frames
// them alike), otherwise none.
QMargins FrameMargins(const QWidget* window);
// The window's frame rectangle, as it is or will be once the window is framed.
QRect FrameRect(const QWidget* window);
// Puts a top-level window's frame at topLeft.
void MoveFrameTo(QWidget* window, const QPoint& topLeft);
// Gives a top-level window the client size size, its frame staying where it is.
void ResizeKeepingFrame(QWidget* window, const QSize& size);
// Gives a top-level window the frame rectangle frame (its client area is the rest).
void SetFrameGeometry(QWidget* window, const QRect& frame);

// Moves and, where it is larger, shrinks a top-level window so that its whole frame lies
// inside the available area.
void KeepOnScreen(QWidget* window);

// Keeps every top-level window of the application on the screen when it is shown: at once,
// and again when the window manager has put its frame around it. Each is made wide enough
// for its title first.
void InstallOnScreenGuard();

// The width a window needs for its title to show whole beside the window manager's icon and
// buttons, in the application's font.
int TitleBarWidth(const QString& title);
// Makes a window no narrower than its title needs.
void KeepTitleWhole(QWidget* window);
// Fixes a dialog at the size its layout asks, widened where its title needs more.
void FixSizeWithTitle(QWidget* dialog);

}  // namespace vixo
