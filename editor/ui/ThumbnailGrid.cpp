/*
 * Lists a folder's documents as a grid of cells and fills them with page pictures a little at a
 * time from zero-delay timers, so the window keeps handling events meanwhile. Each picture comes
 * from a per-path cache that all grids in this file share, and is reused while the file's size and
 * time, the layout and the background colour stay the same. Painting draws the cells that are
 * ready, plus the print list's "P" marks. Mouse releases report the cell under the pointer, or -1
 * outside every cell; double clicks report only real cells.
 */
#include "ThumbnailGrid.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include "view/Thumbnails.h"

namespace {

// The pictures drawn so far, by path; redrawn when the file's size or time changes.
struct CachedCell {
    QDateTime modified;
    // Starts at -1, so a new entry never matches the size of any file and is always drawn.
    qint64 size = -1;
    bool printList = false;
    QRgb background = 0;
    QImage image;
};
// A function-local static: the browser grid and the print list grid share one cache, keyed by the
// full path.
QHash<QString, CachedCell>& Cache() {
    static QHash<QString, CachedCell> cache;
    return cache;
}

}  // namespace

ThumbnailGrid::ThumbnailGrid(bool printList, QWidget* parent)
    : QWidget(parent), printList_(printList) {
    setObjectName(QStringLiteral("Image1"));
}

void ThumbnailGrid::ShowFolder(const QString& folder, const vixo::ViewColours& colours) {
    colours_ = colours;
    names_.clear();
    paths_.clear();
    for (const std::string& name : vixo::ListDocumentNames(folder.toStdString())) {
        names_ << QString::fromStdString(name);
        paths_ << folder + QLatin1Char('/') + QString::fromStdString(name);
    }
    // One empty picture and one cleared mark per path, so showing a folder drops any earlier print
    // marks.
    cells_.assign(std::size_t(Count()), QImage());
    marks_.assign(std::size_t(Count()), false);
    next_ = 0;
    const int rows = Count() / kColumns;
    // The integer division drops a partial last row, and the fixed extra height covers it.
    // Example: 15 files give rows 2, so the height is 207 * 2 + 232 = 646, or 621 for the print
    // list.
    setFixedSize(885, kCellHeight * rows + (printList_ ? kCellHeight : 232));
    update();
    // Deferred to the event loop, so the resized, empty grid is painted before any file is read.
    QTimer::singleShot(0, this, [this] { DrawSome(); });
}

QImage ThumbnailGrid::CellImage(int index) const {
    const QString& path = paths_[index];
    const QFileInfo info(path);
    // operator[] adds a default entry for a path not seen yet, and that entry then fails the check
    // below.
    CachedCell& cached = Cache()[path];
    if (cached.size == info.size() && cached.modified == info.lastModified() &&
        cached.printList == printList_ && cached.background == colours_.background &&
        !cached.image.isNull()) {
        return cached.image;
    }
    QImage image(kCellWidth, kCellHeight, QImage::Format_RGB32);
    // Same colour as paintEvent's fill, so a cell's margins blend into the widget.
    image.fill(palette().color(QPalette::Button));
    const vixo::Thumbnail thumbnail = vixo::ReadThumbnail(path.toStdString());
    QPainter painter(&image);
    const QColor background = QColor::fromRgb(colours_.background);
    // The name, on the background colour, in the background's complement.
    QFont font = painter.font();
    font.setPointSize(7);
    painter.setFont(font);
    const QRect nameBox = painter.fontMetrics().boundingRect(names_[index]);
    const QPoint namePlace(printList_ ? 25 : 4, 0);
    painter.fillRect(QRect(namePlace, nameBox.size()), background);
    // Only the RGB bits are inverted. Example: background 0x202020 gives a name colour of
    // 0xDFDFDF.
    painter.setPen(QColor::fromRgb(0xFFFFFF - (colours_.background & 0xFFFFFF)));
    painter.drawText(QRect(namePlace, nameBox.size()), Qt::AlignLeft | Qt::AlignTop, names_[index]);
    if (thumbnail.readable) {
        const int top = printList_ ? 13 : 16;
        const int shorter = printList_ ? 7 : 0;
        auto fill = [&](int bottom) {
            // With the normal layout and a page that is not A4, this fills from (3,16) to
            // (126,194).
            painter.fillRect(QRect(QPoint(3, top), QPoint(127, bottom - shorter) - QPoint(1, 1)),
                             background);
        };
        // For an A4 .svxo the first fill reaches 204, and the 173 fill below lies inside it, so
        // the taller area stays filled.
        if (thumbnail.a4 && names_[index].contains(QStringLiteral(".svxo"))) fill(204);
        fill(thumbnail.a4 ? 173 : 195);
        // The painter must end before setPixel writes straight into the image.
        painter.end();
        const int left = 5;
        const int upper = printList_ ? 15 : 21;
        for (int y = 0; y < vixo::Thumbnail::kHeight; ++y) {
            for (int x = 0; x < vixo::Thumbnail::kWidth; ++x) {
                const int kind = thumbnail.At(x, y);
                // Code 0 keeps the page background, and dots past the cell's edge are clipped.
                if (kind != 0 && left + x < kCellWidth && upper + y < kCellHeight) {
                    image.setPixel(left + x, upper + y, colours_.OfCode(kind));
                }
            }
        }
    }
    // Unreadable files are cached too, so they are not read again until they change.
    cached = {info.lastModified(), info.size(), printList_, colours_.background, image};
    return image;
}

