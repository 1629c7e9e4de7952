// The File and Edit menus: the save question, new, open, history, save, overwrite with
// backup, paper, undo and redo.
#include <QDir>
#include <QLabel>

#include "DocumentFile.h"
#include "EditorTestSupport.h"
#include "Paths.h"

using namespace vixo;
using namespace vixo::test;

// Qt Test cases that drive the editor window's File and Edit commands and check their effects on
// the page, on disk and in the history. Each test function, and each data row, gets a fresh
// EditorEnvironment from init and drops it in cleanup. Dialog answers are pushed onto env->dialogs
// in the order the command will ask for them; the test then compares the recorded messages, page
// cells, files and history entries. OpenWindow and Read are the shared helpers: one builds a
// window already holding a document, the other reads a file for byte-for-byte comparison.
class DocumentCommandsTest : public QObject {
    Q_OBJECT
private:
    // Holds the temporary home and document folders and the scripted dialogs; it is replaced for
    // every test, so no file, answer or history entry carries over between tests.
    std::unique_ptr<EditorEnvironment> env;
    // Exact wording of the question asked before a changed page is discarded; several tests
    // compare messages against it verbatim, so the window's text and this string must change
    // together.
    const QString saveQuestion =
        QStringLiteral("The present figure was changed. Save the data to sVXO-file?");

    // A window with the document at path open.
    std::unique_ptr<TForm1> OpenWindow(const std::string& path) {
        // The path goes in through the constructor's argument list, and FormActivate is then
        // called explicitly because this helper never shows the window; callers expect the
        // document's dots and path to be in place on return.
        auto form = std::make_unique<TForm1>(QStringList{QString::fromStdString(path)});
        form->FormActivate();
        return form;
    }
    // The result of ReadWholeFile is ignored, so a missing or unreadable file reads as an empty
    // string; comparisons against expected contents then fail rather than throw.
    static std::string Read(const std::string& path) {
        std::string text;
        ReadWholeFile(path, text);
        return text;
    }

private slots:
    // Qt Test runs init before each data row as well, so every row of the data-driven tests starts
    // from a fresh environment.
    void init() { env = std::make_unique<EditorEnvironment>(); }
    void cleanup() { env.reset(); }

