// The per-user folders: config, state and data folders of the desktop, one folder under
// VIXO_NQ_HOME, and the move of an older version's files out of the data folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <map>

#include "Paths.h"
#include "Preferences.h"
#include "TextFile.h"

namespace vixo {
namespace {

// Sets environment variables for one test and puts the old values back.
class Environment {
public:
    // The old value is saved before the first change, so the destructor restores what was there
    // before the test.
    void Set(const char* name, const QString& value) {
        Remember(name);
        qputenv(name, value.toUtf8());
    }
    void Unset(const char* name) {
        Remember(name);
        qunsetenv(name);
    }
    // Variables that were unset at first are unset again rather than set to empty.
    ~Environment() {
        for (const auto& [name, value] : saved_) {
            if (value.second) {
                qputenv(name.c_str(), value.first);
            } else {
                qunsetenv(name.c_str());
            }
        }
    }

private:
    void Remember(const char* name) {
        // Only the first call records a value, so a second Set cannot replace the original with a
        // value set during the test. The flag tells an unset variable from an empty one, which
        // qgetenv alone cannot.
        if (!saved_.count(name)) saved_[name] = {qgetenv(name), qEnvironmentVariableIsSet(name)};
    }
    std::map<std::string, std::pair<QByteArray, bool>> saved_;
};

class UserFolders : public ::testing::Test {
protected:
    // With VIXO_NQ_HOME gone, each kind of file goes to its own desktop folder, all pointed into
    // the temporary folder.
    void SetUp() override {
        env.Unset("VIXO_NQ_HOME");
        env.Set("HOME", Path("home"));
        env.Set("XDG_CONFIG_HOME", Path("config"));
        env.Set("XDG_STATE_HOME", Path("state"));
        env.Set("XDG_DATA_HOME", Path("data"));
    }
    QString Path(const QString& name) const { return dir.path() + "/" + name; }
    std::string P(const QString& name) const { return Path(name).toStdString(); }
    static std::string Read(const std::string& path) {
        std::string text;
        return ReadWholeFile(path, text) ? text : "(missing)";
    }

