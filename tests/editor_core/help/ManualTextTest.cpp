// The help window's index from the manual's headings and its case-sensitive word search.
#include <gtest/gtest.h>

#include "help/ManualText.h"

namespace vixo {
namespace {

// A heading is a line of one or more '#' followed by a space, possibly after leading spaces; the
// count of '#' is its level. Trailing '#' marks, backticks and asterisks are removed from the
// title, while fenced code, '#' inside text and "#NoSpace" yield no heading.
TEST(ManualHeadings, ChaptersAndSectionsInOrderWithoutMarksOrCode) {
    const QString markdown = QStringLiteral(
        "# Getting started\n"
        "Text with a # sign.\n"
        "## The `File` menu ##\n"
        "```\n"
        "# not a heading: code\n"
        "```\n"
        "   ### *Keys*\n"
        "#NoSpace is no heading\n"
        "# Printing\n");
    const std::vector<ManualHeading> headings = ManualHeadings(markdown);
    ASSERT_EQ(headings.size(), 4u);
    const std::pair<int, const char*> expected[] = {
        {1, "Getting started"}, {2, "The File menu"}, {3, "Keys"}, {1, "Printing"}};
    for (std::size_t i = 0; i < headings.size(); ++i) {
        EXPECT_EQ(headings[i].level, expected[i].first);
        EXPECT_EQ(headings[i].title, QString::fromUtf8(expected[i].second));
    }
}

// In this text the tests find "dot" at 4 and 21, "Dot" at 11 and "in" at 16.
class ManualSearchTest : public ::testing::Test {
protected:
    // "dot" at 4 and 20, "Dot" at 12.
    ManualSearch search{QStringLiteral("one dot, a Dot kind; dot.")};
};

TEST_F(ManualSearchTest, ReferFindsTheFirstOccurrenceAndNextTheFollowingOnes) {
    ASSERT_TRUE(search.Search(false, QStringLiteral("dot")));
    EXPECT_EQ(search.Selection(), (TextRange{4, 3}));
    // Search(false, ...) starts from the beginning; Search(true, ...) starts after the current
    // selection, a start and length pair.
    ASSERT_TRUE(search.Search(true, QStringLiteral("dot")));
    EXPECT_EQ(search.Selection(), (TextRange{21, 3}));
    // Past the last occurrence: not found, and the selection stays on the last hit.
    EXPECT_FALSE(search.Search(true, QStringLiteral("dot")));
    EXPECT_EQ(search.Selection(), (TextRange{21, 3}));
    // Refer starts again from the beginning.
    ASSERT_TRUE(search.Search(false, QStringLiteral("dot")));
    EXPECT_EQ(search.Selection(), (TextRange{4, 3}));
}

// "Dot" matches only at 11, so a following search finds nothing, and "DOT" matches nowhere.
TEST_F(ManualSearchTest, CaseSensitiveAndNotRestrictedToWholeWords) {
    ASSERT_TRUE(search.Search(false, QStringLiteral("Dot")));
    EXPECT_EQ(search.Selection(), (TextRange{11, 3}));
    EXPECT_FALSE(search.Search(true, QStringLiteral("Dot")));
    ASSERT_TRUE(search.Search(false, QStringLiteral("in")));  // inside "kind"
    EXPECT_EQ(search.Selection(), (TextRange{16, 2}));
    EXPECT_FALSE(search.Search(false, QStringLiteral("DOT")));
}

TEST_F(ManualSearchTest, NextStartsAfterTheUsersSelectionAndWithoutOneFromTheStart) {
    search.SetSelection(TextRange{0, 8});  // the user selected "one dot,"
    ASSERT_TRUE(search.Search(true, QStringLiteral("dot")));
    // The selection {0, 8} ends at 8, past the hit at 4, so the next search reaches 21; with no
    // selection, the next search starts from 0.
    EXPECT_EQ(search.Selection(), (TextRange{21, 3}));
    search.SetSelection(std::nullopt);
    ASSERT_TRUE(search.Search(true, QStringLiteral("dot")));
    EXPECT_EQ(search.Selection(), (TextRange{4, 3}));
}

TEST_F(ManualSearchTest, AnEmptyWordOrAMissIsNotFoundAndKeepsTheSelection) {
    search.SetSelection(TextRange{2, 1});
    EXPECT_FALSE(search.Search(false, QString()));
    EXPECT_FALSE(search.Search(false, QStringLiteral("braille")));
    // An empty word and a miss both return false and leave the user's selection unchanged.
    EXPECT_EQ(search.Selection(), (TextRange{2, 1}));
    EXPECT_EQ(NotFoundMessage(QStringLiteral("braille")),
              QStringLiteral("'braille' was not found."));
}

}  // namespace
}  // namespace vixo
