// TSanshouForm, the reference window "  sVXO-file for reference or comparison": a second,
// read-only document shown at one pixel per cell, marking on request where it differs from
// the page, and the source of the dots that tool mode 37 places into the page.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "EditorSession.h"
#include "ReferencePage.h"
#include "tools/AreaPick.h"

class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QToolButton;

class TSanshouForm : public QWidget {
    Q_OBJECT
public:
    TSanshouForm(vixo::EditorSession& session, QWidget* parent);

    // The main window's view orientation, asked by "Introduce all".
    std::function<bool()> mainLandscape;

    // A loaded reference: its cells and paper, the caption with the path, the window shown.
    // Reads the reference file and shows it; false (reason set, nothing shown) when it cannot
    // be read whole.
    bool Load(const QString& path, std::string& reason);
    bool Loaded() const { return loaded_; }
    // Shows the loaded reference ready for a new area.
    void ShowLoaded();

    void FormActivate();
    void DrawReference();
    // Pointer events on the reference image, in its pixels.
    void Image1MouseMove(QPoint pixel);
    void Image1Click(QPoint pixel);
    void Image1RightDown(QPoint pixel);

    void CopyBClick();
    void ZenikiCopyBClick();
    void ZenikiGouseiBClick();
    void SanshouOpenBClick();
    void ModoruBClick();
    void E_KouseiBClick();
    void HiHyoujiBClick();
    void TojiruBClick();
    void OrientationClick();

    const vixo::DotPage& Reference() const { return *reference_; }
    const QImage& Image() const { return image_; }
    bool Landscape() const { return landscape_; }
    bool DifferenceShown() const { return difference_; }
    int State() const { return state_; }
    vixo::ReferenceMapping Mapping() const;

signals:
    // Enter tool mode 37 (the "copy" button, and "Open" after forgetting the reference).
    void ModeWanted();
    void ReturnWanted();
    // The picked dots are in the page's drawn-dot list; box is the area record.
    void Picked(const vixo::AreaBox& box);
    // Every picked dot to its own cell.
    void IntroduceAllWanted(const vixo::AreaBox& box);
    // The picked dots were dropped for a new area: the main window has nothing to place.
    void AreaForgotten();
    void DifferenceChanged(bool shown);
    void UndoWanted(bool redo);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int Width() const { return reference_->Width(); }
    int Height() const { return reference_->Height(); }
    bool Armed() const;
    // The rubber band from `from` to `to` in exclusive-or: drawn twice it is gone.
    void XorBand(vixo::PagePoint from, vixo::PagePoint to);
    void EraseBand();
    void PickDone(const vixo::AreaBox& box);
    void ClosePolygon();
    void Abandon();
    void Forget();
    void RadioClick(int filter, int kind);
    void SetButtonsForMode();

    vixo::EditorSession& session_;
    std::unique_ptr<vixo::DotPage> reference_;
    bool loaded_ = false;
    bool landscape_ = false;
    bool polygonShape_ = false;
    int filter_ = vixo::kTargetAll;
    int kind_ = vixo::kDotM;
    int state_ = 2;
    bool rearm_ = false;
    bool difference_ = false;
    vixo::PagePoint first_;
    vixo::PolygonArea polygon_;
    std::optional<vixo::PagePoint> band_;
    QImage image_;

    QPushButton* copyB_;
    QLabel* copyL_;
    QToolButton* chouhouSB_;
    QToolButton* polySB_;
    QToolButton* tateSB_;
    QToolButton* yokoSB_;
    QPushButton* zenikiCopyB_;
    QPushButton* zenikiGouseiB_;
    QScrollArea* scrollBox1_;
    QLabel* image1_;
};
