// Two states of everything the programs save, for the save loop and the test that kills it:
// a document with its figure file and braille labels, a clipboard file, a converter result and the
// settings. Each state is large enough that writing it takes a while.
#pragma once

#include <memory>
#include <string>

#include "DocumentFile.h"
#include "DotFile.h"
#include "DotPage.h"
#include "KelmoOutput.h"
#include "Settings.h"

namespace vixo::test {

struct SaveTargets {
    std::string folder;
    std::string Document() const { return folder + "/doc.svxo"; }
    std::string Clipboard() const { return folder + "/Vixo_NQ_Clip.tmp"; }
    std::string Converted() const { return folder + "/converted.svxo"; }
    std::string SettingsFile() const { return folder + "/Vixo_NQ_100_Shokika.ini"; }
};

class SaveState {
public:
    explicit SaveState(int variant) : grid_(std::make_unique<ConverterGrid>()) {
        page_.SetPaperSize(1);
        for (int x = variant; x < kPageColumns; x += 2) {
            for (int y = 0; y < kPageRows; y += 3)
                page_.SetCellRaw(x, y, 1 + (x + y + variant) % 5);
        }
        for (int i = 0; i < kRegistrySize - variant * 40; ++i) {
            page_.Registry().RegisterFigure(101 + i % 15, 2, 7, i, variant, i * 3, 4, 0, 0, 1);
        }
        for (int i = 0; i < 50 + variant * 30; ++i) {
            page_.BrailleLabels().Add(
                {0, (i % 20) * 42, i % 2 == 1, BrailleNotation::Standard,
                 "ラベル " + std::to_string(i) + " of state " + std::to_string(variant)});
        }
        for (auto& column : *grid_) column.fill(0);
        for (int x = 0; x < kConverterColumns; x += 1 + variant) {
            for (int y = variant; y < kConverterRows; y += 2) (*grid_)[x][y] = 2;
        }
        settings_ = DefaultSettings("/home/reader/");
        settings_.view.zoomIndex = 10 + variant;
        for (auto& mark : settings_.marks) mark[variant][variant] = 2;
    }

    // Saves everything as the programs do; false when anything failed.
    bool Save(const SaveTargets& targets) const {
        bool saved = SaveDocument(page_, targets.Document(), false).outcome == SaveOutcome::Written;
        saved = WriteClipboardFromRectangle(page_, {0, 0, 599, 909}, 2, kDotM, false,
                                            targets.Clipboard()) &&
                saved;
        saved =
            SaveConverterDocument(targets.Converted(), *grid_, converterSettings_).has_value() &&
            saved;
        return WriteSettingsFile(settings_, targets.SettingsFile()) && saved;
    }

    std::string DocumentText() const { return vixo::DocumentText(page_); }
    std::string FigureText() const { return page_.Registry().FileText(); }
    std::string LabelText() const { return page_.BrailleLabels().FileText(); }
    std::string ClipboardText() const {
        return RectangleRecords(page_, {0, 0, 599, 909}, 2, kDotM, false);
    }
    std::string ConvertedText() const { return ConverterDocument(*grid_, converterSettings_); }
    std::string SettingsText() const { return vixo::SettingsText(settings_); }

private:
    DotPage page_;
    std::unique_ptr<ConverterGrid> grid_;
    KelmoSettings converterSettings_;
    Settings settings_;
};

}  // namespace vixo::test
