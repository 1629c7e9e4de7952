#include "KelmoPicture.h"

#include <QFileInfo>
#include <QImageReader>

namespace vixo {

PictureFormat PictureFormatOf(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("bmp")) return PictureFormat::Bitmap;
    if (suffix == QLatin1String("jpeg") || suffix == QLatin1String("jpg")) {
        return PictureFormat::Jpeg;
    }
    return PictureFormat::None;
}

bool LoadConverterPicture(const QString& path, QImage& picture, QString& error) {
    const PictureFormat format = PictureFormatOf(path);
    const QString name = QFileInfo(path).fileName();
    if (format == PictureFormat::None) {
        error = QStringLiteral("'%1' is not a bmp or jpeg file.").arg(name);
        return false;
    }
    QImageReader reader(path, format == PictureFormat::Bitmap ? "bmp" : "jpeg");
    reader.setDecideFormatFromContent(false);
    QImage image = reader.read();
    if (image.isNull() || image.width() <= 0 || image.height() <= 0) {
        error = QStringLiteral("Can not read the graphics file '%1'.").arg(name);
        return false;
    }
    picture = image.convertToFormat(QImage::Format_RGB32);
    return true;
}

int ScaledLength(int length, int ratio) {
    return static_cast<int>(static_cast<long long>(length) * ratio / 100);
}

QImage ScalePicture(const QImage& picture, int ratio) {
    if (picture.isNull()) return {};
    const int w = ScaledLength(picture.width(), ratio);
    const int h = ScaledLength(picture.height(), ratio);
    if (w == picture.width() && h == picture.height()) return picture;
    if (w <= 0 || h <= 0) return {};
    return picture.scaled(w, h, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

}  // namespace vixo
