/*
 * A QProxyStyle that draws the two toolbar extension icons itself, as antialiased chevrons in the
 * button text colour at 16 and 32 pixels, and hands every other standard icon to the base style.
 * InstallProgramStyle gives a new instance to QApplication, which takes ownership of the style.
 */
#include "ProgramStyle.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QWidget>

namespace vixo {

namespace {

// Two chevrons pointing along the bar (right for a horizontal bar, down for a vertical one).
QPixmap Chevrons(int size, bool down, const QColor& colour) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The pen width scales with the size: 1.6 pixels at 16 and 3.2 at 32.
    painter.setPen(QPen(colour, size / 10.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (down) {
        // Translating by size and then rotating 90 degrees maps a point (x, y) to (size − y, x).
        // The right-pointing drawing becomes a down-pointing one inside the same square.
        painter.translate(size, 0);
        painter.rotate(90);
    }
    // The drawing uses a 16-unit grid. Each chevron is 3.5 units wide and runs from y 4 to 12, and
    // the two chevrons start at x 4 and 8.5.
    const double s = size / 16.0;
    for (double x : {4.0, 8.5}) {
        QPainterPath chevron;
        chevron.moveTo(x * s, 4 * s);
        chevron.lineTo((x + 3.5) * s, 8 * s);
        chevron.lineTo(x * s, 12 * s);
        painter.drawPath(chevron);
    }
    return pixmap;
}

}  // namespace

QIcon ProgramStyle::standardIcon(StandardPixmap which, const QStyleOption* option,
                                 const QWidget* widget) const {
    if (which != SP_ToolBarHorizontalExtensionButton &&
        which != SP_ToolBarVerticalExtensionButton) {
        return QProxyStyle::standardIcon(which, option, widget);
    }
    // Without a widget, the application palette supplies the colour.
    const QColor colour =
        (widget ? widget->palette() : QApplication::palette()).color(QPalette::ButtonText);
    QIcon icon;
    for (int size : {16, 32}) {
        icon.addPixmap(Chevrons(size, which == SP_ToolBarVerticalExtensionButton, colour));
    }
    return icon;
}

void InstallProgramStyle() { QApplication::setStyle(new ProgramStyle); }

}  // namespace vixo
