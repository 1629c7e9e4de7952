/*
 * Draws one document's page through the editor's PageView and writes it as a picture, in a format
 * chosen by the output's suffix. RunRender checks the output name, starts the GUI platform, then
 * picks the format and validates the remaining options, and only then loads the document. The view
 * is set up from the flags, its background redrawn and its page composed before PageImage is read.
 * The image is scaled down when asked, encoded in memory, and written to the output in one step.
 */
#include "Render.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QString>
#include <string>

#include "CommandLine.h"
#include "GuiPlatform.h"
#include "InputFiles.h"
#include "TextFile.h"
#include "view/PageView.h"

namespace vixo::cli {

namespace {

// The picture format for the output's name: by its suffix, PNG for standard output and for a
// name without one; "" for a suffix no picture writer knows.
QByteArray PictureFormatFor(const std::string& out) {
    // For example, "-" and "page" both give "png", "Thumb.JPG" gives "jpg" when a jpg writer is
    // present, and "page.xyz" gives an empty format that RunRender turns into a usage error.
    if (IsStandardStream(out)) return "png";
    const QString suffix = QFileInfo(QString::fromStdString(out)).suffix().toLower();
    if (suffix.isEmpty()) return "png";
    const QByteArray format = suffix.toLatin1();
    return QImageWriter::supportedImageFormats().contains(format) ? format : QByteArray();
}

std::string KnownSuffixes() {
    std::string list;
    for (const QByteArray& format : QImageWriter::supportedImageFormats()) {
        // Each writer format gets a leading dot, so formats bmp and png, in that order, give
        // ".bmp, .png".
        list += (list.empty() ? "." : ", .") + format.toStdString();
    }
    return list;
}

}  // namespace

int RunRender(int argc, char** argv) {
    CommandLine commandLine(
        {"render",
         "FILE -o OUT.png [--zoom PERCENT] [--landscape] [--grid N]\n"
         "                   [--hidden | --no-hidden] [--no-centre-line] [--size PIXELS]",
         "FILE", false,
         "Writes the page of a document as the editor's view shows it, in the view's default\n"
         "colours, as a picture in the format of OUT's suffix (.png, .jpg, .bmp, ...; PNG\n"
         "for a name without one). FILE - reads standard input; -o - writes a PNG picture\n"
         "to standard output."},
        {{"o", "the picture to write", "OUT.png"},
         {"zoom", "50 to 200 in steps of 5, as the editor's zoom box (default 100)", "PERCENT"},
         {"landscape", "the landscape view instead of the portrait view"},
         {"grid", "show the grid with an interval of N dots (3 to 45; default no grid)", "N"},
         {"hidden", "show hidden dots; this is the default, as in the editor at start"},
         {"no-hidden", "leave hidden dots out"},
         {"no-centre-line", "leave the centre cross out (shown by default, as in the editor)"},
         {"size", "scale the picture down to fit PIXELS x PIXELS (16 to 4096; thumbnails)",
          "PIXELS"}});
    if (auto status = commandLine.Parse(argc, argv)) return *status;
    const std::string& path = commandLine.Arguments()[0];
    const std::string out = commandLine.Value("o");
    if (out.empty()) return commandLine.UsageError("no -o OUT.png given");
    // Picture writers beyond PNG and BMP are plugins.
    const auto app = StartGuiPlatform();
    // This must follow StartGuiPlatform, or plugin formats would be missing from the supported
    // list.
    const QByteArray format = PictureFormatFor(out);
    if (format.isEmpty()) {
        return commandLine.UsageError("no picture format for the suffix of '" + Printable(out) +
                                      "'; known: " + KnownSuffixes());
    }
    int percent = 100;
    if (commandLine.IsSet("zoom")) {
        const std::string zoom = commandLine.Value("zoom");
        // ZoomIndexOfPercent is negative for a percent that is not one of the editor's zoom steps,
        // so 103 is refused even though it parses.
        if (!ParseWholeNumber(zoom, percent) || ZoomIndexOfPercent(percent) < 0) {
            return commandLine.UsageError("zoom must be 50 to 200 percent in steps of 5, not '" +
                                          zoom + "'");
        }
    }
    int grid = 0;
    if (commandLine.IsSet("grid")) {
        const std::string interval = commandLine.Value("grid");
        if (!ParseNumberIn(interval, 3, 45, grid)) {
            return commandLine.UsageError("grid interval must be 3 to 45 dots, not '" + interval +
                                          "'");
        }
    }
    int size = 0;
    if (commandLine.IsSet("size")) {
        const std::string pixels = commandLine.Value("size");
        if (!ParseNumberIn(pixels, 16, 4096, size)) {
            return commandLine.UsageError("size must be 16 to 4096 pixels, not '" + pixels + "'");
        }
    }
    auto page = LoadInputDocument("render", path);
    if (!page) return kExitFailure;
    PageView view(*page, ZoomIndexOfPercent(percent), commandLine.IsSet("landscape"));
    // With no --grid the grid is off and the view's interval is left as it was.
    view.flags.gridFunction = grid > 0 ? kGridDisplayOnly : kGridOff;
    if (grid > 0) view.flags.gridInterval = grid;
    // The later of --hidden and --no-hidden counts.
    view.flags.showHidden = commandLine.LastGiven({"hidden", "no-hidden"}) != "no-hidden";
    view.flags.centreLineHidden = commandLine.IsSet("no-centre-line");
    // The background is redrawn and then the page composed, in this order, before PageImage is
    // read.
    view.RedrawBackground();
    view.ComposePage();
    QImage picture = view.PageImage();
    // Only a larger picture is scaled, keeping its aspect: 1200 x 1700 with --size 256 becomes
    // about 181 x 256, while 200 x 150 is left as is.
    if (size > 0 && (picture.width() > size || picture.height() > size)) {
        picture = picture.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    // Encoding into memory first means an encoder failure leaves the output file untouched.
    QImageWriter writer(&buffer, format);
    if (!writer.write(picture)) {
        return commandLine.FileError(out, writer.errorString().toStdString());
    }
    // The picture replaces the old one in one step, as every file the programs write.
    if (!WriteOutputFile("render", out,
                         std::string(encoded.constData(), std::size_t(encoded.size())))) {
        return kExitFailure;
    }
    return 0;
}

}  // namespace vixo::cli
