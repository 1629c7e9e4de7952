// Reading the pictures the converter opens and scaling them for display. One picture pixel
// on screen is one dot position, so the window and the command-line tool must scale alike.
#pragma once

#include <QIODevice>
#include <QImage>
#include <QString>

namespace vixo {

// Reads a picture as RGB32, in any format Qt reads (BMP, JPEG, PNG, ...), told by its content
// rather than its name. On failure returns false, sets `error` to the message for the window
// and `reason` (when given) to the few words a command line puts after the file's name;
// `picture` is left as it was.
bool LoadConverterPicture(const QString& path, QImage& picture, QString& error,
                          QString* reason = nullptr);
// The same from an open device; name is the file's name for the messages.
bool LoadConverterPicture(QIODevice& device, const QString& name, QImage& picture,
                          QString& error, QString* reason = nullptr);

// The displayed size at a ratio in percent: size x ratio / 100 (integer division).
int ScaledLength(int length, int ratio);
// The picture stretched to its displayed size (nearest pixel, so that every displayed pixel
// is one of the picture's own colours). The scaled picture counts against the same limit as
// a loaded one (the image reader's allocation limit): a ratio that would pass it gives a null
// picture, and error (when given) names the size. A picture empty at the ratio gives a null
// picture with an empty error.
QImage ScalePicture(const QImage& picture, int ratio, QString* error = nullptr);
// True when a picture of width x height pixels stays inside that limit.
bool PictureFitsTheLimit(qint64 width, qint64 height);

}  // namespace vixo
