#include "KelmoAnalysis.h"

#include <QPainter>
#include <algorithm>
#include <new>

namespace vixo {

namespace {

// The search arc: offsets on a half circle of radius about 7; entries 1..13 are examined.
constexpr int kArcA[15] = {3, 4, 5, 6, 6, 7, 7, 7, 7, 7, 6, 6, 5, 4, 3};
constexpr int kArcB[15] = {-6, -6, -5, -4, -3, -2, -1, 0, 1, 2, 3, 4, 5, 6, 6};

constexpr int kMargin = WorkCanvas::kMargin;

// Dots as the result view shows them, drawn once per kind item around the centre (7, 7).
QImage MakeSprite(int kindItem) {
    QImage sprite(15, 15, QImage::Format_ARGB32);
    sprite.fill(Qt::transparent);
    QPainter painter(&sprite);
    const int c = 7;
    auto box = [c](int from, int to) { return QRect(c + from, c + from, to - from, to - from); };
    switch (kindItem) {
        case 0:  // S: yellow, which no other kind uses
            painter.setPen(QColor(255, 255, 0));
            painter.setBrush(QColor(255, 255, 0));
            painter.drawEllipse(box(-1, 1));
            break;
        case 1:
            painter.setPen(Qt::white);
            painter.setBrush(Qt::white);
            painter.drawEllipse(box(-3, 2));
            break;
        case 2:
            painter.setPen(QColor(0, 255, 255));
            painter.setBrush(QColor(0, 255, 255));
            painter.drawEllipse(box(-4, 4));
            break;
        case 3:
            painter.setPen(QColor(255, 0, 255));
            painter.setBrush(QColor(255, 0, 255));
            painter.drawEllipse(box(-6, 6));
            break;
        default:
            painter.setPen(QColor(255, 0, 0));
            painter.drawLine(c - 1, c - 1, c + 2, c + 2);
            painter.drawLine(c + 1, c - 1, c - 2, c + 2);
            break;
    }
    return sprite;
}

}  // namespace

KelmoAnalysis::KelmoAnalysis()
    : grid_(static_cast<ConverterGrid*>(std::calloc(1, sizeof(ConverterGrid)))) {
    if (!grid_) throw std::bad_alloc();
    for (int item = 0; item < 5; ++item)
        sprites_[static_cast<std::size_t>(item)] = MakeSprite(item);
    stack_.reserve(1024);
}

std::array<int, KelmoAnalysis::kLevels> KelmoAnalysis::Thresholds(int mean) {
    const int s = mean / 7;
    const int u = (255 - mean) / 7;
    return {mean - 3 * s, mean - 2 * s, mean - s, mean, mean + u, mean + 2 * u, mean + 3 * u};
}

bool KelmoAnalysis::CopyArea(const QImage& picture, const KelmoArea& area) {
    if (picture.isNull() || area.Width() < 0 || area.Height() < 0) return false;
    const QImage source =
        picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32
            ? picture
            : picture.convertToFormat(QImage::Format_RGB32);
    const int w = area.Width();
    const int h = area.Height();
    canvas_.Reset(w, h);
    for (int v = 0; v < h; ++v) {
        const int sy = area.top + v;
        if (sy < 0 || sy >= source.height()) continue;
        const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(sy));
        std::uint32_t* row = canvas_.Row(v + kMargin);
        for (int u = 0; u < w; ++u) {
            const int sx = area.left + u;
            if (sx < 0 || sx >= source.width()) continue;
            row[u + kMargin] = line[sx] & 0xFFFFFFu;
        }
    }
    areaWidth_ = w;
    areaHeight_ = h;
    return true;
}

