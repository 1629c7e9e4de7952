#include "PageView.h"

#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

#include "ReferencePage.h"
#include "Settings.h"
#include "Underlays.h"
#include "braille/BrailleDecoder.h"

namespace vixo {

QRgb ViewColours::OfCode(int code) const {
    switch (code) {
        case kDotS:
            return dotS;
        case kDotM:
            return dotM;
        case kDotL:
            return dotL;
        case kDotHidden:
            return hidden;
        case kDotLL:
            return dotLL;
        case kPreviewDot:
            return preDrawn;
        default:
            return background;
    }
}

QRgb QRgbFromWindowsRgb(int rgb) { return qRgb(RedOf(rgb), GreenOf(rgb), BlueOf(rgb)); }
int WindowsRgbFrom(QRgb colour) { return RgbValue(qRed(colour), qGreen(colour), qBlue(colour)); }

ViewColours ViewColoursFrom(const Settings& settings) {
    ViewColours c;
    const auto& rgb = settings.colours.screen;
    c.difference = QRgbFromWindowsRgb(rgb[kColourDifference]);
    c.background = QRgbFromWindowsRgb(rgb[kColourBackground]);
    c.frame = QRgbFromWindowsRgb(rgb[kColourFrame]);
    c.centreLine = QRgbFromWindowsRgb(rgb[kColourCentreLine]);
    c.grid = QRgbFromWindowsRgb(rgb[kColourGrid]);
    c.dotS = QRgbFromWindowsRgb(rgb[kColourDotS]);
    c.dotM = QRgbFromWindowsRgb(rgb[kColourDotM]);
    c.dotL = QRgbFromWindowsRgb(rgb[kColourDotL]);
    c.hidden = QRgbFromWindowsRgb(rgb[kColourDotHidden]);
    c.dotLL = QRgbFromWindowsRgb(rgb[kColourDotLL]);
    c.preDrawn = QRgbFromWindowsRgb(settings.colours.preDrawn);
    c.underlay = QRgbFromWindowsRgb(settings.colours.underlay);
    // The screen settings have no colour of their own for decoded braille: it follows the
    // frame, which also writes the numbers of the braille guide.
    c.decoding = c.frame;
    return c;
}

int ZoomIndexOfPercent(int percent) {
    if (percent < 50 || percent > 200 || percent % 5 != 0) return -1;
    return (percent - 50) / 5;
}

WholePageLayout ComputeWholePageLayout(int windowWidth, int windowHeight, int pageWidth,
                                       int pageHeight, bool landscape) {
    const double ratio = double(pageWidth) / double(pageHeight);
    WholePageLayout layout;
    // The whole inside of the window is the picture's.
    const int availableHeight = windowHeight;
    const int availableWidth = windowWidth;
    layout.width = availableWidth;
    layout.height = availableHeight;
    if (!landscape) {
        if (availableHeight * ratio < availableWidth) {
            layout.width = int(availableHeight * ratio);
        } else {
            layout.height = int(availableWidth / ratio);
        }
        layout.f = float(layout.width) / float(pageWidth + 10);
    } else {
        if (availableWidth * ratio < availableHeight) {
            layout.height = int(availableWidth * ratio);
        } else {
            layout.width = int(availableHeight / ratio);
        }
        layout.f = float(layout.width) / float(pageHeight + 10);
    }
    layout.width = std::max(layout.width, 0);
    layout.height = std::max(layout.height, 0);
    return layout;
}

void WholePageCell(const WholePageLayout& layout, int pageHeight, bool landscape, int px, int py,
                   int& x, int& y) {
    const float f = layout.f > 0 ? layout.f : 1.0f;
    if (!landscape) {
        x = int(float(px) / f - 5);
        y = int(float(py) / f - 5);
    } else {
        x = int(float(py) / f - 5);
        y = int(float(pageHeight - 1) - float(px) / f + 5);
    }
}

PageView::PageView(const DotPage& page, int zoomIndex, bool landscape)
    : page_(page),
      zoomIndex_(std::clamp(zoomIndex, 0, kZoomItemCount - 1)),
      scale_(ScreenScaleOfZoomIndex(zoomIndex_)),
      landscape_(landscape) {
    BuildStamps();
    RecreateImages();
}

void PageView::SetZoomIndex(int index) {
    zoomIndex_ = std::clamp(index, 0, kZoomItemCount - 1);
    scale_ = ScreenScaleOfZoomIndex(zoomIndex_);
    BuildStamps();
    RecreateImages();
}

void PageView::SetLandscape(bool landscape) {
    if (landscape_ == landscape) return;
    landscape_ = landscape;
    RecreateImages();
}

void PageView::BuildStamps() {
    for (int code = 0; code <= kPreviewErase; ++code) {
        // At scales below 1 an S dot would be lost in its tiny ellipse: its centre is added.
        stamps_[code].Build(code, scale_, code == kDotS && scale_ < 1.0f);
    }
    // The difference circle of radius 7 s, drawn once and repeated pixel by pixel.
    ringSide_ = std::max(1, int(14 * scale_));
    QImage ring(ringSide_ + 1, ringSide_ + 1, QImage::Format_ARGB32);
    ring.fill(Qt::transparent);
    {
        QPainter painter(&ring);
        painter.setPen(Qt::black);
        painter.drawEllipse(QRect(0, 0, ringSide_, ringSide_));
    }
    // The cells whose shapes or circles may reach a pixel lie this far from the cell under
    // it: 7 dots of shape (the circle's radius), and the truncations of both positions.
    reach_ = int(std::ceil(8.0f + 2.0f / scale_));
    ringPixels_.clear();
    for (int y = 0; y <= ringSide_; ++y) {
        for (int x = 0; x <= ringSide_; ++x) {
            if (qAlpha(ring.pixel(x, y)) != 0) ringPixels_.emplace_back(x, y);
        }
    }
}

void PageView::RecreateImages() {
    ++compositions_;
    const int across = int(float(page_.Width() + 30) * scale_);
    const int down = int(float(page_.Height() + 30) * scale_);
    const QSize size = landscape_ ? QSize(down, across) : QSize(across, down);
    // Pictures of the size wanted are kept: a fresh one costs the system a page of memory
    // for every 4 kB it first touches. A page picture with no pixels of its own shows the
    // back buffer's (it shares them until something is drawn over the background).
    const bool ownPage = pageImage_.size() == size && !PageSharesBackBuffer();
    if (!ownPage) pageImage_ = QImage();
    if (backBuffer_.size() != size) backBuffer_ = QImage(size, QImage::Format_RGB32);
    backBuffer_.fill(colours.background);
    if (ownPage) {
        pageImage_.fill(colours.background);
    } else {
        pageImage_ = backBuffer_;
    }
    if (listener) listener->PageImageRecreated();
}

int PageView::ScreenX(int x, int y) const {
    if (landscape_) return int(scale_ * float(page_.Height() - 1 - y + 15));
    return int(scale_ * float(x + 15));
}

int PageView::ScreenY(int x, int y) const {
    if (landscape_) return int(scale_ * float(x + 15));
    return int(scale_ * float(y + 15));
}

void PageView::CellAt(int px, int py, int& x, int& y) const {
    // A first guess from the scale, then the cell whose first pixel row and column (as
    // ScreenX / ScreenY round them) are the last ones at or before the pixel: at a zoom like
    // 150 % the guess alone can fall one cell short.
    if (landscape_) {
        x = int(float(py) / scale_ - 15);
        while (ScreenY(x + 1, 0) <= py) ++x;
        while (x > -kPageColumns && ScreenY(x, 0) > py) --x;
        // The rows run right to left on the screen.
        y = int(float(page_.Height() - 1 + 15) - float(px) / scale_);
        while (ScreenX(0, y) > px) ++y;
        while (y > -kPageRows && ScreenX(0, y - 1) <= px) --y;
    } else {
        x = int(float(px) / scale_ - 15);
        while (ScreenX(x + 1, 0) <= px) ++x;
        while (x > -kPageColumns && ScreenX(x, 0) > px) --x;
        y = int(float(py) / scale_ - 15);
        while (ScreenY(0, y + 1) <= py) ++y;
        while (y > -kPageRows && ScreenY(0, y) > py) --y;
    }
}

bool PageView::PageSharesBackBuffer() const {
    return !pageImage_.isNull() && pageImage_.constBits() == backBuffer_.constBits();
}

void PageView::RedrawBackground() {
    // The back buffer is drawn in place: a page picture sharing it lets go meanwhile (instead
    // of the buffer being copied away from it) and shows the new background.
    const bool shared = PageSharesBackBuffer();
    if (shared) pageImage_ = QImage();
    DrawBackground();
    if (shared) pageImage_ = backBuffer_;
}

void PageView::DrawBackground() {
    QImage& buffer = backBuffer_;
    buffer.fill(colours.background);
    const int w = page_.Width();
    const int h = page_.Height();
    auto line = [&](int xa, int ya, int xb, int yb, QRgb colour) {
        DrawLine(buffer, ScreenX(xa, ya), ScreenY(xa, ya), ScreenX(xb, yb), ScreenY(xb, yb),
                 colour);
    };
    if (underlays) {
        underlays->picture.FollowPage(w, h);
        underlays->picture.DrawOnView(buffer, scale_, landscape_);
    }
    // Page frame.
    const int corners[5][2] = {{-3, -3}, {w + 2, -3}, {w + 2, h + 2}, {-3, h + 2}, {-3, -3}};
    for (int i = 0; i < 4; ++i) {
        line(corners[i][0], corners[i][1], corners[i + 1][0], corners[i + 1][1], colours.frame);
    }
    if (underlays) underlays->character.DrawOnView(buffer, scale_, landscape_, h, colours.underlay);
    // Grid points; every fifth one in both directions is a small cross.
    if (flags.gridFunction != kGridOff) {
        const int g = std::max(flags.gridInterval, 1);
        auto point = [&](int x, int y) {
            SetPixelClipped(buffer, ScreenX(x, y), ScreenY(x, y), colours.grid);
        };
        for (int x = 0; x < w; x += g) {
            for (int y = 0; y < h; y += g) {
                point(x, y);
                if (x % (5 * g) == 0 && y % (5 * g) == 0) {
                    point(x - 1, y);
                    point(x + 1, y);
                    point(x, y - 1);
                    point(x, y + 1);
                }
            }
        }
    }
    if (flags.brailleGuide) {
        QPainter painter(&buffer);
        DrawBrailleGuide(painter);
    }
    if (!flags.centreLineHidden) {
        line(w / 2, 0, w / 2, h, colours.centreLine);
        line(0, h / 2, w, h / 2, colours.centreLine);
    }
}

void PageView::DrawBrailleGuide(QPainter& painter) {
    const float s = scale_;
    const int w = page_.Width();
    const int h = page_.Height();
    const int paper = page_.GetPaper() == Paper::A4 ? 1 : 0;
    QFont font = painter.font();
    font.setPointSize(std::max(1, int(5 * s)));
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(colours.frame));
    auto text = [&](int px, int py, int number) {
        // Fonts need a GUI application; without one (headless tools) the numbers are left out.
        if (!qGuiApp) return;
        painter.drawText(QRect(px, py, 1000, 1000), Qt::AlignLeft | Qt::AlignTop,
                         QString::number(number));
    };
    if (!landscape_) {
        for (int i = 0; i <= paper + 2; ++i) {
            const int x = 190 * i + 170;
            text(ScreenX(x, -15), ScreenY(x, -15), (i + 1) * 10);
            text(ScreenX(x, h + 4), ScreenY(x, h + 4), (i + 1) * 10);
        }
        if (!flags.brailleStandardPosition) return;
        DrawLine(backBuffer_, ScreenX(0, 25), ScreenY(0, 25), ScreenX(w, 25), ScreenY(w, 25),
                 colours.frame);
        for (int i = 0; i <= 24 + 7 * paper; ++i) {
            const int length = (i + 1) % 5 == 0 ? 3 : 2;
            for (int j = 0; j <= 16 + 5 * paper; ++j) {
                for (int f = 0; f < 2; ++f) {
                    for (int r = 0; r < 3; ++r) {
                        const int x = 19 * i + 7 * f;
                        const int y = 42 * j + 8 * r;
                        DrawLine(backBuffer_, ScreenX(x, y), ScreenY(x, y), ScreenX(x + length, y),
                                 ScreenY(x + length, y), colours.grid);
                    }
                }
            }
        }
        return;
    }
    for (int i = 0; 19 * i < h; ++i) {
        const int px = int(float(190 * i + 189) * s);
        text(px, int(2 * s), (i + 1) * 10);
        text(px, int(float(w + 20) * s), (i + 1) * 10);
    }
    if (!flags.brailleStandardPosition) return;
    for (int i = 0; i <= 35 + 11 * paper; ++i) {
        const int end = (i + 1) % 5 == 0 ? 22 : 21;
        for (int j = 0; j <= 11 + 3 * paper; ++j) {
            for (int f = 0; f < 2; ++f) {
                for (int r = 0; r < 3; ++r) {
                    const int py = int(float(42 * j + 8 * r + 14) * s);
                    DrawLine(backBuffer_, int(float(19 * i + 7 * f + 19) * s), py,
                             int(float(19 * i + 7 * f + end) * s), py, colours.grid);
                }
            }
        }
    }
}

