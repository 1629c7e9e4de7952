/*
 * Draws a dot page as ink on a printer: each dot becomes a disc sized by its kind, hidden dots may
 * become crosses, and an optional title, frame and decoded braille letters are added. Positions
 * are computed in the page's own units and scaled by InkToDevice with the zoom and the device's
 * DPI. PrintInkPage draws through the abstract InkCanvas, which PainterInkCanvas implements on a
 * QPainter. InkSheets counts sheets so that a new page is started between copies and between
 * files. RunInkPrintJob sets up the painter and the DPI before the caller's print function runs.
 */
#include "InkPrint.h"

#include <QFileInfo>
#include <QFont>
#include <QPagedPaintDevice>
#include <QPainter>

#include "DocumentPrint.h"
#include "PrintJob.h"
#include "braille/BrailleDecoder.h"

namespace vixo {

int InkRadius(int kind) {
    switch (kind) {
        case kDotS:
            return 6;
        case kDotM:
            return 15;
        case kDotL:
            return 26;
        case kDotLL:
            return 40;
        default:
            // A radius of 0 means "no disc"; PrintInkPage then tries the hidden-dot cross.
            return 0;
    }
}

int InkToDevice(int value, int zoom, int dpi) {
    // The product is taken in long long so that it cannot overflow int. Division truncates toward
    // zero: 700 units at zoom 100 and 600 dpi give 700*100*600/70000 = 600 device pixels.
    return static_cast<int>(static_cast<long long>(value) * zoom * dpi / 70000);
}

int InkTitleHeight(int titleSize, int zoom, int dpi) {
    const int unit = InkToDevice(10, zoom, dpi);
    // A unit that rounds down to 0 would divide by zero; no title height is given then.
    if (unit == 0) return 0;
    // At zoom 100 and 700 dpi the unit is 10, so a title size of 12 gives 12*700*14/10/100 = 117.
    return titleSize * dpi * 14 / unit / 100;
}

void InkCellPosition(int x, int y, int pageHeight, bool landscape, int top, int& ux, int& uy) {
    // Landscape turns the page: the column comes from the distance to the page's bottom and the
    // row from x. With a page height of 100, cell (5, 10) goes to column 90 and row 5.
    ux = kInkLeft + kInkPitch * (landscape ? pageHeight - y : x);
    uy = top + kInkPitch * (landscape ? x : y);
}

int InkMagnification(const Settings::InkPrint& stored, Paper document, const QString& paperName) {
    static const QString papers[] = {QStringLiteral("A3"), QStringLiteral("A4"),
                                     QStringLiteral("B4"), QStringLiteral("B5")};
    for (std::size_t i = 0; i < std::size(papers); ++i) {
        // Only the four listed paper names index the stored arrays, in the order A3, A4, B4, B5;
        // the document's paper picks the B5 or the A4 array. Any other name gets otherPaper.
        if (paperName == papers[i]) return (document == Paper::B5 ? stored.b5On : stored.a4On)[i];
    }
    return stored.otherPaper;
}

void PrintInkPage(const DotPage& page, const std::vector<BrailleLine>& lines,
                  const InkOptions& options, InkCanvas& canvas) {
    auto cv = [&options](int units) { return InkToDevice(units, options.zoom, options.dpi); };
    const int width = page.Width();
    const int height = page.Height();
    // With a title the page area starts lower, and the title sits above that top edge by its own
    // height and a fixed margin.
    const int top = options.title ? kInkTopWithTitle : kInkTop;
    if (options.title) {
        const int th = InkTitleHeight(options.titleSize, options.zoom, options.dpi);
        canvas.Text(cv(kInkLeft - 200), cv(top - 240 - th), options.titleText, options.titleSize);
    }
    if (options.frame) {
        // In landscape, width and height swap, so the frame follows the turned page.
        const int across = kInkPitch * (options.landscape ? height : width);
        const int down = kInkPitch * (options.landscape ? width : height);
        // The frame is drawn before the dots because Frame fills with white: drawn after, it would
        // cover them.
        canvas.Frame({cv(kInkLeft - kInkFrameMargin), cv(top - kInkFrameMargin),
                      cv(kInkLeft + across + kInkFrameMargin), cv(top + down + kInkFrameMargin)});
    }
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            const int kind = page.Cell(x, y);
            if (kind == kNoDot) continue;
            int ux = 0;
            int uy = 0;
            InkCellPosition(x, y, height, options.landscape, top, ux, uy);
            if (const int r = InkRadius(kind)) {
                canvas.Disc({cv(ux - r), cv(uy - r), cv(ux + r), cv(uy + r)});
            } else if (kind == kDotHidden && options.hiddenDots) {
                const int h = kInkCrossHalfWidth;
                canvas.Line(cv(ux - h), cv(uy - h), cv(ux + h), cv(uy + h));
                canvas.Line(cv(ux + h), cv(uy - h), cv(ux - h), cv(uy + h));
            }
        }
    }
    // Letters are drawn last, each over a white box, so dots under a letter are hidden.
    if (!options.letters) return;
    const BrailleLineReader reader(page, options.landscape, options.reading);
    for (const BrailleLine& line : lines) {
        for (const DecodedCell& cell : reader.Decode(line)) {
            if (cell.kind != DecodedKind::Shown) continue;
            // The letter's corner is one cell short of the dot position in landscape.
            const int u = options.landscape ? height - 1 - cell.cell.y : cell.cell.x;
            const int v = options.landscape ? cell.cell.x : cell.cell.y;
            // The white box reaches 3 pitches left of and above the letter's corner, 10 to the
            // right and 18 below it.
            canvas.WhiteBox({cv(kInkLeft + kInkPitch * (u - 3)), cv(top + kInkPitch * (v - 3)),
                             cv(kInkLeft + kInkPitch * (u + 10)), cv(top + kInkPitch * (v + 18))});
            canvas.Text(cv(kInkLeft + kInkPitch * u), cv(top + kInkPitch * v),
                        QString::fromStdString(cell.text), options.letterSize);
        }
    }
}

