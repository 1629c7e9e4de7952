// The desktop's usual keys of the menu items (Ctrl+Z, Ctrl+N, ...) beside the editor's own keys:
// each runs its item, the menus show it, it never takes one of the editor's own keys, the own
// keys keep their meaning, and in a tool window the key stays that window's.
#include <QDialog>
#include <QLabel>
#include <QTimer>
#include <functional>

#include "EditorTestSupport.h"
#include "Paths.h"
#include "Printjikkou.h"
#include "StandardShortcuts.h"
#include "tools/ToolModes.h"

using namespace vixo;
using namespace vixo::test;

class StandardShortcutsTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<EditorEnvironment> env;

    // The window shown and active, as a user has it: the keys of its menus reach it.
    static void ShowActive(TForm1& form) {
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
    }
    static void Press(QWidget& widget, const QKeySequence& keys) {
        const QKeyCombination combination = keys[0];
        QTest::keyClick(&widget, combination.key(), combination.keyboardModifiers());
    }
    // Three M dots, each its own undo step.
    static void DrawThreeSteps(TForm1& form) {
        for (int i = 0; i < 3; ++i) {
            form.Page().PutDot(200 + 10 * i, 300, kPutPlain, kDotM);
            form.WriteUndoSnapshot();
        }
    }

private slots:
    void init() { env = std::make_unique<EditorEnvironment>(); }
    void cleanup() { env.reset(); }

    // None of the usual keys is one of the editor's own: those keep their meaning.
    void noStandardKeyTakesAnOwnKey() {
        const QKeySequence own[] = {
            Qt::Key_F1,           Qt::Key_F2,        Qt::Key_F3,
            Qt::Key_F6,           Qt::Key_F7,        Qt::Key_F8,
            Qt::Key_F10,          Qt::Key_F11,       Qt::Key_Insert,
            Qt::Key_Escape,       Qt::Key_Backspace, Qt::SHIFT | Qt::Key_Backspace,
            Qt::CTRL | Qt::Key_S, Qt::Key_Return,    Qt::ALT | Qt::Key_Return};
        for (const StandardShortcut& shortcut : kStandardShortcuts) {
            const QList<QKeySequence> keys = StandardShortcutKeys(shortcut);
            QVERIFY2(!keys.isEmpty(), shortcut.item);
            for (const QKeySequence& key : keys) {
                QVERIFY2(std::find(std::begin(own), std::end(own), key) == std::end(own),
                         qPrintable(key.toString()));
            }
        }
    }

    void everyStandardKeyStandsInItsMenu() {
        TForm1 form;
        for (const StandardShortcut& shortcut : kStandardShortcuts) {
            auto* item = Find<QAction>(form, QString::fromLatin1(shortcut.item));
            QCOMPARE(item->shortcuts(), StandardShortcutKeys(shortcut));
        }
        QCOMPARE(Find<QAction>(form, "YarinaosiM")->shortcuts(),
                 (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Shift+Z")),
                                      QKeySequence(QStringLiteral("Ctrl+Y"))}));
    }

    void undoAndRedoKeysStepLikeBackSpace_data() {
        QTest::addColumn<QKeySequence>("undo");
        QTest::addColumn<QKeySequence>("redo");
        QTest::newRow("Ctrl+Z, Ctrl+Shift+Z") << QKeySequence(QStringLiteral("Ctrl+Z"))
                                              << QKeySequence(QStringLiteral("Ctrl+Shift+Z"));
        QTest::newRow("Ctrl+Z, Ctrl+Y")
            << QKeySequence(QStringLiteral("Ctrl+Z")) << QKeySequence(QStringLiteral("Ctrl+Y"));
        QTest::newRow("BackSpace, Shift+BackSpace")
            << QKeySequence(Qt::Key_Backspace) << QKeySequence(Qt::SHIFT | Qt::Key_Backspace);
    }
    void undoAndRedoKeysStepLikeBackSpace() {
        QFETCH(QKeySequence, undo);
        QFETCH(QKeySequence, redo);
        TForm1 form;
        ShowActive(form);
        const int start = form.UndoPosition();
        DrawThreeSteps(form);
        Press(form, undo);
        Press(form, undo);
        QCOMPARE(form.UndoPosition(), start + 1);
        QCOMPARE(form.Page().Cell(210, 300), 0);
        QCOMPARE(form.Page().Cell(200, 300), int(kDotM));
        Press(form, redo);
        QCOMPARE(form.UndoPosition(), start + 2);
        QCOMPARE(form.Page().Cell(210, 300), int(kDotM));
        QCOMPARE(env->dialogs->unexpected, 0);
    }

    // Each document key runs its menu item: what the item asks, or what it does.
    void documentKeysRunTheirItems() {
        const std::string doc = env->WriteFile("doc.svxo", kSampleDocument);
        TForm1 form{QStringList{QString::fromStdString(doc)}};
        form.FormActivate();
        ShowActive(form);

        // Ctrl+O and Ctrl+Shift+S show the dialogs of their items (cancelled here).
        const std::pair<const char*, const char*> asking[] = {
            {"Ctrl+O", "Open a (s)VXO-file"},
            {"Ctrl+Shift+S", "Save the present data to VXO-file"}};
        for (const auto& [keys, title] : asking) {
            env->dialogs->Push(QString());
            Press(form, QKeySequence(QString::fromLatin1(keys)));
            QVERIFY2(!env->dialogs->asked.empty(), keys);
            QCOMPARE(env->dialogs->asked.back().text, QString::fromLatin1(title));
        }
        QCOMPARE(QString::fromStdString(form.Session().DocumentPath()),
                 QString::fromStdString(doc));

        // Ctrl+C, Ctrl+X and Ctrl+V enter the clipboard modes (copy and cut of all kinds;
        // the paste of what the clipboard file holds).
        QVERIFY(WriteFileAtomically(ClipboardFilePath(), kSampleDocument));
        const std::tuple<const char*, ToolModeId, int> modes[] = {
            {"Ctrl+C", ToolModeId::CopyToClipboard, 2},
            {"Ctrl+X", ToolModeId::CutToClipboard, 2},
            {"Ctrl+V", ToolModeId::PasteFromClipboard, 0}};
        for (const auto& [keys, mode, filter] : modes) {
            form.ReturnToBasicMode();
            Press(form, QKeySequence(QString::fromLatin1(keys)));
            QCOMPARE(form.ToolMode(), Code(mode));
            if (filter) QCOMPARE(form.Session().tool.targetFilter, filter);
        }
        form.ReturnToBasicMode();

        // Ctrl+N: a new document (after the save question of the changed page).
        form.Page().PutDot(100, 100, kPutPlain, kDotL);
        form.Page().MarkModified();
        env->dialogs->Push(int(Dialogs::No));
        Press(form, QKeySequence(QStringLiteral("Ctrl+N")));
        QVERIFY(!env->dialogs->Messages().isEmpty());
        QCOMPARE(env->dialogs->Messages().last(),
                 QStringLiteral("The present figure was changed. Save the data to sVXO-file?"));
        QVERIFY(QString::fromStdString(form.Session().DocumentPath())
                    .endsWith(QStringLiteral("/NewSVXO.svxo")));
        QCOMPARE(form.Page().Cell(100, 100), 0);

        // Ctrl+Q: the exit with its save question; Cancel stays, an unchanged page closes.
        form.Page().PutDot(100, 100, kPutPlain, kDotL);
        form.Page().MarkModified();
        env->dialogs->Push(int(Dialogs::Cancel));
        Press(form, QKeySequence(QStringLiteral("Ctrl+Q")));
        QVERIFY(form.isVisible());
        env->dialogs->Push(int(Dialogs::No));
        Press(form, QKeySequence(QStringLiteral("Ctrl+Q")));
        QVERIFY(!form.isVisible());
        QCOMPARE(env->dialogs->unexpected, 0);
    }

    // Ctrl+P shows the 3D-print dialog (closed here at once).
    void printKeyShowsThePrintDialog() {
        TForm1 form;
        ShowActive(form);
        TPrintJikkouForm* print = form.PrintJikkouForm();
        bool printShown = false;
        QTimer::singleShot(0, print, [&] {
            printShown = print->isVisible();
            print->reject();
        });
        Press(form, QKeySequence(QStringLiteral("Ctrl+P")));
        QVERIFY(printShown);
        QCOMPARE(env->dialogs->unexpected, 0);
    }

    // The editor's own keys keep their meaning: Ctrl+S saves silently, a bare Ctrl still
    // completes the figure of the mode (here: the scale rule of expand/contract).
    void ownKeysKeepTheirMeaning() {
        const std::string doc = env->WriteFile("own.svxo", kSampleDocument);
        TForm1 form{QStringList{QString::fromStdString(doc)}};
        form.FormActivate();
        ShowActive(form);
        form.Page().PutDot(100, 100, kPutPlain, kDotL);
        form.Page().MarkModified();
        Press(form, QKeySequence(QStringLiteral("Ctrl+S")));
        QVERIFY(!form.Page().Modified());
        std::string saved;
        QVERIFY(ReadWholeFile(doc, saved));
        QVERIFY(saved != kSampleDocument);

        form.EnterToolMode(13);
        const QString before = Find<QLabel>(form, "StatusPanel0")->text();
        QTest::keyClick(&form, Qt::Key_Control, Qt::ControlModifier);
        QVERIFY(Find<QLabel>(form, "StatusPanel0")->text() != before);
        QCOMPARE(env->dialogs->unexpected, 0);
    }

    // In a tool window the usual keys are not the main window's: Ctrl+N typed in the braille
    // writing window does not start a new document; in the main window it does.
    void toolWindowsKeepTheirKeys() {
        TForm1 form;
        ShowActive(form);
        form.Page().PutDot(100, 100, kPutPlain, kDotL);
        form.Page().MarkModified();
        const std::string document = form.DocumentPath();
        form.N111Click();  // braille at free positions: the writing window
        auto* writer = Find<QWidget>(form, "TenjiKakikomiForm");
        QVERIFY(writer->isVisible());
        writer->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(writer));
        QTest::keyClick(Find<QWidget>(*writer, "TenjiNyuuryokuM"), Qt::Key_N, Qt::ControlModifier);
        QVERIFY(env->dialogs->asked.empty());
        QCOMPARE(form.DocumentPath(), document);
        QCOMPARE(form.Page().Cell(100, 100), int(kDotL));

        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        env->dialogs->Push(int(Dialogs::Cancel));
        QTest::keyClick(&form, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(env->dialogs->Messages(),
                 QStringList{QStringLiteral(
                     "The present figure was changed. Save the data to sVXO-file?")});
        QCOMPARE(env->dialogs->unexpected, 0);
    }
};

QTEST_MAIN(StandardShortcutsTest)
#include "StandardShortcutsTest.moc"
