// vixo: the command-line tool over the editor and converter cores.
#include <cstdio>
#include <cstring>
#include <string>

#include "Braille.h"
#include "Draw.h"
#include "Convert.h"
#include "Info.h"
#include "Render.h"

namespace {

constexpr const char kUsage[] =
    "usage: vixo COMMAND [ARGS]\n"
    "\n"
    "Commands:\n"
    "  info [--json] FILE   what a document or component file holds: paper, header,\n"
    "                       dots per kind, dots outside the page, bounding box, figures\n"
    "  convert PICTURE -o OUT.svxo [options]   a bmp or jpeg picture to dots (--help: options)\n"
    "  braille [--dots] [--literal] TEXT  the braille cells of TEXT (patterns, or dot\n"
    "                       numbers); --literal: the tables without the notation rules\n"
    "  decode [--landscape] FILE  the braille of a document read back as text\n"
    "  draw SCRIPT -o OUT.svxo  a document drawn from a script of figure commands\n"
    "  render FILE -o OUT.png [options]  the page as the editor shows it (--help: options)\n"
    "\n"
    "Options:\n"
    "  -h, --help           show this help\n"
    "  --version            show the version\n";

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const std::string command = argv[1];
    if (command == "-h" || command == "--help" || command == "help") {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (command == "--version") {
        std::printf("vixo (Vixo NQ) %s\n", VIXO_VERSION);
        return 0;
    }
    if (command == "info") return vixo::cli::RunInfo(argc - 2, argv + 2);
    if (command == "render") return vixo::cli::RunRender(argc - 2, argv + 2);
    if (command == "convert") return vixo::cli::RunConvert(argc - 2, argv + 2);
    if (command == "braille") return vixo::cli::RunBraille(argc - 2, argv + 2);
    if (command == "decode") return vixo::cli::RunDecode(argc - 2, argv + 2);
    if (command == "draw") return vixo::cli::RunDraw(argc - 2, argv + 2);
    std::fprintf(stderr, "vixo: unknown command '%s'\n\n%s", command.c_str(), kUsage);
    return 2;
}
