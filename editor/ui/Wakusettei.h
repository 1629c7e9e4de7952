// TWakuSetteiForm, " Setting of 'table'": the numbers of rows and columns of the table tool
// with a small picture of the grid. Shown beside the main window while the table tool is on.
#pragma once

#include "ToolWindow.h"
#include "figures/StraightFigures.h"

class QLabel;
class QSpinBox;
namespace vixo {
class EditorSession;
}

class TWakuSetteiForm : public TToolWindow {
    Q_OBJECT
public:
    TWakuSetteiForm(vixo::EditorSession& session, QWidget* parent);

    // Rows (YokoUD) and columns (TateUD); not saved, every run starts with 2 and 3.
    vixo::TableSettings Counts() const;
    // Placed by the owner (PlacementWanted), in the lower right corner of the main window's
    // page area.
    void ShowBesideMain();

private:
    // Image1: the grid of the counts on the screen's background colour.
    void DrawGrid();

    vixo::EditorSession& session_;
    QSpinBox* yokoUD_ = nullptr;
    QSpinBox* tateUD_ = nullptr;
    QLabel* image1_ = nullptr;
};