void PageView::ComposePage() {
    ++compositions_;
    const std::vector<std::uint32_t>& dots = ShownDotsByRow();
    const bool ownPixels = pageImage_.size() == backBuffer_.size() && !PageSharesBackBuffer();
    if (!ownPixels && dots.empty() && !differenceReference && !flags.decodeBraille) {
        // Nothing goes over the background, and the page picture has no pixels of its own to
        // reuse: it shares the back buffer's (a page of memory less for every 4 kB).
        pageImage_ = backBuffer_;
    } else if (!ownPixels) {
        pageImage_ = backBuffer_.copy();
    } else {
        // Same size and format: one block copy.
        std::copy_n(backBuffer_.constBits(), backBuffer_.sizeInBytes(), pageImage_.bits());
    }
    if (wholePage_) ClearWholePagePicture();
    if (differenceReference) DrawDifferenceMarks(pageImage_.rect());
    if (!dots.empty()) {
        const PixelTarget target(pageImage_);
        const std::uint8_t* cells = page_.Cells();
        for (const std::uint32_t at : dots) {
            const int x = int(at & 0xFFFF);
            const int y = int(at >> 16);
            const int kind = cells[std::size_t(x) * kPageRows + y];
            const QRgb colour = colours.OfCode(kind);
            stamps_[kind].Draw(target, ScreenX(x, y), ScreenY(x, y), colour);
            if (wholePage_) DrawWholePageShape(x, y, kind, colour);
        }
    }
    DrawDecodedOver(QRect());
    Changed(pageImage_.rect());
    if (wholePage_ && listener) listener->WholePageChanged();
}