void ThumbnailGrid::DrawSome() {
    // A share of the time between events: the window stays responsive while a large folder
    // is drawn.
    QElapsedTimer clock;
    clock.start();
    // The time is checked before each cell, so every call draws at least one cell even when one
    // cell takes longer than 15 ms.
    while (next_ < Count() && clock.elapsed() < 15) {
        cells_[std::size_t(next_)] = CellImage(next_);
        ++next_;
    }
    update();
    // Rescheduled until every cell is drawn; from then on Drawn() is true.
    if (next_ < Count()) QTimer::singleShot(0, this, [this] { DrawSome(); });
}

void ThumbnailGrid::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().color(QPalette::Button));
    for (int i = 0; i < Count(); ++i) {
        const QPoint origin(kCellWidth * (i % kColumns), kCellHeight * (i / kColumns));
        const QRect cell(origin, QSize(kCellWidth, kCellHeight));
        if (!cell.intersects(event->rect())) continue;
        // A cell not drawn yet shows the plain button-colour fill.
        if (!cells_[std::size_t(i)].isNull()) painter.drawImage(origin, cells_[std::size_t(i)]);
        if (printList_ && marks_[std::size_t(i)]) {
            painter.fillRect(QRect(origin + QPoint(3, 0), QSize(22, 14)), colours_.background);
            painter.setPen(Qt::magenta);
            painter.drawText(QRect(origin + QPoint(4, 0), QSize(22, 14)),
                             Qt::AlignLeft | Qt::AlignTop, QStringLiteral(" P "));
        }
    }
}

int ThumbnailGrid::CellAt(QPoint point) const {
    // Points right of the seven columns give -1; points below the last cell give an index of
    // Count() or more, which the next line turns into -1.
    if (point.x() < 0 || point.y() < 0 || point.x() >= kCellWidth * kColumns) return -1;
    const int index = point.x() / kCellWidth + kColumns * (point.y() / kCellHeight);
    return index < Count() ? index : -1;
}

void ThumbnailGrid::SetMarked(int index, bool marked) {
    if (index < 0 || index >= Count()) return;
    marks_[std::size_t(index)] = marked;
    update();
}

void ThumbnailGrid::MarkAll() {
    marks_.assign(std::size_t(Count()), true);
    update();
}

void ThumbnailGrid::mouseReleaseEvent(QMouseEvent* event) {
    // Emitted even with -1, so listeners also learn of releases outside the cells.
    emit Released(CellAt(event->position().toPoint()));
}

void ThumbnailGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    const int index = CellAt(event->position().toPoint());
    if (index >= 0) emit DoubleClicked(index);
}