    QTemporaryDir dir;
    Environment env;
};

TEST_F(UserFolders, EachKindOfFileInItsFolderOrAllInOne) {
    // Asking for the paths also creates the config and state folders, as the checks below show.
    EXPECT_EQ(SettingsFilePath(), P("config/VixoNQ/Vixo_NQ_100_Shokika.ini"));
    EXPECT_EQ(PreferencesFilePath(), P("config/VixoNQ/Vixo_NQ_Preferences.ini"));
    EXPECT_EQ(UndoRootPath(), P("state/VixoNQ/VxoBackFiles"));
    EXPECT_EQ(ClipboardFilePath(), P("data/VixoNQ/Vixo_NQ_Clip.tmp"));
    EXPECT_TRUE(QDir(Path("config/VixoNQ")).exists());
    EXPECT_TRUE(QDir(Path("state/VixoNQ")).exists());

    // Unset or relative: the defaults below the home folder.
    for (const char* relative : {"", "relative/state"}) {
        // An empty or relative desktop folder is ignored, and the defaults below HOME apply.
        env.Set("XDG_STATE_HOME", relative);
        env.Set("XDG_CONFIG_HOME", relative);
        EXPECT_EQ(UndoRootPath(), P("home/.local/state/VixoNQ/VxoBackFiles")) << relative;
        EXPECT_EQ(SettingsFilePath(), P("home/.config/VixoNQ/Vixo_NQ_100_Shokika.ini"));
    }

    // The trailing slash must not lead to a doubled separator in the paths.
    env.Set("VIXO_NQ_HOME", Path("one/"));
    EXPECT_EQ(SettingsFilePath(), P("one/Vixo_NQ_100_Shokika.ini"));
    EXPECT_EQ(PreferencesFilePath(), P("one/Vixo_NQ_Preferences.ini"));
    EXPECT_EQ(UndoRootPath(), P("one/VxoBackFiles"));
    EXPECT_EQ(ClipboardFilePath(), P("one/Vixo_NQ_Clip.tmp"));
}

TEST_F(UserFolders, AnOlderVersionsFilesMoveOutOfTheDataFolder) {
    const std::string old = P("data/VixoNQ/");
    // The older layout keeps everything in the data folder, including a snapshot folder of an
    // editor.
    ASSERT_TRUE(QDir().mkpath(Path("data/VixoNQ/VxoBackFiles/editor-4242")));
    ASSERT_TRUE(WriteFileAtomically(old + "Vixo_NQ_100_Shokika.ini", "850 696 14 14\r\n"));
    ASSERT_TRUE(WriteFileAtomically(old + "Vixo_NQ_Preferences.ini", "[Braille]\n"));
    ASSERT_TRUE(WriteFileAtomically(old + "Vixo_NQ_Clip.tmp", "2AAAA"));
    ASSERT_TRUE(WriteFileAtomically(old + "VxoBackFiles/editor-4242/1.bak", "VIXOA4,0,0"));

    // Settings and preferences move to the config folder, the clipboard file stays where it is,
    // and old snapshots are removed.
    MoveOldProgramFolder();
    EXPECT_EQ(Read(P("config/VixoNQ/Vixo_NQ_100_Shokika.ini")), "850 696 14 14\r\n");
    EXPECT_EQ(Read(P("config/VixoNQ/Vixo_NQ_Preferences.ini")), "[Braille]\n");
    EXPECT_FALSE(FileExists(old + "Vixo_NQ_100_Shokika.ini"));
    EXPECT_FALSE(FileExists(old + "Vixo_NQ_Preferences.ini"));
    // The clipboard file's folder is the data folder still; leftover snapshots go.
    EXPECT_EQ(Read(ClipboardFilePath()), "2AAAA");
    EXPECT_FALSE(QDir(Path("data/VixoNQ/VxoBackFiles")).exists());

    // Once moved, a later start changes nothing; a file left in the old folder by an older
    // version run since never replaces the one in the config folder.
    ASSERT_TRUE(WriteFileAtomically(old + "Vixo_NQ_100_Shokika.ini", "100 100 0 0\r\n"));
    // A second move must not bring the newer file written in the old folder over the one already
    // moved.
    MoveOldProgramFolder();
    EXPECT_EQ(Read(SettingsFilePath()), "850 696 14 14\r\n");
    EXPECT_EQ(Read(old + "Vixo_NQ_100_Shokika.ini"), "100 100 0 0\r\n");
}

TEST_F(UserFolders, TheOldUndoFolderOfARunningEditorStays) {
    ASSERT_TRUE(QDir().mkpath(Path("data/VixoNQ/VxoBackFiles/editor-1")));
    // A held lock beside the editor's folder marks that editor as running. While it is held the
    // folder stays; once it is unlocked, the whole old snapshot folder goes.
    QLockFile running(Path("data/VixoNQ/VxoBackFiles/editor-1.lock"));
    ASSERT_TRUE(running.tryLock(0));
    MoveOldProgramFolder();
    EXPECT_TRUE(QDir(Path("data/VixoNQ/VxoBackFiles/editor-1")).exists());
    running.unlock();
    MoveOldProgramFolder();
    EXPECT_FALSE(QDir(Path("data/VixoNQ/VxoBackFiles")).exists());
}

TEST_F(UserFolders, NothingMovesUnderVixoNqHome) {
    ASSERT_TRUE(QDir().mkpath(Path("data/VixoNQ")));
    ASSERT_TRUE(WriteFileAtomically(P("data/VixoNQ/Vixo_NQ_100_Shokika.ini"), "1 2 3 4\r\n"));
    // With VIXO_NQ_HOME set, the move leaves the data folder alone and creates no config folder.
    env.Set("VIXO_NQ_HOME", Path("one"));
    MoveOldProgramFolder();
    EXPECT_TRUE(FileExists(P("data/VixoNQ/Vixo_NQ_100_Shokika.ini")));
    EXPECT_FALSE(QDir(Path("config")).exists());
}

}  // namespace
}  // namespace vixo
