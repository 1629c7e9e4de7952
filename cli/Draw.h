// "vixo draw SCRIPT -o OUT.svxo": builds a document from a text script of drawing commands,
// committing each figure through the same routines as the editor's tools.
#pragma once

#include <string>

#include "TextScanner.h"

namespace vixo::cli {

int RunDraw(int argc, char** argv);

// Runs a script on a fresh page as "vixo draw" does, its messages on stderr under scriptName;
// 0 when every line ran. anyDot tells whether the page holds a dot afterwards.
int RunDrawScript(TextScanner& script, const std::string& scriptName, bool& anyDot);

}  // namespace vixo::cli
