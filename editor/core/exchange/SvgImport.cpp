#include "exchange/SvgImport.h"

#include <QFile>
#include <QLoggingCategory>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "SheetExport.h"
#include "TactilePrint.h"
#include "braille/BrailleWriter.h"
#include "exchange/SvgRecorder.h"
#include "figures/CurvedFigures.h"
#include "figures/DotSpacing.h"
#include "paint/PaintPattern.h"

namespace vixo {

namespace {

// Positions a drawing may make the walks visit, and cells its fills may scan: far more than
// any page holds, few enough to keep a wild drawing quick.
constexpr long long kWalkBudget = 4000000;
constexpr long long kFillBudget = 20000000;

std::string Std(const QString& text) { return text.toStdString(); }

// A text of the drawing: what it says, and the id under which the renderer knows it.
struct MarkupText {
    QString id;
    QString content;
};

// What the markup says before anything is rendered.
struct Markup {
    std::optional<double> widthMm;  // the root's size when given in physical units
    std::optional<double> heightMm;
    int texts = 0;
};

// A length with a physical unit in millimetres; nothing for user units, px and percentages.
std::optional<double> PhysicalLength(QStringView text) {
    static const QRegularExpression length(
        QStringLiteral(R"(^\s*([+-]?(?:\d+\.?\d*|\.\d+)(?:[eE][+-]?\d+)?)\s*(mm|cm|in|pt|pc|Q)\s*$)"));
    const auto match = length.match(text);
    if (!match.hasMatch()) return std::nullopt;
    const double value = match.captured(1).toDouble();
    const QString unit = match.captured(2);
    const double mm = unit == u"mm"   ? value
                      : unit == u"cm" ? value * 10
                      : unit == u"in" ? value * 25.4
                      : unit == u"pt" ? value * 25.4 / 72
                      : unit == u"pc" ? value * 25.4 / 6
                                      : value / 4;  // Q: quarter millimetres
    if (!std::isfinite(mm) || mm <= 0) return std::nullopt;
    return mm;
}

bool IsExternalReference(QStringView value) {
    const QStringView v = value.trimmed();
    return !v.isEmpty() && !v.startsWith(u'#') && !v.startsWith(u"data:", Qt::CaseInsensitive);
}

// Reads the markup once, as a stream, before the SVG module sees it: well-formed, not too deep
// or large, no entity declarations, no reference to another file.
std::optional<std::string> CheckMarkup(const QByteArray& data, Markup& markup) {
    QXmlStreamReader xml(data);
    int depth = 0;
    int elements = 0;
    bool root = true;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::DTD) {
            if (!xml.entityDeclarations().isEmpty() || !xml.notationDeclarations().isEmpty())
                return "the drawing declares entities, which are not read";
        } else if (token == QXmlStreamReader::EntityReference) {
            return "the drawing uses the entity '" + Std(xml.name().toString()) +
                   "', which is not read";
        } else if (token == QXmlStreamReader::StartElement) {
            if (++depth > kSvgMaxDepth)
                return "the drawing nests elements deeper than " + std::to_string(kSvgMaxDepth);
            if (++elements > kSvgMaxElements)
                return "the drawing has more than " + std::to_string(kSvgMaxElements) +
                       " elements";
            if (xml.name() == u"text") ++markup.texts;
            if (root) {
                root = false;
                if (xml.name() != u"svg") return "this is no SVG drawing (no <svg> element)";
                markup.widthMm = PhysicalLength(xml.attributes().value(QLatin1String("width")));
                markup.heightMm = PhysicalLength(xml.attributes().value(QLatin1String("height")));
            }
            // Links (<a>) are only followed by viewers; every other reference would be read.
            if (xml.name() != u"a") {
                for (const QXmlStreamAttribute& attribute : xml.attributes()) {
                    if (attribute.name() == u"href" && IsExternalReference(attribute.value())) {
                        return "the drawing refers to the file '" +
                               Std(attribute.value().left(200).toString()) +
                               "'; other files are never read";
                    }
                }
            }
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    if (xml.hasError()) {
        return "malformed XML at line " + std::to_string(xml.lineNumber()) + ": " +
               Std(xml.errorString());
    }
    if (root) return "this is no SVG drawing (no <svg> element)";
    return std::nullopt;
}

// The drawing written again twice: once without its texts (the shapes to walk; the renderer
// would hand over text as glyph outlines), once with an id on every text, by which the
// renderer tells where each text lies. The markup was checked before.
struct SplitDrawing {
    QByteArray shapes;
    QByteArray labelled;
    std::vector<MarkupText> texts;
};
SplitDrawing SplitTexts(const QByteArray& data) {
    SplitDrawing split;
    QXmlStreamReader xml(data);
    QXmlStreamWriter shapes(&split.shapes);
    QXmlStreamWriter labelled(&split.labelled);
    int textDepth = 0;  // inside a text element: its depth
    int depth = 0;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::Invalid) break;
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            labelled.writeCurrentToken(xml);
            if (textDepth == 0 && xml.name() == u"text") {
                textDepth = depth;
                QString id = xml.attributes().value(QLatin1String("id")).toString();
                if (id.isEmpty()) {
                    id = QStringLiteral("vixo-text-%1").arg(split.texts.size());
                    labelled.writeAttribute(QStringLiteral("id"), id);
                }
                split.texts.push_back({id, {}});
                continue;
            }
        } else if (token == QXmlStreamReader::EndElement) {
            labelled.writeCurrentToken(xml);
            if (textDepth == depth--) {
                textDepth = 0;
                continue;
            }
        } else {
            labelled.writeCurrentToken(xml);
            if (textDepth > 0 && token == QXmlStreamReader::Characters)
                split.texts.back().content += xml.text();
        }
        if (textDepth == 0) shapes.writeCurrentToken(xml);
    }
    for (MarkupText& text : split.texts) text.content = text.content.simplified();
    return split;
}

