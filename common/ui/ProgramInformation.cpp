/*
 * Scans the command line for a help or version request before any Qt object exists, and prints the
 * caller's texts to standard output with printf.
 */
#include "ProgramInformation.h"

#include <cstdio>
#include <cstring>

namespace vixo {

int AnswerInformationOptions(int argc, char** argv, const ProgramInformation& information) {
    // argv[0] is skipped and the first matching option wins, so "-v -h" prints only the version.
    // Once "--" is seen, later words are not examined.
    for (int i = 1; i < argc; ++i) {
        const char* word = argv[i];
        if (std::strcmp(word, "--") == 0) break;
        if (std::strcmp(word, "--version") == 0 || std::strcmp(word, "-v") == 0) {
            std::printf("%s (%s) %s\n", information.command, information.title,
                        information.version);
            return 0;
        }
        if (std::strcmp(word, "--help") == 0 || std::strcmp(word, "-h") == 0) {
            std::printf(
                "Usage: %s [OPTION]... %s\n"
                "%s\n"
                "\n"
                "Options:\n"
                "  -h, --help     show this help and exit\n"
                "  -v, --version  show the version and exit\n"
                "  -platform NAME, -display DISPLAY, -style STYLE and the other options of Qt\n"
                "                 programs choose how the windows are shown\n",
                information.command, information.argument, information.about);
            return 0;
        }
    }
    // Nothing matched, so the caller goes on to start the program.
    return -1;
}

}  // namespace vixo
