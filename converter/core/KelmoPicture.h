// Reading the pictures the converter opens and scaling them for display. One picture pixel
// on screen is one dot position, so the window and the command-line tool must scale alike.
#pragma once

#include <QImage>
#include <QString>

namespace vixo {

enum class PictureFormat { None, Bitmap, Jpeg };

// By the file name's last extension, in any letter case: .bmp is a bitmap, .jpeg and .jpg
// are JPEG pictures; anything else is not a picture the converter opens.
PictureFormat PictureFormatOf(const QString& path);

// Reads a picture as RGB32. On failure returns false and sets `error` to the message for the
// user; `picture` is left as it was.
bool LoadConverterPicture(const QString& path, QImage& picture, QString& error);

// The displayed size at a ratio in percent: size x ratio / 100 (integer division).
int ScaledLength(int length, int ratio);
// The picture stretched to its displayed size (nearest pixel, so that every displayed pixel
// is one of the picture's own colours).
QImage ScalePicture(const QImage& picture, int ratio);

}  // namespace vixo
