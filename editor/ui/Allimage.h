// TAllImageForm: a small window, always on top, with the whole page at a glance. The page
// view paints into its picture while it is visible; a left click leaves a hidden dot.
#pragma once

#include <QImage>
#include <QWidget>

#include "view/PageView.h"

class TForm1;
class PageImageWidget;

class TAllImageForm : public QWidget {
    Q_OBJECT
public:
    explicit TAllImageForm(TForm1& form);

    // Fits the picture to the window and recomposes the page into it.
    void Relayout();
    // The picture changed: repaint it.
    void ImageChanged();
    // The window's place and size go into the settings.
    void StoreGeometry();
    const QImage& Image1() const { return image1_; }
    const vixo::WholePageLayout& Layout() const { return layout_; }
    void Image1MouseDown(QMouseEvent* event);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    TForm1& form_;
    QImage image1_;
    vixo::WholePageLayout layout_;
    PageImageWidget* imageWidget_ = nullptr;
};
