#include "DrawnIcon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <utility>

namespace vixo {

namespace {

class DrawnIconEngine final : public QIconEngine {
public:
    DrawnIconEngine(QSize size, std::function<void(QPainter&)> draw)
        : size_(size), draw_(std::move(draw)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        Drawn().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Drawn().pixmap(size, mode, state);
    }

    // As an icon of one picture answers: the picture's size, scaled down to fit.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        QSize actual = size_;
        if (actual.width() > size.width() || actual.height() > size.height()) {
            actual.scale(size, Qt::KeepAspectRatio);
        }
        return actual;
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {size_}; }
    bool isNull() override { return size_.isEmpty(); }
    QString key() const override { return QStringLiteral("DrawnIcon"); }
    QIconEngine* clone() const override { return new DrawnIconEngine(*this); }

private:
    const QIcon& Drawn() {
        if (drawn_.isNull()) {
            QPixmap picture(size_);
            picture.fill(Qt::transparent);
            QPainter painter(&picture);
            draw_(painter);
            painter.end();
            drawn_ = QIcon(picture);
        }
        return drawn_;
    }

    QSize size_;
    std::function<void(QPainter&)> draw_;
    QIcon drawn_;
};

}  // namespace

QIcon DrawnIcon(QSize size, std::function<void(QPainter&)> draw) {
    return QIcon(new DrawnIconEngine(size, std::move(draw)));
}

}  // namespace vixo
