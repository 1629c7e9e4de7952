// Icons made the first time they are shown, not when they are set: a window's buttons do not
// delay the window's first appearance with their pictures (drawn by the program, or read
// from the style's built-in pictures). Disabled and active looks are the made icon's own.
#pragma once

#include <QIcon>
#include <QSize>
#include <functional>

class QPainter;

namespace vixo {

// An icon of size pixels that make makes when it is first shown (or asked for a picture).
QIcon LazyIcon(QSize size, std::function<QIcon()> make);

// An icon of size pixels whose picture draw paints on a transparent ground; the painter is
// the picture's own and starts with the toolkit's defaults.
QIcon DrawnIcon(QSize size, std::function<void(QPainter&)> draw);

}  // namespace vixo
