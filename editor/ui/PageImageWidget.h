// Shows one image at its natural size (the page image, or the whole-page picture) and hands
// the pointer events over to its owner.
#pragma once

#include <QWidget>
#include <functional>

class QImage;

class PageImageWidget : public QWidget {
    Q_OBJECT
public:
    explicit PageImageWidget(QWidget* parent = nullptr);

    // The image shown; it lives elsewhere and may be recreated (call ImageResized then).
    void SetImage(const QImage* image);
    void ImageResized();

    std::function<void(QMouseEvent*)> onMouseDown;
    std::function<void(QMouseEvent*)> onMouseMove;
    std::function<void(QMouseEvent*)> onMouseUp;
    // The pointer left the widget (also in one jump, with no move outside it reported).
    std::function<void()> onLeave;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    const QImage* image_ = nullptr;
};
