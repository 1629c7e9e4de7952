// What both desktop programs answer on the command line before they need a window system:
// --help and --version print and end the program, also where no display is available (the
// manual pages are made from these texts).
#pragma once

namespace vixo {

struct ProgramInformation {
    const char* command;   // "Vixo_NQ"
    const char* title;     // "Vixo NQ"
    const char* version;   // "ver.1.02"
    const char* argument;  // "[DOCUMENT]"
    const char* about;     // the paragraph after the usage line
};

// Prints the help or the version when the command line asks for one (before "--"); returns
// the exit status then, or -1 when the program should start.
int AnswerInformationOptions(int argc, char** argv, const ProgramInformation& information);

}  // namespace vixo
