// A tactile print job on a paged device: a QPrinter (a system printer or a PDF file) in the
// programs, a QPdfWriter in the command-line tool.
#pragma once

#include <QHash>
#include <QImage>
#include <QString>
#include <functional>
#include <string>

#include "TactilePrint.h"

class QPagedPaintDevice;
class QPainter;
class QPdfWriter;

namespace vixo {

// The discs drawn by a QPainter, a page break asked of the device. Each disc size is drawn
// once into a stamp of device pixels (a filled black ellipse in its box, clear around it)
// that every disc of that size repeats: a PDF then holds each size once and places it,
// instead of four curves per dot.
class PainterPrintCanvas : public PrintCanvas {
public:
    PainterPrintCanvas(QPainter& painter, QPagedPaintDevice& device)
        : painter_(painter), device_(device) {}
    void Disc(const TactileDisc& box) override;
    void NewPage() override;
    // The stamp of a disc of width x height device pixels: bit 1 black, 0 clear.
    static QImage DiscStamp(int width, int height);

private:
    QPainter& painter_;
    QPagedPaintDevice& device_;
    QHash<quint64, QImage> stamps_;
};

struct PrintJobResult {
    int sheets = 0;
    QString error;  // empty when the job was handed over whole
    // Why the PDF file could not be written, as the system says it ("No space left on
    // device"); empty when the failure was not the file's.
    std::string fileError;
    bool Ok() const { return error.isEmpty(); }
};

// Begins the job on the device, lets `print` draw with the painter and report how many sheets
// it drew, and ends the job; a device that cannot begin or end it gives the error text.
PrintJobResult RunPrintJob(QPagedPaintDevice& device, const std::function<int(QPainter&)>& print);

// Begins the job, lets `print` draw its sheets at the device's own resolution, and ends it.
// The device must print the full page (no margins): the geometry is measured from the
// sheet's corner.
PrintJobResult RunTactilePrintJob(QPagedPaintDevice& device,
                                  const std::function<void(TactileSheets&)>& print);

// A print job into a PDF file, written through the one checked write path (ReplacingFile): the
// PDF goes to a temporary file beside path and replaces the file at path only when the job
// succeeded and every byte of it is on the disk. Otherwise the old file stays as it was and
// the error names the file and the reason. setUp prepares the writer (sheet, resolution,
// margins) before the job begins it.
PrintJobResult RunPdfFileJob(const std::string& path, const std::function<void(QPdfWriter&)>& setUp,
                             const std::function<PrintJobResult(QPdfWriter&)>& job);

}  // namespace vixo
