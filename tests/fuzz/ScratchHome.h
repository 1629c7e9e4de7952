// Targets whose inputs can write files (the clipboard, components, the preferences) run only
// with VIXO_NQ_HOME set, as tools/fuzz.sh and the replay test set it to a scratch folder: run
// by hand without it, they stop before the first input instead of writing a real file.
#pragma once

#include <cstdio>
#include <cstdlib>

inline void RequireScratchHome() {
    static const bool checked = [] {
        const char* home = std::getenv("VIXO_NQ_HOME");
        if (home == nullptr || *home == '\0') {
            std::fprintf(stderr,
                         "set VIXO_NQ_HOME to a scratch folder (tools/fuzz.sh does): inputs of "
                         "this target write files there\n");
            std::exit(2);
        }
        return true;
    }();
    (void)checked;
}
