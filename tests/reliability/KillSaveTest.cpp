// A save killed at any moment loses nothing: each file is whole, old or new; a document, its
// figure file and its braille labels belong together; and the next start leaves no temporary
// file behind.
#include <gtest/gtest.h>
#include <signal.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <random>

#include "FigureRegistry.h"
#include "SaveStates.h"
#include "TextFile.h"

namespace vixo::test {
namespace {

std::string Read(const std::string& path) {
    std::string text;
    return ReadWholeFile(path, text) ? text : "(missing)";
}

// Files that are none of the targets: temporary files and pending figure files.
QStringList Leftovers(const QString& folder) {
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    names.removeIf([](const QString& name) { return !name.startsWith('.'); });
    return names;
}

TEST(KilledSaves, EveryFileIsWholeOldOrNewAndNoTemporaryOutlivesTheNextStart) {
    QTemporaryDir dir;
    const SaveTargets targets{dir.path().toStdString()};
    const SaveState states[] = {SaveState(0), SaveState(1)};
    struct Target {
        const char* what;
        std::string path;
        std::string (SaveState::*text)() const;
    } const files[] = {
        {"document", targets.Document(), &SaveState::DocumentText},
        {"clipboard", targets.Clipboard(), &SaveState::ClipboardText},
        {"converter result", targets.Converted(), &SaveState::ConvertedText},
        {"settings", targets.SettingsFile(), &SaveState::SettingsText},
    };

    std::mt19937 random(16);
    int killsWithLeftovers = 0;
    constexpr int kKills = 40;
    for (int kill = 0; kill < kKills; ++kill) {
        QProcess saver;
        saver.start(QStringLiteral(SAVE_LOOP), {dir.path()});
        ASSERT_TRUE(saver.waitForReadyRead(60000)) << "the save loop did not start";
        // Anywhere in a round of saves, which takes some tens of milliseconds.
        QThread::usleep(std::uniform_int_distribution<unsigned>(0, 60000)(random));
        ::kill(pid_t(saver.processId()), SIGKILL);
        saver.waitForFinished();
        if (!Leftovers(dir.path()).isEmpty()) ++killsWithLeftovers;

        for (const Target& file : files) {
            SCOPED_TRACE(std::string(file.what) + " after kill " + std::to_string(kill));
            const std::string text = Read(file.path);
            EXPECT_TRUE(text == (states[0].*file.text)() || text == (states[1].*file.text)());
        }
        // A reader of the document settles a pair cut short first: then the figure file is the
        // one saved with these dots.
        DotPage page;
        ASSERT_TRUE(LoadDocument(page, targets.Document()));
        const int state = Read(targets.Document()) == states[0].DocumentText() ? 0 : 1;
        EXPECT_EQ(Read(FigureFilePath(targets.Document())), states[state].FigureText())
            << "after kill " << kill;
        EXPECT_EQ(Read(BrailleLabelFilePath(targets.Document())), states[state].LabelText())
            << "after kill " << kill;
        EXPECT_FALSE(FileExists(FigureFilePath(targets.Converted())));
    }
    // The kills fell in the middle of writing, not only between saves.
    EXPECT_GT(killsWithLeftovers, 0);

    QProcess next;
    next.start(QStringLiteral(SAVE_LOOP), {dir.path(), QStringLiteral("once")});
    ASSERT_TRUE(next.waitForFinished(60000));
    ASSERT_EQ(next.exitCode(), 0);
    EXPECT_EQ(Leftovers(dir.path()), QStringList());
    // The document with its figure and braille text files, the clipboard, the converter's
    // result and the settings.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 6);
}

}  // namespace
}  // namespace vixo::test
