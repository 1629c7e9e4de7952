/*
 * Tests for how a dot page is saved, loaded and read, and for the writers of areas and lists, all
 * run against real files in a temporary folder. A document is saved with a companion figure file:
 * saves write the text, optionally back up the previous document, and remove both files when the
 * page is empty. Loads and text reads refill a page, settling any save that was cut short. The
 * fixture gives each test its own folder and a page set to paper 1, which the worked example shows
 * is written with the A4 tag.
 */
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>

#include "DocumentFile.h"
#include "DotFile.h"
#include "FileSizeLimit.h"
#include "TempHome.h"
#include "TextFile.h"

namespace vixo {
namespace {

// Contents that a failing save must leave in place, byte for byte; kOldFigures registers one
// figure.
const std::string kOldText = "VIXOA4,0,0\r\n2@@@@";
const std::string kOldFigures = "1\r\n101 2 7 0 0 1 1 0 0 0\r\n";

class DocumentFileTest : public ::testing::Test {
protected:
    void SetUp() override { page.SetPaperSize(1); }
    std::string PathOf(const std::string& name) const { return home.File(name); }
    // EXPECT rather than ASSERT, so a file that cannot be read yields an empty string and the
    // caller's comparison reports the mismatch as well.
    static std::string Read(const std::string& path) {
        std::string text;
        EXPECT_TRUE(ReadWholeFile(path, text)) << path;
        return text;
    }
    // Each test gets a fresh folder, so names like "doc.svxo" never collide between tests.
    test::TempHome home;
    DotPage page;
};

TEST_F(DocumentFileTest, WorkedExampleByteForByte) {
    page.PutDot(37, 415, kPutPlain, kDotM);
    page.PutDot(38, 415, kPutPlain, kDotM);
    page.PutDot(27, 909, kPutPlain, kDotL);
    // Both M dots share one record line headed by "2", and the L dot has its own line. The
    // header's two numbers equal the lowest and highest dotted rows here, 415 and 909.
    EXPECT_EQ(DocumentText(page), "VIXOA4,415,909\r\n2AKOYALOY\r\n3AAbY");
    auto result = SaveDocument(page, PathOf("ex.svxo"), false);
    EXPECT_EQ(result.outcome, SaveOutcome::Written);
    EXPECT_EQ(Read(PathOf("ex.svxo")), "VIXOA4,415,909\r\n2AKOYALOY\r\n3AAbY");
}

TEST_F(DocumentFileTest, RoundTripKeepsEveryCellPaperAndFigures) {
    page.SetPaperSize(0);
    const int kinds[] = {kDotS, kDotM, kDotL, kDotHidden, kDotLL};
    // Strides of 37 and 91 scatter 2000 cells of all five kinds over 600 by 910. A later cell may
    // land on an earlier one, and the later kind wins in both pages alike.
    for (int i = 0; i < 2000; ++i) page.SetCellRaw((i * 37) % 600, (i * 91) % 910, kinds[i % 5]);
    page.Registry().RegisterFigure(106, 3, 7, 100, 200, 150, 200, 0, 0, 2);
    page.Registry().RegisterFigure(101, 2, 5, 1, 2, 3, 4, 0, 0, 0);
    const std::string path = PathOf("round.svxo");
    ASSERT_EQ(SaveDocument(page, path, false).outcome, SaveOutcome::Written);

    DotPage loaded;
    // A cell set before the load that the saved page does not have; the whole-storage comparison
    // below fails if the load keeps it.
    loaded.SetCellRaw(5, 5, kDotL);  // the load clears what was there
    ASSERT_TRUE(LoadDocument(loaded, path));
    // Paper 0 is read back as B5.
    EXPECT_EQ(loaded.GetPaper(), Paper::B5);
    EXPECT_TRUE(std::equal(page.Cells(), page.Cells() + kPageCells, loaded.Cells()));
    EXPECT_EQ(loaded.Registry().UsedCount(), 2);
    EXPECT_EQ(loaded.Registry().Entry(0), page.Registry().Entry(0));
    // After two registrations the next free index is 2, and the load restores that counter.
    EXPECT_EQ(loaded.Registry().NextIndex(), 2);
}

TEST_F(DocumentFileTest, ReaderCasesIntoThePage) {
    struct Case {
        const char* text;
        Paper paper;
        int x, y, kind;
    } cases[] = {
        {"VIXOB5,0,0\r\n1AAAA", Paper::B5, 27, 27, kDotS},
        {"VIXOA4,0,0\r\n9AKOY", Paper::A4, 37, 415, kDotL},
        {"VIXOA4,0,0\r\n7AKOY", Paper::A4, 37, 415, kNoDot},
        {"VIXOA4,0,0 2A K\nO\tY", Paper::A4, 37, 415, kDotM},
        {"VIXOB5,0,0 AKOY", Paper::B5, 37, 415, kNoDot},
        // Outside the B5 page but inside the storage: kept.
        {"VIXOB5,0,0 5SFCV", Paper::B5, 500, 100, kDotLL},
    };
    // Each case reads into a fresh page. Spaces, tabs and line breaks between record characters
    // are ignored, as the fourth case shows. Records with kind "7", or with no kind digit, place
    // no dot. A position beyond the B5 page is still stored.
    for (const auto& c : cases) {
        DotPage p;
        ReadDocumentText(p, c.text);
        EXPECT_EQ(p.GetPaper(), c.paper) << c.text;
        EXPECT_EQ(p.Cell(c.x, c.y), c.kind) << c.text;
    }
}

TEST_F(DocumentFileTest, ReadingADocumentRecomposesOnceInsteadOfPaintingEachDot) {
    struct Counts : PageObserver {
        // Paints and erases share one counter, so any per-dot painting during the read would show
        // up.
        void PaintDot(int, int, int) override { ++paints; }
        void EraseDot(int, int, int) override { ++paints; }
        void Recompose() override { ++recompositions; }
        void ModifiedPanelChanged(bool) override {}
        void PaperChanged() override { ++paperChanges; }
        int paints = 0, recompositions = 0, paperChanges = 0;
    } counts;
    page.SetObserver(&counts);
    ReadDocumentText(page, "VIXOB5,0,0\r\n2AKOYALOY\r\n3AAAA");
    EXPECT_EQ(counts.paints, 0);
    EXPECT_EQ(counts.recompositions, 1);
    EXPECT_EQ(counts.paperChanges, 1);
    // The read must leave the observer attached, which the single paint after it confirms.
    EXPECT_EQ(page.Observer(), &counts);
    EXPECT_EQ(page.Cell(38, 415), kDotM);
    page.PutDot(1, 1, kPutPlain, kDotS);  // single dots are painted again afterwards
    EXPECT_EQ(counts.paints, 1);
}

TEST_F(DocumentFileTest, EmptyPageRemovesDocumentAndFigureFile) {
    const std::string path = PathOf("gone.svxo");
    page.PutDot(1, 1, kPutPlain, kDotM);
    page.Registry().RegisterFigure(101, 2, 7, 1, 1, 5, 5, 0, 0, 0);
    ASSERT_EQ(SaveDocument(page, path, false).outcome, SaveOutcome::Written);
    ASSERT_TRUE(FileExists(FigureFilePath(path)));
    // After ClearPage the save removes the document instead of writing an empty one, and takes the
    // figure file with it.
    page.ClearPage();
    EXPECT_EQ(SaveDocument(page, path, false).outcome, SaveOutcome::RemovedEmptyPage);
    EXPECT_FALSE(FileExists(path));
    EXPECT_FALSE(FileExists(FigureFilePath(path)));
}

TEST_F(DocumentFileTest, EmptyPageWithBackupsKeepsTheRemovedDocumentAsBackup) {
    const std::string path = PathOf("emptied.svxo");
    page.PutDot(1, 1, kPutPlain, kDotM);
    ASSERT_EQ(SaveDocument(page, path, true).outcome, SaveOutcome::Written);
    const std::string saved = Read(path);
    page.ClearPage();
    EXPECT_EQ(SaveDocument(page, path, true).outcome, SaveOutcome::RemovedEmptyPage);
    EXPECT_FALSE(FileExists(path));
    // With backups on, the removed document's last contents survive only under BackupPath.
    EXPECT_EQ(Read(BackupPath(path)), saved);
}

// An older figure file would register figures whose dots are not on the saved page.
TEST_F(DocumentFileTest, EmptyRegistryRemovesAnOlderFigureFile) {
    const std::string path = PathOf("keep.svxo");
    // A figure file whose figure is not registered on the page. A save with an empty registry must
    // delete it, not leave it beside the new document.
    ASSERT_TRUE(WriteFileAtomically(FigureFilePath(path), "1\r\n101 2 7 0 0 0 0 0 0 0 0 \r\n"));
    page.PutDot(1, 1, kPutPlain, kDotM);
    ASSERT_EQ(SaveDocument(page, path, false).outcome, SaveOutcome::Written);
    EXPECT_FALSE(FileExists(FigureFilePath(path)));
}

TEST_F(DocumentFileTest, OldExtensionIsWrittenAsNewOneAndBackedUp) {
    const std::string old = PathOf("legacy.vxo");
    ASSERT_TRUE(WriteFileAtomically(old, "VIXOA4,0,0\r\n2@@@@"));
    page.PutDot(3, 4, kPutPlain, kDotL);
    auto result = SaveDocument(page, old, true);
    EXPECT_EQ(result.outcome, SaveOutcome::Written);
    // The result reports the name actually written, which differs from the one passed in.
    EXPECT_EQ(result.path, PathOf("legacy.svxo"));
    EXPECT_FALSE(FileExists(old));
    EXPECT_EQ(Read(PathOf("legacy.svxo")), "VIXOA4,4,4\r\n3@C@D");
    // The backup keeps the document that was replaced, whichever name it had.
    EXPECT_EQ(Read(PathOf("legacy.bak")), "VIXOA4,0,0\r\n2@@@@");

    // A name that the writer turns from ".vxo" into an existing ".svxo": that one is backed up.
    page.PutDot(5, 4, kPutPlain, kDotL);
    const std::string before = Read(PathOf("legacy.svxo"));
    // Passing the old name again: the save now replaces the existing ".svxo", and that file
    // becomes the backup.
    ASSERT_EQ(SaveDocument(page, old, true).outcome, SaveOutcome::Written);
    EXPECT_EQ(Read(PathOf("legacy.bak")), before);
}

TEST_F(DocumentFileTest, BackupHoldsThePreviousSave) {
    const std::string path = PathOf("b.svxo");
    page.PutDot(1, 1, kPutPlain, kDotM);
    ASSERT_EQ(SaveDocument(page, path, true).outcome, SaveOutcome::Written);
    // The first save has no earlier file, so no backup may appear.
    EXPECT_FALSE(FileExists(BackupPath(path))) << "nothing to back up the first time";
    const std::string first = Read(path);
    page.PutDot(2, 2, kPutPlain, kDotM);
    ASSERT_EQ(SaveDocument(page, path, true).outcome, SaveOutcome::Written);
    EXPECT_EQ(Read(PathOf("b.bak")), first);
    EXPECT_NE(Read(path), first);
}

// Runs check with the rights of an ordinary user: as root (who may write any file) it runs in
// a child process that gives its rights up first. The result is check's.
bool AsOrdinaryUser(const std::function<bool()>& check) {
    // Anyone but root is already limited by file rights, so check runs in place.
    if (::geteuid() != 0) return check();
    const pid_t child = ::fork();
    if (child == 0) {
        // Group before user: once the user id is given up, the process could no longer change its
        // group. If either call fails, the child reports failure rather than running check as
        // root.
        const bool dropped = ::setgid(65534) == 0 && ::setuid(65534) == 0;
        ::_exit(dropped && check() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child that crashed or exited non-zero counts as false.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(DocumentFileTest, ReadOnlyFilesAreNeitherReplacedNorRemoved) {
    // The folder may be written by anyone: only the files' own rights stop the save.
    QFile::setPermissions(QString::fromStdString(home.Path()), QFileDevice::Permissions(0x7777));
    // No write right for anyone, so for an ordinary user only the file's own rights can block the
    // save.
    const QFileDevice::Permissions readOnly =
        QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    struct Case {
        const char* what;
        const char* document;      // saved to this name
        const char* readOnlyFile;  // made read-only
        bool emptyPage;
    } cases[] = {
        {"document", "r1.svxo", "r1.svxo", false},
        {"old document", "r2.vxo", "r2.vxo", false},
        {"figure file", "r3.svxo", "r3.sezi", false},
        {"empty page", "r4.svxo", "r4.svxo", true},
    };
    // The four cases cover a replaced document, an old-extension document that would be renamed, a
    // figure file, and a document that an empty page would delete. Each must make the save fail
    // with nothing changed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string document = PathOf(c.document);
        const std::string figures = FigureFilePath(document);
        ASSERT_TRUE(WriteFileAtomically(document, kOldText));
        ASSERT_TRUE(WriteFileAtomically(figures, kOldFigures));
        ASSERT_TRUE(
            QFile::setPermissions(QString::fromStdString(PathOf(c.readOnlyFile)), readOnly));
        DotPage changed;
        changed.SetPaperSize(1);
        if (!c.emptyPage) changed.PutDot(9, 9, kPutPlain, kDotM);
        changed.Registry().RegisterFigure(101, 2, 7, 1, 1, 5, 5, 0, 0, 0);
        EXPECT_TRUE(AsOrdinaryUser(
            [&] { return SaveDocument(changed, document, true).outcome == SaveOutcome::Failed; }));
        EXPECT_EQ(Read(document), kOldText);
        EXPECT_EQ(Read(figures), kOldFigures);
        // For ".vxo" the write path is the new ".svxo" name, which must not have been created. For
        // ".svxo" it is the document itself, so the check passes.
        EXPECT_FALSE(FileExists(DocumentWritePath(document)) &&
                     DocumentWritePath(document) != document);
        EXPECT_FALSE(FileExists(BackupPath(document)));
        // The save must not have restored write rights to the file it could not replace.
        EXPECT_FALSE(QFileInfo(QString::fromStdString(PathOf(c.readOnlyFile))).permissions() &
                     QFileDevice::WriteOwner);
    }
}

using test::FileSizeLimit;

// A disk that fills up while the document, or its (longer) figure file, is written: the save
// failed, and the old pair stays as it was, without a backup or a temporary file.
TEST_F(DocumentFileTest, FullDiskKeepsTheOldPair) {
    // Each case changes the page so that one file of the pair outgrows the size limit, which holds
    // only inside the inner block around the save.
    struct Case {
        const char* what;
        std::function<void(DotPage&)> change;
        rlim_t limit;
    } cases[] = {
        {"document too long",
         [](DotPage& p) {
             // Six hundred L dots on one row make the document text exceed 256 bytes.
             for (int x = 0; x < 600; ++x) p.PutDot(x, 100, kPutPlain, kDotL);
         },
         256},
        {"figure file too long",
         [](DotPage& p) {
             p.PutDot(2, 2, kPutPlain, kDotM);
             // Filling the whole registry with large numbers makes the figure file, not the
             // document, pass 512 bytes. The assertion checks that the document alone stays under
             // the limit.
             for (int i = 0; i < kRegistrySize; ++i) {
                 p.Registry().RegisterFigure(106, 3, 7, 100000 + i, 200000, 150000, 200000, 0, 0,
                                             2);
             }
             ASSERT_LT(DocumentText(p).size(), 512u);
         },
         512},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = PathOf("doc.svxo");
        page.ClearPage();
        page.PutDot(1, 1, kPutPlain, kDotM);
        page.Registry().RegisterFigure(101, 2, 7, 1, 1, 5, 5, 0, 0, 0);
        ASSERT_EQ(SaveDocument(page, path, false).outcome, SaveOutcome::Written);
        const std::string before = Read(path);
        const std::string figuresBefore = Read(FigureFilePath(path));
        c.change(page);
        SaveResult result;
        {
            FileSizeLimit limit(c.limit);
            result = SaveDocument(page, path, true);
        }
        EXPECT_EQ(result.outcome, SaveOutcome::Failed);
        EXPECT_EQ(Read(path), before);
        EXPECT_EQ(Read(FigureFilePath(path)), figuresBefore);
        EXPECT_FALSE(FileExists(BackupPath(path))) << "no backup is made of a save that failed";
        // Exactly two files in the folder means no backup and no temporary file survived the
        // failed save.
        EXPECT_EQ(
            QDir(QString::fromStdString(home.Path())).entryList(QDir::Files | QDir::Hidden).size(),
            2);
    }
}

// A save killed after its figure file was written aside, before or after the document was
// replaced: the next reader sees the old pair or the new pair, never a mix.
TEST_F(DocumentFileTest, PairCutShortIsSettledByTheNextReader) {
    const std::string path = PathOf("pair.svxo");
    const std::string newText = "VIXOA4,4,4\r\n3@C@D";
    const std::string newFigures = "1\r\n102 3 5 1 1 9 9 0 0 0 0 \r\n";
    // The pending figure file's name is derived from the figure path and the new document text, so
    // it matches only the document it was written for.
    struct Case {
        const char* what;
        bool documentReplaced;
        std::string pendingFigures;
        int figuresAfter;  // registered figures of the document read
        bool figureFileAfter;
    } cases[] = {
        {"killed before the document", false, newFigures, 1, true},
        {"killed after the document", true, newFigures, 1, true},
        {"killed after a document without figures", true, "", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // If the document is still the old text, the pending file does not match it: it is dropped
        // and the old figures stay. If the document is the new text, the pending file is
        // installed. If the pending file is empty, the figure file is removed.
        ASSERT_TRUE(WriteFileAtomically(path, c.documentReplaced ? newText : kOldText));
        ASSERT_TRUE(WriteFileAtomically(FigureFilePath(path), kOldFigures));
        ASSERT_TRUE(WriteFileAtomically(PendingCompanionPath(FigureFilePath(path), newText),
                                        c.pendingFigures));
        DotPage loaded;
        ASSERT_TRUE(LoadDocument(loaded, path));
        EXPECT_EQ(loaded.Registry().UsedCount(), c.figuresAfter);
        EXPECT_EQ(FileExists(FigureFilePath(path)), c.figureFileAfter);
        if (c.figureFileAfter) {
            EXPECT_EQ(Read(FigureFilePath(path)), c.documentReplaced ? newFigures : kOldFigures);
        }
        // Counting files proves that the pending file is gone in every case.
        EXPECT_EQ(
            QDir(QString::fromStdString(home.Path())).entryList(QDir::Files | QDir::Hidden).size(),
            c.figureFileAfter ? 2 : 1);
    }
}

// Temporary files left in the folder by killed saves go with the next save there; those of a
// save still at work (holding its lock) and files that only look alike stay.
TEST_F(DocumentFileTest, TemporariesOfKilledSavesGoWithTheNextSave) {
    const QDir folder(QString::fromStdString(home.Path()));
    // Both stale names have six characters between ".vixo-" and ".tmp". Of the kept ones,
    // ".vixo-atwork.tmp" fits that shape too and is kept only by the lock. The other three differ
    // in length, leading dot or suffix.
    const QStringList stale = {".vixo-a1B2c3.tmp", ".vixo-ZZZZZZ.tmp"};
    const QStringList kept = {".vixo-atwork.tmp", ".vixo-longer1.tmp", "vixo-a1B2c3.tmp",
                              ".vixo-a1B2c3.tmp.old"};
    // Written directly: a write through the programs' path would clean them up already.
    for (const QString& name : stale + kept) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("left");
    }
    QFile atWork(folder.filePath(".vixo-atwork.tmp"));
    ASSERT_TRUE(atWork.open(QIODevice::ReadOnly));
    // This process holds an exclusive lock on it for the whole save, standing for a save still at
    // work.
    ASSERT_EQ(::flock(atWork.handle(), LOCK_EX | LOCK_NB), 0);

    page.PutDot(1, 1, kPutPlain, kDotM);
    page.Registry().RegisterFigure(101, 2, 7, 1, 1, 5, 5, 0, 0, 0);
    ASSERT_EQ(SaveDocument(page, PathOf("t.svxo"), false).outcome, SaveOutcome::Written);
    for (const QString& name : stale) EXPECT_FALSE(folder.exists(name)) << name.toStdString();
    for (const QString& name : kept) EXPECT_TRUE(folder.exists(name)) << name.toStdString();
}

TEST_F(DocumentFileTest, OverLongNameIsReportedAsFailure) {
    page.PutDot(1, 1, kPutPlain, kDotM);
    // Three hundred characters exceed the usual file name length limit, and the failure carries
    // the system's message and the path.
    const std::string path = PathOf(std::string(300, 'n') + ".svxo");
    const SaveResult result = SaveDocument(page, path, true);
    EXPECT_EQ(result.outcome, SaveOutcome::Failed);
    EXPECT_EQ(result.failure.path, path);
    EXPECT_EQ(result.failure.reason, "File name too long");
    // A missing folder fails as well, without a reason being checked.
    EXPECT_EQ(SaveDocument(page, PathOf("no/such/folder/doc.svxo"), false).outcome,
              SaveOutcome::Failed);
}

// A load that finds no file returns false before clearing anything.
TEST_F(DocumentFileTest, MissingDocumentDoesNotTouchThePage) {
    page.PutDot(1, 1, kPutPlain, kDotM);
    EXPECT_FALSE(LoadDocument(page, PathOf("absent.svxo")));
    EXPECT_EQ(page.Cell(1, 1), kDotM);
}

// Three cells inside the rectangle from (10,20) to (12,25): two L dots and one M dot on different
// rows.
class AreaWriters : public DocumentFileTest {
protected:
    void SetUp() override {
        DocumentFileTest::SetUp();
        page.SetCellRaw(10, 20, kDotL);
        page.SetCellRaw(12, 20, kDotM);
        page.SetCellRaw(11, 25, kDotL);
    }
};

// Filter 2 writes every dot, one record each. Filter 1 keeps only the given kind (L here) and
// joins both dots in one record. Filter 3 leaves only the M dot. The extent is 25 - 20 = 5 upright
// and 12 - 10 = 2 turned.
TEST_F(AreaWriters, RectangleRecordsPortraitAndLandscapeWithFilters) {
    struct Case {
        int filter;
        bool landscape;
        const char* records;
        int extent;
    } cases[] = {
        // Portrait: (x - 10, y - 20); rows ascending, x ascending within a row.
        {2, false, "\r\n3@@@@\r\n2@B@@\r\n3@A@E", 5},
        {1, false, "\r\n3@@@@@A@E", 5},
        {3, false, "\r\n2@B@@", 5},
        // Landscape: (bottom - y, x - left) with bottom 25, left 10.
        {2, true, "\r\n3@E@@\r\n2@E@B\r\n3@@@A", 2},
    };
    for (const auto& c : cases) {
        int extent = -1;
        // The rectangle is passed here with its corners in the opposite order from the component
        // test below, and both give the same area.
        EXPECT_EQ(RectangleRecords(page, {12, 25, 10, 20}, c.filter, kDotL, c.landscape, &extent),
                  c.records)
            << "filter " << c.filter << " landscape " << c.landscape;
        EXPECT_EQ(extent, c.extent);
    }
}

TEST_F(AreaWriters, ListComponentCarriesA4TagOnAB5Page) {
    page.SetPaperSize(0);
    page.ResetDrawnDotList(kDotM, 1);
    page.PutDot(30, 40, kPutRecord, kDotM);
    page.PutDot(33, 47, kPutRecord, kDotM);
    const std::string path = PathOf("part.svxo");
    ASSERT_TRUE(WriteComponentFromList(page, false, path));
    // The offset takes (30,40) and (33,47) to (0,0) and (3,7), so the header spans rows 0 to 7 and
    // carries A4 although the page is B5.
    EXPECT_EQ(Read(path), "VIXOA4,0,7\r\n2@@@@@C@G");

    // Reading it back in mode 2 leaves the paper alone and fills the list and bounds.
    DrawnDotList list;
    DotBounds bounds;
    // The flag set to true is the mode that fills list and bounds without touching the page, which
    // stays B5.
    ReadDotsToList(Read(path), true, list, bounds);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list[1], DrawnDotList::Code(kDotM, 3, 7));
    EXPECT_EQ(bounds.xMax, 3);
    EXPECT_EQ(bounds.yMax, 7);
    EXPECT_EQ(page.GetPaper(), Paper::B5);
}

TEST_F(AreaWriters, ClipboardFromConverterPastesAsLDots) {
    const std::string clip = PathOf("Vixo_NQ_Clip.tmp");
    ASSERT_TRUE(WriteFileAtomically(clip, "3AA@@@@@A"));
    DrawnDotList list;
    DotBounds bounds;
    // Converter clipboard text has no header line, yet its records still reach the list as L dots.
    ReadDotsToList(Read(clip), false, list, bounds);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list[0], DrawnDotList::Code(kDotL, 27, 0));
    EXPECT_EQ(list[1], DrawnDotList::Code(kDotL, 0, 1));
}

TEST_F(AreaWriters, RectangleComponentHeaderFollowsThePaper) {
    const std::string path = PathOf("rect.svxo");
    ASSERT_TRUE(WriteComponentFromRectangle(page, {10, 20, 12, 25}, 2, kDotL, false, path));
    // Only the header prefix is checked: A4 from the fixture's paper, and rows 0 to 5 of the
    // rectangle.
    EXPECT_EQ(Read(path).rfind("VIXOA4,0,5\r\n", 0), 0u);
    ASSERT_TRUE(WriteClipboardFromRectangle(page, {10, 20, 12, 25}, 1, kDotM, false, path));
    // The clipboard writer leaves out the header. With filter 1 and kind M, only the dot at
    // (12,20) is written, at offset (2,0).
    EXPECT_EQ(Read(path), "\r\n2@B@@");
}

TEST_F(AreaWriters, ListBeyondCapacityStillExtendsTheBounds) {
    std::string text;
    DotRecordWriter writer(text);
    // Every cell of the page once, then records past the page's last row.
    for (int i = 0; i < kDrawnDotCapacity; ++i) writer.Add(kDotS, i / kPageRows, i % kPageRows);
    for (int y = kPageRows; y < kPageRows + 50; ++y) writer.Add(kDotS, 0, y);
    DrawnDotList list;
    DotBounds bounds;
    ReadDotsToList(text, false, list, bounds);
    EXPECT_EQ(list.Count(), kDrawnDotCapacity);
    // The bounds still take the 50 refused rows, so yMax is kPageRows + 49 while the count stays
    // at capacity.
    EXPECT_EQ(bounds.yMax, kPageRows + 49);
}

}  // namespace
}  // namespace vixo
