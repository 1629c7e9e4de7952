// SVG drawings onto the dot page: each kind of element walked as the editor's own figures,
// the round trip through the SVG export, and bad drawings refused with a reason.
#include <gtest/gtest.h>

#include <QByteArray>
#include <cmath>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "GuiApplication.h"
#include "DocumentExport.h"
#include "braille/BrailleWriter.h"
#include "exchange/SvgImport.h"
#include "figures/CurvedFigures.h"
#include "figures/DotSpacing.h"
#include "figures/StraightFigures.h"

namespace vixo {
namespace {

using Cells = std::set<std::tuple<int, int, int>>;  // x, y, kind

Cells CellsOf(const DotPage& page) {
    Cells cells;
    for (int x = 0; x < kPageColumns; ++x) {
        for (int y = 0; y < kPageRows; ++y) {
            if (page.Cell(x, y) != kNoDot) cells.insert({x, y, page.Cell(x, y)});
        }
    }
    return cells;
}

// An A4 drawing whose user units are the page's cells: fitting 0..599 x 0..909 onto the page
// area leaves every coordinate as it is.
QByteArray OnCells(const std::string& body) {
    return QByteArray::fromStdString(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"599\" height=\"909\" "
        "viewBox=\"0 0 599 909\">" +
        body + "</svg>");
}

struct Imported {
    std::unique_ptr<DotPage> page = std::make_unique<DotPage>();
    SvgImportResult result;
};
Imported Import(const QByteArray& data, SvgImportOptions options = {}, Paper paper = Paper::A4) {
    test::NeedGuiApplication();
    Imported imported;
    imported.page->SetPaperSize(paper == Paper::A4 ? 1 : 0);
    imported.result = ImportSvg(data, *imported.page, options);
    return imported;
}

// The cells a walk puts, as M dots.
template <class Walk>
Cells Walked(Walk&& walk) {
    Cells cells;
    walk([&cells](int x, int y, int index) {
        if (index == kUnpatterned || LineKindDraws(index, 0)) cells.insert({x, y, kDotM});
    });
    return cells;
}

TEST(SvgImport, StrokesAreTheEditorsOwnFigures) {
    const DotStyle style{6, 0};
    const struct {
        const char* name;
        std::string body;
        Cells expected;
    } cases[] = {
        {"line", R"(<line x1="10" y1="10" x2="100" y2="52" stroke="black"/>)",
         Walked([&](auto sink) { DotSegment({10, 10}, {100, 52}, style, sink); })},
        {"polyline", R"(<polyline points="10,10 70,10 70,90" fill="none" stroke="black"/>)",
         Walked([&](auto sink) {
             DotSegment({10, 10}, {70, 10}, style, sink);
             DotSegment({70, 10}, {70, 90}, style, sink);
         })},
        {"rectangle", R"(<rect x="20" y="30" width="60" height="40" fill="none" stroke="black"/>)",
         Walked([&](auto sink) { WalkRectangle({20, 30}, {80, 70}, style, false, sink); })},
        {"circle", R"(<circle cx="300" cy="400" r="50" fill="none" stroke="black"/>)",
         Walked([&](auto sink) { WalkCircle({300, 400}, {350, 400}, style, sink); })},
        {"ellipse", R"(<ellipse cx="300" cy="400" rx="80" ry="30" fill="none" stroke="red"/>)",
         Walked([&](auto sink) { WalkEllipse({300, 400}, {380, 430}, style, sink); })},
        // Transforms are applied: a line turned a quarter and moved.
        {"transform",
         R"svg(<g transform="translate(100,50)"><line x1="0" y1="0" x2="60" y2="0" stroke="black" transform="rotate(90)"/></g>)svg",
         Walked([&](auto sink) { DotSegment({100, 50}, {100, 110}, style, sink); })},
    };
    for (const auto& c : cases) {
        const Imported imported = Import(OnCells(c.body));
        ASSERT_TRUE(imported.result.ok) << c.name << ": " << imported.result.error;
        EXPECT_EQ(CellsOf(*imported.page), c.expected) << c.name;
    }
}

TEST(SvgImport, CurvesAreWalkedAlongTheirLengthWithTheLineKind) {
    // A quarter circle of radius 200 as a cubic curve: length 314, so 52 steps of 6.04.
    const QByteArray curve = OnCells(
        R"(<path d="M 100 100 C 210.5 100 300 189.5 300 300" fill="none" stroke="black"/>)");
    const Imported solid = Import(curve);
    ASSERT_TRUE(solid.result.ok) << solid.result.error;
    const Cells cells = CellsOf(*solid.page);
    EXPECT_EQ(cells.size(), 53u);
    EXPECT_TRUE(cells.count({100, 100, kDotM}));
    EXPECT_TRUE(cells.count({300, 300, kDotM}));
    for (const auto& [x, y, kind] : cells) {
        // On the arc about (100, 300) within a cell.
        EXPECT_NEAR(std::hypot(x - 100, y - 300), 200, 1.5) << x << "," << y;
    }
    // "2,2": two drawn, two left out, counted on along the whole curve: at interval 3 the
    // 314-long curve takes 105 steps, positions 0..105, of which 54 have n mod 4 < 2.
    SvgImportOptions dashed;
    dashed.lineKind = 4;
    dashed.dotKind = kDotL;
    dashed.interval = 3;
    const Imported two = Import(curve, dashed);
    const Cells dashedCells = CellsOf(*two.page);
    EXPECT_EQ(dashedCells.size(), 54u);
    for (const auto& cell : dashedCells) EXPECT_EQ(std::get<2>(cell), kDotL);
}

TEST(SvgImport, FilledShapesGetTheirOutlineAndThePaintPattern) {
    const QByteArray square = OnCells(R"(<rect x="30" y="30" width="60" height="60"/>)");
    SvgImportOptions options;
    options.interval = 5;
    const Imported filled = Import(square, options);
    ASSERT_TRUE(filled.result.ok) << filled.result.error;
    const Cells cells = CellsOf(*filled.page);
    const Cells outline =
        Walked([&](auto sink) { WalkRectangle({30, 30}, {90, 90}, {5, 0}, false, sink); });
    for (const auto& cell : outline) EXPECT_TRUE(cells.count(cell));
    // Pattern 0 for M dots: every sixth cell both ways, inside only.
    for (int x = 36; x < 90; x += 6) {
        for (int y = 36; y < 90; y += 6) EXPECT_TRUE(cells.count({x, y, kDotM})) << x << "," << y;
    }
    for (const auto& [x, y, kind] : cells) {
        EXPECT_TRUE(x >= 30 && x <= 90 && y >= 30 && y <= 90) << x << "," << y;
    }
    // Outlines only.
    options.pattern = -1;
    EXPECT_EQ(CellsOf(*Import(square, options).page), outline);
    // A ring (even-odd): nothing of the pattern in the hole.
    const Imported ring = Import(OnCells(
        R"(<path fill-rule="evenodd" d="M 0 0 H 300 V 300 H 0 Z M 100 100 H 200 V 200 H 100 Z" stroke="none"/>)"));
    const Cells ringCells = CellsOf(*ring.page);
    EXPECT_TRUE(ringCells.count({48, 48, kDotM}));
    for (const auto& [x, y, kind] : ringCells) {
        EXPECT_FALSE(x > 101 && x < 199 && y > 101 && y < 199) << x << "," << y;
    }
}

TEST(SvgImport, TextBecomesBrailleThroughTheTranslator) {
    // In a group that moves it: the braille follows.
    const Imported imported = Import(OnCells(
        R"svg(<g transform="translate(50,20)"><text x="50" y="100" font-size="20" font-family="IPAGothic">ab <tspan>12</tspan></text></g>)svg"));
    ASSERT_TRUE(imported.result.ok) << imported.result.error;
    EXPECT_EQ(imported.result.labels, 1);
    const Cells cells = CellsOf(*imported.page);
    ASSERT_FALSE(cells.empty());
    // The translator's cells, written at the text's top-left corner: just right of x = 100,
    // above the baseline at y = 120 by about the font's ascent.
    std::optional<std::pair<int, int>> origin;
    for (int x = 98; x <= 104 && !origin; ++x) {
        for (int y = 95; y <= 110 && !origin; ++y) {
            DotPage expected;
            WriteBrailleText(expected, x, y, "ab 12", BrailleNotation::Standard);
            if (CellsOf(expected) == cells) origin = {x, y};
        }
    }
    EXPECT_TRUE(origin) << "the dots are not the braille of 'ab 12'";
    // Text that would lie off the page is left out with a warning.
    const Imported outside =
        Import(OnCells(R"(<text x="590" y="905" font-size="20">far</text>)"));
    ASSERT_TRUE(outside.result.ok);
    EXPECT_EQ(outside.result.labels, 0);
    ASSERT_EQ(outside.result.warnings.size(), 1u);
    EXPECT_NE(outside.result.warnings[0].find("'far' does not fit"), std::string::npos);
}

TEST(SvgImport, ScaledToFitKeepingTheAspectOrTakenAtItsSize) {
    // 100 x 50 user units without units: fitted, the width takes the page's 599 cells.
    const QByteArray wide = QByteArray(
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 50"><line x1="0" y1="25" x2="100" y2="25" stroke="black"/></svg>)");
    const Imported fitted = Import(wide);
    ASSERT_TRUE(fitted.result.ok);
    EXPECT_FALSE(fitted.result.actualSize);
    const Cells fittedCells = CellsOf(*fitted.page);
    // Centred down the page: the line at (909 - 299.5) / 2 + 149.75.
    EXPECT_TRUE(fittedCells.count({0, 454, kDotM}) || fittedCells.count({0, 455, kDotM}));
    EXPECT_TRUE(fittedCells.count({599, 454, kDotM}) || fittedCells.count({599, 455, kDotM}));

    // In millimetres and small enough: 1:1 from the sheet's corner. A line from 50 mm to
    // 100 mm across lies between the cells the print puts at those places.
    const QByteArray mm = QByteArray(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="120mm" height="80mm" viewBox="0 0 120 80"><line x1="50" y1="40" x2="100" y2="40" stroke="black"/></svg>)");
    const Imported actual = Import(mm);
    ASSERT_TRUE(actual.result.ok);
    EXPECT_TRUE(actual.result.actualSize);
    const auto cellAt = [](double mmValue, int origin) {
        return Round((MmToTactileUnits(mmValue) - origin) / kTactilePitch);
    };
    const Cells actualCells = CellsOf(*actual.page);
    EXPECT_TRUE(actualCells.count({cellAt(50, kTactileLeft), cellAt(40, kTactileTop), kDotM}));
    EXPECT_TRUE(actualCells.count({cellAt(100, kTactileLeft), cellAt(40, kTactileTop), kDotM}));
    // Asked to fit, the same drawing fills the page's width.
    SvgImportOptions fit;
    fit.scale = SvgScale::Fit;
    EXPECT_FALSE(Import(mm, fit).result.actualSize);
    // Larger than the B5 sheet: fitted after all.
    const QByteArray large = QByteArray(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="200mm" height="100mm" viewBox="0 0 200 100"><line x1="0" y1="0" x2="200" y2="0" stroke="black"/></svg>)");
    EXPECT_FALSE(Import(large, {}, Paper::B5).result.actualSize);
}

TEST(SvgImport, ExportedPageComesBackDotForDot) {
    for (Paper paper : {Paper::A4, Paper::B5}) {
        DotPage page;
        page.SetPaperSize(paper == Paper::A4 ? 1 : 0);
        unsigned state = 7;
        const int kinds[] = {kDotS, kDotM, kDotL, kDotLL, kDotHidden};
        for (int i = 0; i < 3000; ++i) {
            state = state * 1103515245u + 12345u;
            const int x = int((state >> 8) % unsigned(page.Width()));
            state = state * 1103515245u + 12345u;
            const int y = int((state >> 8) % unsigned(page.Height()));
            page.SetCellRaw(x, y, kinds[i % 5]);
        }
        // Every corner, where rounding would show first.
        page.SetCellRaw(0, 0, kDotS);
        page.SetCellRaw(page.Width() - 1, page.Height() - 1, kDotLL);
        const std::string svg = SvgDocumentText(ExportPageOf(page), {});
        const Imported back = Import(QByteArray::fromStdString(svg), {}, paper);
        ASSERT_TRUE(back.result.ok) << back.result.error;
        EXPECT_TRUE(back.result.actualSize);
        Cells printed = CellsOf(page);
        std::erase_if(printed, [](const auto& cell) { return std::get<2>(cell) == kDotHidden; });
        EXPECT_EQ(CellsOf(*back.page), printed);
    }
}

TEST(SvgImport, BadDrawingsAreRefusedWithAReasonAndLeaveThePage) {
    std::string deep;
    for (int i = 0; i < 200; ++i) deep += "<g>";
    for (int i = 0; i < 200; ++i) deep += "</g>";
    const struct {
        const char* name;
        QByteArray data;
        const char* reason;
    } cases[] = {
        {"empty", "", "the file is empty"},
        {"malformed", "<svg xmlns=\"http://www.w3.org/2000/svg\"><line></svg>",
         "malformed XML at line 1"},
        {"not svg", "<html/>", "no SVG drawing"},
        {"entities",
         "<!DOCTYPE svg [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]>"
         "<svg xmlns=\"http://www.w3.org/2000/svg\"><text>&b;</text></svg>",
         "declares entities"},
        {"deep", OnCells(deep), "nests elements deeper than 64"},
        {"external picture",
         OnCells(R"(<image xmlns:xlink="http://www.w3.org/1999/xlink" xlink:href="/etc/passwd" width="10" height="10"/>)"),
         "refers to the file '/etc/passwd'"},
        {"external use", OnCells(R"(<use href="other.svg#shape"/>)"),
         "refers to the file 'other.svg#shape'"},
        {"compressed", QByteArray("\x1f\x8b\x08\x00", 4), "compressed"},
    };
    for (const auto& c : cases) {
        test::NeedGuiApplication();
        DotPage page;
        page.SetCellRaw(5, 5, kDotL);
        const SvgImportResult result = ImportSvg(c.data, page, {});
        EXPECT_FALSE(result.ok) << c.name;
        EXPECT_NE(result.error.find(c.reason), std::string::npos) << c.name << ": " << result.error;
        EXPECT_EQ(CellsOf(page), (Cells{{5, 5, kDotL}})) << c.name;
    }
}

TEST(SvgImport, HugeGeometryIsRefusedOrFitted) {
    // A line a million kilometres long taken at its size would be walked for hours.
    const QByteArray far = QByteArray(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="100mm" height="100mm" viewBox="0 0 100 100"><line x1="0" y1="0" x2="1e12" y2="0" stroke="black"/></svg>)");
    // A filled square a million kilometres wide: its fill is scanned on the page only, its
    // outline is too long to walk.
    const QByteArray wide = QByteArray(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="100mm" height="100mm" viewBox="0 0 100 100"><rect x="-1e12" y="-1e12" width="2e12" height="2e12"/></svg>)");
    for (const QByteArray& drawing : {far, wide}) {
        const Imported imported = Import(drawing);
        EXPECT_FALSE(imported.result.ok);
        EXPECT_NE(imported.result.error.find("too large"), std::string::npos)
            << imported.result.error;
    }
    // A drawing a kilometre wide is only a scale: fitted to the page.
    const Imported huge = Import(QByteArray(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="1000000mm" height="1000000mm" viewBox="0 0 1e6 1e6"><line x1="0" y1="0" x2="1e6" y2="1e6" stroke="black"/></svg>)"));
    ASSERT_TRUE(huge.result.ok) << huge.result.error;
    // A square: 599 cells wide, centred down the 909 rows.
    EXPECT_TRUE(CellsOf(*huge.page).count({0, 155, kDotM}));
    EXPECT_TRUE(CellsOf(*huge.page).count({599, 754, kDotM}));
}

}  // namespace
}  // namespace vixo
