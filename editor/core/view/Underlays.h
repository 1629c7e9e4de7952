// The tracing aids under the page: a background picture (cut, toned, scaled and placed on the
// page) and a large character. Both are drawn into the view's background layer under the grid
// and the dots, and neither ever becomes dots.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <string>

#include "Settings.h"

namespace vixo {

class DotPage;
struct ViewColours;

// A colour component changed by a "Red", "Green" or "Blue" item index 0..10 (5 unchanged):
// below 5 it darkens in fifths towards 0, above 5 it brightens in fifths towards 255.
int ToneComponent(int component, int itemIndex);

enum BackgroundState : int { kBackgroundNone = 0, kBackgroundShown = 1, kBackgroundHidden = 2 };

// The picture's pixels used, corner to corner as clicked; the columns x1..x2 - 1 and the rows
// y1..y2 - 1 once normalized.
struct PictureArea {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    friend bool operator==(const PictureArea&, const PictureArea&) = default;
};

class BackgroundPicture {
public:
    int state = kBackgroundNone;
    std::string path;
    int red = 5, green = 5, blue = 5;  // item indexes 0..10
    // Page position of the placed picture and its scale in percent.
    int x = 0, y = 0, scale = 100;
    PictureArea area;
    // The view the picture lies upright in (the orientation at the last tone step).
    bool composedLandscape = false;
    // The editor's orientation when the picture was last put under the page (0, 1).
    int savedOrientation = 0;

    bool Loaded() const { return !source_.isNull(); }
    const QImage& Source() const { return source_; }
    // A new picture. keepArea keeps the corners when they lie inside it; otherwise, and for
    // an area without pixels, the area becomes the whole picture.
    void SetSource(const QImage& picture, bool keepArea);
    // Forgets the picture and every image made from it (state none).
    void Clear();
    void SelectWholePicture();
    // Swaps the corners so that x1 < x2 and y1 < y2, keeping at least one pixel inside.
    void NormalizeArea();

    // The tone step: normalizes the area and makes the toned area upright and turned a
    // quarter for the other view; the composition orientation becomes landscape's.
    void ApplyTone(bool landscape);
    const QImage& Upright() const { return upright_; }
    const QImage& Turned() const { return turned_; }

    // Places the toned area on page images of both views for a page of the given size (a
    // position off the page starts over at its edge, as the tone's view asks).
    void Compose(int pageWidth, int pageHeight, QRgb background);
    // After a paper change: the page images take the new page's size and the picture stays
    // on the cells it covers (nothing happens while the size is the same).
    void FollowPage(int pageWidth, int pageHeight);
    // The page image of a view: (W + 22) x (H + 20) in portrait, turned in landscape; page
    // cell (px, py) is pixel (px + 10, py + 10) there, (H - 1 - py + 10, px + 10) in landscape.
    const QImage& PageImage(bool landscape) const { return pageImages_[landscape ? 1 : 0]; }
    // Where the picture lies in that page image.
    QRect PlacedRect(bool landscape) const { return placed_[landscape ? 1 : 0]; }
    // The page cells the picture covers (x, y, width, height), the same in both views.
    QRect PageCells() const;

    // Preview of the window: the page frame on both page images and the centre lines on the
    // page image of the composition view, then the page's dots on that one.
    void DrawPreview(const DotPage& page, const ViewColours& colours, bool showHidden);

    // Draws the picture into a view's background layer at its scale (pixel (P, Q) of the page
    // image lands at (scale (P + 5), scale (Q + 5)), as cell pixels do). Only when shown.
    void DrawOnView(QImage& buffer, float viewScale, bool landscape) const;

private:
    void Place(int pageWidth, int pageHeight);

    QImage source_;
    QImage upright_;
    QImage turned_;
    QImage pageImages_[2];
    QRect placed_[2];
    QRgb background_ = qRgb(0, 0, 128);
    int pageWidth_ = 0;
    int pageHeight_ = 0;
};

// "Character under the screen": a character or a few, filling a square of side size dots
// centred on (x, y), in the underlay colour.
struct CharacterUnderlay {
    bool shown = false;
    int x = 0, y = 0;
    int size = 200;  // 40..480
    QString font;
    QString text;

    // The square in a view's pixels that the text is centred in (on the pixel of its centre
    // cell), and the text's point size: 0.65 s points is about 0.87 s pixels at 96 dpi.
    QRect TextSquare(float viewScale, bool landscape, int pageHeight) const;
    int PointSize(float viewScale) const;
    // Writes the text into a view's background layer (only when shown; needs fonts, so a
    // program without a GUI application leaves it out).
    void DrawOnView(QImage& buffer, float viewScale, bool landscape, int pageHeight,
                    QRgb colour) const;
};

// The picture's values in the settings (what the close writes) and back (what the start
// restores; the picture itself is read again from the path).
void StoreBackground(const BackgroundPicture& picture, Settings::Background& saved);
void RestoreBackground(const Settings::Background& saved, BackgroundPicture& picture);

// Both aids of one editor window.
struct Underlays {
    BackgroundPicture picture;
    CharacterUnderlay character;
};

}  // namespace vixo
