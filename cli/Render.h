// "vixo render": a document drawn as the editor's view shows it, written to a PNG file.
#pragma once

namespace vixo::cli {

int RunRender(int argc, char** argv);

}  // namespace vixo::cli
