// "vixo braille": text translated into braille cells; "vixo decode": the braille of a document
// read back as letters.
#pragma once

namespace vixo::cli {

int RunBraille(int argc, char** argv);
int RunDecode(int argc, char** argv);

}  // namespace vixo::cli
