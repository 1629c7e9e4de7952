/*
 * Tests the dot page model. It covers the rule deciding what PutDot leaves in a cell, the split
 * between the storage grid and the paper area, the drawn-dot list and its packed codes, the erase
 * operations, and what each change tells the observer. The fixture sets A4 before attaching the
 * RecordingObserver, so SetUp's paper event is never recorded. Tests then compare the observer's
 * event strings to check the order of paints, erases and repaints. Two standalone tests cover the
 * empty-cell scans and the dot code packing.
 */
#include "DotPage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

namespace vixo {
namespace {

// Records what the page tells its view.
class RecordingObserver : public PageObserver {
public:
    // Each event is a letter followed by coordinates and kind; for example, P5,5:2 is a paint at
    // (5,5) of kind 2. Whole sequences can then be compared as plain strings.
    void PaintDot(int x, int y, int kind) override { events.push_back(Event('P', x, y, kind)); }
    void EraseDot(int x, int y, int kind) override { events.push_back(Event('E', x, y, kind)); }
    void Recompose() override { events.push_back("R"); }
    // A changed box is written as C followed by x0,y0-x1,y1, for example C1,1-1,1.
    void CellsChanged(int x0, int y0, int x1, int y1) override {
        events.push_back("C" + std::to_string(x0) + "," + std::to_string(y0) + "-" +
                         std::to_string(x1) + "," + std::to_string(y1));
    }
    // The panel appearing is recorded as +, and the panel going away as -.
    void ModifiedPanelChanged(bool shown) override { events.push_back(shown ? "+" : "-"); }
    void PaperChanged() override { events.push_back("paper"); }
    static std::string Event(char what, int x, int y, int kind) {
        return std::string(1, what) + std::to_string(x) + "," + std::to_string(y) + ":" +
               std::to_string(kind);
    }
    std::vector<std::string> events;
};

class DotPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        page.SetPaperSize(1);
        page.SetObserver(&observer);
    }
    DotPage page;
    RecordingObserver observer;
};

TEST_F(DotPageTest, PutDotRule) {
    // The table is the whole rule under test. For example, an M cell stays M when S is put on it
    // but becomes L when L is put. An LL cell gives way to both M and no-dot. Hidden never
    // replaces a shape, and no-dot clears only hidden and LL cells.
    struct Case {
        int existing, put, expected;
    } cases[] = {
        {kDotM, kDotS, kDotM},          {kDotM, kDotL, kDotL},
        {kDotL, kDotLL, kDotLL},        {kDotLL, kDotM, kDotM},
        {kDotS, kDotHidden, kDotS},     {kDotM, kDotHidden, kDotM},
        {kDotL, kDotHidden, kDotL},     {kDotHidden, kDotS, kDotS},
        {kDotHidden, kNoDot, kNoDot},   {kDotLL, kNoDot, kNoDot},
        {kDotS, kNoDot, kDotS},         {kDotL, kNoDot, kDotL},
        {kDotM, kDotM, kDotM},          {kNoDot, kDotHidden, kDotHidden},
        {kDotL, kDotS, kDotL},          {kDotHidden, kDotLL, kDotLL},
    };
    for (const auto& c : cases) {
        // Every listed mode must give the same result, including the unnamed values 2 and 7.
        for (int mode : std::initializer_list<int>{kPutPlain, kPutRecord, 2, kPutLoad, 7}) {
            page.SetCellRaw(10, 20, c.existing);
            page.PutDot(10, 20, mode, c.put);
            EXPECT_EQ(page.Cell(10, 20), c.expected)
                << "existing " << c.existing << " put " << c.put << " mode " << mode;
        }
    }
}