const std::vector<std::uint32_t>& PageView::ShownDotsByRow() {
    // Drawn row by row, as later dots cover earlier ones where they overlap; the page is
    // stored column by column and found that way (skipping empty cells eight at a time), then
    // placed by row: counted per row first, each row's dots keep their left-to-right order.
    const std::uint8_t* cells = page_.Cells();
    const int w = page_.Width();
    const int h = page_.Height();
    const auto shown = [&](int x, int y) {
        return x < w && y < h && Shows(cells[std::size_t(x) * kPageRows + y]);
    };
    rowStarts_.assign(std::size_t(h) + 1, 0);
    ForEachDotCell(cells, [&](int x, int y) {
        if (shown(x, y)) ++rowStarts_[std::size_t(y) + 1];
    });
    for (int y = 0; y < h; ++y) rowStarts_[std::size_t(y) + 1] += rowStarts_[std::size_t(y)];
    dotsByRow_.resize(rowStarts_[std::size_t(h)]);
    ForEachDotCell(cells, [&](int x, int y) {
        if (shown(x, y)) dotsByRow_[rowStarts_[std::size_t(y)]++] = std::uint32_t(y) << 16 | x;
    });
    return dotsByRow_;
}

void PageView::DrawDecodedOver(const QRect& clip) {
    if (!flags.decodeBraille || !brailleLines) return;
    const BrailleLineList& list = brailleLines->For(landscape_);
    DrawDecodedLines(std::span<const BrailleLine>(list.begin(), list.end()), clip);
}

