#include "PrintJob.h"

#include <QPagedPaintDevice>
#include <QPainter>

namespace vixo {

void PainterPrintCanvas::Disc(const TactileDisc& box) {
    painter_.drawEllipse(QRect(box.left, box.top, box.right - box.left, box.bottom - box.top));
}

void PainterPrintCanvas::NewPage() { device_.newPage(); }

PrintJobResult RunTactilePrintJob(QPagedPaintDevice& device,
                                  const std::function<void(TactileSheets&)>& print) {
    PrintJobResult result;
    QPainter painter;
    if (!painter.begin(&device)) {
        result.error = QStringLiteral("The printer could not start printing.");
        return result;
    }
    painter.setPen(QPen(Qt::black));
    painter.setBrush(Qt::black);
    PainterPrintCanvas canvas(painter, device);
    TactileSheets sheets(canvas, device.logicalDpiX());
    print(sheets);
    result.sheets = sheets.Sheets();
    if (!painter.end()) result.error = QStringLiteral("The print job could not be finished.");
    return result;
}

}  // namespace vixo
