/*
 * A widget that paints an image it does not own at the image's natural size and forwards mouse and
 * leave events to optional callbacks set by its owner. SetImage and ImageResized fix the widget to
 * the image's size, and paintEvent copies only the exposed rectangle.
 */
#include "PageImageWidget.h"

#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

PageImageWidget::PageImageWidget(QWidget* parent) : QWidget(parent) {
    // Opaque painting is allowed because paintEvent covers every pixel of the exposed rectangle,
    // either from the image or with the window colour.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Tracking reports moves with no button held, so onMouseMove also sees hovering and not only
    // drags.
    setMouseTracking(true);
}

void PageImageWidget::SetImage(const QImage* image) {
    image_ = image;
    ImageResized();
}

void PageImageWidget::ImageResized() {
    if (image_) setFixedSize(image_->size());
    update();
}

void PageImageWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (!image_) {
        painter.fillRect(event->rect(), palette().window());
        return;
    }
    const QRect area = event->rect();
    painter.drawImage(area.topLeft(), *image_, area);
    // Anything beyond the image (a widget stretched by its layout) stays plain.
    const QRegion rest = QRegion(area) - QRegion(image_->rect());
    for (const QRect& r : rest) painter.fillRect(r, palette().window());
}

void PageImageWidget::mousePressEvent(QMouseEvent* event) {
    if (onMouseDown) onMouseDown(event);
}

void PageImageWidget::mouseMoveEvent(QMouseEvent* event) {
    if (onMouseMove) onMouseMove(event);
}

void PageImageWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (onMouseUp) onMouseUp(event);
}

void PageImageWidget::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    if (onLeave) onLeave();
}
