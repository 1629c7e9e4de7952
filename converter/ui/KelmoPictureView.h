// The displayed picture (Image1) with the area's rubber rectangle drawn over it in inverting
// mode. The picture itself never holds the rectangle, so a conversion never copies it.
#pragma once

#include "KelmoAreaSelector.h"
#include "RasterView.h"

class KelmoPictureView : public RasterView {
    Q_OBJECT
public:
    explicit KelmoPictureView(QWidget* parent = nullptr);
    void SetPicture(const QImage& picture) { SetImage(picture); }
    const QImage& Picture() const { return Image(); }
    void SetRectangle(const vixo::KelmoCorners& corners);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    vixo::KelmoCorners corners_;
    bool hasRectangle_ = false;
};
