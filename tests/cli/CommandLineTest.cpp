// What every subcommand shares: --help, usage errors with status 2 and the usage on stderr,
// failures with status 1.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "RunVixo.h"
#include "TextFile.h"

namespace vixo {
namespace {

using test::RunVixo;

// Runs vixo with its standard output going to a device that refuses every write.
test::VixoRun RunVixoOnFullDisk(const QStringList& arguments) {
    QProcess process;
    // Writes to /dev/full fail with "no space left", so any output vixo prints fails. Standard
    // output is not captured, so run.out stays empty.
    process.setStandardOutputFile(QStringLiteral("/dev/full"));
    process.start(QStringLiteral(VIXO_BIN), arguments);
    process.waitForFinished(120000);
    test::VixoRun run;
    // A crashed run reports -1, so it can never pass for the expected status 1.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.err = process.readAllStandardError().toStdString();
    return run;
}

// Each test gets a fresh temporary directory holding the inputs made in SetUp.
class VixoSubcommands : public ::testing::Test {
protected:
    // One row per subcommand. Each test loops over all the rows and checks the rule it covers
    // against every subcommand.
    struct Subcommand {
        QString name;
        QStringList valid;    // a complete command line after the name
        const char* option;   // one of its own options, which --help must list
        bool manyArguments;   // takes any number of words
        QString written;      // the file the valid command line writes ("" when none)
        QStringList failing;  // a command line that fails
        const char* failure;  // what its message names
        // Such a row runs through RunVixoOnFullDisk and is skipped where /dev/full does not exist.
        bool outputRefused;   // the failure is a standard output that cannot be written
    };

    // Creates a small document for info, render and decode, a one-dot script for draw, and a 40x30
    // white BMP for convert.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        const std::string base = dir.path().toStdString() + "/";
        ASSERT_TRUE(WriteFileAtomically(base + "doc.svxo", "VIXOA4,0,0\r\n2AKOY"));
        ASSERT_TRUE(WriteFileAtomically(base + "dots.vxs", "dot 10 10\n"));
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::white);
        ASSERT_TRUE(picture.save(Path("picture.bmp"), "BMP"));
    }
    QString Path(const char* name) const { return dir.path() + "/" + name; }

    // The none.* paths are never created, so each failing line fails on a missing input. braille
    // reads no file, so its failing line is the valid one with its output refused.
    std::vector<Subcommand> Subcommands() const {
        const QString doc = Path("doc.svxo");
        const QString none = Path("none.svxo");
        const QString png = Path("out.png");
        const QString svxo = Path("out.svxo");
        return {
            {"info", {doc}, "--json", false, {}, {none}, "none.svxo", false},
            {"render",
             {doc, "-o", png},
             "--no-centre-line",
             false,
             png,
             {none, "-o", png},
             "none.svxo",
             false},
            {"convert",
             {Path("picture.bmp"), "-o", svxo},
             "--area X1,Y1,X2,Y2",
             false,
             svxo,
             {Path("none.bmp"), "-o", svxo},
             "none.bmp",
             false},
            {"braille", {"ab"}, "--literal", true, {}, {"ab"}, "cannot write the output", true},
            {"decode", {doc}, "--landscape", false, {}, {none}, "none.svxo", false},
            {"draw",
             {Path("dots.vxs"), "-o", svxo},
             "-o OUT.svxo",
             false,
             svxo,
             {Path("none.vxs"), "-o", svxo},
             "none.vxs",
             false},
        };
    }

    QTemporaryDir dir;
};

TEST_F(VixoSubcommands, HelpPrintsTheUsageAndOptionsWithStatusZero) {
    for (const Subcommand& c : Subcommands()) {
        // Both spellings go first, ahead of a valid command line. Each must print the usage on
        // standard output and exit 0, without running the command or writing its file.
        for (const char* help : {"--help", "-h"}) {
            SCOPED_TRACE(c.name.toStdString() + " " + help);
            // --help wins over the arguments around it.
            const auto run = RunVixo(QStringList{c.name, help} + c.valid);
            EXPECT_EQ(run.exitCode, 0);
            // rfind with position 0 only matches at the start, so this checks that the output
            // starts with the prefix.
            EXPECT_EQ(run.out.rfind("usage: vixo " + c.name.toStdString() + " ", 0), 0u) << run.out;
            EXPECT_NE(run.out.find(c.option), std::string::npos) << run.out;
            EXPECT_NE(run.out.find("-h, --help"), std::string::npos) << run.out;
            EXPECT_TRUE(run.err.empty()) << run.err;
            if (!c.written.isEmpty()) {
                EXPECT_FALSE(QFile::exists(c.written));
            }
        }
    }
}