QRect PageView::DifferenceMarkBounds(int x, int y) const {
    const int h = page_.Height();
    const int left = int(float((landscape_ ? h - 1 - y : x) + 8) * scale_);
    const int top = int(float((landscape_ ? x : y) + 8) * scale_);
    return QRect(left, top, ringSide_ + 1, ringSide_ + 1);
}

void PageView::DrawDifferenceMarks(const QRect& clip) {
    const QRect inside = clip & pageImage_.rect();
    if (inside.isEmpty()) return;
    const PixelTarget target(pageImage_);
    const QRgb colour = colours.difference;
    const std::uint8_t* cells = page_.Cells();
    const std::uint8_t* reference = differenceReference->Cells();
    const int w = page_.Width();
    const int h = page_.Height();
    // The cells whose circles may reach into the clip.
    int xa = 0, ya = 0, xb = 0, yb = 0;
    CellAt(inside.left(), inside.top(), xa, ya);
    CellAt(inside.right(), inside.bottom(), xb, yb);
    const int x0 = std::max(0, std::min(xa, xb) - reach_);
    const int x1 = std::min(w - 1, std::max(xa, xb) + reach_);
    const int y0 = std::max(0, std::min(ya, yb) - reach_);
    const int y1 = std::min(h - 1, std::max(ya, yb) + reach_);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const std::size_t i = std::size_t(x) * kPageRows + y;
            if (!PageCellDiffers(cells[i], reference[i], flags.showHidden)) continue;
            const QRect box = DifferenceMarkBounds(x, y);
            if (!box.intersects(inside)) continue;
            for (const QPoint& p : ringPixels_) {
                const int px = box.left() + p.x();
                const int py = box.top() + p.y();
                if (inside.contains(px, py)) target.bits[py * target.stride + px] = colour;
            }
        }
    }
}

