/*
 * Draws tactile discs through a QPainter onto a paged device and wraps print jobs so that each
 * ends with a sheet count and, on failure, an error text. PainterPrintCanvas keeps one monochrome
 * stamp per disc size and repeats it for every disc of that size. RunPrintJob brackets a drawing
 * callback between the painter's begin and end. RunTactilePrintJob sets up black, lossless
 * painting and gives the callback a TactileSheets drawn onto such a canvas. RunPdfFileJob runs a
 * job into a QPdfWriter over a ReplacingFile and replaces the target only when the job succeeded.
 */
#include "PrintJob.h"

#include <QFileInfo>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include "ReplacingFile.h"

namespace vixo {

QImage PainterPrintCanvas::DiscStamp(int width, int height) {
    QImage stamp(width, height, QImage::Format_Mono);
    // Index 0 is fully transparent and index 1 black, so filling with 0 leaves everything around
    // the ellipse clear.
    stamp.setColorTable({qRgba(0, 0, 0, 0), qRgb(0, 0, 0)});
    stamp.fill(0);
    // The pixels whose centres lie inside the ellipse inscribed in the box.
    const double a = width / 2.0;
    const double b = height / 2.0;
    for (int y = 0; y < height; ++y) {
        const double v = (y + 0.5 - b) / b;
        for (int x = 0; x < width; ++x) {
            // Pixel centres are scaled so the ellipse becomes the unit circle: for width 4, a is 2
            // and pixel 0 has u = (0.5 - 2) / 2 = -0.75.
            const double u = (x + 0.5 - a) / a;
            if (u * u + v * v <= 1.0) stamp.setPixel(x, y, 1);
        }
    }
    return stamp;
}

void PainterPrintCanvas::Disc(const TactileDisc& box) {
    const int width = box.right - box.left;
    const int height = box.bottom - box.top;
    if (width <= 0 || height <= 0) return;
    // Width goes in the high 32 bits and height in the low ones, so a 30 x 24 box gets the key (30
    // << 32) | 24 and differs from a 24 x 30 box.
    const quint64 key = (quint64(quint32(width)) << 32) | quint32(height);
    auto stamp = stamps_.find(key);
    if (stamp == stamps_.end()) stamp = stamps_.insert(key, DiscStamp(width, height));
    painter_.drawImage(QPoint(box.left, box.top), *stamp);
}

void PainterPrintCanvas::NewPage() { device_.newPage(); }

PrintJobResult RunPrintJob(QPagedPaintDevice& device, const std::function<int(QPainter&)>& print) {
    PrintJobResult result;
    QPainter painter;
    if (!painter.begin(&device)) {
        result.error = QStringLiteral("The printer could not start printing.");
        return result;
    }
    // The count is kept even when ending fails, though the error then marks the job as failed.
    result.sheets = print(painter);
    if (!painter.end()) result.error = QStringLiteral("The print job could not be finished.");
    return result;
}

PrintJobResult RunTactilePrintJob(QPagedPaintDevice& device,
                                  const std::function<void(TactileSheets&)>& print) {
    return RunPrintJob(device, [&device, &print](QPainter& painter) {
        // Black discs: kept exact (no lossy picture compression), one device pixel per stamp
        // pixel.
        painter.setRenderHint(QPainter::LosslessImageRendering);
        painter.setPen(QPen(Qt::black));
        painter.setBrush(Qt::black);
        PainterPrintCanvas canvas(painter, device);
        TactileSheets sheets(canvas, device.logicalDpiX());
        print(sheets);
        return sheets.Sheets();
    });
}

PrintJobResult RunPdfFileJob(const std::string& path, const std::function<void(QPdfWriter&)>& setUp,
                             const std::function<PrintJobResult(QPdfWriter&)>& job) {
    PrintJobResult result;
    const QString name = QFileInfo(QString::fromStdString(path)).fileName();
    // Fills both the system's reason and the user-facing text, then returns a copy of the result.
    auto failed = [&](const std::string& reason) {
        result.fileError = reason;
        result.error = QStringLiteral("Failed to write the PDF file '%1': %2.")
                           .arg(name, QString::fromStdString(reason));
        return result;
    };
    ReplacingFile file(path);
    if (!file.Open()) return failed(file.Error());
    {
        QPdfWriter writer(&file.Device());
        if (setUp) setUp(writer);
        result = job(writer);
    }  // the writer has written all it will
    // A failed job returns without Commit, so the ReplacingFile destructor removes the temporary
    // file and the old PDF stays.
    if (!result.Ok()) return result;
    if (!file.Commit()) return failed(file.Error());
    return result;
}

}  // namespace vixo