// Where the drawing's viewBox goes on the page, in cells.
struct Placement {
    QRectF cells;
    bool actualSize = false;
};

std::optional<Placement> Place(const QRectF& viewBox, const Markup& markup, const DotPage& page,
                               SvgScale scale) {
    if (!viewBox.isValid() || !std::isfinite(viewBox.width()) ||
        !std::isfinite(viewBox.height())) {
        return std::nullopt;
    }
    const SheetSize sheet = SheetSizeOf(page.GetPaper());
    const bool physical = markup.widthMm && markup.heightMm;
    double widthMm = 0;
    double heightMm = 0;
    if (physical) {
        widthMm = *markup.widthMm;
        heightMm = *markup.heightMm;
    } else {
        widthMm = viewBox.width() * 25.4 / 96;
        heightMm = viewBox.height() * 25.4 / 96;
    }
    const bool fits = widthMm <= sheet.widthMm + 0.01 && heightMm <= sheet.heightMm + 0.01;
    if (scale == SvgScale::Actual || (scale == SvgScale::Auto && physical && fits)) {
        // The drawing's top-left corner on the sheet's: cells measured as the print lays them.
        const double cellsPerMm = kTactileUnitsPerInch / 25.4 / kTactilePitch;
        return Placement{QRectF(-kTactileLeft / kTactilePitch, -kTactileTop / kTactilePitch,
                                widthMm * cellsPerMm, heightMm * cellsPerMm),
                         true};
    }
    const double spanX = page.Width() - 1;
    const double spanY = page.Height() - 1;
    const double s = std::min(spanX / viewBox.width(), spanY / viewBox.height());
    const double w = viewBox.width() * s;
    const double h = viewBox.height() * s;
    return Placement{QRectF((spanX - w) / 2, (spanY - h) / 2, w, h), false};
}

class Walker {
public:
    Walker(DotPage& page, const SvgImportOptions& options)
        : page_(page), options_(options), style_{options.interval, options.lineKind} {}

    bool OverBudget() const { return walked_ > kWalkBudget || scanned_ > kFillBudget; }

