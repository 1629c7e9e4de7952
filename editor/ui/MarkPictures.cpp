/*
 * Draws a mark set as the palette picture, maps clicks on that picture back to marks, and picks
 * where mark-set dialogs start. Each mark gets a 63-pixel cell in rows of ten, and its inner
 * square starts 3 pixels into the cell. MarkCellAt inverts exactly that layout, so the two must
 * change together.
 */
#include "MarkPictures.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>

#include "Paths.h"

using namespace vixo;

// The 3-pixel margin is removed first. For example, (130, 70) gives column 127/63 = 2 and row
// 67/63 = 1, so cell 12. Because the division truncates, x from 0 to 2 still gives column 0.
int MarkCellAt(QPoint pixel) {
    const int column = (pixel.x() - 3) / kMarkCellPixels;
    const int row = (pixel.y() - 3) / kMarkCellPixels;
    if (column < 0 || column > 9 || row < 0 || row > 1) return -1;
    return 10 * row + column;
}

QPixmap MarkSetPicture(const MarkSet& set, const ViewColours& colours, const QColor& ground,
                       const MarkDotBoxes& boxes, bool numbered) {
    QPixmap picture(633, 128);
    picture.fill(ground);
    QPainter p(&picture);
    QFont font = p.font();
    font.setPointSize(7);
    p.setFont(font);
    for (int mark = 0; mark < kMarkCount; ++mark) {
        // Mark 13, for example, has its cell origin at (189, 63).
        const QPoint o(kMarkCellPixels * (mark % 10), kMarkCellPixels * (mark / 10));
        p.fillRect(QRect(o + QPoint(3, 3), o + QPoint(62, 62)),
                   QColor::fromRgb(colours.background));
        if (numbered) {
            p.setPen(Qt::yellow);
            p.drawText(QRect(o + QPoint(5, 3), QSize(20, 12)), Qt::AlignLeft | Qt::AlignTop,
                       QString::number(mark + 1));
        }
        for (int x = 0; x < kMarkSize; ++x) {
            for (int y = 0; y < kMarkSize; ++y) {
                const int kind = set[std::size_t(mark)][std::size_t(x)][std::size_t(y)];
                // Only codes from kDotS to kDotLL are drawn. Each kind takes its box from boxes,
                // and a {0, 0} box hides that kind.
                if (kind < kDotS || kind > kDotLL) continue;
                const auto [a, b] = boxes[std::size_t(kind)];
                if (a == 0 && b == 0) continue;
                const QColor colour = QColor::fromRgb(colours.OfCode(kind));
                p.setPen(colour);
                p.setBrush(colour);
                // One mark position is one pixel. For example, x = 4 with a = 1 and b = 3 fills
                // pixels 5 and 6.
                p.drawEllipse(QRect(o + QPoint(x + a, y + a), o + QPoint(x + b - 1, y + b - 1)));
            }
        }
    }
    return picture;
}

QString MarkSetOpenFolder(const Settings& settings) {
    const QString own = QString::fromStdString(ComponentDialogFolder(settings));
    const QString shipped = QString::fromStdString(ShippedMarksFolder());
    // Without a shipped folder, the user's folder is returned even when it holds no sets.
    if (shipped.isEmpty()) return own;
    // Files match *.stzk in any letter case.
    const QStringList sets = own.isEmpty()
                                 ? QStringList()
                                 : QDir(own).entryList({QStringLiteral("*.stzk")}, QDir::Files,
                                                       QDir::NoSort | QDir::IgnoreCase);
    return sets.isEmpty() ? shipped : own;
}

bool IsShippedMarkSet(const QString& path) {
    const QString shipped = QString::fromStdString(ShippedMarksFolder());
    // Canonical paths resolve symbolic links and relative parts before the two folders are
    // compared.
    return !shipped.isEmpty() &&
           QFileInfo(path).dir().canonicalPath() == QDir(shipped).canonicalPath();
}
