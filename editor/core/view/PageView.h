// The screen view of the dot page: the background layer in a back buffer (frame, grid, centre
// cross, braille cell guide), the page image on which the dots are painted, the mapping from
// page cells to pixels in portrait and landscape, and the optional whole-page image. The
// editor's window shows the page image; "vixo render" writes it to a file.
#pragma once

#include <QImage>
#include <array>
#include <span>
#include <vector>

#include "DotPage.h"
#include "DotShapes.h"
#include "PageObserver.h"
#include "Settings.h"
#include "braille/BrailleLineList.h"
#include "braille/BrailleReader.h"

namespace vixo {

struct Settings;
struct Underlays;

// View colours as QRgb values.
struct ViewColours {
    QRgb background = qRgb(0, 0, 128);
    QRgb frame = qRgb(192, 192, 192);
    QRgb centreLine = qRgb(255, 0, 128);
    QRgb grid = qRgb(255, 0, 255);
    QRgb dotS = qRgb(255, 255, 0);
    QRgb dotM = qRgb(255, 255, 255);
    QRgb dotL = qRgb(0, 255, 255);
    QRgb dotLL = qRgb(255, 0, 255);
    QRgb hidden = qRgb(255, 0, 0);
    QRgb preDrawn = qRgb(0, 255, 0);
    QRgb underlay = qRgb(0, 0, 255);
    QRgb difference = qRgb(255, 0, 0);
    // Boxes behind decoded braille characters; the characters take the inverse colour.
    QRgb decoding = qRgb(192, 192, 192);

    // The colour a dot kind or screen code is painted in.
    QRgb OfCode(int code) const;
};
ViewColours ViewColoursFrom(const Settings& settings);
QRgb QRgbFromWindowsRgb(int rgb);
int WindowsRgbFrom(QRgb colour);

enum GridFunction : int { kGridOn = 0, kGridDisplayOnly = 1, kGridOff = 2 };

struct ViewFlags {
    int gridFunction = kGridDisplayOnly;
    int gridInterval = 31;  // dots, 3..45
    bool centreLineHidden = false;
    bool showHidden = true;
    bool brailleGuide = false;
    // Braille is written at the standard cell positions: the guide marks every cell's dots.
    bool brailleStandardPosition = false;
    // Decoded text over the registered braille lines (the window's decoding display).
    bool decodeBraille = false;
};

// Zoom box items: item i is 50 + 5 * i percent.
inline constexpr int kZoomItemCount = 31;
inline constexpr int kDefaultZoomIndex = 10;
// The item of a percentage 50..200 in steps of 5; -1 for any other value.
int ZoomIndexOfPercent(int percent);

// Size and scale of the picture in the whole-page window for a window of the given size.
struct WholePageLayout {
    int width = 0;
    int height = 0;
    float f = 0;
};
WholePageLayout ComputeWholePageLayout(int windowWidth, int windowHeight, int pageWidth,
                                       int pageHeight, bool landscape);
// The cell under pixel (px, py) of the whole-page picture.
void WholePageCell(const WholePageLayout& layout, int pageHeight, bool landscape, int px, int py,
                   int& x, int& y);

// What the window hears from the view (all optional).
class PageViewListener {
public:
    virtual ~PageViewListener() = default;
    // Pixels of the page image changed inside area.
    virtual void PageImageChanged(const QRect& area) { (void)area; }
    // The page image got a new size (paper, zoom or orientation).
    virtual void PageImageRecreated() {}
    virtual void WholePageChanged() {}
    virtual void ModifiedPanelChanged(bool shown) { (void)shown; }
};

class PageView : public PageObserver {
public:
    // Observes nothing by itself: the owner calls page.SetObserver(&view).
    explicit PageView(const DotPage& page, int zoomIndex = kDefaultZoomIndex,
                      bool landscape = false);

    ViewColours colours;
    ViewFlags flags;
    PageViewListener* listener = nullptr;
    // The registered braille lines that the decoding display shows; none in headless renders.
    const BrailleLineLists* brailleLines = nullptr;
    // How the decoding display reads braille; the Japanese reading when not set.
    const BrailleReading* brailleReading = nullptr;
    // The background picture and the character under the grid and the dots; none in
    // headless renders. The picture follows the page's size when the paper changes.
    Underlays* underlays = nullptr;
    // While set (the reference window's difference display), each page dot without an equal
    // dot at the same reference cell is circled, under the dots.
    const DotPage* differenceReference = nullptr;

