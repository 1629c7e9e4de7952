// The pictures of a mark set that the palette and the mark editor show: two rows of ten cells
// of 63 pixels, each the editor's background with the mark's dots drawn small.
#pragma once

#include <QPixmap>
#include <array>

#include "Settings.h"
#include "view/PageView.h"

inline constexpr int kMarkCellPixels = 63;

// The dot box of each kind in a cell as (a, b): the dot at mark position (x, y) fills the pixels
// x + a .. x + b - 1 (and the same down); {0, 0} for kinds not shown.
using MarkDotBoxes = std::array<std::array<int, 2>, 6>;

// The cell of a click on the pictures (divisions rounding toward zero); -1 outside.
int MarkCellAt(QPoint pixel);

// The 633 x 128 picture: button-face ground, the twenty cells, the dots; numbered: the cell
// numbers 1..20 in yellow.
QPixmap MarkSetPicture(const vixo::MarkSet& set, const vixo::ViewColours& colours,
                       const QColor& ground, const MarkDotBoxes& boxes, bool numbered);

// Where the dialogs that open a mark set start: the component folder (when its option is
// "Valid") if it holds a sTZK-file of the user's; otherwise the folder of the mark sets shipped
// with the program, when there is one.
QString MarkSetOpenFolder(const vixo::Settings& settings);
// True when the file is one of the shipped mark sets (which are never written).
bool IsShippedMarkSet(const QString& path);