bool KelmoAnalysis::PictureConversion(const QImage& picture, const KelmoArea& area,
                                      const KelmoSettings& settings, KelmoProgress* progress) {
    KelmoProgress none;
    KelmoProgress& p = progress ? *progress : none;
    if (!CopyArea(picture, area)) return false;
    p.Begin("Now doing 'image binarization'. Wait a moment.");
    interval_ = settings.interval;
    p.Step();
    const int w = areaWidth_;
    const int h = areaHeight_;

    // Grey and mean, column by column as the mean is defined.
    std::vector<std::uint8_t> grey(static_cast<std::size_t>(w) * h);
    long long total = 0;
    for (int v = 0; v < h; ++v) {
        const std::uint32_t* row = canvas_.Row(v + kMargin) + kMargin;
        std::uint8_t* out = grey.data() + static_cast<std::size_t>(v) * w;
        for (int u = 0; u < w; ++u) {
            const std::uint32_t c = row[u];
            out[u] =
                static_cast<std::uint8_t>(((c >> 16 & 0xFF) + (c >> 8 & 0xFF) + (c & 0xFF)) / 3);
        }
    }
    for (int u = 0; u < w; ++u) {
        long long column = 0;
        for (int v = 0; v < h; ++v) column += grey[static_cast<std::size_t>(v) * w + u];
        total += column / w;
    }
    lastMean_ = h > 0 ? static_cast<int>(total / h) : 0;
    const auto th = Thresholds(lastMean_);

    // Binarize: level k is black where grey < th[k]. The thresholds never decrease, so a
    // grey value is black from its first level on; the table gives that level (7: never).
    std::array<std::uint8_t, 256> firstBlack{};
    for (int g = 0; g < 256; ++g) {
        int k = 0;
        while (k < kLevels && !(g < th[static_cast<std::size_t>(k)])) ++k;
        firstBlack[static_cast<std::size_t>(g)] = static_cast<std::uint8_t>(k);
    }
    for (auto& image : sensitivity_) image = BinaryImage(w, h);
    // The bar steps once per column x that is a multiple of W div 9; the work itself runs
    // row by row, so the steps are spread over the rows.
    const int modulus = w / 9;
    int steps = 0;
    for (int x = kMargin; x < w + kMargin; ++x) steps += IsProgressStep(x, modulus) ? 1 : 0;
    int stepped = 0;
    for (int v = 0; v < h; ++v) {
        const std::uint8_t* in = grey.data() + static_cast<std::size_t>(v) * w;
        for (int k = 0; k < kLevels; ++k) {
            std::uint8_t* out = sensitivity_[static_cast<std::size_t>(k)].Row(v);
            for (int u = 0; u < w; ++u) out[u] = firstBlack[in[u]] <= k ? 1 : 0;
        }
        for (const int due = (v + 1) * steps / h; stepped < due; ++stepped) p.Step();
        p.ProcessEvents();
    }
    for (; stepped < steps; ++stepped) p.Step();
    hasSensitivity_ = true;
    p.End();

    SelectSensitivity(settings.sensitivity);
    LoadCanvas(treat_);
    RunCore(settings, progress);
    return true;
}

bool KelmoAnalysis::CopyBinarized(const QImage& picture, const KelmoArea& area, BinaryImage* keep,
                                  KelmoProgress& p) {
    if (!CopyArea(picture, area)) return false;
    const int w = areaWidth_;
    const int h = areaHeight_;
    if (keep) *keep = BinaryImage(w, h);
    const int modulus = w / 2;
    for (int x = kMargin; x <= w + kMargin; ++x) {
        if (IsProgressStep(x, modulus)) p.Step();
        for (int y = kMargin; y <= h + kMargin; ++y) {
            const std::uint32_t c = canvas_.At(x, y);
            const int sum = int(c >> 16 & 0xFF) + int(c >> 8 & 0xFF) + int(c & 0xFF);
            const bool white = sum >= 300;
            canvas_.Set(x, y, white ? WorkCanvas::kWhite : WorkCanvas::kBlack);
            if (keep && x - kMargin < w && y - kMargin < h)
                keep->SetBlack(x - kMargin, y - kMargin, !white);
        }
    }
    return true;
}