    void Put(int x, int y) { Put(x, y, options_.dotKind); }
    void Put(int x, int y, int kind) { page_.PutDot(x, y, kPutPlain, kind); }

    // The dot of a small filled circle the size of one of the print's discs.
    bool AsDot(const RecordedShape& shape) {
        if (!shape.filled || !shape.ellipse) return false;
        const QRectF& box = *shape.ellipse;
        if (std::fabs(box.width() - box.height()) > 0.05 * box.width()) return false;
        const double radius = box.width() / 2 * kTactilePitch;  // 1/450 inch
        for (int kind : {kDotS, kDotM, kDotL, kDotLL}) {
            const double r = TactileRadius(kind);
            if (std::fabs(radius - r) <= 0.15 * r) {
                Put(Round(box.center().x()), Round(box.center().y()), kind);
                return true;
            }
        }
        return false;
    }

    void Outline(const RecordedShape& shape) {
        // A sink only refers to its callable: the lambda lives for the whole walk.
        auto put = [this](int x, int y, int index) {
            ++walked_;
            if (index == kUnpatterned || LineKindDraws(index, options_.lineKind)) Put(x, y);
        };
        const DotSink sink(put);
        if (shape.ellipse) {
            const QRectF& box = *shape.ellipse;
            const PagePoint centre{Round(box.center().x()), Round(box.center().y())};
            walked_ += Budget(M_PI * (box.width() + box.height()) / 2);
            if (OverBudget()) return;
            WalkResult result = WalkResult::Nothing;
            if (std::fabs(box.width() - box.height()) <= 0.02 * box.width()) {
                result = WalkCircle(centre, {centre.x + Round(box.width() / 2), centre.y}, style_,
                                    sink);
            } else {
                result = WalkEllipse(
                    centre, {centre.x + Round(box.width() / 2), centre.y + Round(box.height() / 2)},
                    style_, sink);
            }
            // Too small for the interval: one dot marks it.
            if (result == WalkResult::Nothing) Put(centre.x, centre.y);
            return;
        }
        for (const QPolygonF& polygon : shape.path.toSubpathPolygons()) {
            if (polygon.isEmpty()) continue;
            if (shape.straight) {
                Segments(polygon, sink);
            } else {
                AlongLength(polygon, sink);
            }
            if (OverBudget()) return;
        }
    }

    // Each segment as the editor's line tool draws it.
    void Segments(const QPolygonF& polygon, const DotSink& sink) {
        if (polygon.size() == 1) {
            Put(Round(polygon[0].x()), Round(polygon[0].y()));
            return;
        }
        for (int i = 1; i < polygon.size(); ++i) {
            const PagePoint a{Round(polygon[i - 1].x()), Round(polygon[i - 1].y())};
            const PagePoint b{Round(polygon[i].x()), Round(polygon[i].y())};
            if (i > 1 && a == b) continue;
            walked_ += Budget(QLineF(polygon[i - 1], polygon[i]).length());
            if (OverBudget()) return;
            DotSegment(a, b, style_, sink);
        }
    }

    // A curve: positions an equal distance apart along its length, the nearest distance to the
    // interval that ends exactly at its end; the line kind counts on over the whole curve.
    void AlongLength(const QPolygonF& polygon, const DotSink& sink) {
        std::vector<double> at(std::size_t(polygon.size()), 0.0);
        for (int i = 1; i < polygon.size(); ++i)
            at[i] = at[i - 1] + QLineF(polygon[i - 1], polygon[i]).length();
        const double length = at.back();
        const bool closed = polygon.size() > 2 && polygon.first() == polygon.last();
        if (!(length / options_.interval <= double(kWalkBudget))) {  // NaN included
            walked_ = kWalkBudget + 1;
            return;
        }
        const long long steps = std::llround(length / options_.interval);
        walked_ += steps + 1;
        if (OverBudget()) return;
        if (steps == 0) {
            sink(Round(polygon[0].x()), Round(polygon[0].y()), 0);
            return;
        }
        const double spacing = length / double(steps);
        std::size_t segment = 1;
        for (long long i = 0; i <= steps - (closed ? 1 : 0); ++i) {
            const double distance = std::min(length, double(i) * spacing);
            while (segment + 1 < at.size() && at[segment] < distance) ++segment;
            const double span = at[segment] - at[segment - 1];
            const double t = span > 0 ? (distance - at[segment - 1]) / span : 0.0;
            const QPointF p = polygon[int(segment) - 1] + (polygon[int(segment)] - polygon[int(segment) - 1]) * t;
            sink(Round(p.x()), Round(p.y()), int(i % 1000000));
        }
    }

