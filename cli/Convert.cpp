/*
 * Runs "vixo convert", which turns an SVG drawing, a picture or a text into dots. SVG input, told
 * by its path or by the first bytes of standard input, goes to ConvertSvg with the same
 * CommandLine. Any other input first has its options checked against each other and against the
 * ranges of the converter window; then the GUI platform starts, a KelmoAreaSelector is fitted to
 * the scaled picture or the rendered text, and one KelmoAnalysis conversion runs. Its grid is
 * written as a dot file (to a path or standard output), as the editor's clipboard file, or both,
 * and a status line reports the area and the dots on paper.
 */
#include "Convert.h"

#include <QBuffer>
#include <QString>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "CharacterDesign.h"
#include "CommandLine.h"
#include "ConvertSvg.h"
#include "GuiPlatform.h"
#include "InputFiles.h"
#include "KelmoAnalysis.h"
#include "KelmoAreaSelector.h"
#include "KelmoOutput.h"
#include "KelmoPicture.h"
#include "Paths.h"

namespace vixo::cli {

namespace {

// A picture file larger than this is refused before it is decoded.
constexpr std::size_t kPictureFileLimit = 256u * 1024 * 1024;

// "X1,Y1,X2,Y2", each 0 to 100000.
bool ParseArea(std::string_view text, KelmoCorners& corners) {
    // Example: "10,20,300,400" gives 10, 20, 300 and 400; "10,20,300" fails at the third find,
    // "1,2,3,4,5" fails because "4,5" is no number, and "1,,2,3" fails on the empty piece.
    int values[4];
    for (int i = 0; i < 4; ++i) {
        // The last number runs to the end: a further comma makes it no number.
        const std::size_t end = i < 3 ? text.find(',') : text.size();
        if (end == std::string_view::npos) return false;
        if (!ParseNumberIn(text.substr(0, end), 0, 100000, values[i])) return false;
        // Dropping the number and its comma leaves the rest for the next piece.
        if (i < 3) text.remove_prefix(end + 1);
    }
    // corners stay untouched unless all four numbers parse.
    corners = {values[0], values[1], values[2], values[3]};
    return true;
}

}  // namespace

int RunConvert(int argc, char** argv) {
    // The syntax makes the positional argument optional, since the command itself checks for
    // PICTURE or --text, allows at most one, and turns on status lines, which adds -q/--quiet.
    CommandLine commandLine(
        {"convert", "PICTURE|DRAWING.svg|--text TEXT [-o OUT.svxo] [--clipboard] [options]",
         "PICTURE", false,
         "Turns a picture (BMP, JPEG, PNG or any other format the system reads, told by its\n"
         "content) into dots as the converter window does (with --drawing as a drawing of\n"
         "the drawing pad), or TEXT as a character design, and writes the dot file, the\n"
         "editor's clipboard file, or both.\n"
         "An .svg drawing is walked into dots as the editor draws its figures: strokes become\n"
         "dot lines of the kind, interval and line kind given, closed filled shapes their\n"
         "outline and the paint pattern, texts braille; it is scaled to fit the page keeping\n"
         "its aspect, or taken 1:1 when it is measured in millimetres (or other physical\n"
         "units) and fits on the sheet. Other files an SVG drawing refers to are never read.\n"
         "PICTURE - reads standard input; -o - writes the dot file to standard output. The\n"
         "area and the number of dots go to stderr.",
         true, true},
        {{"o", "write the dot file", "OUT.svxo"},
         {"clipboard", "write the editor's clipboard file"},
         {"type", "0 Line + Shape, 1 Line + Shape + Surface (default), 2 Line + Surface", "0|1|2"},
         {"sensitivity", "binarization level (default 4)", "1..7"},
         {"interval", "dot interval (default 6; 1..19 for an SVG drawing)", "4..12"},
         {"kind", "kind of dot (default M)", "S|M|L|LL|hidden"},
         {"paper", "paper size (default A4)", "A4|B5"},
         {"landscape", "landscape orientation"},
         {"ratio", "display scale of the picture in percent (default 100)", "30..300"},
         {"area",
          "area corners in pixels of the scaled picture (default: from the\n"
          "top left corner, as large as picture and paper allow)",
          "X1,Y1,X2,Y2"},
         {"drawing", "the picture is a drawing (black on white): the drawing conversion"},
         {"text", "convert these characters as a character design instead of a picture", "TEXT"},
         {"font", "font of the text (default: the Japanese Gothic font)", "FAMILY"},
         {"size", "size of the text (default 200)", "100..320"},
         {"frame", "room around the text (default middle)", "middle|large"},
         {"line-kind", "svg: line kind of strokes (default 1,0)", "1,0|2,1|..|Chain"},
         {"pattern", "svg: paint pattern of filled shapes (default 0)", "0..15|none"},
         {"scale",
          "svg: fit to the page, or 1:1 (default: 1:1 when in physical units\n"
          "and it fits, else fit)",
          "fit|1"}});
    if (auto status = commandLine.Parse(argc, argv)) return *status;
    const bool text = commandLine.IsSet("text");
    // An .svg path skips every check below; ConvertSvg reads the options itself.
    if (!text && !commandLine.Arguments().empty() && IsSvgPath(commandLine.Arguments()[0]))
        return ConvertSvg(commandLine);
    // Standard input has no name to tell a drawing from a picture: it is read once, and its
    // first bytes decide.
    std::optional<std::string> input;
    // Read before the checks so the SVG test can look at the content; the bytes are kept for the
    // picture branch, which then does not read standard input again.
    if (!text && !commandLine.Arguments().empty() && IsStandardStream(commandLine.Arguments()[0])) {
        input.emplace();
        if (!ReadInputBytes("convert", "-", kPictureFileLimit, *input)) return kExitFailure;
        if (LooksLikeSvg(*input)) return ConvertSvg(commandLine, &*input);
    }
    // Only pictures and text get this far, so the SVG-only options are refused here.
    for (const char* option : {"line-kind", "pattern", "scale"}) {
        if (commandLine.IsSet(option))
            return commandLine.UsageError("--" + std::string(option) + " is for SVG drawings");
    }
    if (text && !commandLine.Arguments().empty())
        return commandLine.UsageError("give a PICTURE or --text, not both");
    if (!text && commandLine.Arguments().empty()) return commandLine.UsageError("no PICTURE given");
    // The picture options and the text options exclude each other in both directions.
    for (const char* option : {"drawing", "sensitivity", "ratio", "area"}) {
        if (text && commandLine.IsSet(option))
            return commandLine.UsageError("--" + std::string(option) +
                                          " is for pictures, not --text");
    }
    for (const char* option : {"font", "size", "frame"}) {
        if (!text && commandLine.IsSet(option))
            return commandLine.UsageError("--" + std::string(option) + " goes with --text");
    }
    const std::string outPath = commandLine.Value("o");
    const bool clipboard = commandLine.IsSet("clipboard");
    KelmoSettings settings;
    settings.landscape = commandLine.IsSet("landscape");
    // Each value is checked as the window's control would limit it.
    const auto number = [&](const char* option, int low, int high, int& value) {
        // An absent option keeps value at its default and counts as valid; a given one must parse
        // within [low, high].
        return !commandLine.IsSet(option) ||
               ParseNumberIn(commandLine.Value(option), low, high, value);
    };
    if (!number("type", 0, 2, settings.type))
        return commandLine.UsageError("--type must be 0, 1 or 2");
    // The option counts 1 to 7 while settings hold 0 to 6: the default is shown one higher and the
    // parsed value stored one lower, so --sensitivity 1 stores 0.
    int sensitivity = settings.sensitivity + 1;
    if (!number("sensitivity", 1, 7, sensitivity)) {
        return commandLine.UsageError("--sensitivity must be 1 to 7");
    }
    settings.sensitivity = sensitivity - 1;
    if (!number("interval", 4, 12, settings.interval)) {
        return commandLine.UsageError("--interval must be 4 to 12");
    }
    if (commandLine.IsSet("kind")) {
        const std::string kind = commandLine.Value("kind");
        const char* names[] = {"S", "M", "L", "LL", "hidden"};
        // kindItem is the index in S, M, L, LL, hidden, so "L" gives 2; -1 marks a name that
        // matched none.
        settings.kindItem = -1;
        for (int k = 0; k < 5; ++k) {
            if (kind == names[k]) settings.kindItem = k;
        }
        if (settings.kindItem < 0)
            return commandLine.UsageError("--kind must be S, M, L, LL or hidden");
    }
    if (commandLine.IsSet("paper")) {
        const std::string paper = commandLine.Value("paper");
        if (paper != "A4" && paper != "B5")
            return commandLine.UsageError("--paper must be A4 or B5");
        settings.b5 = paper == "B5";
    }
    int size = 200;
    if (!number("size", kCharacterMinSize, kCharacterMaxSize, size))
        return commandLine.UsageError("--size must be 100 to 320");
    int frame = kFrameMiddle;
    if (commandLine.IsSet("frame")) {
        const std::string name = commandLine.Value("frame");
        if (name != "middle" && name != "large")
            return commandLine.UsageError("--frame must be middle or large");
        frame = name == "large" ? kFrameLarge : kFrameMiddle;
    }
    int ratio = 100;
    if (!number("ratio", 30, 300, ratio))
        return commandLine.UsageError("--ratio must be 30 to 300");
    KelmoCorners corners;
    const bool haveArea = commandLine.IsSet("area");
    if (haveArea && !ParseArea(commandLine.Value("area"), corners)) {
        return commandLine.UsageError("--area must be X1,Y1,X2,Y2");
    }
    // The last usage check, made before any picture is read or converted.
    if (outPath.empty() && !clipboard)
        return commandLine.UsageError("give -o OUT.svxo, --clipboard, or both");

    // Picture decoders are plugins and fonts need the platform.
    const auto app = StartGuiPlatform();

    // Paper and orientation are set before OpenPicture, which sets the area kept when --area is
    // absent.
    KelmoAreaSelector selector;
    selector.SetPaper(settings.b5);
    selector.SetLandscape(settings.landscape);
    KelmoAnalysis analysis;
    if (text) {
        // The text and the font name are taken as local 8-bit text, as argv holds them.
        const QString characters = QString::fromLocal8Bit(commandLine.Value("text").c_str());
        const CharacterFont font =
            ResolveCharacterFont(QString::fromLocal8Bit(commandLine.Value("font").c_str()));
        // An unknown font is only warned about; the conversion goes on with the family the
        // resolver chose.
        if (font.fellBack) {
            std::fprintf(stderr,
                         "vixo convert: warning: the font '%s' is not installed; using '%s'\n",
                         commandLine.Value("font").c_str(), font.family.toLocal8Bit().constData());
        }
        const QImage rendering = RenderCharacterDesign(characters, font.family, size, frame);
        selector.OpenPicture(rendering.width(), rendering.height());
        // A text the font cannot draw converts into nothing: that is no success.
        if (!HasDesignInk(rendering, selector.Area())) {
            return commandLine.Fail("the text draws nothing in the font '" +
                                    font.family.toStdString() + "'");
        }
        // HasDesignInk has just checked the rendering within the selector's area, so a failure
        // here is reported as nothing to convert.
        if (!analysis.CharacterConversion(rendering, selector.Area(), settings))
            return commandLine.Fail("nothing to convert");
    } else {
        const std::string& picturePath = commandLine.Arguments()[0];
        std::string bytes;
        // The bytes of standard input read above are moved here, not read again.
        if (input) {
            bytes = std::move(*input);
        } else if (!ReadInputBytes("convert", picturePath, kPictureFileLimit, bytes)) {
            return kExitFailure;
        }
        // fromRawData does not copy, so bytes must outlive data and device; all three end with
        // this block.
        QByteArray data = QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size()));
        QBuffer device(&data);
        device.open(QIODevice::ReadOnly);
        QImage picture;
        QString error;
        QString reason;
        // The format is told by the content; on failure reason holds the text shown after the file
        // name.
        if (!LoadConverterPicture(device, QString::fromLocal8Bit(picturePath.c_str()), picture,
                                  error, &reason)) {
            return commandLine.FileError(picturePath, reason.toStdString());
        }
        QString tooLarge;
        // ratio scales the picture as the window's display scale does; a result too large fills
        // tooLarge with the message printed.
        const QImage shown = ScalePicture(picture, ratio, &tooLarge);
        if (!tooLarge.isEmpty()) return commandLine.Fail(tooLarge.toStdString());
        // A picture that scales to nothing, such as a tiny one at ratio 30, is refused too.
        if (shown.isNull())
            return commandLine.Fail("the picture is empty at ratio " + std::to_string(ratio));
        selector.OpenPicture(shown.width(), shown.height());
        if (haveArea) {
            // The same rules as marking the area with the mouse.
            switch (selector.SetArea(corners)) {
                // The corners are in pixels of the scaled picture, so the message gives that
                // picture's size.
                case AreaRefusal::OutsidePicture:
                    return commandLine.Fail("--area lies outside the picture of " +
                                            std::to_string(shown.width()) + " x " +
                                            std::to_string(shown.height()) + " pixels");
                // The message gives the usable size of the chosen paper and orientation.
                case AreaRefusal::LargerThanPaper:
                    return commandLine.Fail("--area is larger than the paper (" +
                                            std::to_string(selector.UsableWidth()) + " x " +
                                            std::to_string(selector.UsableHeight()) + ")");
                case AreaRefusal::None:
                    break;
            }
        }
        // --drawing picks the black-on-white drawing conversion; both take the scaled picture and
        // the selected area.
        const bool converted = commandLine.IsSet("drawing")
                                   ? analysis.DrawingConversion(shown, selector.Area(), settings)
                                   : analysis.PictureConversion(shown, selector.Area(), settings);
        if (!converted) return commandLine.Fail("nothing to convert");
    }
    const KelmoArea area = selector.Area();
    // Counted from the grid and settings, so the status line gives the dots that fall on the
    // paper.
    const int recorded = DotsOnPaper(analysis.Grid(), settings);

    // "-" sends the document bytes to standard output, any other non-empty path is saved as a
    // file, and an empty one writes no dot file, which the earlier check allows only with
    // --clipboard.
    if (IsStandardStream(outPath)) {
        if (!WriteOutputFile("convert", outPath, ConverterDocument(analysis.Grid(), settings))) {
            return kExitFailure;
        }
    } else if (!outPath.empty()) {
        // errno is cleared so the reported reason belongs to this save and not to an earlier call.
        errno = 0;
        if (!SaveConverterDocument(outPath, analysis.Grid(), settings)) {
            return commandLine.FileError(outPath, WriteFailureReason(outPath, errno));
        }
    }
    // The dot kind as one character, so kind 2 gives '2'.
    const char kindDigit = static_cast<char>('0' + settings.DotKind());
    if (clipboard) {
        // The clipboard file is written after the dot file, so a failure here leaves an already
        // written dot file.
        const std::string path = ClipboardFilePath();
        errno = 0;
        if (!WriteConverterClipboard(path, analysis.Grid(), kindDigit, settings, area.Width(),
                                     area.Height())) {
            return commandLine.FileError(path, WriteFailureReason(path, errno));
        }
    }
    // Goes to stderr and is dropped with -q, so standard output holds only the dot file when -o -
    // is given.
    commandLine.Status("area " + std::to_string(area.left) + "," + std::to_string(area.top) + "-" +
                       std::to_string(area.right) + "," + std::to_string(area.bottom) + " (W=" +
                       std::to_string(area.Width()) + " x H=" + std::to_string(area.Height()) +
                       "): " + std::to_string(recorded) + " dots on the paper");
    return 0;
}

}  // namespace vixo::cli