TEST_F(DotPageTest, OutsideThePageOnlyLoadModeStores) {
    page.SetPaperSize(0);  // B5: 480 x 684
    observer.events.clear();
    // B5 is 480 wide, so x 500 is inside the storage but off the paper. Plain mode drops the dot
    // and leaves the flag clear.
    page.PutDot(500, 100, kPutPlain, kDotM);
    EXPECT_EQ(page.Cell(500, 100), kNoDot);
    EXPECT_FALSE(page.Modified());
    // Load mode stores the dot and sets the modified flag, without showing the panel and without
    // painting.
    page.PutDot(500, 100, kPutLoad, kDotM);
    EXPECT_EQ(page.Cell(500, 100), kDotM);
    EXPECT_TRUE(page.Modified());
    EXPECT_FALSE(page.ModifiedPanelShown()) << "load mode sets the flag without the panel";
    EXPECT_TRUE(observer.events.empty()) << "a dot outside the page is not painted";
    // Back on A4, column 500 is inside the page again, and the dot stored under B5 is still there.
    page.SetPaperSize(1);
    EXPECT_TRUE(page.IsInsidePage(500, 100));
    EXPECT_EQ(page.Cell(500, 100), kDotM);
}

TEST_F(DotPageTest, OutsideTheStorageNothingHappens) {
    for (int mode : std::initializer_list<int>{kPutPlain, kPutRecord, kPutLoad}) {
        // Column 600 and row 910 are one past the storage, and -1 is before it. No mode writes at
        // any of them.
        page.PutDot(600, 0, mode, kDotM);
        page.PutDot(0, 910, mode, kDotM);
        page.PutDot(-1, 5, mode, kDotM);
    }
    EXPECT_FALSE(page.Modified());
    EXPECT_TRUE(page.IsEmpty());
    EXPECT_EQ(page.DrawnDots().Count(), 0);
}

TEST_F(DotPageTest, RecordModeListsEveryDotOfAFullPage) {
    // A converted picture or a painted surface holds far more than a few thousand dots; a
    // move of them must not drop any.
    page.ResetDrawnDotList(kDotL, 3);
    EXPECT_EQ(page.DrawnDots().savedPickKind, kDotL);
    EXPECT_EQ(page.DrawnDots().savedPickFilter, 3);
    for (int x = 0; x < page.Width(); ++x) {
        // These are 600 x 910 = 546000 record-mode puts, and each one must be listed.
        for (int y = 0; y < page.Height(); ++y) page.PutDot(x, y, kPutRecord, kDotM);
    }
    EXPECT_EQ(page.DrawnDots().Count(), page.Width() * page.Height());
    // The last entry is the code of the last cell put, (599, 909).
    EXPECT_EQ(page.DrawnDots()[page.DrawnDots().Count() - 1],
              DrawnDotList::Code(kDotM, page.Width() - 1, page.Height() - 1));
}

// The page scans skip empty cells many at a time: every run length around those steps, with
// no dot, one dot anywhere or two, from any alignment, finds what a cell-by-cell scan finds.
TEST(DotCellScan, FindsWhatACellByCellScanFinds) {
    // At most offset + length is 150, so the sentinel at offset + length always fits in 160 bytes.
    std::vector<std::uint8_t> cells(160, 0);
    for (std::size_t offset = 0; offset < 8; ++offset) {
        for (std::size_t length = 0; length + offset <= 150; ++length) {
            const std::uint8_t* begin = cells.data() + offset;
            const std::uint8_t* end = begin + length;
            // The dot layouts are: no dot, one dot at each position, and for runs over 40, a pair
            // near both ends.
            std::vector<std::vector<std::size_t>> layouts = {{}};
            for (std::size_t i = 0; i < length; ++i) layouts.push_back({i});
            if (length > 40) layouts.push_back({3, length - 5});
            for (const auto& dots : layouts) {
                std::fill(cells.begin(), cells.end(), std::uint8_t{0});
                // Dots just outside the run must not be found.
                if (offset > 0) cells[offset - 1] = 1;
                cells[offset + length] = 1;
                for (std::size_t at : dots) cells[offset + at] = 2;
                // The reference answers are the first nonzero cell, or end when there is none, and
                // the last nonzero cell, or end when there is none.
                const std::uint8_t* first = std::find_if(begin, end, [](auto c) { return c; });
                const std::uint8_t* last = end;
                for (const std::uint8_t* p = begin; p != end; ++p) {
                    if (*p) last = p;
                }
                // ASSERT stops the test at the first offset and length whose scan disagrees.
                ASSERT_EQ(FirstDotCell(begin, end), first) << offset << " " << length;
                ASSERT_EQ(LastDotCell(begin, end), last) << offset << " " << length;
            }
        }
    }
}