bool KelmoAnalysis::CharacterConversion(const QImage& picture, const KelmoArea& area,
                                        const KelmoSettings& settings, KelmoProgress* progress) {
    KelmoProgress none;
    KelmoProgress& p = progress ? *progress : none;
    if (picture.isNull() || area.Width() < 0 || area.Height() < 0) return false;
    p.Begin("Now making all necessary arrangements. Wait a moment.");
    interval_ = settings.interval;
    CopyBinarized(picture, area, &character_, p);
    p.ProcessEvents();
    p.End();
    RunCore(settings, progress);
    return true;
}

bool KelmoAnalysis::DrawingConversion(const QImage& picture, const KelmoArea& area,
                                      const KelmoSettings& settings, KelmoProgress* progress) {
    KelmoProgress none;
    interval_ = settings.interval;
    if (!CopyBinarized(picture, area, nullptr, none)) return false;
    RunCore(settings, progress);
    return true;
}

void KelmoAnalysis::RerunFromImage(const QImage& image, const KelmoSettings& settings,
                                   KelmoProgress* progress) {
    if (!CopyArea(image, KelmoArea{0, 0, image.width(), image.height()})) return;
    RunCore(settings, progress);
}

void KelmoAnalysis::ConvertBinary(const BinaryImage& image, const KelmoSettings& settings,
                                  KelmoProgress* progress) {
    interval_ = settings.interval;
    LoadCanvas(image);
    RunCore(settings, progress);
}

void KelmoAnalysis::SelectSensitivity(int level) {
    if (!hasSensitivity_) return;
    treat_ = sensitivity_[static_cast<std::size_t>(std::clamp(level, 0, kLevels - 1))];
}

void KelmoAnalysis::RerunFromTreatImage(const KelmoSettings& settings, KelmoProgress* progress) {
    LoadCanvas(treat_);
    RunCore(settings, progress);
}

void KelmoAnalysis::PrepareCanvas(int areaWidth, int areaHeight, int interval) {
    areaWidth_ = std::max(0, areaWidth);
    areaHeight_ = std::max(0, areaHeight);
    interval_ = interval;
    canvas_.Reset(areaWidth_, areaHeight_);
}

void KelmoAnalysis::LoadCanvas(const BinaryImage& image) {
    areaWidth_ = image.Width();
    areaHeight_ = image.Height();
    canvas_.Reset(areaWidth_, areaHeight_);
    for (int v = 0; v < areaHeight_; ++v) {
        const std::uint8_t* bits = image.Row(v);
        std::uint32_t* row = canvas_.Row(v + kMargin) + kMargin;
        for (int u = 0; u < areaWidth_; ++u) {
            if (bits[u]) row[u] = WorkCanvas::kBlack;
        }
    }
}

void KelmoAnalysis::RunCore(const KelmoSettings& settings, KelmoProgress* progress) {
    KelmoProgress none;
    KelmoProgress& p = progress ? *progress : none;
    run_ = settings;
    p.Begin("    Now treating. Wait a moment.");
    for (auto& column : *grid_) column.fill(0);
    placedDots_ = 0;
    placements_.clear();
    const int w = areaWidth_;
    const int h = areaHeight_;

    if (settings.type != 2) MarkSurfaces(&p);
    result_ = QImage(w, h, QImage::Format_RGB32);
    result_.fill(kNavy);

    Pass(true, WorkCanvas::kBlack, w / 3, &p);
    Pass(false, WorkCanvas::kBlack, h / 3, &p);
    if (settings.type == 1) {
        Pass(true, WorkCanvas::kBlue, w, &p);
        Pass(false, WorkCanvas::kBlue, h, &p);
    }
    hasResult_ = true;
    p.End();
}

