// Character designs: typed characters rendered in a font at a size on a square canvas, the
// font they fall back to when the chosen one is not installed, the black-and-white design of
// the character window, and its thinning of strokes to lines.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include "KelmoSettings.h"

namespace vixo {

class KelmoProgress;

// The frame factors: the canvas side is size x factor div 3.
inline constexpr int kFrameMiddle = 4;
inline constexpr int kFrameLarge = 5;
inline constexpr int kCharacterMinSize = 100;
inline constexpr int kCharacterMaxSize = 320;

int CharacterCanvasSide(int size, int frameFactor);

// Japanese-capable Gothic fonts, the first installed one being the default.
inline const QStringList kJapaneseGothicFamilies = {
    QStringLiteral("IPAGothic"), QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP"),
    QStringLiteral("VL Gothic"), QStringLiteral("TakaoGothic")};
// The first installed Japanese Gothic font, else the system's general font. Needs the
// application object.
QString DefaultGothicFamily();

struct CharacterFont {
    QString family;
    bool fellBack = false;  // the requested font is not installed
};
// The requested font when it is installed, else the default Gothic font.
CharacterFont ResolveCharacterFont(const QString& requested);

// The text in black on a white square of CharacterCanvasSide pixels, at the size in points
// (96 pixels to the inch), written from (1, 1), without smoothing so that every pixel is
// black or white.
QImage RenderCharacterDesign(const QString& text, const QString& family, int size, int frameFactor);
// Whether the character conversion would find any black in the area: a text the font cannot
// draw, or only blanks, has none.
bool HasDesignInk(const QImage& rendering, const KelmoArea& area);

// The character window's image from the rendering: the area copied, its outermost rows and
// columns white, every other pixel that is not white black.
QImage CharacterWindowImage(const QImage& rendering, const KelmoArea& area);

// Thins black strokes to lines one pixel wide: peels the outline pass by pass until nothing
// changes; isolated pixels are removed in the early passes (below 2/5 of the most common
// stroke width). Marked outline pixels in the second rows and columns from the edge stay red.
void ThinCharacterDesign(QImage& image, KelmoProgress* progress = nullptr);
inline constexpr QRgb kThinningMark = 0xFF0000;

}  // namespace vixo
