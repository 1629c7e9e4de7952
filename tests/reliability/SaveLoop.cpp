// Saves the two states in turn, for ever or once ("SaveLoop FOLDER [once]"), so that a test
// can kill it in the middle of a save. Says "ready" once the first round is written.
#include <QCoreApplication>
#include <cstdio>
#include <cstring>

#include "SaveStates.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2) return 2;
    const vixo::test::SaveTargets targets{argv[1]};
    const bool once = argc > 2 && std::strcmp(argv[2], "once") == 0;
    const vixo::test::SaveState states[] = {vixo::test::SaveState(0), vixo::test::SaveState(1)};
    for (long round = 0;; ++round) {
        if (!states[round % 2].Save(targets)) {
            std::fprintf(stderr, "save failed\n");
            return 1;
        }
        if (once) return 0;
        if (round == 0) {
            std::printf("ready\n");
            std::fflush(stdout);
        }
    }
}