    // The paint pattern over the cells inside the shape, by its fill rule.
    void Fill(const RecordedShape& shape) {
        if (options_.pattern < 0) return;
        const PaintPattern pattern(options_.pattern, options_.dotKind, false);
        struct Edge {
            QPointF a;
            QPointF b;
        };
        std::vector<Edge> edges;
        for (const QPolygonF& polygon : shape.path.toSubpathPolygons()) {
            for (int i = 0; i < polygon.size(); ++i) {
                const QPointF a = polygon[i];
                const QPointF b = polygon[(i + 1) % polygon.size()];
                if (a.y() != b.y()) edges.push_back({a, b});
            }
        }
        const QRectF bounds = shape.path.boundingRect();
        const int top = CellAtOrAfter(bounds.top(), page_.Height());
        const int bottom = CellAtOrBefore(bounds.bottom(), page_.Height());
        const bool winding = shape.path.fillRule() == Qt::WindingFill;
        std::vector<std::pair<double, int>> crossings;
        for (int y = top; y <= bottom; ++y) {
            crossings.clear();
            for (const Edge& e : edges) {
                const double y0 = e.a.y();
                const double y1 = e.b.y();
                // Half-open in y, so a vertex shared by two edges counts once.
                if ((y >= y0 && y < y1) || (y >= y1 && y < y0)) {
                    const double x = e.a.x() + (y - y0) * (e.b.x() - e.a.x()) / (y1 - y0);
                    crossings.push_back({x, y1 > y0 ? 1 : -1});
                }
            }
            std::sort(crossings.begin(), crossings.end());
            int count = 0;
            for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
                count += winding ? crossings[i].second : 1;
                const bool inside = winding ? count != 0 : (count % 2) == 1;
                if (!inside) continue;
                const int x0 = CellAtOrAfter(crossings[i].first, page_.Width());
                const int x1 = CellAtOrBefore(crossings[i + 1].first, page_.Width());
                scanned_ += std::max(0, x1 - x0 + 1);
                if (OverBudget()) return;
                for (int x = x0; x <= x1; ++x) {
                    pattern.Stamp(x, y, [this, &pattern](int sx, int sy) {
                        Put(sx, sy, pattern.Kind());
                    });
                }
            }
        }
    }

private:
    // The first cell at or after v, and the last at or before it, within 0..cells - 1 (-1 or
    // cells when there is none); safe for any real, however far off the page.
    static int CellAtOrAfter(double v, int cells) {
        if (!(v > 0)) return 0;  // NaN included
        return v >= cells ? cells : int(std::ceil(v));
    }
    static int CellAtOrBefore(double v, int cells) {
        if (!(v < cells - 1)) return std::isnan(v) ? -1 : cells - 1;
        return v < 0 ? -1 : int(std::floor(v));
    }

    long long Budget(double length) const {
        if (!std::isfinite(length)) return kWalkBudget + 1;
        return static_cast<long long>(std::min(length / options_.interval, 1e15)) + 1;
    }

    DotPage& page_;
    const SvgImportOptions& options_;
    DotStyle style_;
    long long walked_ = 0;
    long long scanned_ = 0;
};

SvgImportResult Fail(std::string message) {
    SvgImportResult result;
    result.error = std::move(message);
    return result;
}

}  // namespace

