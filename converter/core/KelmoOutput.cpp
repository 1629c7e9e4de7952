#include "KelmoOutput.h"

#include "TextFile.h"

namespace vixo {

QString KelmoStartCaption() { return QStringLiteral(" Kelmo NQ   ver.1.00"); }

QString KelmoPictureCaption(const QString& fileName) {
    return QStringLiteral(" Kelmo NQ  ver.1.00") + QString(2, QChar(0x3000)) +
           QStringLiteral("   [ ") + fileName + QStringLiteral(" ]");
}

QString KelmoSavedCaption(const QString& base, const QString& fileName) {
    return base + QStringLiteral("   -->   [ ") + fileName + QStringLiteral(" ]");
}

QString SvxoSaveName(const QString& chosen) {
    if (chosen.contains(QLatin1String(".svxo")) || chosen.contains(QLatin1String(".SVXO"))) {
        return chosen;
    }
    return chosen + QStringLiteral(".svxo");
}

std::string ConverterDocument(const ConverterGrid& grid, const KelmoSettings& settings) {
    return ConverterDocumentText(grid, settings.PaperWidth(), settings.PaperHeight(), settings.b5);
}

bool SaveConverterDocument(const std::string& path, const ConverterGrid& grid,
                           const KelmoSettings& settings) {
    return WriteFileAtomically(path, ConverterDocument(grid, settings));
}

std::string ConverterClipboard(const ConverterGrid& grid, char kindDigit,
                               const KelmoSettings& settings, int areaWidth, int areaHeight) {
    ConverterClipboardArea area;
    area.landscape = settings.landscape;
    area.areaWidth = areaWidth;
    area.areaHeight = areaHeight;
    area.paperWidth = settings.PaperWidth();
    area.paperHeight = settings.PaperHeight();
    return ConverterClipboardText(grid, kindDigit, area);
}

bool WriteConverterClipboard(const std::string& path, const ConverterGrid& grid, char kindDigit,
                             const KelmoSettings& settings, int areaWidth, int areaHeight) {
    return WriteFileAtomically(
        path, ConverterClipboard(grid, kindDigit, settings, areaWidth, areaHeight));
}

}  // namespace vixo
