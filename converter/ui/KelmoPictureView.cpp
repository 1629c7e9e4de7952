/*
 * Draws the area's rectangle over the picture at each repaint, after RasterView has painted the
 * image.
 */
#include "KelmoPictureView.h"

#include <QPainter>
#include <QPainterPath>

KelmoPictureView::KelmoPictureView(QWidget* parent) : RasterView(parent) {
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
}

void KelmoPictureView::SetRectangle(const vixo::KelmoCorners& corners) {
    corners_ = corners;
    hasRectangle_ = true;
    update();
}

void KelmoPictureView::paintEvent(QPaintEvent* event) {
    RasterView::paintEvent(event);
    if (!hasRectangle_) return;
    QPainter painter(this);
    // Each pixel under the pen is inverted, so the outline shows on any colour, and the corners
    // may come in any order.
    painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    QPainterPath path;
    path.moveTo(corners_.x1, corners_.y1);
    path.lineTo(corners_.x2, corners_.y1);
    path.lineTo(corners_.x2, corners_.y2);
    path.lineTo(corners_.x1, corners_.y2);
    path.closeSubpath();
    painter.drawPath(path);
}