TEST_F(VixoSubcommands, UsageErrorsGiveStatusTwoAndTheUsageOnStderr) {
    for (const Subcommand& c : Subcommands()) {
        // The valid command line runs: the errors below come from what was changed in it.
        const auto valid = RunVixo(QStringList{c.name} + c.valid);
        ASSERT_EQ(valid.exitCode, 0) << c.name.toStdString() << valid.err;
        if (!c.written.isEmpty()) {
            ASSERT_TRUE(QFile::remove(c.written));
        }

        struct Error {
            QStringList arguments;
            const char* message;
        };
        // The errors are an unknown long option, an unknown short option (quoted as 'x'), and no
        // arguments at all. Below, a second word is added for commands that take one input, and
        // for commands with -o the value after it is dropped. For render that last case is {doc,
        // "-o"}.
        std::vector<Error> errors = {
            {c.valid + QStringList{"--frobnicate"}, "frobnicate"},
            {c.valid + QStringList{"-x"}, "'x'"},
            {{}, "given"},
        };
        if (!c.manyArguments) errors.push_back({c.valid + QStringList{"second"}, "at a time"});
        if (c.valid.contains("-o")) {
            errors.push_back({QStringList{c.valid.first(), "-o"}, "Missing value after '-o'"});
        }
        for (const Error& e : errors) {
            const QStringList arguments = QStringList{c.name} + e.arguments;
            SCOPED_TRACE(arguments.join(' ').toStdString());
            const auto run = RunVixo(arguments);
            EXPECT_EQ(run.exitCode, 2);
            EXPECT_TRUE(run.out.empty()) << run.out;
            EXPECT_EQ(run.err.rfind("vixo " + c.name.toStdString() + ": ", 0), 0u) << run.err;
            EXPECT_NE(run.err.find(e.message), std::string::npos) << run.err;
            EXPECT_NE(run.err.find("\nusage: vixo " + c.name.toStdString() + " "),
                      std::string::npos)
                << run.err;
            EXPECT_NE(run.err.find(c.option), std::string::npos) << run.err;
            if (!c.written.isEmpty()) {
                EXPECT_FALSE(QFile::exists(c.written));
            }
        }
    }
}

TEST_F(VixoSubcommands, FailuresGiveStatusOneWithoutTheUsage) {
    const bool haveFullDevice = QFile::exists(QStringLiteral("/dev/full"));
    for (const Subcommand& c : Subcommands()) {
        if (c.outputRefused && !haveFullDevice) continue;
        const QStringList arguments = QStringList{c.name} + c.failing;
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const auto run = c.outputRefused ? RunVixoOnFullDisk(arguments) : RunVixo(arguments);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.err.find("vixo " + c.name.toStdString() + ": "), std::string::npos)
            << run.err;
        EXPECT_NE(run.err.find(c.failure), std::string::npos) << run.err;
        // A failure prints its message without the usage, which marks it apart from a usage error.
        EXPECT_EQ(run.err.find("usage:"), std::string::npos) << run.err;
        if (!c.written.isEmpty()) {
            EXPECT_FALSE(QFile::exists(c.written));
        }
    }
}

// --zoom must be a plain decimal: a leading +, leading spaces and leading zeros are accepted,
// while a trailing space, an exponent, hex and an empty string give status 2.
TEST(VixoCommandLine, WholeNumbersAreDecimalAndNeverWrapAround) {
    QTemporaryDir dir;
    const std::string doc = dir.path().toStdString() + "/doc.svxo";
    ASSERT_TRUE(WriteFileAtomically(doc, "VIXOA4,0,0\r\n2AKOY"));
    const QString png = dir.path() + "/out.png";
    const struct {
        const char* zoom;
        int exitCode;
    } cases[] = {
        {"150", 0},
        {"+150", 0},
        {" 150", 0},
        {"150 ", 2},
        {"0150", 0},
        {"1.5e2", 2},
        {"0x96", 2},
        {"", 2},
        // 2^32 + 150 would be 150 to a parser that wraps.
        {"4294967446", 2},
    };
    for (const auto& c : cases) {
        const auto run =
            RunVixo({"render", QString::fromStdString(doc), "-o", png, "--zoom", c.zoom});
        EXPECT_EQ(run.exitCode, c.exitCode) << "'" << c.zoom << "' " << run.err;
        // remove succeeds only if the PNG exists, so an accepted zoom must write it and a rejected
        // one must not. It also clears the file for the next case.
        EXPECT_EQ(QFile::remove(png), c.exitCode == 0) << c.zoom;
    }
}

}  // namespace
}  // namespace vixo
