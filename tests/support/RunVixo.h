// Runs the built vixo tool and captures what it prints.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <string>

namespace vixo::test {

struct VixoRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

inline VixoRun RunVixo(const QStringList& arguments, const QString& home = {}) {
    QProcess process;
    if (!home.isEmpty()) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VIXO_NQ_HOME"), home);
        process.setProcessEnvironment(env);
    }
    process.start(QStringLiteral(VIXO_BIN), arguments);
    process.waitForFinished(120000);
    VixoRun run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput().toStdString();
    run.err = process.readAllStandardError().toStdString();
    return run;
}

}  // namespace vixo::test
