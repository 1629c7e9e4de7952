// Feeds arbitrary bytes to the converter as a bitmap, JPEG or PNG file (the first byte chooses),
// through the loading path of the window and "vixo convert", and converts what loads. The
// reader's memory limit is the programs' own (Qt's default, 128 MB), so that what the fuzzer
// finds is what a user's picture can do.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdint>

#include "KelmoAnalysis.h"
#include "KelmoAreaSelector.h"
#include "KelmoPicture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vixo;
    if (size == 0) return 0;
    static int argc = 1;
    static char name[] = "PictureFuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = new QCoreApplication(argc, argv);
    (void)app;
    static const QString folder =
        QDir::tempPath() +
        QStringLiteral("/vixo-picture-fuzz-%1").arg(QCoreApplication::applicationPid());
    QDir().mkpath(folder);
    // The content decides the format; the name is the one a user's file would have.
    static const QString names[] = {QStringLiteral("/in.jpg"), QStringLiteral("/in.bmp"),
                                    QStringLiteral("/in.png")};
    const QString path = folder + names[data[0] % 3];
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return 0;
    file.write(reinterpret_cast<const char*>(data) + 1, qint64(size - 1));
    file.close();

    QImage picture;
    QString error;
    if (!LoadConverterPicture(path, picture, error)) return 0;
    KelmoSettings settings;
    KelmoAreaSelector selector;
    selector.SetPaper(settings.b5);
    selector.SetLandscape(settings.landscape);
    selector.OpenPicture(picture.width(), picture.height());
    static KelmoAnalysis& analysis = *new KelmoAnalysis;
    analysis.PictureConversion(picture, selector.Area(), settings);
    return 0;
}
