// A picture shown pixel for pixel that tells its owner where the mouse is pressed, moved and
// released, in picture pixels: the drawing of the drawing pad and the design of the character
// window, which both draw into their own image.
#pragma once

#include <QImage>
#include <QWidget>

class RasterView : public QWidget {
    Q_OBJECT
public:
    explicit RasterView(QWidget* parent = nullptr) : QWidget(parent) {}
    void SetImage(const QImage& image);
    const QImage& Image() const { return image_; }
    QSize sizeHint() const override { return image_.size(); }

signals:
    void MouseDown(int x, int y, Qt::MouseButton button);
    void MouseMove(int x, int y);
    void MouseUp();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage image_;
};
