// The ink print: a black-and-white proof of a page on an ordinary printer, for sighted
// readers. Each dot kind is a black disc of its own size, hidden dots may show as crosses, and
// a title, a frame and letters in place of braille can be added. The layout is computed in
// units of 1/700 inch at 100 % and converted to printer pixels with the magnification and the
// printer's resolution; the shapes go to an InkCanvas (QPainter on a printer or a PDF file in
// the programs, a recording canvas in tests).
#pragma once

#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "DocumentPrint.h"
#include "DotPage.h"
#include "PrintJob.h"
#include "Settings.h"
#include "braille/BrailleLineList.h"
#include "braille/BrailleReader.h"

class QPagedPaintDevice;
class QPainter;

namespace vixo {

inline constexpr int kInkLeft = 400;          // x of the page origin
inline constexpr int kInkTop = 400;           // y of the page origin without a title
inline constexpr int kInkTopWithTitle = 500;  // ... and with one
inline constexpr int kInkPitch = 8;
inline constexpr int kInkFrameMargin = 200;
inline constexpr int kInkCrossHalfWidth = 17;
inline constexpr int kInkMinZoom = 30;
inline constexpr int kInkMaxZoom = 300;

// A box in printer pixels: the corners (left, top) and (right, bottom).
using InkBox = TactileDisc;

// What the ink layout draws, in printer pixels.
class InkCanvas {
public:
    virtual ~InkCanvas() = default;
    virtual void Disc(const InkBox& box) = 0;  // filled black ellipse in the box
    virtual void Line(int x1, int y1, int x2, int y2) = 0;
    virtual void Frame(const InkBox& box) = 0;     // white fill, black outline
    virtual void WhiteBox(const InkBox& box) = 0;  // white fill, no outline
    // Text whose top-left corner is at (x, y), in a font of pointSize points.
    virtual void Text(int x, int y, const QString& text, int pointSize) = 0;
    virtual void NewPage() = 0;
};

struct InkOptions {
    int zoom = 100;  // percent, 30..300
    int dpi = 600;   // the printer's horizontal resolution
    bool landscape = false;
    bool title = true;
    QString titleText;
    int titleSize = 13;  // points
    bool frame = true;
    bool hiddenDots = false;
    bool letters = false;  // braille at free positions replaced by letters
    int letterSize = 16;   // points
    BrailleReading reading = BrailleReading::Japanese;  // how the letters read the braille
};

// Radius in units: S 6, M 15, L 26, LL 40; 0 for hidden dots and empty cells.
int InkRadius(int kind);
// value x zoom x dpi div 70000.
int InkToDevice(int value, int zoom, int dpi);
// Height of the title line in units; 0 when one unit rounds to no pixel (it would divide by 0).
int InkTitleHeight(int titleSize, int zoom, int dpi);
// The unit position of cell (x, y) of a page of the given height.
void InkCellPosition(int x, int y, int pageHeight, bool landscape, int top, int& ux, int& uy);

// Magnification of the stored options for a document on the named printer paper ("A3", "A4",
// "B4", "B5"; any other name takes the magnification for other paper).
int InkMagnification(const Settings::InkPrint& stored, Paper document, const QString& paperName);

// One sheet: title, frame, dots, then the letters of `lines` (the braille lines of the page in
// the print's orientation) when options.letters is set.
void PrintInkPage(const DotPage& page, const std::vector<BrailleLine>& lines,
                  const InkOptions& options, InkCanvas& canvas);

// The sheets of one job, a page break before every sheet but the first.
class InkSheets {
public:
    explicit InkSheets(InkCanvas& canvas) : canvas_(canvas) {}
    void PrintCopies(const DotPage& page, const std::vector<BrailleLine>& lines,
                     const InkOptions& options, int copies);
    int Sheets() const { return sheets_; }

private:
    InkCanvas& canvas_;
    int sheets_ = 0;
};

// The list print: each file read into a page of its own and printed in `copies` sheets, titled
// with its file name and extension unless options.titleText is given. Letters, when asked for,
// replace the braille of every standard line of each page (a file brings no braille lines of its
// own). beforeFile runs before the sheets of each file that could be read.
ContinuousPrintResult PrintInkFiles(
    const std::vector<std::string>& paths, InkOptions options, int copies, InkSheets& sheets,
    const std::function<void(const std::string&, const DotPage&)>& beforeFile = {});

// Runs an ink print job on the device at its own resolution (options.dpi is set from it);
// `print` draws the sheets.
PrintJobResult RunInkPrintJob(QPagedPaintDevice& device, InkOptions& options,
                              const std::function<void(InkSheets&)>& print);

// The braille lines of a list in line order.
std::vector<BrailleLine> LinesOf(const BrailleLineList& list);

// The painter's canvas: text in the printer's own resolution.
class PainterInkCanvas : public InkCanvas {
public:
    PainterInkCanvas(QPainter& painter, QPagedPaintDevice& device)
        : painter_(painter), device_(device), discs_(painter, device) {}
    void Disc(const InkBox& box) override;
    void Line(int x1, int y1, int x2, int y2) override;
    void Frame(const InkBox& box) override;
    void WhiteBox(const InkBox& box) override;
    void Text(int x, int y, const QString& text, int pointSize) override;
    void NewPage() override;

private:
    QPainter& painter_;
    QPagedPaintDevice& device_;
    // The discs as the tactile print draws them: each size once, repeated.
    PainterPrintCanvas discs_;
};

}  // namespace vixo
