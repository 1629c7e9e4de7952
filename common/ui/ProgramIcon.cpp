#include "ProgramIcon.h"

#include <QImageReader>
#include <QPixmap>

namespace vixo {

namespace {

std::vector<QImage> Pictures(const QString& name) {
    // The pictures built into the program, the ones installed for the menu entries. The icon
    // theme is not asked: looking a name up reads every theme's index (a fifth of the editor's
    // start-up), to find these same pictures. A window's icon is shown at most 64 pixels
    // large; the larger pictures are the menu entries' (the theme's) alone. They are read as
    // the PNG pictures they are: a picture of no named format is offered to every image
    // plug-in first, which loads them all.
    std::vector<QImage> pictures;
    for (int size : {16, 22, 24, 32, 48, 64}) {
        QImageReader reader(QStringLiteral(":/icons/%1x%1/apps/%2.png").arg(size).arg(name), "png");
        reader.setAutoDetectImageFormat(false);
        QImage image = reader.read();
        if (!image.isNull()) pictures.push_back(std::move(image));
    }
    return pictures;
}

}  // namespace

ProgramIcon::ProgramIcon(const QString& name)
    : read_([name] { return Pictures(name); }), pictures_(read_.get_future()) {}

QIcon ProgramIcon::Icon() {
    QIcon icon;
    for (const QImage& picture : pictures_.get()) icon.addPixmap(QPixmap::fromImage(picture));
    return icon;
}

}  // namespace vixo