void InkSheets::PrintCopies(const DotPage& page, const std::vector<BrailleLine>& lines,
                            const InkOptions& options, int copies) {
    for (int copy = 0; copy < copies; ++copy) {
        // sheets_ counts across calls, so a new page comes before every sheet but the first of the
        // whole job, including the first copy of a later file. A copies of 0 or less prints
        // nothing.
        if (sheets_ > 0) canvas_.NewPage();
        PrintInkPage(page, lines, options, canvas_);
        ++sheets_;
    }
}

ContinuousPrintResult PrintInkFiles(
    const std::vector<std::string>& paths, InkOptions options, int copies, InkSheets& sheets,
    const std::function<void(const std::string&, const DotPage&)>& beforeFile) {
    // Checked once before the loop: after the first file fills titleText, each later file still
    // gets its own name. options is a copy, so the caller's stays unchanged.
    const bool titleFromFile = options.titleText.isEmpty();
    return ForEachDocumentFile(paths, [&](const std::string& path, const DotPage& page) {
        if (beforeFile) beforeFile(path, page);
        if (titleFromFile) options.titleText = QFileInfo(QString::fromStdString(path)).fileName();
        // The page is decoded only when letters are wanted.
        const std::vector<BrailleLine> lines = options.letters
                                                   ? EntirePageDecodeLines(page, options.landscape)
                                                   : std::vector<BrailleLine>{};
        sheets.PrintCopies(page, lines, options, copies);
    });
}

PrintJobResult RunInkPrintJob(QPagedPaintDevice& device, InkOptions& options,
                              const std::function<void(InkSheets&)>& print) {
    return RunPrintJob(device, [&](QPainter& painter) {
        // The DPI is written into the caller's options before anything is drawn, since every
        // InkToDevice call depends on it.
        options.dpi = device.logicalDpiX();
        // The disc stamps kept exact, as in the tactile print.
        painter.setRenderHint(QPainter::LosslessImageRendering);
        PainterInkCanvas canvas(painter, device);
        InkSheets sheets(canvas);
        print(sheets);
        // The job's result counts the sheets that were printed.
        return sheets.Sheets();
    });
}

std::vector<BrailleLine> LinesOf(const BrailleLineList& list) {
    return std::vector<BrailleLine>(list.begin(), list.end());
}

namespace {
// The box's right and bottom edges bound the shape, as the printer's own calls take them.
QRect Rect(const InkBox& box) {
    return QRect(box.left, box.top, box.right - box.left, box.bottom - box.top);
}
}  // namespace

void PainterInkCanvas::Disc(const InkBox& box) {
    discs_.Disc(box);
}

void PainterInkCanvas::Line(int x1, int y1, int x2, int y2) {
    // A pen of width 0 is a cosmetic pen in Qt: it is one device pixel wide at any scale.
    painter_.setPen(QPen(Qt::black, 0));
    painter_.drawLine(x1, y1, x2, y2);
}

void PainterInkCanvas::Frame(const InkBox& box) {
    painter_.setPen(QPen(Qt::black, 0));
    painter_.setBrush(Qt::white);
    painter_.drawRect(Rect(box));
}

void PainterInkCanvas::WhiteBox(const InkBox& box) { painter_.fillRect(Rect(box), Qt::white); }

void PainterInkCanvas::Text(int x, int y, const QString& text, int pointSize) {
    QFont font = painter_.font();
    font.setPointSize(pointSize);
    painter_.setFont(font);
    painter_.setPen(Qt::black);
    // The rectangle runs from the point to the device's full size and TextDontClip is set, so the
    // text starts at its top-left corner and is not cut off.
    painter_.drawText(QRect(x, y, device_.width(), device_.height()),
                      Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
}

void PainterInkCanvas::NewPage() { device_.newPage(); }

}  // namespace vixo
