// What the "vixo draw" tests share: scripts and documents in a temporary folder, a run of the
// built tool, and the check that a bad line stops the script with its number and writes
// nothing.
#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>

#include "DocumentFile.h"
#include "RunVixo.h"
#include "TextFile.h"

namespace vixo::test {

class DrawScripts : public ::testing::Test {
protected:
    std::string PathOf(const std::string& name) const {
        return dir.path().toStdString() + "/" + name;
    }
    std::string Write(const std::string& name, const std::string& text) {
        const std::string path = PathOf(name);
        EXPECT_TRUE(WriteFileAtomically(path, text));
        return path;
    }
    static std::string Read(const std::string& path) {
        std::string text;
        EXPECT_TRUE(ReadWholeFile(path, text)) << path;
        return text;
    }
    // vixo draw SCRIPT -o OUT [--from FROM]
    VixoRun Draw(const std::string& script, const std::string& out, const std::string& from = {}) {
        QStringList arguments{"draw", QString::fromStdString(script), "-o",
                              QString::fromStdString(out)};
        if (!from.empty()) arguments << "--from" << QString::fromStdString(from);
        return RunVixo(arguments);
    }
    // The script stops at `line` with `message`, exit status 1, and writes no document.
    void ExpectStopsAt(const std::string& script, int line, const std::string& message) {
        SCOPED_TRACE(script);
        const std::string path = Write("bad.vxs", script);
        const std::string out = PathOf("bad.svxo");
        const VixoRun run = Draw(path, out);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.err.find("bad.vxs:" + std::to_string(line) + ": "), std::string::npos)
            << run.err;
        EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
        EXPECT_FALSE(FileExists(out));
        EXPECT_FALSE(FileExists(FigureFilePath(out)));
    }
    QTemporaryDir dir;
};

}  // namespace vixo::test
