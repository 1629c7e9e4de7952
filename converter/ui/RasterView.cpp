/*
 * Shows an image at its own size from the top-left and forwards mouse press, move and release as
 * signals. Widget coordinates equal image pixels because the widget is fixed to the image size.
 */
#include "RasterView.h"

#include <QMouseEvent>
#include <QPainter>

void RasterView::SetImage(const QImage& image) {
    const bool resized = image.size() != image_.size();
    image_ = image;
    // Only a change of size fixes the widget's size again, so same-size updates skip the relayout.
    if (resized) {
        setFixedSize(image_.size());
        updateGeometry();
    }
    update();
}

void RasterView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, image_);
}

void RasterView::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    emit MouseDown(p.x(), p.y(), event->button());
}

void RasterView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    emit MouseMove(p.x(), p.y());
}

void RasterView::mouseReleaseEvent(QMouseEvent*) { emit MouseUp(); }