TEST(DrawnDotList, CodesDecode) {
    // Code packs kind × 1000000 + x × 1000 + y, so 5 × 1000000 + 599 × 1000 + 909 = 5599909.
    int code = DrawnDotList::Code(kDotLL, 599, 909);
    EXPECT_EQ(code, 5599909);
    EXPECT_EQ(DrawnDotList::KindOf(code), 5);
    EXPECT_EQ(DrawnDotList::XOf(code), 599);
    EXPECT_EQ(DrawnDotList::YOf(code), 909);
    EXPECT_EQ(DrawnDotList::Code(2, 37, 415), 2037415);
}

TEST_F(DotPageTest, PanelShownOnceAndClearedBySave) {
    // Two changes to a clean page show the panel only once.
    page.PutDot(1, 1, kPutPlain, kDotS);
    page.PutDot(2, 1, kPutPlain, kDotS);
    EXPECT_EQ(std::count(observer.events.begin(), observer.events.end(), "+"), 1);
    // ClearModified clears the flag and hides the panel, sending a - as the last event.
    page.ClearModified();
    EXPECT_FALSE(page.Modified());
    EXPECT_FALSE(page.ModifiedPanelShown());
    EXPECT_EQ(observer.events.back(), "-");
}

TEST_F(DotPageTest, ReplacingAShapeErasesTheOldOneFirst) {
    page.PutDot(5, 5, kPutPlain, kDotLL);
    observer.events.clear();
    // Putting M on an LL cell sends an erase of the LL shape (kind 5) before the paint of M (kind
    // 2).
    page.PutDot(5, 5, kPutPlain, kDotM);
    EXPECT_EQ(observer.events, (std::vector<std::string>{"E5,5:5", "P5,5:2"}));
}

TEST_F(DotPageTest, RemoveDotOnlyForTheExactKind) {
    page.SetCellRaw(3, 3, kDotL);
    // M does not match the L in the cell, so nothing changes and the flag stays clear.
    page.RemoveDot(3, 3, kDotM);
    EXPECT_EQ(page.Cell(3, 3), kDotL);
    EXPECT_FALSE(page.Modified());
    // The exact kind clears the cell and shows the panel; its first event erases the L shape (kind
    // 3).
    page.RemoveDot(3, 3, kDotL);
    EXPECT_EQ(page.Cell(3, 3), kNoDot);
    EXPECT_TRUE(page.ModifiedPanelShown());
    EXPECT_EQ(observer.events.front(), "E3,3:3");
}

TEST_F(DotPageTest, EraseRectangleOrdersAndClipsCornersAndFilters) {
    struct Case {
        // With kind L passed, filter 1 clears only L cells, filter 2 clears every kind, and filter
        // 3 clears all but L, as the expected rows show.
        int filter;
        std::vector<int> remaining;  // kinds left at (0,0), (1,0), (2,0), (3,0)
    } cases[] = {
        {1, {kNoDot, kDotM, kNoDot, kDotHidden}},
        {2, {kNoDot, kNoDot, kNoDot, kNoDot}},
        {3, {kDotL, kNoDot, kDotL, kNoDot}},
    };
    for (const auto& c : cases) {
        page.ClearCellsRaw();
        const int kinds[] = {kDotL, kDotM, kDotL, kDotHidden};
        for (int x = 0; x < 4; ++x) page.SetCellRaw(x, 0, kinds[x]);
        page.SetCellRaw(599, 909, kDotL);
        // The paper changes after the A4 writes, and (500,0) is written afterwards. Both (500,0)
        // and (599,909) therefore lie in storage but off the B5 page.
        page.SetPaperSize(0);               // B5 clips x to 479, y to 683
        page.SetCellRaw(500, 0, kDotL);
        observer.events.clear();
        // The corners are reversed and lie past both edges. The erase orders them and clips to the
        // B5 page, so it covers (0,0)-(479,683) and leaves the outside cells alone.
        page.EraseRectangle(700, 900, -5, -5, c.filter, kDotL);  // reversed, partly outside
        page.SetPaperSize(1);
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(page.Cell(x, 0), c.remaining[x]) << "filter " << c.filter << " x " << x;
        }
        EXPECT_EQ(page.Cell(500, 0), kDotL) << "outside the B5 page, kept";
        EXPECT_EQ(page.Cell(599, 909), kDotL) << "outside the B5 page, kept";
        // The erase ends with a Recompose of the view.
        EXPECT_NE(std::find(observer.events.begin(), observer.events.end(), "R"),
                  observer.events.end());
    }
}

