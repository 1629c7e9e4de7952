#include "PageView.h"

#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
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
    const int availableHeight = windowHeight - 36;
    const int availableWidth = windowWidth - 18;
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
}

void PageView::RecreateImages() {
    ++compositions_;
    const int across = int(float(page_.Width() + 30) * scale_);
    const int down = int(float(page_.Height() + 30) * scale_);
    const QSize size = landscape_ ? QSize(down, across) : QSize(across, down);
    pageImage_ = QImage(size, QImage::Format_RGB32);
    pageImage_.fill(colours.background);
    backBuffer_ = QImage(size, QImage::Format_RGB32);
    backBuffer_.fill(colours.background);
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
    if (landscape_) {
        x = int(float(py) / scale_ - 15);
        // The exact inverse of ScreenX: (H - 1 - y + 15) * s.
        y = int(float(page_.Height() - 1 + 15) - float(px) / scale_);
    } else {
        x = int(float(px) / scale_ - 15);
        y = int(float(py) / scale_ - 15);
    }
}

void PageView::RedrawBackground() {
    QImage& buffer = backBuffer_;
    buffer.fill(colours.background);
    const int w = page_.Width();
    const int h = page_.Height();
    auto line = [&](int xa, int ya, int xb, int yb, QRgb colour) {
        DrawLine(buffer, ScreenX(xa, ya), ScreenY(xa, ya), ScreenX(xb, yb), ScreenY(xb, yb),
                 colour);
    };
    if (underlays) underlays->picture.DrawOnView(buffer, scale_, landscape_);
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
    if (pageImage_.size() != backBuffer_.size()) {
        pageImage_ = backBuffer_.copy();
    } else {
        // Same size and format: one block copy.
        std::copy_n(backBuffer_.constBits(), backBuffer_.sizeInBytes(), pageImage_.bits());
    }
    if (wholePage_) ClearWholePagePicture();
    if (differenceReference) DrawDifferenceMarks();
    const PixelTarget target(pageImage_);
    const std::uint8_t* cells = page_.Cells();
    const int w = page_.Width();
    const int h = page_.Height();
    // Row by row, as later dots cover earlier ones where they overlap.
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* cell = cells + y;
        for (int x = 0; x < w; ++x, cell += kPageRows) {
            const int kind = *cell;
            if (kind == kNoDot || (kind == kDotHidden && !flags.showHidden)) continue;
            const QRgb colour = colours.OfCode(kind);
            stamps_[kind].Draw(target, ScreenX(x, y), ScreenY(x, y), colour);
            if (wholePage_) DrawWholePageShape(x, y, kind, colour);
        }
    }
    if (flags.decodeBraille && brailleLines) {
        const BrailleLineList& list = brailleLines->For(landscape_);
        DrawDecodedLines(std::vector<BrailleLine>(list.begin(), list.end()));
    }
    Changed(pageImage_.rect());
    if (wholePage_ && listener) listener->WholePageChanged();
}

void PageView::DrawDifferenceMarks() {
    // One circle of radius 7 s, drawn once and repeated pixel by pixel at every mark.
    const float s = scale_;
    const int d = std::max(1, int(14 * s));
    QImage ring(d + 1, d + 1, QImage::Format_ARGB32);
    ring.fill(Qt::transparent);
    {
        QPainter painter(&ring);
        painter.setPen(Qt::black);
        painter.drawEllipse(QRect(0, 0, d, d));
    }
    std::vector<QPoint> pixels;
    for (int y = 0; y <= d; ++y) {
        for (int x = 0; x <= d; ++x) {
            if (qAlpha(ring.pixel(x, y)) != 0) pixels.emplace_back(x, y);
        }
    }
    const PixelTarget target(pageImage_);
    const QRgb colour = colours.difference;
    const std::uint8_t* cells = page_.Cells();
    const std::uint8_t* reference = differenceReference->Cells();
    const int w = page_.Width();
    const int h = page_.Height();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const std::size_t i = std::size_t(x) * kPageRows + y;
            if (!PageCellDiffers(cells[i], reference[i], flags.showHidden)) continue;
            const int left = int(float((landscape_ ? h - 1 - y : x) + 8) * s);
            const int top = int(float((landscape_ ? x : y) + 8) * s);
            for (const QPoint& p : pixels) {
                const int px = left + p.x();
                const int py = top + p.y();
                if (px >= 0 && py >= 0 && px < target.width && py < target.height) {
                    target.bits[py * target.stride + px] = colour;
                }
            }
        }
    }
}

void PageView::DrawDecodedLines(const std::vector<BrailleLine>& lines) {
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

void PageView::PaintDot(int x, int y, int code) {
    if (code <= kNoDot || code > kPreviewErase) return;
    const QRgb colour = colours.OfCode(code);
    Changed(stamps_[code].Draw(pageImage_, ScreenX(x, y), ScreenY(x, y), colour));
    if (wholePage_ && IsDotKind(code)) {
        DrawWholePageShape(x, y, code, colour);
        if (listener) listener->WholePageChanged();
    }
}

void PageView::EraseDot(int x, int y, int kind) {
    if (!IsDotKind(kind)) return;
    Changed(stamps_[kind].Draw(pageImage_, ScreenX(x, y), ScreenY(x, y), colours.background));
    if (wholePage_) {
        DrawWholePageShape(x, y, kind, colours.background);
        if (listener) listener->WholePageChanged();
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
    if (!wholePage_) return;
    wholePage_->fill(qRgb(0, 0, 255));
    const QRect area(0, 0, wholeLayout_.width, wholeLayout_.height);
    for (int y = 0; y < std::min(area.height(), wholePage_->height()); ++y) {
        FillSpanClipped(*wholePage_, y, 0, area.width() - 1, colours.background);
    }
}

void PageView::DrawWholePageShape(int x, int y, int code, QRgb colour) {
    int a = x + 5;
    int b = y + 5;
    if (landscape_) {
        a = page_.Height() - y + 4;
        b = x + 5;
    }
    DrawScaledShape(*wholePage_, code, a, b, wholeLayout_.f, colour);
}

void PageView::Changed(const QRect& area) {
    if (listener) listener->PageImageChanged(area);
}

}  // namespace vixo