    // "New from a sample…": the sample's page, figures and braille texts as a new document
    // named in the document folder; saving writes there, never the sample, which stays out of
    // the history.
    void NewFromASampleNeverWritesTheSample() {
        // The bundled sample folder must exist; without it the rest of the test would only compare
        // empty reads.
        const QDir samples(QString::fromStdString(SamplePagesFolder()));
        QVERIFY(samples.exists());
        const std::string sample =
            samples.filePath(QStringLiteral("clock-face.svxo")).toStdString();
        // The sample's document, figure file and braille label file are captured before any
        // command runs, so the later comparisons prove none of the three is rewritten.
        const std::string sampleText = Read(sample);
        const std::string figuresText = Read(FigureFilePath(sample));
        const std::string labelsText = Read(BrailleLabelFilePath(sample));
        // All three must be non-empty: because Read turns a missing file into an empty string, an
        // empty capture would make the later equality checks pass trivially.
        QVERIFY(!sampleText.empty() && !figuresText.empty() && !labelsText.empty());
        DotPage original;
        QVERIFY(LoadDocument(original, sample));

        const std::string doc = env->WriteFile("doc.svxo", kSampleDocument);
        auto form = OpenWindow(doc);
        form->Page().PutDot(10, 10, kPutPlain, kDotL);
        // Marked as changed so that the command asks the save question before replacing the page.
        form->Page().MarkModified();
        // The answers are consumed in order: No for the save question, then the sample's path for
        // the file dialog.
        env->dialogs->Push(int(Dialogs::No));  // the changed page is not saved
        env->dialogs->Push(QString::fromStdString(sample));
        Find<QAction>(*form, "SampleNewM")->trigger();
        QCOMPARE(env->dialogs->asked.back().text, QStringLiteral("New from a sample"));
        // The dialog must have been opened in the sample folder, not in the document folder.
        QCOMPARE(env->dialogs->lastFolder, samples.absolutePath());
        // The new document takes the default name in the environment's folder instead of the
        // sample's path, which is what keeps a later save off the sample.
        QCOMPARE(form->DocumentPath(), env->Path("NewSVXO.svxo"));
        QVERIFY(!form->Page().Modified());
        QCOMPARE(form->Page().Cell(10, 10), 0);
        // Cell-by-cell comparison over the whole kPageColumns by kPageRows grid, counting
        // mismatches so that a single stray dot fails the test.
        int differing = 0;
        for (int x = 0; x < kPageColumns; ++x) {
            for (int y = 0; y < kPageRows; ++y)
                differing += form->Page().Cell(x, y) != original.Cell(x, y);
        }
        QCOMPARE(differing, 0);
        QCOMPARE(form->Page().Registry().UsedCount(), original.Registry().UsedCount());
        // Its numbers read back as typed (the decoding display, the proof).
        QVERIFY(original.BrailleLabels().Count() > 0);
        QVERIFY(form->Page().BrailleLabels().Labels() == original.BrailleLabels().Labels());
        // No history entry may name the sample, so reopening from the history cannot reach it
        // either.
        for (const std::string& entry : form->settings.history)
            QVERIFY(entry.find("clock-face") == std::string::npos);

        // An edit, then the keys' overwrite save: a new file, the sample as it was.
        form->Page().PutDot(300, 420, kPutPlain, kDotLL);
        form->Page().PutDot(300, 300, kPutPlain, kDotL);
        form->Page().MarkModified();
        // F10 performs the overwrite save; since the document is named NewSVXO.svxo, the file is
        // created there.
        QTest::keyClick(form.get(), Qt::Key_F10);
        QVERIFY(FileExists(env->Path("NewSVXO.svxo")));
        QCOMPARE(Read(sample), sampleText);
        QCOMPARE(Read(FigureFilePath(sample)), figuresText);
        QCOMPARE(Read(BrailleLabelFilePath(sample)), labelsText);
        // The braille labels are written alongside the new document with the same content as the
        // sample's label file.
        QCOMPARE(Read(BrailleLabelFilePath(env->Path("NewSVXO.svxo"))), labelsText);

        // A sample that cannot be read changes nothing.
        env->dialogs->Push(QString::fromStdString(env->Path("missing.svxo")));
        // The F10 save left the page unchanged, so no save question comes first and the single
        // pushed path answers the file dialog.
        form->SampleNewMClick();
        QCOMPARE(env->dialogs->Messages().last(), QStringLiteral("Failed to open the sVXO-file."));
        QCOMPARE(form->Page().Cell(300, 300), int(kDotL));
        QCOMPARE(env->dialogs->unexpected, 0);
    }