void PageView::DrawDecodedLines(std::span<const BrailleLine> lines, const QRect& clip) {
    if (lines.empty()) return;
    const BrailleLineReader reader(page_, landscape_,
                                   brailleReading ? *brailleReading : BrailleReading::Japanese);
    QPainter painter(&pageImage_);
    const QColor box = QColor::fromRgb(colours.decoding);
    const QColor text(255 - box.red(), 255 - box.green(), 255 - box.blue());
    // Fonts need a GUI application; without one only the boxes are drawn.
    if (qGuiApp) {
        QFont font = painter.font();
        font.setPointSize(std::max(1, int(13 * scale_)));
        painter.setFont(font);
    }
    painter.setPen(text);
    QRect changed;
    for (const BrailleLine& line : lines) {
        for (const DecodedCell& cell : reader.Decode(line)) {
            if (cell.kind != DecodedKind::Shown) continue;
            const PageRect r = DecodedCharacterBox(cell.cell, landscape_);
            // Corners in screen orientation: the box runs from 3 dots before dot 1 to 10 after it
            // across, and from 3 above to 18 below it down.
            const int left = std::min(ScreenX(r.x1, r.y1), ScreenX(r.x2, r.y2));
            const int right = std::max(ScreenX(r.x1, r.y1), ScreenX(r.x2, r.y2));
            const int top = std::min(ScreenY(r.x1, r.y1), ScreenY(r.x2, r.y2));
            const int bottom = std::max(ScreenY(r.x1, r.y1), ScreenY(r.x2, r.y2));
            const QRect area(QPoint(left, top), QPoint(right, bottom));
            if (!clip.isNull() && !area.intersects(clip)) continue;
            painter.fillRect(area, box);
            if (qGuiApp) {
                const int px = ScreenX(cell.cell.x, cell.cell.y);
                const int py = ScreenY(cell.cell.x, cell.cell.y);
                painter.drawText(QRect(px - int(2 * scale_), py,
                                       area.right() - px + int(2 * scale_), area.bottom() - py),
                                 Qt::AlignLeft | Qt::AlignTop, QString::fromStdString(cell.text));
            }
            changed |= area;
        }
    }
    painter.end();
    if (!changed.isEmpty()) Changed(changed);
}

