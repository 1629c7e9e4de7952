// The converter's main window: opens a picture, lets the user mark the area and choose the
// settings, runs the analysis, shows the result and hands it out (dot file, the editor's
// clipboard file, tactile print).
#pragma once

#include <QImage>
#include <QMainWindow>
#include <QString>
#include <memory>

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
class TByougaForm;
class THelpForm;
class TKelmoVerForm;
class TMojiForm;
class TMojiShoriForm;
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
    // Opens the picture as the open command does after its dialog.
    void OpenPicture(const QString& path);
    // The drawing pad and the character design (KelmoSources.cpp).
    void N22Click();
    void MojiMClick();
    void UseMClick();
    void VerMClick();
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
    const vixo::KelmoAnalysis& Analysis() const { return analysis_; }
    const vixo::KelmoAreaSelector& Selector() const { return selector_; }
    int SourceMode() const { return sourceMode_; }
    char ClipKindDigit() const { return clipKindDigit_; }
    // The wait window of the long operations, with the texts it has shown.
    const WaitProgress& Progress() const { return *wait_; }
    bool PictureViewShown() const;
    bool ResultViewShown() const;

    // The side windows and dialogs, made the first time they are needed.
    TTestForm* TestForm();
    TTenjiPrintForm* TenjiPrintForm();
    TByougaForm* ByougaForm();
    TMojiForm* MojiForm();
    TMojiShoriForm* MojiShoriForm();
    THelpForm* HelpForm();
    TKelmoVerForm* KelmoVerForm();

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
    // An SVG drawing walked into dots of the chosen kind and interval (KelmoDrawingFile.cpp).
    void OpenSvgDrawing(const QString& path);
    // The treat window's re-run from its treat image.
    void TreatImageConversion();
    void PrepareTestForm();
    void BuildSources();
    void BuildHelpMenu();
    // The drawing pad's Execute: the drawing becomes the picture and is converted.
    void DrawingExecute(const QImage& drawing);
    void DrawingConversion();
    void CharacterConversion();
    // The character window's re-run from its design.
    void DesignConversion(const QImage& design);
    // The character dialog rendered anew: shown in the picture view with its sizes.
    void ShowRendering(const QImage& rendering);
    // Shows a side window beside the result and the settings, sized for the area when
    // fitToArea (the treat and character windows; the pad keeps its size).
    void PlaceSideWindow(QWidget* window, bool fitToArea);
    // The common end of every conversion.
    void ConversionFinished();

    QAction* saveM_;
    QAction* clipM_;
    QAction* aepM_;
    QMenu* jikkouM_;
    QAction* gamenM_;
    QToolButton* saveSB_;
    QToolButton* clipSB_;
    QToolButton* aepSB_;
    QToolButton* jikkouSB_;
    QComboBox* wakuCB_;
    QComboBox* kandoCB_;
    QComboBox* dotIntervalCB_;
    QComboBox* tenshuCB_;
    QSpinBox* bairituUD_;
    QRadioButton* tateRB_;
    QRadioButton* yokoRB_;
    QRadioButton* b5RB_;
    QRadioButton* a4RB_;
    QScrollArea* scrollBox1_;
    QScrollArea* scrollBox2_;
    KelmoPictureView* image1_;
    QLabel* resultImage_;
    QLabel* statusPanel_[3];
    std::unique_ptr<WaitProgress> wait_;
    TTestForm* testForm_ = nullptr;
    TTenjiPrintForm* tenjiPrintForm_ = nullptr;
    TByougaForm* byougaForm_ = nullptr;
    TMojiForm* mojiForm_ = nullptr;
    TMojiShoriForm* mojiShoriForm_ = nullptr;
    THelpForm* helpForm_ = nullptr;
    TKelmoVerForm* kelmoVerForm_ = nullptr;
    QMenu* fileM_ = nullptr;
    QToolButton* gazoSB_ = nullptr;

    vixo::KelmoAnalysis analysis_;
    vixo::KelmoAreaSelector selector_;
    vixo::KelmoCommandState commands_;
    QImage image0_;
    // The ratio image0_ is shown at.
    int shownRatio_ = 100;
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
