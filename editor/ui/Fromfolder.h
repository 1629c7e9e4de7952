// TFromFolderForm, the print list: the documents of one folder as thumbnails, marked by left
// clicks in list order and handed to the tactile print dialog as a continuous print, or to the
// ink print dialog in its list mode.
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
    // The same for the ordinary printer (the ink print).
    void ShowForInkPrint(const QString& folder, const vixo::ViewColours& colours);
    // 0 the tactile printer, 1 the ordinary printer.
    int PrinterKind() const { return printerKind_; }
    // Left click on a cell: its mark on or off.
    void Image1MouseUp(int index);
    // "Select all".
    void Button2Click();
    // "Execute to 3D-print" or "Execute to print".
    void Button1Click();
    // The marked files in list order.
    QStringList MarkedPaths() const;
    ThumbnailGrid* Grid() const { return grid_; }

signals:
    // Execute with these files; the list closes once the print dialog is done.
    void PrintWanted(const QStringList& paths);
    // The same for the ink print.
    void InkPrintWanted(const QStringList& paths);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowList(const QString& folder, const vixo::ViewColours& colours, int printerKind);

    int printerKind_ = 0;
    QLabel* label1_;
    QScrollArea* scrollBox1_;
    ThumbnailGrid* grid_;
    QPushButton* button1_;
    QPushButton* button2_;
};
