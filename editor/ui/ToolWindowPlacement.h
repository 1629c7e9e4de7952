// Where the editor's tool windows ("  Write Braille", " Setting of 'table'" and the like) go:
// inside the main window's page area, above the status bar, in its lower right corner, or on
// the other side of the page when they would cover the working spot there (the braille
// writing position, the pointer's cell).
#pragma once

#include <QRect>
#include <vector>

class QWidget;
namespace vixo {
class EditorToolHost;
}

// The editor window's page area, in screen coordinates.
QRect ToolWindowArea(const vixo::EditorToolHost& host);
// What a tool window must leave visible, in screen coordinates: while braille is written the
// cell at the writing position; in the other modes, while a figure or an area is under way,
// the cell under the pointer.
std::vector<QRect> SpotsToKeepVisible(vixo::EditorToolHost& host);
// Puts the window (by its frame) into the page area where it covers no spot.
void PlaceToolWindow(vixo::EditorToolHost& host, QWidget& window);
// A shown tool window that covers a spot now moves aside.
void KeepToolWindowAside(vixo::EditorToolHost& host, QWidget& window);
