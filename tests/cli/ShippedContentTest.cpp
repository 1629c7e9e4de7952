// The content shipped with the programs: every mark set holds twenty marks, none empty, for the
// sTZK reader and for "vixo marks"; every sample page opens and "vixo info" reports it; and
// "vixo marks PAGE -o SET" cuts a page drawn in the palette's layout into a set.
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "DrawScripts.h"
#include "marks/Marks.h"

namespace vixo {
namespace {

QStringList ShippedFiles(const char* folder, const char* pattern) {
    const QDir dir(QStringLiteral(VIXO_SOURCE_DIR "/") + QString::fromLatin1(folder));
    QStringList paths;
    for (const QString& name : dir.entryList({QString::fromLatin1(pattern)}, QDir::Files))
        paths << dir.filePath(name);
    return paths;
}

TEST(ShippedContent, EveryMarkSetHoldsTwentyMarksNoneEmpty) {
    const QStringList sets = ShippedFiles("marks", "*.stzk");
    ASSERT_GE(sets.size(), 2);
    for (const QString& path : sets) {
        SCOPED_TRACE(path.toStdString());
        MarkSet set{};
        MarkReading reading;
        ASSERT_TRUE(ReadMarkFile(path.toStdString(), set, &reading));
        EXPECT_TRUE(reading.complete);
        for (int mark = 0; mark < kMarkCount; ++mark) {
            EXPECT_FALSE(MarkIsEmpty(set, mark)) << "mark " << mark;
        }
        const test::VixoRun run = test::RunVixo({"marks", "--json", path});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const QJsonArray marks =
            QJsonDocument::fromJson(QByteArray::fromStdString(run.out))["marks"].toArray();
        ASSERT_EQ(marks.size(), kMarkCount);
        for (const QJsonValue& mark : marks) {
            EXPECT_TRUE(mark["box"].isArray()) << "mark " << mark["number"].toInt();
        }
    }
    // Two sets never ship the same marks.
    MarkSet first{}, second{};
    ASSERT_TRUE(ReadMarkFile(sets[0].toStdString(), first));
    ASSERT_TRUE(ReadMarkFile(sets[1].toStdString(), second));
    EXPECT_NE(first, second);
}

TEST(ShippedContent, EverySamplePageOpensWithItsFigures) {
    const QStringList pages = ShippedFiles("examples/pages", "*.svxo");
    ASSERT_GE(pages.size(), 5);
    for (const QString& path : pages) {
        SCOPED_TRACE(path.toStdString());
        auto page = std::make_unique<DotPage>();
        ASSERT_TRUE(LoadDocument(*page, path.toStdString()));
        EXPECT_FALSE(page->IsEmpty());
        const test::VixoRun run = test::RunVixo({"info", "--json", path});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const QJsonObject info =
            QJsonDocument::fromJson(QByteArray::fromStdString(run.out)).object();
        EXPECT_EQ(info["paper"].toString(), QStringLiteral("A4")) << run.out;
        EXPECT_EQ(info["outside"].toInt(), 0) << run.out;
        // Figures to edit again: the sample is a start, not a picture.
        EXPECT_GT(info["figures"].toInt(), 0) << run.out;
    }
}

class MarksOfAPage : public test::DrawScripts {};

// The boxes' corners land in the marks' corners, in the palette's order; a dot between the
// boxes is refused with its place, and nothing is written.
TEST_F(MarksOfAPage, BoxCornersBecomeMarkCornersAndAStrayDotIsRefused) {
    const std::string script = Write("set.vxs",
                                     "kind S\ndot 0 0\n"      // mark 0 at (0, 0)
                                     "kind L\ndot 589 49\n"   // mark 9 at (49, 49)
                                     "kind LL\ndot 60 60\n"   // mark 11 at (0, 0)
                                     "kind M\ndot 589 109\n"  // mark 19 at (49, 49)
    );
    ASSERT_EQ(Draw(script, PathOf("set.svxo")).exitCode, 0);
    const test::VixoRun run = test::RunVixo({"marks", QString::fromStdString(PathOf("set.svxo")),
                                             "-o", QString::fromStdString(PathOf("set.stzk"))});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    MarkSet set{};
    ASSERT_TRUE(ReadMarkFile(PathOf("set.stzk"), set));
    EXPECT_EQ(set[0][0][0], kDotS);
    EXPECT_EQ(set[9][49][49], kDotL);
    EXPECT_EQ(set[11][0][0], kDotLL);
    EXPECT_EQ(set[19][49][49], kDotM);
    int dots = 0;
    for (int mark = 0; mark < kMarkCount; ++mark) dots += SummariseMark(set, mark).Total();
    EXPECT_EQ(dots, 4);

    const struct {
        const char* dot;
        const char* place;
    } strays[] = {{"50 0", "(50, 0)"}, {"30 55", "(30, 55)"}, {"0 110", "(0, 110)"}};
    for (const auto& stray : strays) {
        SCOPED_TRACE(stray.dot);
        const std::string bad =
            Write("stray.vxs", std::string("kind M\ndot 10 10\ndot ") + stray.dot + "\n");
        ASSERT_EQ(Draw(bad, PathOf("stray.svxo")).exitCode, 0);
        const std::string out = PathOf("stray.stzk");
        const test::VixoRun refused =
            test::RunVixo({"marks", QString::fromStdString(PathOf("stray.svxo")), "-o",
                           QString::fromStdString(out)});
        EXPECT_EQ(refused.exitCode, 1);
        EXPECT_NE(refused.err.find(std::string("the dot at ") + stray.place +
                                   " lies outside the twenty mark boxes"),
                  std::string::npos)
            << refused.err;
        EXPECT_FALSE(FileExists(out));
    }
}

}  // namespace
}  // namespace vixo
