// A tactile print job on a paged device: a QPrinter (a system printer or a PDF file) in the
// programs, a QPdfWriter in the command-line tool.
#pragma once

#include <QString>
#include <functional>

#include "TactilePrint.h"

class QPagedPaintDevice;
class QPainter;

namespace vixo {

// The discs drawn by a QPainter, a page break asked of the device.
class PainterPrintCanvas : public PrintCanvas {
public:
    PainterPrintCanvas(QPainter& painter, QPagedPaintDevice& device)
        : painter_(painter), device_(device) {}
    void Disc(const TactileDisc& box) override;
    void NewPage() override;

private:
    QPainter& painter_;
    QPagedPaintDevice& device_;
};

struct PrintJobResult {
    int sheets = 0;
    QString error;  // empty when the job was handed over whole
    bool Ok() const { return error.isEmpty(); }
};

// Begins the job with a black pen and a black brush, lets `print` draw its sheets at the
// device's own resolution, and ends it. The device must print the full page (no margins):
// the geometry is measured from the sheet's corner.
PrintJobResult RunTactilePrintJob(QPagedPaintDevice& device,
                                  const std::function<void(TactileSheets&)>& print);

}  // namespace vixo
