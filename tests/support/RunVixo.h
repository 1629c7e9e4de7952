// Runs the built vixo tool and captures what it prints, or measures its memory.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <fstream>
#include <string>
#include <vector>

namespace vixo::test {

struct VixoRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Waits for the started process and takes what it printed.
inline VixoRun FinishedRun(QProcess& process) {
    process.waitForFinished(120000);
    VixoRun run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput().toStdString();
    run.err = process.readAllStandardError().toStdString();
    return run;
}

inline VixoRun RunVixo(const QStringList& arguments, const QString& home = {}) {
    QProcess process;
    if (!home.isEmpty()) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VIXO_NQ_HOME"), home);
        process.setProcessEnvironment(env);
    }
    process.start(QStringLiteral(VIXO_BIN), arguments);
    return FinishedRun(process);
}

// Runs vixo with input on its standard input; with a umask other than -1, the program starts
// under that umask.
inline VixoRun RunVixoWithInput(const QStringList& arguments, const QByteArray& input,
                                int umaskValue = -1) {
    QProcess process;
    if (umaskValue >= 0) {
        process.setChildProcessModifier([umaskValue] { ::umask(mode_t(umaskValue)); });
    }
    process.start(QStringLiteral(VIXO_BIN), arguments);
    process.write(input);
    process.closeWriteChannel();
    return FinishedRun(process);
}

// Runs vixo with its output thrown away; the peak memory (resident set) it took, in KiB, or
// -1 when it could not be run.
inline long VixoPeakKiB(const QStringList& arguments) {
    std::vector<std::string> words = {VIXO_BIN};
    for (const QString& argument : arguments) words.push_back(argument.toStdString());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    // The program would start from the peak of this process.
    std::ofstream("/proc/self/clear_refs") << "5";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, VIXO_BIN, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) return -1;
    return usage.ru_maxrss;
}

}  // namespace vixo::test
