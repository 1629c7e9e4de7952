// Runs a fuzz target over the files of its seed folders, for compilers without a fuzzer
// runtime and for CI. Exits non-zero when a folder is empty or missing. As tools/fuzz.sh does,
// it runs the target with VIXO_NQ_HOME and the working folder in a scratch folder: an input
// that writes the clipboard, a component or the preferences never reaches a real file.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
    QStringList folders;
    for (int i = 1; i < argc; ++i)
        folders << QFileInfo(QString::fromLocal8Bit(argv[i])).absoluteFilePath();
    QTemporaryDir scratch;
    if (!scratch.isValid() || !QDir().mkpath(scratch.filePath(QStringLiteral("home"))) ||
        !QDir::setCurrent(scratch.path())) {
        std::fprintf(stderr, "cannot make a scratch folder\n");
        return 1;
    }
    qputenv("VIXO_NQ_HOME", scratch.filePath(QStringLiteral("home")).toLocal8Bit());
    int inputs = 0;
    for (const QString& folder : folders) {
        QDirIterator it(folder, QDir::Files);
        while (it.hasNext()) {
            QFile file(it.next());
            if (!file.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "cannot read %s\n", qPrintable(file.fileName()));
                return 1;
            }
            const QByteArray bytes = file.readAll();
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                   std::size_t(bytes.size()));
            ++inputs;
        }
    }
    std::printf("%d inputs replayed\n", inputs);
    return inputs > 0 ? 0 : 1;
}
