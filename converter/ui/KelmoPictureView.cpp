#include "KelmoPictureView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

KelmoPictureView::KelmoPictureView(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
}

void KelmoPictureView::SetPicture(const QImage& picture) {
    picture_ = picture;
    setFixedSize(picture_.size());
    update();
}

void KelmoPictureView::SetRectangle(const vixo::KelmoCorners& corners) {
    corners_ = corners;
    hasRectangle_ = true;
    update();
}

void KelmoPictureView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
    if (!hasRectangle_) return;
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

void KelmoPictureView::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    emit MouseDown(p.x(), p.y(), event->button());
}

void KelmoPictureView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    emit MouseMove(p.x(), p.y());
}
