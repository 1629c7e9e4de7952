// TFromFolderForm, the print list: the documents of one folder as thumbnails, marked by left
// clicks in list order and handed to the tactile print dialog as a continuous print.
#pragma once

#include <QDialog>
#include <QStringList>

#include "view/PageView.h"

class QLabel;
class QPushButton;
class QScrollArea;
class ThumbnailGrid;

class TFromFolderForm : public QDialog {
    Q_OBJECT
public:
    explicit TFromFolderForm(QWidget* parent);

    // Lists the folder afresh (all marks cleared) and shows the list for the tactile printer.
    void ShowFor3DPrint(const QString& folder, const vixo::ViewColours& colours);
    // Left click on a cell: its mark on or off.
    void Image1MouseUp(int index);
    // "Select all".
    void Button2Click();
    // "Execute to 3D-print".
    void Button1Click();
    // The marked files in list order.
    QStringList MarkedPaths() const;
    ThumbnailGrid* Grid() const { return grid_; }

signals:
    // Execute with these files; the list closes once the print dialog is done.
    void PrintWanted(const QStringList& paths);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* label1_;
    QScrollArea* scrollBox1_;
    ThumbnailGrid* grid_;
    QPushButton* button1_;
    QPushButton* button2_;
};
