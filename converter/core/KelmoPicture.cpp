#include "KelmoPicture.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QtEndian>

namespace vixo {

namespace {
// The decoders report damage they read past (a JPEG cut short, corrupt data) only as a
// warning, and hand back a picture filled with grey: the warning is taken as the verdict.
bool decoderComplained = false;
void NoteDecoderMessage(QtMsgType type, const QMessageLogContext&, const QString&) {
    if (type != QtDebugMsg && type != QtInfoMsg) decoderComplained = true;
}

// Reads the picture; a null picture when the decoder failed or complained.
QImage ReadWithoutComplaint(QImageReader& reader) {
    decoderComplained = false;
    const QtMessageHandler previous = qInstallMessageHandler(NoteDecoderMessage);
    QImage image = reader.read();
    qInstallMessageHandler(previous);
    return decoderComplained ? QImage() : image;
}

// What a bitmap's header says, read without the bitmap reader, which neither tells the size
// of a picture it finds too large nor minds pixels missing from the file.
struct BitmapHeader {
    bool read = false;
    qint64 width = 0;
    qint64 height = 0;
    bool dataInFile = true;
};

BitmapHeader ReadBitmapHeader(QIODevice& device) {
    BitmapHeader header;
    const QByteArray head = device.peek(54);
    const qint64 size = device.size();
    if (head.size() < 26 || !head.startsWith("BM")) return header;  // the reader refuses it
    const auto u16 = [&head](int at) { return qFromLittleEndian<quint16>(head.constData() + at); };
    const auto u32 = [&head](int at) { return qFromLittleEndian<quint32>(head.constData() + at); };
    const qint64 offset = u32(10);
    const quint32 infoSize = u32(14);
    quint32 bits = 0, compression = 0;
    if (infoSize == 12) {  // the old core header
        header.width = u16(18);
        header.height = u16(20);
        bits = u16(24);
    } else if (head.size() >= 34) {
        header.width = qint32(u32(18));
        header.height = qAbs(qint64(qint32(u32(22))));
        bits = u16(28);
        compression = u32(30);
    } else {
        header.dataInFile = false;
        return header;
    }
    header.read = true;
    // The pixels must lie between the headers and the end of the file. Run-length data has no
    // fixed size; uncompressed rows are padded to four bytes.
    header.dataInFile = offset <= size && offset >= 14 + qint64(infoSize);
    const bool uncompressed = compression == 0 || compression == 3 || compression == 6;
    if (header.dataInFile && uncompressed && header.width > 0 && bits > 0) {
        // Divided rather than multiplied: a lying header must not overflow the sum.
        const qint64 rowBytes = (header.width * bits + 31) / 32 * 4;
        header.dataInFile = header.height <= (size - offset) / rowBytes;
    }
    return header;
}

void SetReason(QString* reason, const QString& text) {
    if (reason) *reason = text;
}
}  // namespace

bool LoadConverterPicture(const QString& path, QImage& picture, QString& error, QString* reason) {
    // A device or a pipe could be endless, or block the reader: only a regular file is opened.
    if (QFileInfo::exists(path) && !QFileInfo(path).isFile()) {
        error = QStringLiteral("'%1' is not a regular file.").arg(QFileInfo(path).fileName());
        SetReason(reason, QStringLiteral("not a regular file"));
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("Can not read the graphics file '%1'.")
                    .arg(QFileInfo(path).fileName());
        SetReason(reason, file.errorString());
        return false;
    }
    return LoadConverterPicture(file, QFileInfo(path).fileName(), picture, error, reason);
}

bool LoadConverterPicture(QIODevice& device, const QString& name, QImage& picture,
                          QString& error, QString* reason) {
    const QString damaged = QStringLiteral("Can not read the graphics file '%1'.").arg(name);
    // The content tells the format, whatever the name says.
    QImageReader reader(&device);
    reader.setDecideFormatFromContent(true);
    const QByteArray format = reader.format();
    if (format.isEmpty()) {
        error = damaged;
        SetReason(reason, QStringLiteral("not a picture in a format the converter reads"));
        return false;
    }
    const BitmapHeader bitmap = format == "bmp" ? ReadBitmapHeader(device) : BitmapHeader();
    qint64 width = reader.size().width();
    qint64 height = reader.size().height();
    if (bitmap.read) {
        width = bitmap.width;
        height = bitmap.height;
    }
    // A picture whose pixels would pass the reader's memory limit is refused before any is
    // read, whatever its header claims.
    if (!PictureFitsTheLimit(width, height)) {
        error = QStringLiteral(
                    "The graphics file '%1' holds a picture too large to convert "
                    "(%2 x %3 pixels).")
                    .arg(name)
                    .arg(width)
                    .arg(height);
        SetReason(reason, QStringLiteral("a picture too large to convert (%1 x %2 pixels)")
                              .arg(width)
                              .arg(height));
        return false;
    }
    const QString cutShort = QStringLiteral("damaged %1 picture").arg(QString::fromLatin1(format));
    if (!bitmap.dataInFile) {
        error = damaged;
        SetReason(reason, cutShort);
        return false;
    }
    QImage image = ReadWithoutComplaint(reader);
    if (image.isNull() || image.width() <= 0 || image.height() <= 0) {
        error = damaged;
        SetReason(reason, image.isNull() && reader.error() != QImageReader::UnknownError
                              ? cutShort + ": " + reader.errorString()
                              : cutShort);
        return false;
    }
    picture = image.convertToFormat(QImage::Format_RGB32);
    return true;
}

int ScaledLength(int length, int ratio) {
    return static_cast<int>(static_cast<long long>(length) * ratio / 100);
}

bool PictureFitsTheLimit(qint64 width, qint64 height) {
    // Four bytes a pixel, as the pictures are held (RGB32).
    const qint64 pixelLimit = qint64(QImageReader::allocationLimit()) * 1024 * 1024 / 4;
    return width <= 0 || height <= 0 || width <= pixelLimit / height;
}

QImage ScalePicture(const QImage& picture, int ratio, QString* error) {
    if (error) error->clear();
    if (picture.isNull()) return {};
    const int w = ScaledLength(picture.width(), ratio);
    const int h = ScaledLength(picture.height(), ratio);
    if (w == picture.width() && h == picture.height()) return picture;
    if (w <= 0 || h <= 0) return {};
    if (!PictureFitsTheLimit(w, h)) {
        if (error) {
            *error = QStringLiteral(
                         "At %1 % the picture would be %2 x %3 pixels, too large to convert. "
                         "Choose a smaller ratio.")
                         .arg(ratio)
                         .arg(w)
                         .arg(h);
        }
        return {};
    }
    return picture.scaled(w, h, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

}  // namespace vixo