    int ZoomIndex() const { return zoomIndex_; }
    float Scale() const { return scale_; }
    // Recreates the page image for the new scale; the caller redraws.
    void SetZoomIndex(int index);
    bool Landscape() const { return landscape_; }
    // Recreates the page image for the orientation; the caller redraws.
    void SetLandscape(bool landscape);
    // The page image part of a paper change: a blank image of the size for paper and scale.
    void RecreateImages();

    int ScreenX(int x, int y) const;
    int ScreenY(int x, int y) const;
    // The cell under a pixel: the exact inverse of ScreenX / ScreenY (truncating), so that a
    // click on a dot's pixel lands on that dot in both views; it may lie outside the page.
    void CellAt(int px, int py, int& x, int& y) const;

    void RedrawBackground();
    void ComposePage();
    // Draws the decoded characters of braille lines over the page image; with a clip, only
    // the characters whose boxes reach into it.
    void DrawDecodedLines(std::span<const BrailleLine> lines, const QRect& clip = QRect());
    void DrawDecodedLine(const BrailleLine& line) { DrawDecodedLines({&line, 1}); }
    // Counts the recompositions: a preview drawn before the last one is gone from the image.
    int Compositions() const { return compositions_; }

    // PageObserver: kinds 1..5, and the screen codes 20 (preview) and 21 (preview removal).
    // A dot painted or erased repaints every pixel its shape covers as a fresh composition
    // would, so a smaller dot replacing a larger one, or an erased dot, leaves its
    // neighbours and the background layer whole.
    void PaintDot(int x, int y, int code) override;
    void EraseDot(int x, int y, int kind) override;
    void Recompose() override { ComposePage(); }
    void CellsChanged(int x0, int y0, int x1, int y1) override;
    void ModifiedPanelChanged(bool shown) override;
    void PaperChanged() override { RecreateImages(); }

    const QImage& PageImage() const { return pageImage_; }
    QImage& PageImage() { return pageImage_; }
    const QImage& BackBuffer() const { return backBuffer_; }

    // The whole-page picture that PaintDot and EraseDot also draw into while it is set.
    void SetWholePage(QImage* image, const WholePageLayout& layout);
    void ClearWholePage() { wholePage_ = nullptr; }
    bool HasWholePage() const { return wholePage_ != nullptr; }
    const WholePageLayout& WholePage() const { return wholeLayout_; }
    // Fills the whole-page picture with the page's background, ready for its dots.
    void ClearWholePagePicture();

private:
    void BuildStamps();
    // Whether a cell of that kind is drawn: every dot, hidden ones while they are shown.
    bool Shows(int kind) const {
        return kind != kNoDot && (kind != kDotHidden || flags.showHidden);
    }
    // The page picture shows the back buffer's own pixels (nothing drawn over them yet).
    bool PageSharesBackBuffer() const;
    void DrawBackground();
    void DrawBrailleGuide(QPainter& painter);
    void DrawWholePageShape(int x, int y, int code, QRgb colour);
    // The difference circles whose pixels fall inside clip.
    void DrawDifferenceMarks(const QRect& clip);
    QRect DifferenceMarkBounds(int x, int y) const;
    // The decoded characters of the shown braille lines whose boxes reach into clip.
    void DrawDecodedOver(const QRect& clip);
    // The cell (x, y) changed from or to kind: both pictures are repainted where its shape
    // (and its difference circle) lies.
    void RepaintCell(int x, int y, int kind);
    // Pixels of the page image inside area as ComposePage makes them.
    void RepaintArea(const QRect& area);
    void RepaintWholePageArea(const QRect& area);
    // The whole-page position (a, b) of cell (x, y).
    QPoint WholePagePosition(int x, int y) const;
    void Changed(const QRect& area);
    // The shown dots of the page in drawing order, row by row, as y << 16 | x.
    const std::vector<std::uint32_t>& ShownDotsByRow();

    const DotPage& page_;
    int zoomIndex_;
    float scale_;
    bool landscape_;
    QImage backBuffer_;
    QImage pageImage_;
    // Shapes for codes 0..21 at the current scale, prepared once per scale.
    std::array<DotStamp, kPreviewErase + 1> stamps_;
    // The difference circle's pixels relative to the box corner ((x + 8) s, (y + 8) s).
    std::vector<QPoint> ringPixels_;
    int ringSide_ = 0;
    int reach_ = 0;
    QImage* wholePage_ = nullptr;
    WholePageLayout wholeLayout_;
    int compositions_ = 0;
    // Kept between compositions: where each row's dots go, and the dots in order.
    std::vector<std::uint32_t> rowStarts_;
    std::vector<std::uint32_t> dotsByRow_;
};

}  // namespace vixo
