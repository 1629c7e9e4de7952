// Icons the programs draw themselves (tool button pictograms): the picture is painted the
// first time the icon is shown, not when it is made, so a window's buttons do not delay the
// window's first appearance. Disabled and active looks come from the style, as for any icon
// made from a picture.
#pragma once

#include <QIcon>
#include <QSize>
#include <functional>

class QPainter;

namespace vixo {

// An icon of size pixels whose picture draw paints on a transparent ground; the painter is
// the picture's own and starts with the toolkit's defaults.
QIcon DrawnIcon(QSize size, std::function<void(QPainter&)> draw);

}  // namespace vixo
