#include "Render.h"

#include <QBuffer>
#include <QImage>
#include <QString>
#include <string>

#include "CommandLine.h"
#include "InputFiles.h"
#include "TextFile.h"
#include "view/PageView.h"

namespace vixo::cli {

int RunRender(int argc, char** argv) {
    CommandLine commandLine(
        {"render",
         "FILE -o OUT.png [--zoom PERCENT] [--landscape] [--grid N]\n"
         "                   [--hidden | --no-hidden] [--no-centre-line]",
         "FILE", false,
         "Writes the page of a document as the editor's view shows it, in the view's default\n"
         "colours, as a PNG picture."},
        {{"o", "the picture to write", "OUT.png"},
         {"zoom", "50 to 200 in steps of 5, as the editor's zoom box (default 100)", "PERCENT"},
         {"landscape", "the landscape view instead of the portrait view"},
         {"grid", "show the grid with an interval of N dots (3 to 45; default no grid)", "N"},
         {"hidden", "show hidden dots; this is the default, as in the editor at start"},
         {"no-hidden", "leave hidden dots out"},
         {"no-centre-line", "leave the centre cross out (shown by default, as in the editor)"}});
    if (auto status = commandLine.Parse(argc, argv)) return *status;
    const std::string& path = commandLine.Arguments()[0];
    const std::string out = commandLine.Value("o");
    if (out.empty()) return commandLine.UsageError("no -o OUT.png given");
    int percent = 100;
    if (commandLine.IsSet("zoom")) {
        const std::string zoom = commandLine.Value("zoom");
        if (!ParseWholeNumber(zoom, percent) || ZoomIndexOfPercent(percent) < 0) {
            return commandLine.Fail("zoom must be 50 to 200 percent in steps of 5, not '" + zoom +
                                    "'");
        }
    }
    int grid = 0;
    if (commandLine.IsSet("grid")) {
        const std::string interval = commandLine.Value("grid");
        if (!ParseNumberIn(interval, 3, 45, grid)) {
            return commandLine.Fail("grid interval must be 3 to 45 dots, not '" + interval + "'");
        }
    }
    auto page = LoadInputDocument("render", path);
    if (!page) return kExitFailure;
    PageView view(*page, ZoomIndexOfPercent(percent), commandLine.IsSet("landscape"));
    view.flags.gridFunction = grid > 0 ? kGridDisplayOnly : kGridOff;
    if (grid > 0) view.flags.gridInterval = grid;
    // The later of --hidden and --no-hidden counts.
    view.flags.showHidden = commandLine.LastGiven({"hidden", "no-hidden"}) != "no-hidden";
    view.flags.centreLineHidden = commandLine.IsSet("no-centre-line");
    view.RedrawBackground();
    view.ComposePage();
    // The picture replaces the old one in one step, as every file the programs write.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!view.PageImage().save(&buffer, "PNG") ||
        !WriteFileAtomically(out, std::string(png.constData(), std::size_t(png.size())))) {
        return commandLine.Fail("cannot write '" + out + "'");
    }
    return 0;
}

}  // namespace vixo::cli
