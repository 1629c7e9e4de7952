#pragma once

namespace vixo::cli {

// vixo compare A.svxo B.svxo [--json]: the cells where two pages differ.
int RunCompare(int argc, char** argv);

}  // namespace vixo::cli
