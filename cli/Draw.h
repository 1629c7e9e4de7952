// "vixo draw SCRIPT -o OUT.svxo": builds a document from a text script of drawing commands,
// committing each figure through the same routines as the editor's tools.
#pragma once

namespace vixo::cli {

int RunDraw(int argc, char** argv);

}  // namespace vixo::cli
