/*
 * Runs the vixo command line's info command on dot documents written into a fresh temporary
 * folder, and checks its exact JSON report, its failures, and the top-level help, version and
 * unknown-command handling. Each test writes its input with the fixture's Write, calls RunVixo,
 * then checks the exit status and the out and err text.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "RunVixo.h"
#include "TextFile.h"

namespace vixo {
namespace {

using test::RunVixo;

class VixoInfo : public ::testing::Test {
protected:
    // Returns the path as a std::string even when the write failed, which only records an EXPECT
    // failure, so the run below still happens.
    std::string Write(const std::string& name, const std::string& text) {
        std::string path = dir.path().toStdString() + "/" + name;
        EXPECT_TRUE(WriteFileAtomically(path, text));
        return path;
    }
    QTemporaryDir dir;
};

TEST_F(VixoInfo, JsonCountsEveryDotOfTheFileAndItsFigures) {
    // B5 page: (37, 415) and (38, 415) inside, (500, 100) outside the B5 area, hidden at
    // (27, 909) outside too.
    std::string path = Write("doc.svxo", "VIXOB5,100,909\r\n2AKOYALOY\r\n3SFCV\r\n4AAbY");
    // The same base name as the document is what pairs this file with it; the expected report
    // counts 2 figures.
    Write("doc.sezi", "2\r\n101 2 7 0 0 10 10 0 0 0 0 \r\n103 3 5 1 1 4 4 0 0 0 0 \r\n");
    auto run = RunVixo({"info", "--json", QString::fromStdString(path)});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The expected bbox reaches the dots outside the area and the hidden dot, so it is taken over
    // every dot, not only the printable ones.
    EXPECT_EQ(run.out,
              "{\"paper\": \"B5\", \"header\": [100, 909], \"dots\": {\"S\": 0, \"M\": 2, "
              "\"L\": 1, \"hidden\": 1, \"LL\": 0}, \"outside\": 2, \"bbox\": [27, 100, 500, "
              "909], \"figures\": 2}\n");
}

TEST_F(VixoInfo, EmptyComponentHasNoBoundingBox) {
    // A file holding only its header has no dots, so bbox is null while the paper is still
    // reported.
    std::string path = Write("part.svxo", "VIXOA4,0,0");
    auto run = RunVixo({"info", "--json", QString::fromStdString(path)});
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_NE(run.out.find("\"bbox\": null"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\"paper\": \"A4\""), std::string::npos) << run.out;
}

TEST_F(VixoInfo, FailuresGoToStderrWithStatusOne) {
    // A missing file gives status 1, an empty stdout, and a message on stderr that names the file.
    auto missing = RunVixo({"info", dir.path() + "/nothing.svxo"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.out.empty());
    EXPECT_NE(missing.err.find("nothing.svxo"), std::string::npos);

    // A folder path cannot be read as a document and fails with status 1 too.
    auto folder = RunVixo({"info", dir.path()});
    EXPECT_EQ(folder.exitCode, 1);
    EXPECT_FALSE(folder.err.empty());
}

TEST(VixoCommandLine, HelpVersionAndUnknownCommand) {
    auto help = RunVixo({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("info"), std::string::npos);
    auto version = RunVixo({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_NE(version.out.find("1.0.2"), std::string::npos);
    // An unknown command is a usage error, status 2, and the message names the command.
    auto unknown = RunVixo({"frobnicate"});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_NE(unknown.err.find("frobnicate"), std::string::npos);
}

}  // namespace
}  // namespace vixo