void KelmoAnalysis::SetDrawnResult(const std::function<bool(int, int)>& hasDot,
                                   const KelmoSettings& settings) {
    run_ = settings;
    run_.landscape = false;
    for (auto& column : *grid_) column.fill(0);
    placedDots_ = 0;
    placements_.clear();
    hasSensitivity_ = false;
    areaWidth_ = run_.PaperWidth();
    areaHeight_ = run_.PaperHeight();
    interval_ = run_.interval;
    result_ = QImage(areaWidth_, areaHeight_, QImage::Format_RGB32);
    result_.fill(kNavy);
    for (int v = 0; v < areaHeight_; ++v) {
        for (int u = 0; u < areaWidth_; ++u) {
            if (!hasDot(u, v)) continue;
            DrawResultDot(u, v);
            ++placedDots_;
            placements_.emplace_back(u, v);
            (*grid_)[u][v] = run_.DotKind();
        }
    }
    hasResult_ = true;
}

void KelmoAnalysis::MarkSurfaces(KelmoProgress* progress) {
    const int w = areaWidth_;
    const int h = areaHeight_;
    const int modulus = w / 2;
    // Every read lies within 2 pixels of the scanned part, well inside the canvas margin.
    const int stride = canvas_.Width();
    for (int x = kMargin; x <= w + kMargin; x += 2) {
        if (IsProgressStep(x, modulus)) progress->Step();
        for (int y = kMargin; y <= h + kMargin; y += 2) {
            std::uint32_t* centre = canvas_.Row(y) + x;
            if (*centre == WorkCanvas::kWhite) continue;
            bool solid = true;
            for (int dy = -2; dy <= 2 && solid; ++dy) {
                const std::uint32_t* row = centre + dy * stride;
                for (int dx = -2; dx <= 2; ++dx) {
                    if (row[dx] == WorkCanvas::kWhite) {
                        solid = false;
                        break;
                    }
                }
            }
            if (!solid) continue;
            for (int dy = -1; dy <= 1; ++dy) {
                std::uint32_t* row = centre + dy * stride;
                row[-1] = row[0] = row[1] = WorkCanvas::kBlue;
            }
        }
    }
}

void KelmoAnalysis::Pass(bool columnsOuter, std::uint32_t colour, int modulus,
                         KelmoProgress* progress) {
    const int w = areaWidth_;
    const int h = areaHeight_;
    // The scan reads at most 3 pixels past the area, inside the canvas margin; the tracers
    // it starts change the canvas, so each test reads the pixels as they are by then.
    const int stride = canvas_.Width();
    if (columnsOuter) {
        // Passes A and C: columns left to right, each top to bottom; horizontal tracer.
        for (int x = kMargin; x <= w + kMargin; ++x) {
            if (IsProgressStep(x, modulus)) progress->Step();
            const std::uint32_t* column = canvas_.Row(0) + x;
            for (int y = kMargin; y <= h + kMargin; ++y) {
                const std::uint32_t* at = column + static_cast<std::ptrdiff_t>(y) * stride;
                if (*at == colour && at[3 * stride] != colour) Trace(x, y, colour, false);
            }
        }
    } else {
        // Passes B and D: rows top to bottom, each left to right; vertical tracer.
        for (int y = kMargin; y <= h + kMargin; ++y) {
            if (IsProgressStep(y, modulus)) progress->Step();
            const std::uint32_t* row = canvas_.Row(y);
            for (int x = kMargin; x <= w + kMargin; ++x) {
                if (row[x] == colour && row[x + 3] != colour) Trace(x, y, colour, true);
            }
        }
    }
}

