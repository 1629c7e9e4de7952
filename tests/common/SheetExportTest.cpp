// The SVG and G-code exports put every dot where the tactile print puts its disc.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <array>
#include <cmath>
#include <map>
#include <vector>

#include "GCodeExport.h"
#include "RecordingCanvas.h"
#include "SvgExport.h"
#include "TactilePrint.h"

namespace vixo {
namespace {

// One cell of a page: its column, its row and the dot kind stored there.
struct Dot {
    int x;
    int y;
    int kind;
};

// A sparse page of a few dots.
struct Page {
    Paper paper = Paper::A4;
    std::vector<Dot> dots;
    // The lookup captures this, so the Page must outlive every use of the returned ExportPage. It
    // scans the dots in turn and gives 0 for any cell that holds none.
    ExportPage Export() const {
        return {paper, [this](int x, int y) {
                    for (const Dot& dot : dots) {
                        if (dot.x == x && dot.y == y) return dot.kind;
                    }
                    return 0;
                }};
    }
};

// Millimetres of a disc the tactile print lays at 1200 dpi: centre and radius.
struct MmDisc {
    double cx;
    double cy;
    double r;
};
// Prints a page just large enough for the one dot, x + 1 by y + 1 cells, at 1200 dpi and converts
// the disc's pixel box to millimetres. At 25.4 / 1200 ≈ 0.0212 mm a pixel, the centre is the box's
// midpoint and the radius is half its width.
MmDisc PrintedDisc(const Dot& dot) {
    test::RecordingCanvas canvas;
    PrintTactilePage(
        dot.x + 1, dot.y + 1, [&](int x, int y) { return x == dot.x && y == dot.y ? dot.kind : 0; },
        1200, canvas);
    // Exactly one disc must be printed. A kind the print leaves blank, such as kDotHidden, fails
    // here, so callers measure such a dot with kDotS instead.
    EXPECT_EQ(canvas.sheets[0].size(), 1u);
    const TactileDisc box = canvas.sheets[0].at(0);
    const double mm = 25.4 / 1200;
    return {(box.left + box.right) / 2.0 * mm, (box.top + box.bottom) / 2.0 * mm,
            (box.right - box.left) / 2.0 * mm};
}

struct SvgCircle {
    QString group;
    double cx;
    double cy;
    double r;
};
struct SvgContent {
    QString width, height, viewBox;
    std::vector<SvgCircle> circles;
    QStringList groups;
    QStringList labels;
};
// Streams the start elements in order. Each circle is tagged with the id of the last g that
// carried an id, and an empty group means none came before it. A g with an aria-label only adds
// its label and leaves the current group as it was.
SvgContent ReadSvg(const std::string& text) {
    SvgContent svg;
    QXmlStreamReader xml(QByteArray::fromStdString(text));
    QString group;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const auto a = xml.attributes();
        if (xml.name() == u"svg") {
            svg.width = a.value("width").toString();
            svg.height = a.value("height").toString();
            svg.viewBox = a.value("viewBox").toString();
        } else if (xml.name() == u"g" && a.hasAttribute("id")) {
            group = a.value("id").toString();
            svg.groups << group;
        } else if (xml.name() == u"g" && a.hasAttribute("aria-label")) {
            svg.labels << a.value("aria-label").toString();
        } else if (xml.name() == u"circle") {
            svg.circles.push_back({group, a.value("cx").toDouble(), a.value("cy").toDouble(),
                                   a.value("r").toDouble()});
        }
    }
    // A parse error fails the test but still returns whatever was read before it.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return svg;
}

// Dots go in unordered and must come out grouped S, M, L, LL. Hidden dots are left out without the
// option.
TEST(SvgExport, SheetAtItsSizeWithEveryDotWhereThePrintPutsIt) {
    const struct {
        Paper paper;
        const char* width;
        const char* height;
        const char* viewBox;
        std::vector<Dot> dots;
        std::vector<Dot> printed;  // in the order of the groups S, M, L, LL
    } cases[] = {
        {Paper::A4,
         "210mm",
         "297mm",
         "0 0 210 297",
         {{599, 909, kDotLL}, {0, 0, kDotS}, {5, 7, kDotHidden}, {123, 456, kDotL}, {1, 1, kDotM}},
         {{0, 0, kDotS}, {1, 1, kDotM}, {123, 456, kDotL}, {599, 909, kDotLL}}},
        // Cells kept from an A4 layout outside the B5 page area are not printed.
        {Paper::B5,
         "182mm",
         "257mm",
         "0 0 182 257",
         {{479, 683, kDotM}, {480, 10, kDotM}, {10, 684, kDotS}},
         {{479, 683, kDotM}}},
    };
    for (const auto& c : cases) {
        const Page page{c.paper, c.dots};
        const SvgContent svg = ReadSvg(SvgDocumentText(page.Export(), {}));
        EXPECT_EQ(svg.width, c.width);
        EXPECT_EQ(svg.height, c.height);
        EXPECT_EQ(svg.viewBox, c.viewBox);
        // All four groups are written even when some of them hold no circle.
        EXPECT_EQ(svg.groups, (QStringList{"S", "M", "L", "LL"}));
        ASSERT_EQ(svg.circles.size(), c.printed.size());
        for (std::size_t i = 0; i < c.printed.size(); ++i) {
            const MmDisc disc = PrintedDisc(c.printed[i]);
            const SvgCircle& circle = svg.circles[i];
            EXPECT_EQ(circle.group, SvgGroupId(c.printed[i].kind));
            // Within a pixel of the print at 1200 dpi.
            EXPECT_NEAR(circle.cx, disc.cx, 0.022) << i;
            EXPECT_NEAR(circle.cy, disc.cy, 0.022) << i;
            EXPECT_NEAR(circle.r, disc.r, 0.022) << i;
        }
    }
}

// With hiddenDots set, the hidden dot is drawn in its own group after the printed ones, and a
// labels group follows it.
TEST(SvgExport, HiddenDotsOnlyWhenAskedAndLabelsAsNames) {
    const Page page{Paper::A4, {{5, 7, kDotHidden}, {6, 7, kDotM}}};
    SvgExportOptions options;
    options.hiddenDots = true;
    options.title = "a <map> & key";
    options.labels = {{"Bus stop \"A\"", 6, 7}};
    const std::string text = SvgDocumentText(page.Export(), options);
    const SvgContent svg = ReadSvg(text);
    EXPECT_EQ(svg.groups, (QStringList{"S", "M", "L", "LL", "hidden", "labels"}));
    ASSERT_EQ(svg.circles.size(), 2u);
    EXPECT_EQ(svg.circles[1].group, "hidden");
    // The print lays no disc for a hidden dot, so its expected place is taken from an S disc in
    // the same cell.
    EXPECT_NEAR(svg.circles[1].cx, PrintedDisc({5, 7, kDotS}).cx, 0.022);
    EXPECT_EQ(svg.labels, QStringList{"Bus stop \"A\""});
    // Escaping is checked on the raw text, because the XML reader would give back the unescaped
    // title.
    EXPECT_NE(text.find("<title>a &lt;map&gt; &amp; key</title>"), std::string::npos);
}

// The cases pin edge behaviour: values that round to zero print with no sign, as -0.004 does, and
// NaN prints as zero.
TEST(AppendFixed, RoundsAsPrintfWould) {
    const struct {
        double value;
        int decimals;
        const char* text;
    } cases[] = {{0.0, 2, "0.00"},     {23.7066, 3, "23.707"}, {-0.004, 2, "0.00"},
                 {-12.345, 1, "-12.3"}, {317.0, 2, "317.00"},  {1.005, 0, "1"},
                 {0.0564, 4, "0.0564"}, {NAN, 2, "0.00"}};
    for (const auto& c : cases) {
        std::string out;
        AppendFixed(out, c.value, c.decimals);
        EXPECT_EQ(out, c.text) << c.value;
    }
}

// G-code read back: the head's moves in order, and what each line was.
struct GCodeRun {
    std::vector<std::array<double, 2>> embossed;  // positions where M3 S1 was given
    QStringList lines;
};
// The text must end in CRLF. The head starts at (0, 0) and moves only on G1 lines that carry X and
// Y. Every "M3 S1;" records where the head stands at that moment.
GCodeRun ParseGCode(const std::string& text) {
    GCodeRun run;
    const QString all = QString::fromStdString(text);
    EXPECT_TRUE(all.endsWith("\r\n"));
    run.lines = all.split("\r\n", Qt::SkipEmptyParts);
    // Only moves with exactly two decimals and a closing semicolon match. A move in any other form
    // would leave the head where it was and misplace the embossing that follows.
    static const QRegularExpression move(R"(^G1 X(-?\d+\.\d\d) Y(-?\d+\.\d\d);$)");
    std::array<double, 2> head{};
    for (const QString& line : run.lines) {
        if (const auto m = move.match(line); m.hasMatch()) {
            head = {m.captured(1).toDouble(), m.captured(2).toDouble()};
        } else if (line == "M3 S1;") {
            run.embossed.push_back(head);
        }
    }
    return run;
}

// Expects the full program of 11 lines: homing of X and Y, acceleration, feed rate, a move to the
// origin, the dot's move, embossing on and off, then the ejection feed, the ejection move and the
// motor release.
TEST(GCodeExport, FramesTheDotsAsTheEmbossersSoftwareDoes) {
    const Page page{Paper::B5, {{10, 10, kDotS}}};
    GCodeOptions options;
    options.speed = 8000;
    options.acceleration = 2000;
    const GCodeResult result = GCodeDocumentText(page.Export(), options);
    ASSERT_FALSE(result.outside);
    const MmDisc disc = PrintedDisc({10, 10, kDotS});
    const QStringList lines = ParseGCode(result.text).lines;
    ASSERT_EQ(lines.size(), 11);
    EXPECT_EQ(lines.mid(0, 5), (QStringList{"G28 X;", "G28 Y;", "M204 T2000;", "G1 F8000;",
                                            "G1 X0.00 Y0.00;"}));
    // Cell (10, 10) lies at 420 + 10 x 4.8 = 468 and 442 + 48 = 490 in 1/450 inch:
    // 26.416 and 27.658 mm.
    EXPECT_EQ(lines[5].toStdString(), "G1 X26.42 Y27.66;");
    // Two decimals in the G-code plus one print pixel stay within 0.03 mm.
    EXPECT_NEAR(26.42, disc.cx, 0.03);
    EXPECT_EQ(lines.mid(6), (QStringList{"M3 S1;", "M3 S0;",
                                         // ejected past the B5 sheet's 257 mm, at most at 6000
                                         "G1 F6000;", "G1 X0.00 Y277.00;", "M84;"}));
}

// Rows come top to bottom. Row 3 runs left to right and row 9 right to left, so column 300 comes
// before column 20 there.
TEST(GCodeExport, EveryPrintableDotOnceRowByRowInAlternatingDirection) {
    // Rows 3 and 9 hold dots; row 5 only a hidden one, which neither prints nor turns the head.
    const Page page{Paper::A4,
                    {{300, 9, kDotLL}, {2, 3, kDotM}, {7, 3, kDotS}, {50, 3, kDotL},
                     {4, 5, kDotHidden}, {20, 9, kDotM}}};
    const std::vector<Dot> expectedOrder = {
        {2, 3, kDotM}, {7, 3, kDotS}, {50, 3, kDotL}, {300, 9, kDotLL}, {20, 9, kDotM}};
    // The same page is run with no offset and with (10.5, 20) mm.
    for (const auto& offset : {std::array<double, 2>{0, 0}, std::array<double, 2>{10.5, 20}}) {
        GCodeOptions options;
        options.offsetX = offset[0];
        options.offsetY = offset[1];
        const GCodeResult result = GCodeDocumentText(page.Export(), options);
        ASSERT_FALSE(result.outside);
        EXPECT_EQ(result.dots, 5);
        const auto embossed = ParseGCode(result.text).embossed;
        ASSERT_EQ(embossed.size(), expectedOrder.size());
        for (std::size_t i = 0; i < embossed.size(); ++i) {
            const MmDisc disc = PrintedDisc(expectedOrder[i]);
            // A machine position is the sheet position minus the offset.
            EXPECT_NEAR(embossed[i][0], disc.cx - offset[0], 0.03) << i;
            EXPECT_NEAR(embossed[i][1], disc.cy - offset[1], 0.03) << i;
        }
    }
}

TEST(GCodeExport, RefusesDotsOutsideTheMachinesArea) {
    // Row 909 lies 271.2 mm down the sheet: beyond the default 250 mm, inside from 22 mm on.
    const Page page{Paper::A4, {{0, 0, kDotS}, {599, 909, kDotM}, {0, 909, kDotM}}};
    // Of the two dots in row 909, only (0, 909) is the one reported.
    const GCodeResult refused = GCodeDocumentText(page.Export(), {});
    ASSERT_TRUE(refused.outside);
    EXPECT_EQ(refused.outside->x, 0);
    EXPECT_EQ(refused.outside->y, 909);
    EXPECT_NEAR(refused.outside->machineY, PrintedDisc({0, 909, kDotM}).cy, 0.03);
    // A refused result carries no program text.
    EXPECT_TRUE(refused.text.empty());

    GCodeOptions shifted;
    shifted.offsetY = 22;
    // The 22 mm offset brings row 909 to 271.2 - 22 = 249.2 mm, inside the 250 mm default.
    EXPECT_FALSE(GCodeDocumentText(page.Export(), shifted).outside);
    // The origin placed right of the first column leaves it behind the head.
    shifted.offsetX = 24;
    const GCodeResult left = GCodeDocumentText(page.Export(), shifted);
    ASSERT_TRUE(left.outside);
    EXPECT_EQ(left.outside->y, 0);
    EXPECT_LT(left.outside->machineX, 0);
    // A narrow machine.
    GCodeOptions narrow;
    narrow.offsetY = 22;
    // Column 599 lies at (420 + 599 x 4.8) / 450 inch ≈ 186 mm, beyond a 100 mm width.
    narrow.usableWidth = 100;
    ASSERT_TRUE(GCodeDocumentText(page.Export(), narrow).outside);
    EXPECT_EQ(GCodeDocumentText(page.Export(), narrow).outside->x, 599);
}

}  // namespace
}  // namespace vixo
