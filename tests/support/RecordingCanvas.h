// A print canvas that keeps what was printed: the discs of each sheet.
#pragma once

#include <vector>

#include "TactilePrint.h"

namespace vixo::test {

class RecordingCanvas : public PrintCanvas {
public:
    RecordingCanvas() : sheets(1) {}
    void Disc(const TactileDisc& box) override { sheets.back().push_back(box); }
    void NewPage() override {
        sheets.emplace_back();
        ++pageBreaks;
    }
    // Sheet 0 is the one a job starts on.
    std::vector<std::vector<TactileDisc>> sheets;
    int pageBreaks = 0;
};

}  // namespace vixo::test
