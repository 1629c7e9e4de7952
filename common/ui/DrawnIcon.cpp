/*
 * Wraps an icon factory in a QIconEngine that calls it only when Qt first paints the icon or asks
 * it for a pixmap, then keeps the made QIcon and forwards every drawing request to it. Size
 * queries are answered from the given size alone, so layouts can measure the icon without making
 * it. DrawnIcon supplies a factory that paints into a transparent pixmap of that size.
 */
#include "DrawnIcon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <utility>

namespace vixo {

namespace {

class LazyIconEngine final : public QIconEngine {
public:
    LazyIconEngine(QSize size, std::function<QIcon()> make)
        : size_(size), make_(std::move(make)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        Made().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Made().pixmap(size, mode, state);
    }

    // As an icon of one picture of that size answers: its size, scaled down to fit.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        // With size_ 32x32, a request for 16x24 gives 16x16 and a request for 48x48 gives 32x32;
        // the size is never scaled up.
        QSize actual = size_;
        if (actual.width() > size.width() || actual.height() > size.height()) {
            actual.scale(size, Qt::KeepAspectRatio);
        }
        return actual;
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {size_}; }
    // An empty size makes the icon null, so Qt treats it as pictureless without ever calling make.
    bool isNull() override { return size_.isEmpty(); }
    QString key() const override { return QStringLiteral("LazyIcon"); }
    // The copy takes make_ and made_ as they stand: a clone made after the first paint already
    // holds the made icon, while an earlier clone makes its own.
    QIconEngine* clone() const override { return new LazyIconEngine(*this); }

private:
    const QIcon& Made() {
        // A null made_ means not made yet, so a factory that returns a null icon is called again
        // on every later request.
        if (made_.isNull()) made_ = make_();
        return made_;
    }

    QSize size_;
    std::function<QIcon()> make_;
    QIcon made_;
};

}  // namespace

QIcon LazyIcon(QSize size, std::function<QIcon()> make) {
    return QIcon(new LazyIconEngine(size, std::move(make)));
}

QIcon DrawnIcon(QSize size, std::function<void(QPainter&)> draw) {
    return LazyIcon(size, [size, draw = std::move(draw)] {
        QPixmap picture(size);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        draw(painter);
        // Painting is ended before the picture is wrapped in the icon.
        painter.end();
        return QIcon(picture);
    });
}

}  // namespace vixo
