#include "Allimage.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "EditorSession.h"
#include "PageImageWidget.h"

using namespace vixo;

TAllImageForm::TAllImageForm(EditorSession& session, PageView& view, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), session_(session), view_(view) {
    setObjectName(QStringLiteral("AllImageForm"));
    setWindowTitle(QStringLiteral("  The image of entire area"));
    image1_ = QImage(1000, 1000, QImage::Format_RGB32);
    image1_.fill(qRgb(0, 0, 255));
    imageWidget_ = new PageImageWidget(this);
    imageWidget_->setObjectName(QStringLiteral("Image1"));
    imageWidget_->SetImage(&image1_);
    imageWidget_->move(0, 0);
    imageWidget_->onMouseDown = [this](QMouseEvent* e) { Image1MouseDown(e); };
    setMinimumSize(80, 80);
    // The settings' left and top are where the frame goes, so that the title bar stays on
    // the screen; the size is the window's own.
    const Settings& s = session_.settings;
    resize(std::max(s.wholePage.width, 80), std::max(s.wholePage.height, 80));
    move(s.wholePage.left, s.wholePage.top);
}

void TAllImageForm::Relayout() {
    const DotPage& page = session_.Page();
    layout_ =
        ComputeWholePageLayout(width(), height(), page.Width(), page.Height(), view_.Landscape());
    view_.SetWholePage(&image1_, layout_);
    // Recomposing the page repaints every dot into both pictures.
    view_.ComposePage();
    imageWidget_->update();
}

void TAllImageForm::ImageChanged() { imageWidget_->update(); }

void TAllImageForm::StoreGeometry() {
    // The frame's place and the window's size, as the constructor restores them, so that
    // the window does not drift.
    Settings& s = session_.settings;
    s.wholePage.left = pos().x();
    s.wholePage.top = pos().y();
    s.wholePage.width = width();
    s.wholePage.height = height();
}

void TAllImageForm::Image1MouseDown(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    int x = 0;
    int y = 0;
    const QPoint at = event->position().toPoint();
    WholePageCell(layout_, session_.Page().Height(), view_.Landscape(), at.x(), at.y(), x, y);
    // The put-dot rule decides: an S, M or L dot there stays.
    session_.Page().PutDot(x, y, kPutPlain, kDotHidden);
}

void TAllImageForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Relayout();
}

void TAllImageForm::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Hidden: the view stops painting into the picture.
    view_.ClearWholePage();
}

void TAllImageForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (isVisible()) Relayout();
}

void TAllImageForm::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_F11:
            hide();
            if (parentWidget()) parentWidget()->activateWindow();
            break;
        case Qt::Key_F3:
            emit HiddenDotKey();
            break;
        default:
            QWidget::keyPressEvent(event);
    }
}