namespace {
// The screen box of every decoded character's box that a change of the cells x0..x1, y0..y1
// may alter; empty while the decoding display is off.
QRect DecodedBoxesAround(const PageView& view, int x0, int y0, int x1, int y1) {
    if (!view.flags.decodeBraille || !view.brailleLines) return {};
    // A dot lies at most 7 dots across and 16 down from dot 1 of its cell, and a cell's box
    // reaches 3 before dot 1 and 18 after it (across or down the screen, in either view).
    constexpr int kReach = 21;
    const QPoint a(view.ScreenX(x0 - kReach, y0 - kReach), view.ScreenY(x0 - kReach, y0 - kReach));
    const QPoint b(view.ScreenX(x1 + kReach, y1 + kReach), view.ScreenY(x1 + kReach, y1 + kReach));
    return QRect(a, b).normalized();
}
}  // namespace

void PageView::PaintDot(int x, int y, int code) {
    if (code <= kNoDot || code > kPreviewErase) return;
    if (IsDotKind(code)) {
        RepaintCell(x, y, code);
        return;
    }
    // Preview dots lie on empty cells, over the page and under nothing.
    Changed(stamps_[code].Draw(pageImage_, ScreenX(x, y), ScreenY(x, y), colours.OfCode(code)));
}

void PageView::CellsChanged(int x0, int y0, int x1, int y1) {
    // Every pixel a shape of any kind at any of the cells may cover: the box of the corner
    // cells' shapes (and difference circles), since a box holds the boxes between its corners.
    const int xs[] = {x0, x1};
    const int ys[] = {y0, y1};
    QRect area;
    QRect whole;
    for (const int x : xs) {
        for (const int y : ys) {
            for (int kind = kDotS; kind <= kDotLL; ++kind) {
                area |= stamps_[kind].Bounds().translated(ScreenX(x, y), ScreenY(x, y));
                if (wholePage_) {
                    const QPoint at = WholePagePosition(x, y);
                    whole |= ScaledShapeBounds(kind, at.x(), at.y(), wholeLayout_.f);
                }
            }
            if (differenceReference) area |= DifferenceMarkBounds(x, y);
        }
    }
    area |= DecodedBoxesAround(*this, x0, y0, x1, y1);
    RepaintArea(area);
    if (wholePage_) {
        RepaintWholePageArea(whole);
        if (listener) listener->WholePageChanged();
    }
}

void PageView::EraseDot(int x, int y, int kind) {
    if (IsDotKind(kind)) RepaintCell(x, y, kind);
}

void PageView::RepaintCell(int x, int y, int kind) {
    QRect area = stamps_[kind].Bounds().translated(ScreenX(x, y), ScreenY(x, y));
    if (differenceReference) area |= DifferenceMarkBounds(x, y);
    // A changed dot may change the character its cell shows, or end it: its box goes too.
    area |= DecodedBoxesAround(*this, x, y, x, y);
    RepaintArea(area);
    if (wholePage_) {
        const QPoint at = WholePagePosition(x, y);
        RepaintWholePageArea(ScaledShapeBounds(kind, at.x(), at.y(), wholeLayout_.f));
        if (listener) listener->WholePageChanged();
    }
}

namespace {
// How far the largest shape (LL, 6 dots and a pixel of rounding) reaches from its position.
constexpr int kShapeReach = 7;
}  // namespace

