// "  Load the under screen picture": opens a bmp or jpeg picture, marks the area to use on it,
// changes its colour tone, scales and places it on the page with a preview among the page's
// dots, and puts it under the editor's page.
#pragma once

#include <QDialog>
#include <QImage>
#include <array>
#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QToolButton;

namespace vixo {
class BackgroundPicture;
class EditorToolHost;
}  // namespace vixo

// A picture shown at its own size; reports presses and moves in its pixels.
class HaikeiImage : public QWidget {
    Q_OBJECT
public:
    explicit HaikeiImage(QWidget* parent);
    void SetImage(const QImage* image);
    // The area rectangle drawn over the picture (none when empty).
    void SetFrame(const QRect& frame);
    std::function<void(QPoint, Qt::MouseButton)> onPress;
    std::function<void(QPoint)> onMove;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    const QImage* image_ = nullptr;
    QRect frame_;
};

class THaikeiForm : public QDialog {
    Q_OBJECT
public:
    THaikeiForm(vixo::EditorToolHost& host, vixo::BackgroundPicture& picture, QWidget* parent);

    // "Open": the open dialog, then the picture (a picture that cannot be read is reported
    // and changes nothing).
    void Button1Click();
    // "Area", "Preview", "Move", "Execute".
    void SpeedButton1Click();
    void Button2Click();
    void Button4Click();
    void Button3Click();
    // A press on Image1 (area corners) or on the preview (the picture's new place).
    void Image1MouseDown(QPoint pixel, Qt::MouseButton button);
    void Image1MouseMove(QPoint pixel);
    void Image3MouseDown(QPoint pixel);
    // The open dialog starts in this folder.
    void SetPictureFolder(const QString& folder) { folder_ = folder; }
    // The first menu item has become "Start or Control(&1)": a picture was opened.
    void SetPictureOpened(bool opened) { opened_ = opened; }
    // "Exit(&3)" removed the picture: nothing to preview until the next one is opened.
    void PictureRemoved();
    // The caption for a picture file of this size; lead: the spaces before the title.
    static QString Caption(const QString& fileName, QSize size, const QString& lead);
    QString StatusText() const;

signals:
    void OrientationWanted(bool landscape);
    // A picture was opened: the Display menu's first item changes its caption.
    void PictureOpened();
    // "Execute": the picture lies under the page now.
    void Executed();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // X, Y and scale from the edit boxes to the picture, and back after a composition.
    void TakePlacement();
    void ShowPlacement();
    void ComposePreview();
    void ShowSource();
    void SetStatus(const QString& text);

    vixo::EditorToolHost& host_;
    vixo::BackgroundPicture& picture_;
    QString folder_;
    bool opened_ = false;
    bool firstCornerSet_ = false;
    QRadioButton* portrate_ = nullptr;
    QRadioButton* lanscape_ = nullptr;
    std::array<QComboBox*, 3> colourCB_{};
    QSpinBox* upDown1_ = nullptr;
    QSpinBox* upDown2_ = nullptr;
    QSpinBox* upDown3_ = nullptr;
    QPushButton* button2_ = nullptr;
    QPushButton* button3_ = nullptr;
    QPushButton* button4_ = nullptr;
    QStackedWidget* images_ = nullptr;
    HaikeiImage* image1_ = nullptr;
    HaikeiImage* image3_ = nullptr;
    QLabel* status_ = nullptr;
};
