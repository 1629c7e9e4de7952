// vixo: the command-line tool over the editor and converter cores.
#include <cstdio>
#include <string>

#include "Braille.h"
#include "CommandLine.h"
#include "Convert.h"
#include "Draw.h"
#include "Export.h"
#include "Info.h"
#include "Marks.h"
#include "Print.h"
#include "Compare.h"
#include "Render.h"

namespace {

// Printed to stderr when no command is given or the command is unknown, and to stdout for help.
constexpr const char kUsage[] =
    "usage: vixo COMMAND [ARGS]\n"
    "\n"
    "Commands:\n"
    "  info [--json] FILE   what a document or component file holds: paper, header,\n"
    "                       dots per kind, dots outside the page, bounding box, figures\n"
    "  convert PICTURE -o OUT.svxo [options]   a picture (bmp, jpeg, png, ...) to dots\n"
    "  convert --text TEXT -o OUT.svxo [options]  characters in a font to dots\n"
    "  braille [--dots] [--literal] TEXT  the braille cells of TEXT (patterns, or dot\n"
    "                       numbers); --literal: the tables without the notation rules\n"
    "  decode [--landscape] [--alphabet] [--json] [--area X0 Y0 X1 Y1] FILE\n"
    "                       the braille of a document read back as text: its braille\n"
    "                       texts as typed, or the cells read in Japanese braille\n"
    "  draw SCRIPT -o OUT.svxo  a document drawn from a script of figure commands\n"
    "  render FILE -o OUT.png [options]  the page as the editor shows it\n"
    "  marks [--json] FILE.stzk  the twenty marks of a mark set\n"
    "  print [--ink] FILE... -o OUT.pdf [options]  the tactile print (or the ink proof) of\n"
    "                       documents to a PDF file\n"
    "  export FILE -o OUT.svg [--hidden]  the sheet as an SVG drawing, one circle per dot\n"
    "  export FILE --gcode -o OUT.gcode [options]  G-code for the BrailleRAP embosser\n"
    "  compare [--json] A.svxo B.svxo  the cells where two pages differ (status 1)\n"
    "\n"
    "vixo COMMAND --help shows the options of a command. A FILE given as - is read from\n"
    "standard input; -o - (also -oFILE, --output FILE) writes standard output. Status lines\n"
    "and messages go to stderr. Exit status: 0 done, 1 failed, 2 a wrong command line.\n"
    "\n"
    "Options:\n"
    "  -h, --help           show this help\n"
    "  --version            show the version\n";

// One command name and the function that runs it.
struct Subcommand {
    const char* name;
    int (*run)(int argc, char** argv);
};

// Searched in order by main; a new command needs an entry here as well as a line in kUsage.
constexpr Subcommand kSubcommands[] = {
    {"info", vixo::cli::RunInfo},       {"render", vixo::cli::RunRender},
    {"convert", vixo::cli::RunConvert}, {"braille", vixo::cli::RunBraille},
    {"decode", vixo::cli::RunDecode},   {"draw", vixo::cli::RunDraw},
    {"marks", vixo::cli::RunMarks},
    {"print", vixo::cli::RunPrint},
    {"compare", vixo::cli::RunCompare},
    {"export", vixo::cli::RunExport},
};

}  // namespace

int main(int argc, char** argv) {
    // No command at all is a wrong command line, exit status 2 as the usage text says.
    if (argc < 2) {
        std::fputs(kUsage, stderr);
        return vixo::cli::kExitUsage;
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
    for (const Subcommand& subcommand : kSubcommands) {
        if (command != subcommand.name) continue;
        // The command sees only its own arguments: argv + 2 skips the program and the command
        // name, and argc - 2 counts what is left.
        const int status = subcommand.run(argc - 2, argv + 2);
        // What could not be printed (a full disk) is lost: the command failed.
        if ((std::fflush(stdout) != 0 || std::ferror(stdout)) && status == 0) {
            std::fprintf(stderr, "vixo %s: cannot write the output\n", subcommand.name);
            return vixo::cli::kExitFailure;
        }
        return status;
    }
    // An unknown command is a usage error, and the full usage follows the message.
    std::fprintf(stderr, "vixo: unknown command '%s'\n\n%s", command.c_str(), kUsage);
    return vixo::cli::kExitUsage;
}