void PageView::RepaintArea(const QRect& area) {
    const QRect inside = area & pageImage_.rect();
    if (inside.isEmpty()) return;
    if (pageImage_.size() != backBuffer_.size()) {
        ComposePage();
        return;
    }
    const int span = inside.width();
    for (int py = inside.top(); py <= inside.bottom(); ++py) {
        const QRgb* from = reinterpret_cast<const QRgb*>(backBuffer_.constScanLine(py));
        QRgb* to = reinterpret_cast<QRgb*>(pageImage_.scanLine(py));
        std::copy_n(from + inside.left(), span, to + inside.left());
    }
    if (differenceReference) DrawDifferenceMarks(inside);
    int xa = 0, ya = 0, xb = 0, yb = 0;
    CellAt(inside.left(), inside.top(), xa, ya);
    CellAt(inside.right(), inside.bottom(), xb, yb);
    const int x0 = std::max(0, std::min(xa, xb) - reach_);
    const int x1 = std::min(page_.Width() - 1, std::max(xa, xb) + reach_);
    const int y0 = std::max(0, std::min(ya, yb) - reach_);
    const int y1 = std::min(page_.Height() - 1, std::max(ya, yb) + reach_);
    const PixelTarget target(pageImage_);
    // In the order of ComposePage, so that overlapping dots cover each other as there.
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const int kind = page_.Cell(x, y);
            if (!Shows(kind)) continue;
            stamps_[kind].Draw(target, ScreenX(x, y), ScreenY(x, y), colours.OfCode(kind), inside);
        }
    }
    DrawDecodedOver(inside);
    Changed(inside);
}

QPoint PageView::WholePagePosition(int x, int y) const {
    if (landscape_) return QPoint(page_.Height() - y + 4, x + 5);
    return QPoint(x + 5, y + 5);
}

void PageView::RepaintWholePageArea(const QRect& area) {
    const QRect inside = area & wholePage_->rect();
    const float f = wholeLayout_.f;
    if (inside.isEmpty() || f <= 0) return;
    for (int py = inside.top(); py <= inside.bottom(); ++py) {
        FillSpanClipped(*wholePage_, py, inside.left(), inside.right(), colours.background);
    }
    // The positions (a, b) whose shapes may reach into the area, back to cells.
    const int a0 = int(float(inside.left()) / f) - kShapeReach;
    const int a1 = int(float(inside.right() + 1) / f) + kShapeReach;
    const int b0 = int(float(inside.top()) / f) - kShapeReach;
    const int b1 = int(float(inside.bottom() + 1) / f) + kShapeReach;
    const int h = page_.Height();
    int x0 = b0 - 5, x1 = b1 - 5, y0 = h + 4 - a1, y1 = h + 4 - a0;
    if (!landscape_) x0 = a0 - 5, x1 = a1 - 5, y0 = b0 - 5, y1 = b1 - 5;
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, page_.Width() - 1);
    y1 = std::min(y1, h - 1);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const int kind = page_.Cell(x, y);
            if (!Shows(kind)) continue;
            const QPoint at = WholePagePosition(x, y);
            DrawScaledShape(*wholePage_, kind, at.x(), at.y(), f, colours.OfCode(kind), inside);
        }
    }
}

void PageView::ModifiedPanelChanged(bool shown) {
    if (listener) listener->ModifiedPanelChanged(shown);
}

void PageView::SetWholePage(QImage* image, const WholePageLayout& layout) {
    wholePage_ = image;
    wholeLayout_ = layout;
}

void PageView::ClearWholePagePicture() {
    // The page's background fills the picture: a window of another shape than the page
    // shows no strips beside it.
    if (wholePage_) wholePage_->fill(colours.background);
}

void PageView::DrawWholePageShape(int x, int y, int code, QRgb colour) {
    const QPoint at = WholePagePosition(x, y);
    DrawScaledShape(*wholePage_, code, at.x(), at.y(), wholeLayout_.f, colour);
}

void PageView::Changed(const QRect& area) {
    if (listener) listener->PageImageChanged(area);
}

}  // namespace vixo
