// The tool panel (Panel4) of the editor window: the tool buttons (one per tool mode, group 1),
// the five dot-kind buttons, the 19 dot-interval buttons, the line-kind button, the selection
// indicator Image5 and "Specify the point of dot" (MigisitaSB).
//
// Other windows add the buttons of their modes with AddModeButton; pressing one enters its
// mode through the host's EnterToolMode.
#pragma once

#include <QIcon>
#include <QWidget>
#include <array>
#include <functional>
#include <map>

class QButtonGroup;
class QGridLayout;
class QLabel;
class QToolButton;
class SelectionPicture;
namespace vixo {
class EditorToolHost;
}

class ToolPanel : public QWidget {
    Q_OBJECT
public:
    ToolPanel(vixo::EditorToolHost& host, QWidget* parent);

    // A checkable tool button for mode; onClick defaults to host.EnterToolMode(mode).
    QToolButton* AddModeButton(int mode, const QString& objectName, const QString& hint,
                               const QIcon& icon, std::function<void()> onClick = {});
    // A momentary button among the tool buttons (it never stays down).
    QToolButton* AddActionButton(const QString& objectName, const QString& hint, const QIcon& icon,
                                 std::function<void()> onClick);
    // A checkable button of an exclusive group of its own (area shape, target filter) among
    // the tool buttons.
    QToolButton* AddGroupButton(QButtonGroup& group, const QString& objectName, const QString& hint,
                                const QIcon& icon, std::function<void()> onClick);
    // The next buttons go into the second block of the panel, beside the first.
    void StartSecondBlock() {
        grid_ = secondGrid_;
        modeButtonCount_ = 0;
    }
    // Mode `mode` presses the button of `buttonMode` too.
    void ShareModeButton(int mode, int buttonMode) { modeButtons_[mode] = ModeButton(buttonMode); }
    QToolButton* ModeButton(int mode) const;
    void PressModeButton(int mode);
    void ReleaseModeButtons();

    // Dot kind (TenSizeSB1..5), interval (DotIntervalSB1..19), line kind (SenshuSB).
    QToolButton* DotKindButton(int kind) const { return tenSizeSB_[kind - 1]; }
    QToolButton* IntervalButton(int interval) const { return dotIntervalSB_[interval - 1]; }
    QToolButton* LineKindButton() const { return senshuSB_; }
    // Image5, its picture up to date.
    QLabel* SelectionImage() const;
    QToolButton* PointOfDotButton() const { return migisitaSB_; }

    // Presses the button of the kind or interval and takes it over (start-up, tests).
    void SelectDotKind(int kind);
    void SelectInterval(int interval);
    void SetPointOfDot(bool on);
    bool PointOfDot() const;

    void TenSizeSB2Click();
    void DotIntervalSBClick();
    void SenshuSBClick();
    // Image5 is drawn again when it is next painted or read: the line kind's name and the dots
    // of the current kind, interval and line kind.
    void ShowSelection();

private:
    QPixmap SelectionPicturePixmap() const;

    vixo::EditorToolHost& host_;
    QGridLayout* modeGrid_ = nullptr;
    QGridLayout* secondGrid_ = nullptr;
    // Where the next tool button goes.
    QGridLayout* grid_ = nullptr;
    int modeButtonCount_ = 0;
    QButtonGroup* modeGroup_ = nullptr;
    std::map<int, QToolButton*> modeButtons_;
    std::array<QToolButton*, 5> tenSizeSB_{};
    std::array<QToolButton*, 19> dotIntervalSB_{};
    QToolButton* senshuSB_ = nullptr;
    SelectionPicture* image5_ = nullptr;
    QToolButton* migisitaSB_ = nullptr;
};

// Small pictograms of the tools, drawn at run time.
QIcon ToolModeIcon(int mode);
enum class AreaButton { Rectangle, Polygon, SelectedKind, AllKinds, ExceptSelected, ClearPage };
QIcon AreaButtonIcon(AreaButton button);
