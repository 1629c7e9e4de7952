// The area the user marks on the displayed picture: two corners, the default area, the
// paper limits while dragging, the right-click reset, the replacement of an area that a
// paper or orientation change makes too large, and the area following the picture when the
// ratio changes. The window draws the rectangle of Corners(); the conversion takes Area().
#pragma once

#include "KelmoSettings.h"

namespace vixo {

struct KelmoCorners {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    bool operator==(const KelmoCorners&) const = default;
};

// Why an area was not taken.
enum class AreaRefusal { None, OutsidePicture, LargerThanPaper };

class KelmoAreaSelector {
public:
    // A newly opened picture of this (displayed) size: default area, idle.
    void OpenPicture(int pictureWidth, int pictureHeight);

    // Paper extent in portrait and orientation. Returns true when the area was replaced by
    // the default area because it no longer fits.
    bool SetPaper(bool b5);
    bool SetLandscape(bool landscape);
    // The displayed picture was rescaled (a ratio change, or the Screen command returning to
    // the picture). The area is kept on the picture, not on the screen: the user's area
    // scales with the picture from the size it was marked at, so the same part stays chosen
    // and returning to that ratio gives it back exactly; where the scaled area exceeds the
    // paper, its far corners are brought to the paper limit the mouse allows. The default
    // area becomes the default area of the new size. An area being marked (first corner
    // set) has its corners pulled into the picture. With no corner changed, the normalized
    // area is set from the corners only when setArea is true (the ratio box; not the Screen
    // command). Returns true when the corners changed.
    bool Rescale(int pictureWidth, int pictureHeight, bool setArea);

    // Mouse on the picture. Each returns true when the rectangle changed. Positions outside
    // the picture are ignored.
    bool LeftDown(int x, int y);
    bool Move(int x, int y);
    bool RightDown(int x, int y);
    // Marks the area from two corners under the rules of the two mouse clicks; nothing
    // changes when it is refused.
    AreaRefusal SetArea(const KelmoCorners& corners);

    const KelmoCorners& Corners() const { return corners_; }
    const KelmoArea& Area() const { return area_; }
    bool Selecting() const { return selecting_; }
    // |x1 - x2| and |y1 - y2| for "Specified : W=%d x H=%d".
    int ShownWidth() const;
    int ShownHeight() const;
    int PictureWidth() const { return pictureWidth_; }
    int PictureHeight() const { return pictureHeight_; }
    bool Landscape() const { return landscape_; }
    bool B5() const { return b5_; }
    // The paper extent in the current orientation.
    int UsableWidth() const;
    int UsableHeight() const;

    void ResetToDefault();

private:
    bool Inside(int x, int y) const;
    bool FitsHorizontally(int x) const;
    bool FitsVertically(int y) const;
    // The second corner of a selection: taken when the area then fits the paper.
    bool Complete(int x, int y);
    // Replaces an area too large for the paper by the default area. A paper or orientation
    // change takes an area as large as the paper extent as too large; with equalFits only a
    // larger one is, as for the mouse.
    bool ReplaceIfTooLarge(bool equalFits);
    void Normalize();
    // The corners now stand as the user chose them: remembered with the picture's size.
    void RememberChosen();
    // The chosen corners at the current picture size, within the picture and the paper.
    KelmoCorners ChosenAtSize() const;

    KelmoCorners corners_;
    // The user's own area and the picture size it was marked at; none while the area is the
    // default one.
    KelmoCorners chosen_;
    int chosenWidth_ = 0;
    int chosenHeight_ = 0;
    bool userArea_ = false;
    KelmoArea area_;
    bool selecting_ = false;
    bool b5_ = false;
    bool landscape_ = false;
    int pictureWidth_ = 0;
    int pictureHeight_ = 0;
};

// Which commands are enabled, by the events of the converter's work flow.
struct KelmoCommandState {
    bool execute = false;
    bool save = false;   // Save and Clipboard
    bool print = false;  // 3D-Print
    bool screen = false;

    void PictureOpened() {
        execute = true;
        save = print = screen = false;
    }
    void ConversionFinished() { save = print = screen = true; }
    void CharacterDialogShown() { execute = save = screen = false; }
    // A character design confirmed, or a drawing sent from the pad.
    void SourceReady() { execute = true; }
    void DrawingPadClosed() { screen = false; }
    // A drawing read as dots: nothing to convert or show as a picture, the outputs ready.
    void DrawingImported() {
        execute = screen = false;
        save = print = true;
    }
};

// Status texts of panel 2.
inline constexpr char kStatusStart[] =
    "Open a graphics file, make a drawing yourself or load a character design.";
inline constexpr char kStatusSpecify[] = "Specify an area, configure settings and execute.";
inline constexpr char kStatusCanExecute[] = "Can execute to convert.";
inline constexpr char kStatusDrawing[] = "Execute to convert the drawing into dotted figure";
inline constexpr char kStatusConverted[] =
    "Can save these data in a sVXO-file, send them to clipboard of 'VIXO NQ', or 3D-Print "
    "directly.";

}  // namespace vixo
