/*
 * Builds the converter window's captions and status texts, and writes the dot grid out either as a
 * dot document through ConverterDocumentText and WriteFileSet, or as clipboard text through
 * ConverterClipboardText and WriteFileAtomically. The counts returned after writing come from the
 * grid for documents and from the text length for the clipboard.
 */
#include "KelmoOutput.h"

#include "TextFile.h"

namespace vixo {

// Its spacing differs from CaptionBase: three spaces before the version and no ideographic spaces.
QString KelmoStartCaption() { return QStringLiteral(" Kelmo NQ   ver.1.00"); }

namespace {
// The trailing ASCII spaces are three for pictures and drawings and one for character designs.
QString CaptionBase(int spaces) {
    return QStringLiteral(" Kelmo NQ  ver.1.00") + QString(2, QChar(0x3000)) +
           QString(spaces, u' ');
}
}  // namespace

QString KelmoDrawingCaption() { return CaptionBase(3); }

QString KelmoPictureCaption(const QString& fileName) {
    return CaptionBase(3) + QStringLiteral("[ ") + fileName + QStringLiteral(" ]");
}

QString KelmoCharacterCaption(const QString& text) {
    return CaptionBase(1) + QStringLiteral("[ ") + text + QStringLiteral(" ]");
}

QString KelmoSavedCaption(const QString& base, const QString& fileName) {
    return base + QStringLiteral("   -->   [ ") + fileName + QStringLiteral(" ]");
}

namespace {
QString Count(int n, const char* one, const char* many) {
    // Only exactly 1 takes the singular: 0 gives "0 dots".
    return QStringLiteral("%1 %2").arg(n).arg(QLatin1String(n == 1 ? one : many));
}
}  // namespace

QString SavedStatus(int dots, const QString& fileName) {
    return QStringLiteral("Saved %1 to %2.").arg(Count(dots, "dot", "dots"), fileName);
}

QString ClipboardStatus(int dots) {
    return QStringLiteral("Saved %1 to the clipboard of 'VIXO NQ'.")
        .arg(Count(dots, "dot", "dots"));
}

QString PrintedStatus(int pages, const QString& target, bool toFile) {
    return QStringLiteral("Printed %1 %2 %3.")
        .arg(Count(pages, "page", "pages"), toFile ? QStringLiteral("to") : QStringLiteral("on"),
             target);
}

QString SvxoSaveName(const QString& chosen) {
    // The match is anywhere in the name and only for these two spellings: "a.svxo.txt" stays as it
    // is, while "a.Svxo" becomes "a.Svxo.svxo".
    if (chosen.contains(QLatin1String(".svxo")) || chosen.contains(QLatin1String(".SVXO"))) {
        return chosen;
    }
    return chosen + QStringLiteral(".svxo");
}

std::string ConverterDocument(const ConverterGrid& grid, const KelmoSettings& settings) {
    return ConverterDocumentText(grid, settings.PaperWidth(), settings.PaperHeight(), settings.b5);
}

int DotsOnPaper(const ConverterGrid& grid, const KelmoSettings& settings) {
    int dots = 0;
    // Counts the nonzero cells inside PaperWidth x PaperHeight only; cells of the grid beyond the
    // paper are ignored.
    for (int x = 0; x < settings.PaperWidth(); ++x) {
        for (int y = 0; y < settings.PaperHeight(); ++y) dots += grid[x][y] != 0 ? 1 : 0;
    }
    return dots;
}

std::optional<int> SaveConverterDocument(const std::string& path, const ConverterGrid& grid,
                                         const KelmoSettings& settings) {
    // The result has no figures and no braille texts: those files of an older document of
    // that name go.
    if (!WriteFileSet(path, ConverterDocument(grid, settings),
                      {{FigureFilePath(path), {}}, {BrailleLabelFilePath(path), {}}})) {
        return std::nullopt;
    }
    // The count is taken from the grid, not from the written text, and only after a successful
    // write.
    return DotsOnPaper(grid, settings);
}

std::string ConverterClipboard(const ConverterGrid& grid, char kindDigit,
                               const KelmoSettings& settings, int areaWidth, int areaHeight) {
    ConverterClipboardArea area;
    // Orientation and paper size come from the settings, while the area size comes from the
    // caller.
    area.landscape = settings.landscape;
    area.areaWidth = areaWidth;
    area.areaHeight = areaHeight;
    area.paperWidth = settings.PaperWidth();
    area.paperHeight = settings.PaperHeight();
    return ConverterClipboardText(grid, kindDigit, area);
}

std::optional<int> WriteConverterClipboard(const std::string& path, const ConverterGrid& grid,
                                           char kindDigit, const KelmoSettings& settings,
                                           int areaWidth, int areaHeight) {
    const std::string text = ConverterClipboard(grid, kindDigit, settings, areaWidth, areaHeight);
    if (!WriteFileAtomically(path, text)) return std::nullopt;
    // One kind digit, then four letters for each dot.
    return int(text.size() - 1) / 4;
}

}  // namespace vixo
