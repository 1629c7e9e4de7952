// Cells written as dot numbers in the tests: "1 12 0 3456".
#pragma once

#include <sstream>
#include <string>

#include "braille/BrailleCell.h"

namespace vixo::test {

inline BrailleCells Cells(const std::string& dotNumbers) {
    BrailleCells cells;
    std::istringstream in(dotNumbers);
    for (int dots = 0; in >> dots;) cells.push_back(CellFromDotNumbers(dots));
    return cells;
}

}  // namespace vixo::test
