// The converter's main window: opens a picture, lets the user mark the area and choose the
// settings, runs the analysis, shows the result and hands it out (dot file, the editor's
// clipboard file, tactile print).
#pragma once

#include <QImage>
#include <QMainWindow>
#include <QString>

#include "KelmoAnalysis.h"
#include "KelmoAreaSelector.h"
#include "KelmoSettings.h"

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QRadioButton;
class QScrollArea;
class QSpinBox;
class QToolButton;
class KelmoPictureView;
class TTestForm;
class TTenjiPrintForm;
class WaitProgress;

class TKelmoForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TKelmoForm(QWidget* parent = nullptr);
    ~TKelmoForm() override;

    // Handlers.
    void GazouMClick();
    void SaveMClick();
    void ClipMClick();
    void AepMClick();
    void JikkouSBClick();
    void GamenMClick();
    void TypeItemClick(int type);  // N1, N21, N31
    void B5RBClick();
    void A4RBClick();
    void TateRBClick();
    void YokoRBClick();
    void BairituEChange(int value);
    void TenshuCBChange(int index);
    void Image1MouseDown(int x, int y, Qt::MouseButton button);
    void Image1MouseMove(int x, int y);

    // The type selector shown in this window and in the treat window.
    void SetTypeSelector(int index);
    // The settings as the controls show them now.
    vixo::KelmoSettings ReadSettings() const;
    // The common end of every conversion.
    void ConversionFinished();

    vixo::KelmoAnalysis& Analysis() { return analysis_; }
    const vixo::KelmoAreaSelector& Selector() const { return selector_; }
    int SourceMode() const { return sourceMode_; }
    char ClipKindDigit() const { return clipKindDigit_; }
    const QString& SavePath() const { return savePath_; }
    bool PictureViewShown() const;
    bool ResultViewShown() const;

    // Controls.
    QMenu* FileM;
    QAction* GazouM;
    QAction* SaveM;
    QAction* ClipM;
    QAction* AepM;
    QAction* N6;
    QMenu* JikkouM;
    QAction* N1;
    QAction* N21;
    QAction* N31;
    QAction* GamenM;
    QToolButton* GazoSB;
    QToolButton* SaveSB;
    QToolButton* ClipSB;
    QToolButton* AepSB;
    QToolButton* JikkouSB;
    QComboBox* WakuCB;
    QComboBox* KandoCB;
    QComboBox* DotIntervalCB;
    QComboBox* TenshuCB;
    QSpinBox* BairituUD;
    QRadioButton* TateRB;
    QRadioButton* YokoRB;
    QRadioButton* B5RB;
    QRadioButton* A4RB;
    QScrollArea* ScrollBox1;
    QScrollArea* ScrollBox2;
    KelmoPictureView* Image1;
    QLabel* ResultImage;
    QLabel* StatusPanel[3];
    TTestForm* TestForm;
    TTenjiPrintForm* TenjiPrintForm;
    WaitProgress* Wait;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenus();
    QWidget* BuildToolPanel();
    void ApplyCommandState();
    void ShowAreaSize();
    void ShowPictureView(bool picture);
    void StoreViewGeometry();
    void PictureConversion();
    void PrepareTestForm();

    vixo::KelmoAnalysis analysis_;
    vixo::KelmoAreaSelector selector_;
    vixo::KelmoCommandState commands_;
    QImage image0_;
    int sourceMode_ = -1;
    char clipKindDigit_ = '2';
    int kindNumber_ = 2;
    QString captionBase_;
    QString savePath_;
    QString pictureFolder_;
    QSize savedSize_{591, 754};
    int savedScrollX_ = 0;
    int savedScrollY_ = 0;
};
