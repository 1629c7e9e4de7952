// TAllImageForm: a small window, always on top, with the whole page at a glance. The page
// view paints into its picture while it is visible; a left click leaves a hidden dot.
#pragma once

#include <QImage>
#include <QWidget>

#include "view/PageView.h"

class PageImageWidget;
namespace vixo {
class EditorSession;
}

class TAllImageForm : public QWidget {
    Q_OBJECT
public:
    // The page view paints into this window's picture; parent: the main window, which F11
    // gives the focus back to.
    TAllImageForm(vixo::EditorSession& session, vixo::PageView& view, QWidget* parent);

    // Fits the picture to the window and recomposes the page into it.
    void Relayout();
    // The picture changed: repaint it.
    void ImageChanged();
    // The window's place and size go into the settings.
    void StoreGeometry();
    const QImage& Image1() const { return image1_; }
    const vixo::WholePageLayout& Layout() const { return layout_; }
    void Image1MouseDown(QMouseEvent* event);

signals:
    // F3 in this window: the hidden dots are shown or not, as the main window's F3 does.
    void HiddenDotKey();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    vixo::EditorSession& session_;
    vixo::PageView& view_;
    QImage image1_;
    vixo::WholePageLayout layout_;
    PageImageWidget* imageWidget_ = nullptr;
};
