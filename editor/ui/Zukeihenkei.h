// TZukeiHenkeiForm, "  Choose one figure and edit/modify": the figure editor's window. The kind
// of figure (ZukeiCB) with the previous and next target, and four tabs: expand/contract by a
// ratio, erase, the dot kind, interval and line kind with the indicator Image5, and moves by
// a step. The figure-editing mode (FigureEditing.h) connects its controls; the window itself
// only shows them.
#pragma once

#include <QImage>
#include <array>

#include "FigureRegistry.h"
#include "ToolWindow.h"

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QToolButton;

class TZukeiHenkeiForm : public TToolWindow {
    Q_OBJECT
public:
    explicit TZukeiHenkeiForm(QWidget* parent);

    QComboBox* ZukeiCB() const { return zukeiCB_; }
    QToolButton* TaishouSB() const { return taishouSB_; }
    QToolButton* SpeedButton1() const { return speedButton1_; }
    QTabWidget* PageControl1() const { return pageControl1_; }
    QSpinBox* KakudaiUD() const { return kakudaiUD_; }
    QPushButton* KetteiB() const { return ketteiB_; }
    QPushButton* KakoShoukyoB() const { return kakoShoukyoB_; }
    QComboBox* KakoSizeCB() const { return kakoSizeCB_; }
    QSpinBox* DotIntervalUD() const { return dotIntervalUD_; }
    QLabel* Image5() const { return image5_; }
    QToolButton* SenshuSB() const { return senshuSB_; }
    QPushButton* HenkouB() const { return henkouB_; }
    // LeftSB, RightSB, UpSB, DownSB.
    QToolButton* MoveButton(int direction) const { return moveButtons_[direction]; }
    QComboBox* IdouryouCB() const { return idouryouCB_; }
    QPushButton* Button1() const { return button1_; }

    // The opening tab (0 expand/contract, 1 erase, 2 kind of line) is selected when the window
    // is shown.
    void ShowWithTab(int tab);
    // The buttons that act on the chosen figure; off while none is chosen.
    void SetFigureControlsEnabled(bool enabled);
    // The controls of a newly chosen figure: ratio 100, its kind, interval and line kind.
    void ShowFigure(const vixo::RegisteredFigure& copy, QRgb background, QRgb kindColour);
    // ShowFigureIndicator: Image5 from the copy's line kind, interval and kind.
    void ShowFigureIndicator(const vixo::RegisteredFigure& copy, QRgb background, QRgb kindColour);
    // The dot kind of the KakoSizeCB item (S, M, L, LL, hidden) and back.
    static int KindOfItem(int item);
    static int ItemOfKind(int kind);

signals:
    // BackSpace and Shift+BackSpace.
    void UndoWanted();
    void RedoWanted();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QComboBox* zukeiCB_ = nullptr;
    QToolButton* taishouSB_ = nullptr;
    QToolButton* speedButton1_ = nullptr;
    QTabWidget* pageControl1_ = nullptr;
    QSpinBox* kakudaiUD_ = nullptr;
    QPushButton* ketteiB_ = nullptr;
    QPushButton* kakoShoukyoB_ = nullptr;
    QComboBox* kakoSizeCB_ = nullptr;
    QSpinBox* dotIntervalUD_ = nullptr;
    QLabel* image5_ = nullptr;
    QToolButton* senshuSB_ = nullptr;
    QPushButton* henkouB_ = nullptr;
    std::array<QToolButton*, 4> moveButtons_{};
    QComboBox* idouryouCB_ = nullptr;
    QPushButton* button1_ = nullptr;
};

// Image5's picture: the line kind's name, then a row of dots of the kind `interval` apart as
// the line kind draws them.
QImage FigureIndicatorImage(int kind, int interval, int lineKind, QRgb background, QRgb kindColour);
