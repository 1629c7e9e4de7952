// TWakuSetteiForm, " Setting of 'table'": the numbers of rows and columns of the table tool
// with a small picture of the grid. Shown beside the main window while the table tool is on.
#pragma once

#include <QDialog>

#include "figures/StraightFigures.h"

class QLabel;
class QSpinBox;
class TForm1;

class TWakuSetteiForm : public QDialog {
    Q_OBJECT
public:
    explicit TWakuSetteiForm(TForm1& form);

    // Rows (YokoUD) and columns (TateUD); not saved, every run starts with 2 and 3.
    vixo::TableSettings Counts() const;
    void SetCounts(int rows, int columns);
    QSpinBox* RowsBox() const { return yokoUD_; }
    QSpinBox* ColumnsBox() const { return tateUD_; }
    QLabel* GridImage() const { return image1_; }

    // In the lower right corner of the main window's page area (see ToolWindowPlacement.h).
    void ShowBesideMain();
    void DrawGrid();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    TForm1& form_;
    QSpinBox* yokoUD_ = nullptr;
    QSpinBox* tateUD_ = nullptr;
    QLabel* image1_ = nullptr;
};
