// The converter's analysis: the area of the displayed picture goes onto the work canvas,
// is binarized (seven sensitivity levels for pictures, a fixed threshold for character
// designs), and the conversion core marks solid regions, follows lines with the two
// tracers and places dots at the interval: on the work canvas (erasing a disc), on the
// result image and in the converter dot grid.
#pragma once

#include <QImage>
#include <array>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "BinaryImage.h"
#include "DotFile.h"
#include "KelmoProgress.h"
#include "KelmoSettings.h"
#include "WorkCanvas.h"

namespace vixo {

class KelmoAnalysis {
public:
    static constexpr int kLevels = 7;
    static constexpr QRgb kNavy = 0xFF000080;

    KelmoAnalysis();

    // The seven thresholds for a mean grey t.
    static std::array<int, kLevels> Thresholds(int mean);

    // Picture conversion of `area` of the displayed picture: grey, mean, the seven
    // sensitivity images, the treat image at settings.sensitivity, then the core. Pixels of
    // the area outside the picture count as white. False, with nothing changed, for a null
    // picture or an area with a negative size.
    bool PictureConversion(const QImage& picture, const KelmoArea& area,
                           const KelmoSettings& settings, KelmoProgress* progress = nullptr);
    // Character conversion: the area at the fixed threshold r + g + b >= 300 (white), kept as
    // the character image, then the core.
    bool CharacterConversion(const QImage& picture, const KelmoArea& area,
                             const KelmoSettings& settings, KelmoProgress* progress = nullptr);
    // Drawing conversion: the area of a drawing (black on white) through the core. A picture
    // file taken as a drawing may hold greys: they are split at the character threshold.
    bool DrawingConversion(const QImage& picture, const KelmoArea& area,
                           const KelmoSettings& settings, KelmoProgress* progress = nullptr);
    // Converts a ready black-and-white area (tests) at settings.interval.
    void ConvertBinary(const BinaryImage& image, const KelmoSettings& settings,
                       KelmoProgress* progress = nullptr);

    // The "Treat the binarized image" window's state: the sensitivity images of the last
    // picture conversion and the image the window shows.
    bool HasSensitivityImages() const { return hasSensitivity_; }
    const BinaryImage& SensitivityImage(int level) const {
        return sensitivity_[static_cast<std::size_t>(level)];
    }
    // Copies sensitivity image `level` into the treat image (edits made there are lost).
    void SelectSensitivity(int level);
    BinaryImage& TreatImage() { return treat_; }
    const BinaryImage& TreatImage() const { return treat_; }
    const BinaryImage& CharacterImage() const { return character_; }
    int LastMean() const { return lastMean_; }
    // "Execute to convert" of the treat window: the treat image through the core, with the
    // interval and area of the last main conversion and the current other settings.
    void RerunFromTreatImage(const KelmoSettings& settings, KelmoProgress* progress = nullptr);

    // "Execute to convert" of the character window: its image as it stands (black, white and
    // the red of thinning) through the core, with the interval of the last main conversion.
    void RerunFromImage(const QImage& image, const KelmoSettings& settings,
                        KelmoProgress* progress = nullptr);

    // The conversion core over the work canvas as it stands.
    void RunCore(const KelmoSettings& settings, KelmoProgress* progress = nullptr);

    // A result drawn elsewhere (an SVG drawing walked into dots): every cell (u, v) of the
    // settings' portrait paper for which hasDot holds becomes a dot of the settings' kind, in
    // the grid and on the result image, as the core would place it. The outputs carry one kind.
    void SetDrawnResult(const std::function<bool(int u, int v)>& hasDot,
                        const KelmoSettings& settings);

    const ConverterGrid& Grid() const { return *grid_; }
    const QImage& ResultImage() const { return result_; }
    bool HasResult() const { return hasResult_; }
    int AreaWidth() const { return areaWidth_; }
    int AreaHeight() const { return areaHeight_; }
    int Interval() const { return interval_; }
    // The settings of the last core run: the grid is stored by its paper and orientation.
    const KelmoSettings& LastRunSettings() const { return run_; }
    int PlacedDots() const { return placedDots_; }
    // Where each dot was placed, in area coordinates (u, v), in placement order.
    const std::vector<std::pair<int, int>>& Placements() const { return placements_; }

    // The work canvas, for loading a prepared area and for inspection.
    WorkCanvas& Canvas() { return canvas_; }
    // Sets the area size and interval for RunCore on a canvas loaded by hand.
    void PrepareCanvas(int areaWidth, int areaHeight, int interval);
    void LoadCanvas(const BinaryImage& image);

private:
    // One tracer call: its dot, where its search arc stands, and how many pixels of the work
    // canvas this trace had turned white when the call began.
    struct Frame {
        int x;
        int y;
        int half;
        int i;
        int start;
        int end;
        long long whitened;
    };

    bool CopyArea(const QImage& picture, const KelmoArea& area);
    // The area at the fixed threshold (r + g + b >= 300 white), kept in `keep` when given.
    bool CopyBinarized(const QImage& picture, const KelmoArea& area, BinaryImage* keep,
                       KelmoProgress& progress);
    void MarkSurfaces(KelmoProgress* progress);
    void Pass(bool columnsOuter, std::uint32_t colour, int modulus, KelmoProgress* progress);
    void Trace(int x, int y, std::uint32_t colour, bool vertical);
    bool RepeatsUnfinishedCall(int x, int y, long long whitened) const;
    void RecordDot(int x, int y);
    void DrawResultDot(int u, int v);

    WorkCanvas canvas_;
    std::array<BinaryImage, kLevels> sensitivity_;
    bool hasSensitivity_ = false;
    BinaryImage treat_;
    BinaryImage character_;
    // The grid comes from calloc: the system hands out its pages zeroed the first time they
    // are touched, so a converter that converts nothing never writes its 2 MB.
    struct FreeGrid {
        void operator()(ConverterGrid* grid) const { std::free(grid); }
    };
    std::unique_ptr<ConverterGrid, FreeGrid> grid_;
    QImage result_;
    bool hasResult_ = false;
    int areaWidth_ = 0;
    int areaHeight_ = 0;
    int interval_ = 6;
    int lastMean_ = 0;
    int placedDots_ = 0;
    std::vector<std::pair<int, int>> placements_;
    std::vector<Frame> stack_;
    KelmoSettings run_;  // the settings of the core run in progress
    std::array<QImage, 5> sprites_;
};

}  // namespace vixo
