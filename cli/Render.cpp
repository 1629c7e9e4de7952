#include "Render.h"

#include <QImage>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "DocumentFile.h"
#include "InputFiles.h"
#include "TextFile.h"
#include "view/PageView.h"

namespace vixo::cli {

namespace {

constexpr const char kRenderUsage[] =
    "usage: vixo render FILE -o OUT.png [--zoom PERCENT] [--landscape] [--grid N]\n"
    "                   [--hidden | --no-hidden] [--no-centre-line]\n";

constexpr const char kRenderHelp[] =
    "\n"
    "Writes the page of a document as the editor's view shows it, in the view's default\n"
    "colours, as a PNG picture.\n"
    "\n"
    "  -o OUT.png         the picture to write\n"
    "  --zoom PERCENT     50 to 200 in steps of 5, as the editor's zoom box (default 100)\n"
    "  --landscape        the landscape view instead of the portrait view\n"
    "  --grid N           show the grid with an interval of N dots (3 to 45; default no grid)\n"
    "  --hidden           show hidden dots; this is the default, as in the editor at start\n"
    "  --no-hidden        leave hidden dots out\n"
    "  --no-centre-line   leave the centre cross out (shown by default, as in the editor)\n";

// A whole number from text; false unless the whole text is one.
bool ParseInt(const char* text, int& value) {
    char* end = nullptr;
    long parsed = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || parsed < -100000 || parsed > 100000) return false;
    value = int(parsed);
    return true;
}

}  // namespace

int RunRender(int argc, char** argv) {
    std::string path;
    std::string out;
    int percent = 100;
    int grid = 0;
    bool landscape = false;
    bool hidden = true;
    bool centreLine = true;
    for (int i = 0; i < argc; ++i) {
        const char* arg = argv[i];
        auto value = [&](const char* option) -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "vixo render: %s needs a value\n", option);
                return nullptr;
            }
            return argv[++i];
        };
        if (std::strcmp(arg, "-h") == 0 || std::strcmp(arg, "--help") == 0) {
            std::fputs(kRenderUsage, stdout);
            std::fputs(kRenderHelp, stdout);
            return 0;
        }
        if (std::strcmp(arg, "-o") == 0) {
            const char* v = value("-o");
            if (!v) return 2;
            out = v;
        } else if (std::strcmp(arg, "--zoom") == 0) {
            const char* v = value("--zoom");
            if (!v) return 2;
            if (!ParseInt(v, percent) || ZoomIndexOfPercent(percent) < 0) {
                std::fprintf(
                    stderr, "vixo render: zoom must be 50 to 200 percent in steps of 5, not '%s'\n",
                    v);
                return 1;
            }
        } else if (std::strcmp(arg, "--grid") == 0) {
            const char* v = value("--grid");
            if (!v) return 2;
            if (!ParseInt(v, grid) || grid < 3 || grid > 45) {
                std::fprintf(stderr, "vixo render: grid interval must be 3 to 45 dots, not '%s'\n",
                             v);
                return 1;
            }
        } else if (std::strcmp(arg, "--landscape") == 0) {
            landscape = true;
        } else if (std::strcmp(arg, "--hidden") == 0) {
            hidden = true;
        } else if (std::strcmp(arg, "--no-hidden") == 0) {
            hidden = false;
        } else if (std::strcmp(arg, "--no-centre-line") == 0) {
            centreLine = false;
        } else if (IsOption(arg)) {
            std::fprintf(stderr, "vixo render: unknown option '%s'\n%s", arg, kRenderUsage);
            return 2;
        } else if (path.empty()) {
            path = arg;
        } else {
            std::fprintf(stderr, "vixo render: only one file can be rendered at a time\n");
            return 2;
        }
    }
    if (path.empty() || out.empty()) {
        std::fputs(kRenderUsage, stderr);
        return 2;
    }
    auto page = LoadInputDocument("render", path);
    if (!page) return 1;
    PageView view(*page, ZoomIndexOfPercent(percent), landscape);
    view.flags.gridFunction = grid > 0 ? kGridDisplayOnly : kGridOff;
    if (grid > 0) view.flags.gridInterval = grid;
    view.flags.showHidden = hidden;
    view.flags.centreLineHidden = !centreLine;
    view.RedrawBackground();
    view.ComposePage();
    if (!view.PageImage().save(QString::fromStdString(out), "PNG")) {
        std::fprintf(stderr, "vixo render: cannot write '%s'\n", out.c_str());
        return 1;
    }
    return 0;
}

}  // namespace vixo::cli
