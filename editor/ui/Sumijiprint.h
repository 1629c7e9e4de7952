// TSumijiPrintForm, the ink print dialog "  Print by ordinary printer": the open document, or
// in list mode the documents marked in the print list, as a black-and-white proof on an
// ordinary printer. Its title, frame, hidden-dot and letter options are kept in the settings.
#pragma once

#include <QStringList>

#include "EditorSession.h"
#include "InkPrint.h"
#include "TactilePrintDialog.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

class TSumijiPrintForm : public TactilePrintDialog {
    Q_OBJECT
public:
    TSumijiPrintForm(vixo::EditorSession& session, QWidget* parent);

    // Mode 0, "Print by ordinary printer(&9)": the open document, in the main view's
    // orientation.
    void ShowSingle(bool landscape);
    // Mode 2, "Execute to print" of the print list: the files in list order.
    void ShowList(const QStringList& paths, bool landscape);
    // "Start to print".
    void SumijiPrintJikkouBClick();
    // The options as the controls hold them.
    vixo::InkOptions Options() const;
    // Sheets handed to the printer by the last print; 0 when nothing was printed since shown.
    int PrintedSheets() const { return printedSheets_; }
    const QImage& Preview() const { return preview_; }

signals:
    // An orientation button asks the main window to turn its view.
    void OrientationWanted(bool landscape);
    // Esc closes the dialog and returns the main window to its basic tool.
    void EscapePressed();

protected:
    void PrinterChosen() override;
    void done(int result) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormActivate(int mode, bool landscape);
    void OrientationClick(bool landscape);
    void DrawPreview();
    // Stores the options that are kept between runs.
    void StoreOptions();

    vixo::EditorSession& session_;
    int mode_ = 0;
    QStringList paths_;
    int printedSheets_ = 0;
    QImage preview_;

    QRadioButton* tateRB_;
    QRadioButton* yokoRB_;
    QSpinBox* bairituUD_;
    QCheckBox* titleCB_;
    QLineEdit* sumijiTitleE_;
    QSpinBox* titleMojiUD_;
    QCheckBox* wakuCB_;
    QCheckBox* hotenCB_;
    QCheckBox* niniTenCB_;
    QSpinBox* vxoMojiUD_;
    QLabel* image1_;
    QPushButton* cancelB_;
};
