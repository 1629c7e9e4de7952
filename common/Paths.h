// Where both programs keep their fixed files. The per-user data folder takes the place of the
// program folder; VIXO_NQ_HOME, when set, names it instead (tests point it at a temporary
// folder). Paths are UTF-8 and use '/'.
#pragma once

#include <string>

namespace vixo {

// The shared data folder, created when missing. Never ends with '/'.
std::string ProgramFolder();
std::string SettingsFilePath();   // "Vixo_NQ_100_Shokika.ini"
std::string ClipboardFilePath();  // "Vixo_NQ_Clip.tmp"
std::string UndoRootPath();       // "VxoBackFiles": holds one folder per running editor
// The folder in which new documents start until the settings name another; ends with '/'.
std::string DefaultDocumentFolder();

}  // namespace vixo
