/*
 * Ties stored labels to the dots on the page by translating each label's typed text again and
 * asking the writer where its cells go, so only the writing origin is stored. PlanOnPage compares
 * every planned cell with what ReadCell finds there. Labels whose cells still match show their
 * typed text; the others are read back from the dots. The typed-cell alignment pairs the reader's
 * shown cells with the typed characters, skipping those that give no braille. Recording and
 * rewriting drop the labels a new text overwrites and append the new one, so the newest label is
 * last in the store.
 */
#include "BrailleLabelLayout.h"

#include <QString>
#include <set>

#include "BrailleDecoder.h"
#include "BrailleInput.h"

namespace vixo {

BrailleCells LabelCells(const BrailleLabel& label) {
    return TranslateText(BrailleInputBytesFromUtf8(label.text), label.notation);
}

WritePlan LabelPlan(const DotPage& page, const BrailleLabel& label) {
    return PlanWrite(page, {label.x, label.y}, LabelCells(label), label.landscape);
}

namespace {
bool PlanOnPage(const DotPage& page, const WritePlan& plan, bool landscape) {
    // An empty plan (nothing to write, or no room) counts as not on the page, so a label with no
    // cells never claims its text.
    if (plan.cells.empty()) return false;
    for (const PlacedCell& placed : plan.cells) {
        if (ReadCell(page, placed.at, landscape) != placed.cell) return false;
    }
    return true;
}

// The characters of a typed text with what each folds to and whether it gives braille.
struct TypedCharacter {
    std::string text;
    std::u32string folded;
    bool brailled = false;
};

std::vector<TypedCharacter> TypedCharacters(const std::string& utf8) {
    std::vector<TypedCharacter> out;
    const QString text = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    for (qsizetype i = 0; i < text.size();) {
        // A character outside the BMP takes a surrogate pair, so each entry holds one whole code
        // point.
        const qsizetype end = i + (text.at(i).isHighSurrogate() ? 2 : 1);
        const std::string ch = text.mid(i, end - i).toUtf8().toStdString();
        const std::u32string folded = FoldForReading(ch);
        // A character counts as brailled only when it does not fold to a blank and converts to at
        // least one input byte; a full-width space folds to " " and kanji convert to nothing, so
        // neither is brailled.
        const bool blank = folded == U" ";
        out.push_back({ch, folded, !blank && !BrailleInputBytesFromUtf8(ch).empty()});
        i = end;
    }
    return out;
}
}  // namespace

bool LabelMatchesPage(const DotPage& page, const BrailleLabel& label) {
    return PlanOnPage(page, LabelPlan(page, label), label.landscape);
}

std::vector<CellReading> LabelTypedCells(const BrailleLabel& label, const BrailleCells& cells) {
    std::vector<CellReading> read = ReadBrailleCells(cells, BrailleReading::Japanese);
    const std::vector<TypedCharacter> typed = TypedCharacters(label.text);
    // t walks the typed characters in step with the shown cells: each shown cell takes brailled
    // characters until their folded text is as long as its folded reading, so a cell read as が
    // takes a typed ガ, which also folds to が.
    std::size_t t = 0;
    for (CellReading& cell : read) {
        if (cell.kind != DecodedKind::Shown) continue;
        const std::u32string wanted = FoldForReading(cell.text);
        // Characters without braille (blanks, kanji) have no cell to be shown on.
        while (t < typed.size() && !typed[t].brailled) ++t;
        std::u32string got;
        std::string shown;
        while (t < typed.size() && got.size() < wanted.size()) {
            if (typed[t].brailled) {
                got += typed[t].folded;
                shown += typed[t].text;
            }
            ++t;
        }
        // One mismatch fails the whole alignment, and callers take the empty result as no overlay.
        if (got != wanted) return {};
        cell.text = shown;
    }
    // Brailled characters left over after the last shown cell also mean the text does not line up.
    for (; t < typed.size(); ++t) {
        if (typed[t].brailled) return {};
    }
    return read;
}

std::string LabelText(const DotPage& page, const BrailleLabel& label, BrailleReading reading) {
    const WritePlan plan = LabelPlan(page, label);
    // Otherwise each planned position is read as it is now, so a partly overwritten label reads
    // back whatever dots remain.
    if (PlanOnPage(page, plan, label.landscape)) return label.text;
    BrailleCells cells;
    for (const PlacedCell& placed : plan.cells) {
        cells.push_back(ReadCell(page, placed.at, label.landscape));
    }
    return ReadBrailleText(cells, reading);
}

LabelOverlay BuildLabelOverlay(const DotPage& page, bool landscape) {
    LabelOverlay overlay;
    for (const BrailleLabel& label : page.BrailleLabels().Labels()) {
        if (label.landscape != landscape) continue;
        const BrailleCells cells = LabelCells(label);
        const WritePlan plan = PlanWrite(page, {label.x, label.y}, cells, landscape);
        // A label whose cells changed on the page, or whose text cannot be aligned, adds nothing;
        // where two labels share an origin the later one in the store wins.
        if (!PlanOnPage(page, plan, landscape)) continue;
        const std::vector<CellReading> typed = LabelTypedCells(label, cells);
        if (typed.empty()) continue;
        for (const PlacedCell& placed : plan.cells) {
            overlay[{placed.at.x, placed.at.y}] = typed[placed.index];
        }
    }
    return overlay;
}

int FindBrailleLabel(const DotPage& page, int x, int y, bool landscape) {
    const auto& labels = page.BrailleLabels().Labels();
    // Scanning from the end finds the newest label first, since Add appends.
    for (int i = int(labels.size()) - 1; i >= 0; --i) {
        const BrailleLabel& label = labels[std::size_t(i)];
        if (label.landscape != landscape) continue;
        for (const PlacedCell& placed : LabelPlan(page, label).cells) {
            const PageRect box = DecodedCharacterBox(placed.at, landscape);
            if (x >= box.x1 && x <= box.x2 && y >= box.y1 && y <= box.y2) return i;
        }
    }
    return -1;
}

void RecordBrailleLabel(DotPage& page, const BrailleLabel& label) {
    const WritePlan plan = LabelPlan(page, label);
    // A write that placed no cell records nothing and removes no label.
    if (plan.cells.empty()) return;
    std::set<std::pair<int, int>> written;
    for (const PlacedCell& placed : plan.cells) written.insert({placed.at.x, placed.at.y});
    BrailleLabelStore& store = page.BrailleLabels();
    // Going backwards lets Remove(i) run without skipping an entry; an older label in the same
    // view that shares even one cell origin is dropped whole.
    for (int i = store.Count() - 1; i >= 0; --i) {
        if (store[i].landscape != label.landscape) continue;
        for (const PlacedCell& placed : LabelPlan(page, store[i]).cells) {
            if (written.count({placed.at.x, placed.at.y})) {
                store.Remove(i);
                break;
            }
        }
    }
    store.Add(label);
}

WriteResult RewriteBrailleLabel(DotPage& page, int index, std::string_view utf8Text,
                                BrailleLineLists& lines, const SnapshotWriter& snapshot) {
    // A copy, because the store entry is removed below while the old entry is still needed to plan
    // the cells to clear.
    BrailleLabel label = page.BrailleLabels()[index];
    const CellOrigin at{label.x, label.y};
    label.text = std::string(utf8Text);
    const BrailleCells cells = LabelCells(label);
    // The check comes before the page is touched; an empty text skips it and goes on to clear the
    // old cells and forget the label.
    if (!cells.empty() && PlanWrite(page, at, cells, label.landscape).cells.empty()) {
        return {WriteOutcome::CanNotWriteMore, at, 0};
    }
    // Planned from the stored label with its old text, so the cleared boxes are the ones it wrote.
    for (const PlacedCell& placed : LabelPlan(page, page.BrailleLabels()[index]).cells) {
        ClearCellBox(page, placed.at, label.landscape);
    }
    page.BrailleLabels().Remove(index);
    const WriteResult result = WriteCells(page, at, cells, label.landscape, lines, snapshot);
    // A text over the limit is written but not recorded, matching the limit ReadFileText keeps.
    if (result.cellsWritten > 0 && label.text.size() <= kBrailleLabelTextLimit) {
        RecordBrailleLabel(page, label);
    }
    return result;
}

void RegisterLabelLines(const DotPage& page, BrailleLineLists& lines) {
    for (const BrailleLabel& label : page.BrailleLabels().Labels()) {
        BrailleLineList& list = lines.For(label.landscape);
        for (const PlacedCell& placed : LabelPlan(page, label).cells) {
            // The end passed is the cell's x in portrait and its y in landscape, so merging keeps
            // the furthest cell of each row.
            list.RegisterBrailleLine(placed.lineStart.x, placed.lineStart.y,
                                     label.landscape ? placed.at.y : placed.at.x);
        }
    }
}

}  // namespace vixo