    // Rows give the answer to the save question, whether the page is replaced, and whether
    // kept.svxo is written: Yes saves then clears, No clears without saving, Cancel does neither.
    void SaveQuestionBeforeNewDocument_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("cleared");
        QTest::addColumn<bool>("written");
        QTest::newRow("yes") << int(Dialogs::Yes) << true << true;
        QTest::newRow("no") << int(Dialogs::No) << true << false;
        QTest::newRow("cancel") << int(Dialogs::Cancel) << false << false;
    }
    void SaveQuestionBeforeNewDocument() {
        QFETCH(int, answer);
        QFETCH(bool, cleared);
        QFETCH(bool, written);
        const std::string doc = env->WriteFile("doc.svxo", kSampleDocument);
        auto form = OpenWindow(doc);
        form->Page().PutDot(10, 10, kPutPlain, kDotL);
        env->dialogs->Push(answer);
        // Only the Yes path goes on to a save-as dialog, which needs the file name as a second
        // answer.
        if (answer == Dialogs::Yes)
            env->dialogs->Push(QString::fromStdString(env->Path("kept.svxo")));
        form->VxoSinkiMClick();
        QCOMPARE(env->dialogs->Messages().first(), saveQuestion);
        QCOMPARE(form->Page().Cell(10, 10), cleared ? 0 : int(kDotL));
        QCOMPARE(form->DocumentPath(), cleared ? env->Path("NewSVXO.svxo") : doc);
        QCOMPARE(FileExists(env->Path("kept.svxo")), written);
        // The opened document itself is never touched by the question.
        QCOMPARE(Read(doc), kSampleDocument);
        // A cleared page starts unmodified with the undo position at 1, the single state of the
        // new document.
        if (cleared) {
            QVERIFY(!form->Page().Modified());
            QCOMPARE(form->UndoPosition(), 1);
        }
    }

    // Every way round the save question that used to drop the edits: the command stops, or
    // the edits stay guarded by the question at Exit.
    void SaveQuestionCannotBeBypassed_data() {
        // Each row names a sequence that must leave the edits either in place or still protected
        // by the question asked at Exit.
        QTest::addColumn<QString>("sequence");
        QTest::newRow("Yes, then the save dialog cancelled") << "yes-cancel";
        QTest::newRow("Yes, then a save that fails") << "yes-fail";
        QTest::newRow("Open, No, then the open dialog cancelled") << "open-no-cancel";
        QTest::newRow("saved, then undo") << "save-undo";
        QTest::newRow("undo, saved, then redo") << "undo-save-redo";
    }
    void SaveQuestionCannotBeBypassed() {
        QFETCH(QString, sequence);
        const std::string doc = env->WriteFile("doc.svxo", kSampleDocument);
        auto form = OpenWindow(doc);
        form->Page().PutDot(10, 10, kPutPlain, kDotL);
        // The snapshot gives undo and redo a step to move over in the save-undo and undo-save-redo
        // rows.
        form->WriteUndoSnapshot();
        if (sequence.startsWith("yes-")) {
            env->dialogs->Push(int(Dialogs::Yes));
            // An empty string stands for a cancelled save dialog; a path in a missing folder makes
            // the save itself fail.
            env->dialogs->Push(sequence == "yes-cancel"
                                   ? QString()
                                   : QString::fromStdString(env->Path("no/such/x.svxo")));
            form->VxoSinkiMClick();
            // The new document was not made: the edits are still there.
            QCOMPARE(form->Page().Cell(10, 10), int(kDotL));
            QVERIFY(form->Page().Modified());
            // The opened document on disk is untouched in both rows.
            QVERIFY(FileExists(doc));
            QCOMPARE(Read(doc), kSampleDocument);
            return;
        }
        if (sequence == "open-no-cancel") {
            // No declines saving, then the empty answer cancels the open dialog, so the command
            // stops with the edits still in the page.
            env->dialogs->Push(int(Dialogs::No));
            env->dialogs->Push(QString());
            form->VxoOpenMClick();
        } else if (sequence == "save-undo") {
            // Saving then undoing moves the page away from what was saved, so it must count as
            // changed again.
            form->VxoUwagakiMClick();
            form->ModosuMClick();
        } else {
            // Undo, save, then redo: the redone page differs from the saved one.
            form->ModosuMClick();
            form->VxoUwagakiMClick();
            form->YarinaosiMClick();
        }
        // Every non-returning sequence ends with a changed page and the HenkouP panel visible.
        QVERIFY(form->Page().Modified());
        QVERIFY(Find<QLabel>(*form, "HenkouP")->isVisibleTo(form.get()));
        // Earlier messages are cleared so the comparison below sees only the question asked by
        // Exit; the window is shown so that staying visible after Exit has meaning.
        env->dialogs->asked.clear();
        form->show();
        // Cancel at the Exit question must keep the window open.
        env->dialogs->Push(int(Dialogs::Cancel));
        form->Exit1Click();
        QCOMPARE(env->dialogs->Messages(), QStringList{saveQuestion});
        QVERIFY(form->isVisible());
        // A No is left queued for any question the window asks when it is destroyed at the end of
        // the test.
        env->dialogs->Push(int(Dialogs::No));
    }

    void UnmodifiedPageIsNotAsked() {
        TForm1 form;
        // A fresh, untouched window makes a new document without any dialog.
        form.VxoSinkiMClick();
        QVERIFY(env->dialogs->asked.empty());
    }

    void OpenByDialog() {
        const std::string doc = env->WriteFile("a.svxo", kSampleDocument);
        TForm1 form;
        env->dialogs->Push(QString::fromStdString(doc));
        form.VxoOpenMClick();
        QCOMPARE(form.DocumentPath(), doc);
        QCOMPARE(form.Page().Cell(27, 909), int(kDotL));
        // The first dialog of the open command carries this text and proposes the thumbnail
        // sentence as the file name.
        QCOMPARE(env->dialogs->asked.front().text, QStringLiteral("Open a (s)VXO-file"));
        QCOMPARE(env->dialogs->asked.front().title,
                 QStringLiteral("Now open to thumbnaile VXO-files."));
        // The first history menu item shows the access key, the two-character prefix and the path.
        QCOMPARE(Find<QAction>(form, "RirekiE0M")->text(), QString::fromStdString("(&1)--" + doc));

        // The proposed name returned unchanged: a folder without documents says so; one with
        // documents waits for the thumbnails.
        env->dialogs->asked.clear();
        // Returning the proposed name unchanged means browsing the folder; a folder with no
        // documents gives the message below instead of a browser.
        QDir(QString::fromStdString(env->home.Path())).mkdir(QStringLiteral("empty"));
        env->dialogs->Push(
            QString::fromStdString(env->Path("empty/Now open to thumbnaile VXO-files.")));
        form.VxoOpenMClick();
        QCOMPARE(env->dialogs->Messages(), QStringList{"No VXO-file was found."});
        env->dialogs->asked.clear();
        // The environment folder holds a.svxo, so no message is shown, and since nothing is chosen
        // in the browser the current document remains.
        env->dialogs->Push(QString::fromStdString(env->Path("Now open to thumbnaile VXO-files.")));
        form.VxoOpenMClick();
        QVERIFY(env->dialogs->Messages().isEmpty());
        QCOMPARE(form.DocumentPath(), doc);

        // A document that cannot be read leaves the current one.
        env->dialogs->Push(QString::fromStdString(env->Path("missing.svxo")));
        // A failed open keeps the previous document's path and dots.
        form.VxoOpenMClick();
        QCOMPARE(env->dialogs->Messages(), QStringList{"Failed to open the sVXO-file."});
        QCOMPARE(form.DocumentPath(), doc);
        QCOMPARE(form.Page().Cell(27, 909), int(kDotL));
    }

    void HistoryKeepsEightMostRecentWithoutDuplicates() {
        TForm1 form;
        std::vector<std::string> docs;
        // Nine documents are opened; the history holds eight, newest first: d8, d7, d6, d5, d4,
        // d3, d2, d1.
        for (int i = 0; i < 9; ++i) {
            docs.push_back(env->WriteFile("d" + std::to_string(i) + ".svxo", kB5Document));
            form.OpenByPath(QString::fromStdString(docs.back()));
        }
        // The ninth drops the oldest.
        QCOMPARE(form.settings.history[0], "--" + docs[8]);
        QCOMPARE(form.settings.history[7], "--" + docs[1]);
        // Opening an entry again moves it to the top; the others move down by one.
        form.RirekiEMClick(3);
        QCOMPARE(form.DocumentPath(), docs[5]);
        QCOMPARE(form.settings.history[0], "--" + docs[5]);
        QCOMPARE(form.settings.history[1], "--" + docs[8]);
        QCOMPARE(form.settings.history[3], "--" + docs[6]);
        QCOMPARE(form.settings.history[4], "--" + docs[4]);
        // Reopening the top entry leaves the order unchanged.
        form.RirekiEMClick(0);
        QCOMPARE(form.settings.history[0], "--" + docs[5]);
        QCOMPARE(form.settings.history[1], "--" + docs[8]);
        // Each of the eight menu items mirrors its history entry, numbered from 1 as its access
        // key.
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(Find<QAction>(form, QStringLiteral("RirekiE%1M").arg(i))->text(),
                     QStringLiteral("(&%1)%2").arg(i + 1).arg(
                         QString::fromStdString(form.settings.history[i])));
        }
        // An entry is recognised by its path alone, whatever its two leading characters.
        form.settings.history[2] = "##" + docs[7];
        form.OpenByPath(QString::fromStdString(docs[7]));
        QCOMPARE(QString::fromStdString(form.settings.history[0]),
                 QString::fromStdString("##" + docs[7]));
        QCOMPARE(form.settings.history[1], "--" + docs[5]);
        QCOMPARE(form.settings.history[7], "--" + docs[1]);
    }

    void MissingHistoryEntryIsTakenOffOnYes() {
        TForm1 form;
        const std::string a = env->WriteFile("a.svxo", kB5Document);
        const std::string b = env->WriteFile("b.svxo", kB5Document);
        // After both opens the history starts with b, then a.
        form.OpenByPath(QString::fromStdString(a));
        form.OpenByPath(QString::fromStdString(b));
        RemoveFile(b);
        // No keeps the missing entry in place.
        env->dialogs->Push(int(Dialogs::No));
        form.RirekiEMClick(0);
        QCOMPARE(env->dialogs->Messages(),
                 QStringList{"This file does not exists. Take off from history?"});
        QCOMPARE(form.settings.history[0], "--" + b);
        // Yes removes it, so a moves to the top and the freed last slot becomes empty.
        env->dialogs->Push(int(Dialogs::Yes));
        form.RirekiEMClick(0);
        QCOMPARE(form.settings.history[0], "--" + a);
        // An empty slot shows only its number and the prefix and is disabled; with a single entry
        // left, the second item is disabled too.
        QCOMPARE(Find<QAction>(form, "RirekiE7M")->text(), QStringLiteral("(&8)--"));
        QVERIFY(!Find<QAction>(form, "RirekiE7M")->isEnabled());
        QVERIFY(!Find<QAction>(form, "RirekiE1M")->isEnabled());
        // The document of the run stays.
        QCOMPARE(form.DocumentPath(), b);
    }

    void SaveAfterNamingAddsTheExtensionAndAsksBeforeOverwriting() {
        TForm1 form;
        form.Page().PutDot(37, 415, kPutPlain, kDotM);
        // A name typed without extension becomes ".vxo" in the dialog and ".svxo" on disk.
        env->dialogs->Push(QString::fromStdString(env->Path("drawing")));
        QVERIFY(form.VxoHozonMClick());
        const std::string saved = env->Path("drawing.svxo");
        QCOMPARE(form.DocumentPath(), saved);
        QVERIFY(FileExists(saved));
        QVERIFY(!FileExists(env->Path("drawing.vxo")));
        QVERIFY(form.windowTitle().contains(QString::fromStdString(saved)));
        QCOMPARE(form.settings.history[0], "--" + saved);
        QVERIFY(!form.Page().Modified());
        QCOMPARE(env->dialogs->lastSuffix, QStringLiteral("vxo"));

        // Existing name: No shows the dialog again, Cancel gives up.
        env->dialogs->asked.clear();
        form.Page().PutDot(38, 415, kPutPlain, kDotM);
        // Four answers in order: name, No to the overwrite question, name again, then Cancel to
        // the second question, which abandons the save.
        env->dialogs->Push(QString::fromStdString(saved));
        env->dialogs->Push(int(Dialogs::No));
        env->dialogs->Push(QString::fromStdString(saved));
        env->dialogs->Push(int(Dialogs::Cancel));
        QVERIFY(!form.VxoHozonMClick());
        QCOMPARE(env->dialogs->Messages(),
                 QStringList({"sVXO-file with the same name already exists. Overwrite?",
                              "sVXO-file with the same name already exists. Overwrite?"}));
        QVERIFY(form.Page().Modified());
        // The saved file does not yet contain the text that appears after the accepted overwrite
        // below, showing the refused attempts wrote nothing.
        QVERIFY(Read(saved).find("ALOY") == std::string::npos);
        env->dialogs->Push(QString::fromStdString(saved));
        env->dialogs->Push(int(Dialogs::Yes));
        QVERIFY(form.VxoHozonMClick());
        QVERIFY(Read(saved).find("ALOY") != std::string::npos);
    }

    void SaveAfterNamingAsksForTheFileItWillWrite() {
        // "target" comes back from the dialog as "target.vxo" and is written as "target.svxo".
        const std::string existing = env->WriteFile("target.svxo", kSampleDocument);
        TForm1 form;
        form.Page().PutDot(1, 1, kPutPlain, kDotM);
        // The existing-file check must apply to the ".svxo" name that would be written, not to the
        // ".vxo" name the dialog returned.
        env->dialogs->Push(QString::fromStdString(env->Path("target.vxo")));
        env->dialogs->Push(int(Dialogs::Cancel));
        QVERIFY(!form.VxoHozonMClick());
        QCOMPARE(env->dialogs->Messages(),
                 QStringList{"sVXO-file with the same name already exists. Overwrite?"});
        QCOMPARE(Read(existing), kSampleDocument);
    }

    void PathWithASemicolonIsKeptOutOfTheHistory() {
        // A path containing a semicolon is opened and saved normally, but is not added to the
        // history.
        const std::string odd = env->WriteFile("a;b.svxo", kSampleDocument);
        const std::string plain = env->WriteFile("plain.svxo", kB5Document);
        TForm1 form;
        form.OpenByPath(QString::fromStdString(plain));
        form.OpenByPath(QString::fromStdString(odd));
        // It opens and saves as any document.
        QCOMPARE(form.DocumentPath(), odd);
        QCOMPARE(form.Page().Cell(27, 909), int(kDotL));
        form.Page().PutDot(1, 1, kPutPlain, kDotM);
        form.VxoUwagakiMClick();
        QVERIFY(!form.Page().Modified());
        // The history keeps plain at the top and an empty slot after it, with no entry for the odd
        // path.
        QCOMPARE(form.settings.history[0], "--" + plain);
        QCOMPARE(form.settings.history[1], "--");
    }

    void SaveIntoAMissingFolderFails() {
        TForm1 form;
        form.Page().PutDot(1, 1, kPutPlain, kDotM);
        env->dialogs->Push(QString::fromStdString(env->Path("no/such/folder/x.svxo")));
        // A save into a folder that does not exist returns false and keeps the page marked as
        // changed.
        QVERIFY(!form.VxoHozonMClick());
        // The message names the file and the reason.
        QCOMPARE(env->dialogs->Messages(),
                 QStringList{QString::fromStdString("Failed to save the sVXO-file.\n'" +
                                                    env->Path("no/such/folder/x.svxo") +
                                                    "': No such file or directory.")});
        QVERIFY(form.Page().Modified());
    }

    void OverwriteSaveKeepsABackupWhenAsked() {
        const std::string doc = env->WriteFile("doc.svxo", kSampleDocument);
        auto form = OpenWindow(doc);
        // With noBackup at 0 the overwrite save keeps the previous file content as doc.bak.
        form->settings.folders.noBackup = 0;
        form->Page().PutDot(100, 100, kPutPlain, kDotS);
        form->VxoUwagakiMClick();
        const std::string first = Read(doc);
        // The saved file contains text that was absent from kSampleDocument, showing the new dot
        // was written.
        QVERIFY(first.find("1CVCV") != std::string::npos);
        QCOMPARE(Read(env->Path("doc.bak")), kSampleDocument);
        form->Page().PutDot(101, 100, kPutPlain, kDotS);
        form->VxoUwagakiMClick();
        // The second save replaces the backup with the content of the first save.
        QCOMPARE(Read(env->Path("doc.bak")), first);
        QVERIFY(!form->Page().Modified());
        QVERIFY(!Find<QLabel>(*form, "HenkouP")->isVisibleTo(form.get()));

        // The keys save the same way.
        form->settings.folders.noBackup = 1;
        // The window is shown so that the key events reach it.
        form->show();
        form->Page().PutDot(102, 100, kPutPlain, kDotS);
        QTest::keyClick(form.get(), Qt::Key_F10);
        QVERIFY(!form->Page().Modified());
        form->Page().PutDot(103, 100, kPutPlain, kDotS);
        QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!form->Page().Modified());
        QVERIFY(Read(doc).find("CYCV") != std::string::npos);  // (103, 100)
        QCOMPARE(Read(env->Path("doc.bak")), first);
        QVERIFY(env->dialogs->asked.empty());
    }

    void NewDocumentIsSavedIntoTheDocumentFolder() {
        TForm1 form;
        form.Page().PutDot(3, 4, kPutPlain, kDotM);
        // An unnamed new document is written under the default name in the document folder without
        // asking for a name.
        form.VxoUwagakiMClick();
        QVERIFY(FileExists(env->Path("NewSVXO.svxo")));
    }

    void ExitAfterOverwriteSave() {
        auto form = std::make_unique<TForm1>();
        form->show();
        form->Page().PutDot(3, 4, kPutPlain, kDotM);
        // Save and exit writes the unnamed document and hides the window with no dialog.
        form->Hozon_ShuuryouMClick();
        QVERIFY(!form->isVisible());
        QVERIFY(FileExists(env->Path("NewSVXO.svxo")));
        QVERIFY(env->dialogs->asked.empty());

        // A failed save stays open and says so.
        auto other = std::make_unique<TForm1>();
        other->show();
        other->Page().PutDot(3, 4, kPutPlain, kDotM);
        env->dialogs->Push(QString::fromStdString(env->Path("no/such/x.svxo")));
        // The failed save-as leaves the missing-folder path as the document path, so the
        // save-and-exit below retries it and fails again.
        other->VxoHozonMClick();
        env->dialogs->asked.clear();
        other->Hozon_ShuuryouMClick();
        QCOMPARE(env->dialogs->Messages(),
                 QStringList{QString::fromStdString("Failed to save the sVXO-file.\n'" +
                                                    env->Path("no/such/x.svxo") +
                                                    "': No such file or directory.")});
        // The failure keeps the window open.
        QVERIFY(other->isVisible());
        // No answers any save question asked when the window is closed.
        env->dialogs->Push(int(Dialogs::No));
        other->close();
    }

    void PaperToggleKeepsDotsAndMarksModified() {
        const std::string doc = env->WriteFile("doc.svxo", kSampleDocument);
        auto form = OpenWindow(doc);
        form->B5A4KirikaeMClick();
        QCOMPARE(form->Page().GetPaper(), Paper::B5);
        QCOMPARE(Find<QAction>(*form, "B5A4KirikaeM")->text(),
                 QStringLiteral("Change the size of paper(B5-->A4)(&4)"));
        QVERIFY(form->windowTitle().endsWith(QStringLiteral("  [B5]")));
        QVERIFY(form->Page().Modified());
        QVERIFY(Find<QLabel>(*form, "HenkouP")->isVisibleTo(form.get()));
        // On B5 the drawn page image is 510 by 714 pixels.
        QCOMPARE(form->View().PageImage().size(), QSize(510, 714));
        form->B5A4KirikaeMClick();
        QCOMPARE(form->Page().GetPaper(), Paper::A4);
        QCOMPARE(Find<QAction>(*form, "B5A4KirikaeM")->text(),
                 QStringLiteral("Change the size of paper(A4-->B5)(&4)"));
        QCOMPARE(form->Page().Cell(27, 909), int(kDotL));
        // Pixels are compared with the alpha bits set, since the stored colour has none.
        QCOMPARE(PixelOfCell(*form, 27, 909), form->View().colours.dotL | 0xFF000000u);
        QVERIFY(form->Page().Modified());
    }

    void UndoAndRedoWithTheKeys() {
        const std::string doc = env->WriteFile("doc.svxo", kSampleDocument);
        auto form = OpenWindow(doc);
        form->show();
        for (int i = 0; i < 3; ++i) {
            form->Page().PutDot(200 + 10 * i, 300, kPutPlain, kDotM);
            form->WriteUndoSnapshot();
        }
        // Position 4 is the opened state plus the three snapshots.
        QCOMPARE(form->UndoPosition(), 4);
        // Holding BackSpace (auto-repeat) undoes one step only.
        QTest::keyPress(form.get(), Qt::Key_Backspace);
        // The last constructor argument marks these events as auto-repeat; press, repeated release
        // and repeated press together must still give one undo step.
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, QString(), true);
        QCoreApplication::sendEvent(form.get(), &repeat);
        QKeyEvent repeatRelease(QEvent::KeyRelease, Qt::Key_Backspace, Qt::NoModifier, QString(),
                                true);
        QCoreApplication::sendEvent(form.get(), &repeatRelease);
        QCoreApplication::sendEvent(form.get(), &repeat);
        QCOMPARE(form->UndoPosition(), 3);
        // The last dot, at (220, 300), is gone both in the cells and in the drawn image.
        QCOMPARE(form->Page().Cell(220, 300), 0);
        QCOMPARE(PixelOfCell(*form, 220, 300), form->View().colours.background | 0xFF000000u);
        QTest::keyRelease(form.get(), Qt::Key_Backspace);
        QTest::keyClick(form.get(), Qt::Key_Backspace);
        QTest::keyClick(form.get(), Qt::Key_Backspace);
        // Two more undos reach the opened state: the first added dot is gone and the document's
        // own dot at (37, 415) remains.
        QCOMPARE(form->UndoPosition(), 1);
        QCOMPARE(form->Page().Cell(200, 300), 0);
        QCOMPARE(form->Page().Cell(37, 415), int(kDotM));
        // Nothing before the opened state; the panel stays.
        QTest::keyClick(form.get(), Qt::Key_Backspace);
        QCOMPARE(form->UndoPosition(), 1);
        QVERIFY(Find<QLabel>(*form, "HenkouP")->isVisibleTo(form.get()));

        // Shift with Backspace redoes one step, restoring the dot at (200, 300).
        QTest::keyClick(form.get(), Qt::Key_Backspace, Qt::ShiftModifier);
        QCOMPARE(form->UndoPosition(), 2);
        QCOMPARE(form->Page().Cell(200, 300), int(kDotM));
        QCOMPARE(PixelOfCell(*form, 200, 300), form->View().colours.dotM | 0xFF000000u);

        // An operation under way blocks both.
        form->SetClickState(1);
        QTest::keyClick(form.get(), Qt::Key_Backspace, Qt::ShiftModifier);
        QTest::keyClick(form.get(), Qt::Key_Backspace);
        form->ModosuMClick();
        QCOMPARE(form->UndoPosition(), 2);
        form->SetClickState(0);

        // A new snapshot after an undo ends the redo chain.
        form->ModosuMClick();
        form->WriteUndoSnapshot();
        form->YarinaosiMClick();
        QCOMPARE(form->UndoPosition(), 2);
        QVERIFY(env->dialogs->asked.empty());
    }

    void UndoKeepsThePaper() {
        TForm1 form;
        // Toggling from the default paper gives B5; the snapshot below is taken on B5.
        form.B5A4KirikaeMClick();  // B5
        form.Page().PutDot(10, 10, kPutPlain, kDotM);
        form.WriteUndoSnapshot();
        form.B5A4KirikaeMClick();  // A4
        form.Page().PutDot(550, 10, kPutPlain, kDotM);
        form.WriteUndoSnapshot();
        // Undo restores the cells of the B5 snapshot but the page keeps the A4 paper set
        // afterwards.
        form.ModosuMClick();
        QCOMPARE(form.Page().GetPaper(), Paper::A4);
        QCOMPARE(form.Page().Cell(550, 10), 0);
        QCOMPARE(form.Page().Cell(10, 10), int(kDotM));
    }
};

QTEST_MAIN(DocumentCommandsTest)
#include "DocumentCommandsTest.moc"
