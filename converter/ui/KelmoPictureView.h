// The displayed picture (Image1) with the area's rubber rectangle drawn over it in inverting
// mode. The picture itself never holds the rectangle, so a conversion never copies it.
#pragma once

#include <QImage>
#include <QWidget>

#include "KelmoAreaSelector.h"

class KelmoPictureView : public QWidget {
    Q_OBJECT
public:
    explicit KelmoPictureView(QWidget* parent = nullptr);
    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return picture_; }
    void SetRectangle(const vixo::KelmoCorners& corners);
    QSize sizeHint() const override { return picture_.size(); }

signals:
    // Pointer positions in picture pixels.
    void MouseDown(int x, int y, Qt::MouseButton button);
    void MouseMove(int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QImage picture_;
    vixo::KelmoCorners corners_;
    bool hasRectangle_ = false;
};