TEST_F(DotPageTest, EraseListedDotsClearsWhateverKindTheCellHolds) {
    // The list records record-mode puts by position.
    page.ResetDrawnDotList(kDotM, 1);
    page.PutDot(10, 10, kPutRecord, kDotM);
    page.PutDot(10, 10, kPutPlain, kDotL);  // now L, still listed
    page.PutDot(11, 10, kPutPlain, kDotS);  // not listed
    page.ClearModified();
    // Each listed position is cleared whatever kind it now holds. The unlisted S dot survives, and
    // the panel shows again after ClearModified.
    page.EraseListedDots();
    EXPECT_EQ(page.Cell(10, 10), kNoDot);
    EXPECT_EQ(page.Cell(11, 10), kDotS);
    EXPECT_TRUE(page.ModifiedPanelShown());
}

TEST_F(DotPageTest, EraseRectangleOfCurrentKindTakesOnlyThatKind) {
    page.SetCellRaw(1, 1, kDotM);
    page.SetCellRaw(2, 1, kDotS);
    observer.events.clear();
    // Only the M dot in the box (0,0)-(2,2) is erased; the S dot beside it stays.
    page.EraseRectangleOfCurrentKind(0, 0, 2, 2, kDotM);
    EXPECT_EQ(page.Cell(1, 1), kNoDot);
    EXPECT_EQ(page.Cell(2, 1), kDotS);
    // The view hears once of the box of the erased dots; it repaints the neighbours their
    // shapes covered.
    std::vector<std::string> dots;
    for (const std::string& event : observer.events) {
        // Only paint, erase and changed-box events are kept; panel and recompose events are left
        // out of the comparison.
        if (event[0] == 'P' || event[0] == 'E' || event[0] == 'C') dots.push_back(event);
    }
    EXPECT_EQ(dots, std::vector<std::string>{"C1,1-1,1"});
}

TEST_F(DotPageTest, ClearPageEmptiesCellsAndRegistryButKeepsTheFlag) {
    page.PutDot(1, 1, kPutPlain, kDotM);
    // One registered figure and a picked index are set, so the clear can be seen to reset both.
    page.Registry().RegisterFigure(101, 2, 7, 1, 2, 3, 4, 0, 0, 0);
    page.Registry().pickedIndex = 5;
    page.ClearPage();
    EXPECT_TRUE(page.IsEmpty());
    EXPECT_EQ(page.Registry().UsedCount(), 0);
    EXPECT_EQ(page.Registry().NextIndex(), 0);
    EXPECT_EQ(page.Registry().pickedIndex, 0);
    // The modified flag set by the earlier put survives the clear.
    EXPECT_TRUE(page.Modified());
}

TEST_F(DotPageTest, SetPaperSizeClearsTheFlagAndTellsTheView) {
    page.PutDot(1, 1, kPutPlain, kDotM);
    observer.events.clear();
    // Changing paper clears the modified flag, and the first event the view hears is paper.
    page.SetPaperSize(0);
    EXPECT_EQ(page.Width(), 480);
    EXPECT_EQ(page.Height(), 684);
    EXPECT_FALSE(page.Modified());
    EXPECT_EQ(observer.events.front(), "paper");
    page.SetPaperSize(7);  // any other value is A4
    EXPECT_EQ(page.Width(), 600);
    EXPECT_EQ(page.Height(), 910);
}

}  // namespace
}  // namespace vixo