SvgImportResult ImportSvg(const QByteArray& data, DotPage& page, const SvgImportOptions& options) {
    if (data.size() > kSvgMaxBytes)
        return Fail("the drawing is larger than " + std::to_string(kSvgMaxBytes >> 20) + " MiB");
    if (data.trimmed().isEmpty()) return Fail("the file is empty");
    if (data.startsWith("\x1f\x8b"))
        return Fail("compressed drawings (.svgz) are not read; save it as plain SVG");
    Markup markup;
    if (auto problem = CheckMarkup(data, markup)) return Fail(*problem);

    // The module's own complaints would go to stderr; the result says what went wrong.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.svg*=false"));
    SplitDrawing split;
    if (markup.texts > 0) split = SplitTexts(data);
    QSvgRenderer renderer;
    if (!renderer.load(markup.texts > 0 ? split.shapes : data))
        return Fail("the SVG drawing cannot be read");
    const auto placement = Place(renderer.viewBoxF(), markup, page, options.scale);
    if (!placement) return Fail("the drawing has no size (its viewBox or width and height)");

    // Drawn on a page of its own first, so that a failure leaves the document as it was.
    auto drawing = std::make_unique<DotPage>();
    drawing->SetPaperSize(page.GetPaper() == Paper::A4 ? 1 : 0);
    Walker walker(*drawing, options);
    SvgImportResult result;
    result.actualSize = placement->actualSize;
    // Each shape is walked as the renderer draws it: none is kept.
    SvgRecorder recorder(page.Width(), page.Height(), [&](const RecordedShape& shape) {
        if (walker.OverBudget()) return;
        ++result.shapes;
        if (walker.AsDot(shape)) return;
        if (shape.filled) walker.Fill(shape);
        walker.Outline(shape);
    });
    {
        QPainter painter(&recorder);
        renderer.render(&painter, placement->cells);
    }
    if (recorder.budgetExceeded) return Fail("the drawing holds too many shapes to walk");
    if (walker.OverBudget()) return Fail("the drawing is too large to walk into dots");

    if (!split.texts.empty()) {
        QSvgRenderer labelled;
        if (!labelled.load(split.labelled)) return Fail("the SVG drawing cannot be read");
        // From the drawing's user space to the page's cells, as the render above placed it.
        const QRectF box = labelled.viewBoxF();
        const QRectF& cells = placement->cells;
        const QTransform toCells = QTransform::fromTranslate(-box.x(), -box.y()) *
                                   QTransform::fromScale(cells.width() / box.width(),
                                                         cells.height() / box.height()) *
                                   QTransform::fromTranslate(cells.x(), cells.y());
        for (const MarkupText& text : split.texts) {
            if (text.content.isEmpty() || !labelled.elementExists(text.id)) continue;
            const QRectF bounds = (labelled.transformForElement(text.id) * toCells)
                                      .mapRect(labelled.boundsOnElement(text.id));
            // The braille begins where the text begins: its first cell's top-left dot at the
            // text's top-left corner.
            const std::string utf8 = text.content.toStdString();
            const WriteResult written = WriteBrailleText(*drawing, Round(bounds.left()),
                                                         Round(bounds.top()), utf8,
                                                         options.notation, false);
            if (written.outcome == WriteOutcome::Written) {
                ++result.labels;
            } else {
                result.warnings.push_back("the text '" + utf8.substr(0, 60) +
                                          "' does not fit on the page; left out");
            }
        }
    }
    for (int x = 0; x < page.Width(); ++x) {
        for (int y = 0; y < page.Height(); ++y) {
            if (const int kind = drawing->Cell(x, y)) page.PutDot(x, y, kPutPlain, kind);
        }
    }
    result.ok = true;
    return result;
}

SvgImportResult ImportSvgFile(const std::string& path, DotPage& page,
                              const SvgImportOptions& options) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return Fail("cannot read the file");
    if (file.size() > kSvgMaxBytes)
        return Fail("the drawing is larger than " + std::to_string(kSvgMaxBytes >> 20) + " MiB");
    const QByteArray data = file.read(kSvgMaxBytes + 1);
    if (file.error() != QFileDevice::NoError) return Fail("cannot read the file");
    return ImportSvg(data, page, options);
}

}  // namespace vixo
