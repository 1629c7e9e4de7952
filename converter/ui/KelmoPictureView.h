// The displayed picture (Image1) with the area's rubber rectangle drawn over it in inverting
// mode. The picture itself never holds the rectangle, so a conversion never copies it.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

#include "KelmoAreaSelector.h"

class KelmoPictureView : public QWidget {
    Q_OBJECT
public:
    explicit KelmoPictureView(QWidget* parent = nullptr);
    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return picture_; }
    void SetRectangle(const vixo::KelmoCorners& corners);
    QSize sizeHint() const override { return picture_.size(); }

    // Handlers of the owner: (x, y, button) and (x, y).
    std::function<void(int, int, Qt::MouseButton)> onMouseDown;
    std::function<void(int, int)> onMouseMove;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QImage picture_;
    vixo::KelmoCorners corners_;
    bool hasRectangle_ = false;
};
