// "vixo print": the tactile print of documents, one after another, written to a PDF file.
#pragma once

namespace vixo::cli {

int RunPrint(int argc, char** argv);

}  // namespace vixo::cli
