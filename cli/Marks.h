#pragma once

namespace vixo::cli {

// vixo marks FILE.stzk [--json]: the twenty marks of a mark set.
int RunMarks(int argc, char** argv);

}  // namespace vixo::cli