// The tracer as an explicit stack: each frame is one tracer call, resumed at its arc index
// after a followed branch returns, so dots come in the same order as nested calls would
// place them.
//
// At some intervals (4 above all) a trace can step back and forth between positions whose
// erased discs never reach the pixels its arcs see, and would never end. What a call does
// depends only on its position and the canvas, and the canvas only ever turns white, so a
// call at the position of an unfinished call of the same trace, made when no pixel has turned
// white since that call began, would repeat everything that led to itself, for ever. Such a
// step is not taken (its line and disc changed nothing; its dot is there already) and the
// calling frame goes on with its arc. Every trace that ends never meets this condition,
// and every trace that would not end does meet it, so only the endless ones are cut.
void KelmoAnalysis::Trace(int x0, int y0, std::uint32_t colour, bool vertical) {
    const int r = interval_;
    long long whitened = canvas_.EraseDisc(x0, y0, r);
    RecordDot(x0, y0);
    stack_.clear();
    stack_.push_back({x0, y0, 0, 1, -1, -1, whitened});
    while (!stack_.empty()) {
        Frame& f = stack_.back();
        if (f.i > 12) {
            if (f.half == 0) {
                f.half = 1;
                f.i = 1;
                f.start = f.end = -1;
            } else {
                stack_.pop_back();
            }
            continue;
        }
        const int i = f.i++;
        const int sign = f.half == 0 ? 1 : -1;
        const int x = f.x;
        const int y = f.y;
        bool p;
        bool q;
        if (!vertical) {
            p = canvas_.At(x + sign * kArcA[i], y + kArcB[i]) == colour;
            q = canvas_.At(x + sign * kArcA[i + 1], y + kArcB[i + 1]) == colour;
        } else {
            p = canvas_.At(x + kArcB[i], y + sign * kArcA[i]) == colour;
            q = canvas_.At(x + kArcB[i + 1], y + sign * kArcA[i + 1]) == colour;
        }
        if (!p && q) f.start = i + 1;
        if (p && !q) f.end = i;
        if (f.start != -1 && f.end != -1 && f.start <= f.end && f.end < f.start + 3) {
            const int m = (f.start + f.end) / 2;
            f.start = f.end = -1;
            const int along = sign * (kArcA[m] * r / 7);
            const int across = kArcB[m] * r / 7;
            const int nx = vertical ? x + across : x + along;
            const int ny = vertical ? y + along : y + across;
            whitened += canvas_.WhiteLine(x, y, nx, ny);
            whitened += canvas_.EraseDisc(nx, ny, r);
            if (RepeatsUnfinishedCall(nx, ny, whitened)) continue;
            RecordDot(nx, ny);
            stack_.push_back({nx, ny, 0, 1, -1, -1, whitened});
        }
    }
}

bool KelmoAnalysis::RepeatsUnfinishedCall(int x, int y, long long whitened) const {
    // The count only grows along the stack: the calls begun on the same canvas are on top.
    for (auto f = stack_.rbegin(); f != stack_.rend() && f->whitened == whitened; ++f) {
        if (f->x == x && f->y == y) return true;
    }
    return false;
}

void KelmoAnalysis::RecordDot(int x, int y) {
    const int u = x - kMargin;
    const int v = y - kMargin;
    DrawResultDot(u, v);
    ++placedDots_;
    placements_.emplace_back(u, v);
    const int kind = run_.DotKind();
    const int paperWidth = run_.PaperWidth();
    const int paperHeight = run_.PaperHeight();
    if (!run_.landscape) {
        if (u >= 0 && u < paperWidth && v >= 0 && v < paperHeight) (*grid_)[u][v] = kind;
    } else {
        // Stored a quarter turn counter-clockwise on the portrait paper.
        if (u >= 0 && u < paperHeight && v >= 0 && v < paperWidth) {
            (*grid_)[v][paperHeight - 1 - u] = kind;
        }
    }
}

void KelmoAnalysis::DrawResultDot(int u, int v) {
    const QImage& sprite = sprites_[static_cast<std::size_t>(std::clamp(run_.kindItem, 0, 4))];
    const int w = result_.width();
    const int h = result_.height();
    for (int sy = 0; sy < sprite.height(); ++sy) {
        const int ry = v - 7 + sy;
        if (ry < 0 || ry >= h) continue;
        const auto* from = reinterpret_cast<const QRgb*>(sprite.constScanLine(sy));
        auto* to = reinterpret_cast<QRgb*>(result_.scanLine(ry));
        for (int sx = 0; sx < sprite.width(); ++sx) {
            const int rx = u - 7 + sx;
            if (rx < 0 || rx >= w || qAlpha(from[sx]) == 0) continue;
            to[rx] = from[sx] | 0xFF000000u;
        }
    }
}

}  // namespace vixo
