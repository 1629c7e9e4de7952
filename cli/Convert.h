// "vixo convert": a picture through the converter's analysis to a dot file and/or the
// editor's clipboard file, as the converter window does it.
#pragma once

namespace vixo::cli {

int RunConvert(int argc, char** argv);

}  // namespace vixo::cli
