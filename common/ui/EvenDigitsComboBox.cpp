#include "EvenDigitsComboBox.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QSet>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QtMath>

namespace {

// The text with every digit (ASCII or full-width) made a zero of its own width class.
QString ShapeOf(const QString& text) {
    QString shape = text;
    for (QChar& c : shape) {
        if (c >= u'0' && c <= u'9') {
            c = u'0';
        } else if (c.unicode() >= 0xFF10 && c.unicode() <= 0xFF19) {
            c = QChar(0xFF10);
        }
    }
    return shape;
}

}  // namespace

QSize EvenDigitsComboBox::sizeHint() const {
    if (hint_.isValid() && measuredCount_ == count()) return hint_;
    // As a plain combo box measures its entries (adjusting to its contents), one per shape,
    // by the width the text takes when drawn: the ink of one digit may be narrower than that
    // of another, its advance is not.
    const QFontMetrics metrics = fontMetrics();
    QSize contents(0, qMax(qCeil(QFontMetricsF(metrics).height()), 14) + 2);
    if (count() == 0) {
        contents.setWidth(7 * metrics.horizontalAdvance(u'x'));
    } else {
        QSet<QString> measured;
        for (int i = 0; i < count(); ++i) {
            const QString text = itemText(i);
            QString shape = ShapeOf(text);
            if (measured.contains(shape)) continue;
            measured.insert(std::move(shape));
            contents.setWidth(qMax(contents.width(), metrics.horizontalAdvance(text)));
        }
    }
    QStyleOptionComboBox option;
    initStyleOption(&option);
    hint_ = style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, this);
    measuredCount_ = count();
    return hint_;
}

void EvenDigitsComboBox::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        hint_ = QSize();
    }
    QComboBox::changeEvent(event);
}
