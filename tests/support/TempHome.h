// A temporary data folder for one test: VIXO_NQ_HOME points at it while the test runs, so
// that no test touches the user's real folder.
#pragma once

#include <QByteArray>
#include <QTemporaryDir>
#include <cstdlib>
#include <string>

namespace vixo::test {

class TempHome {
public:
    TempHome() {
        previous_ = qgetenv("VIXO_NQ_HOME");
        hadPrevious_ = qEnvironmentVariableIsSet("VIXO_NQ_HOME");
        qputenv("VIXO_NQ_HOME", dir_.path().toUtf8());
    }
    ~TempHome() {
        if (hadPrevious_) {
            qputenv("VIXO_NQ_HOME", previous_);
        } else {
            qunsetenv("VIXO_NQ_HOME");
        }
    }
    std::string Path() const { return dir_.path().toStdString(); }
    std::string File(const std::string& name) const { return Path() + "/" + name; }

private:
    QTemporaryDir dir_;
    QByteArray previous_;
    bool hadPrevious_ = false;
};

}  // namespace vixo::test
