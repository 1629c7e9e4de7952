// Where both programs keep their fixed files, in the folders the desktop expects (XDG base
// directories): settings and preferences in the config folder, undo snapshots in the state
// folder, the clipboard file in the data folder — "VixoNQ" in each. VIXO_NQ_HOME, when set,
// puts all of them in that one folder instead (tests point it at a temporary folder). Older
// versions kept everything in the data folder: their files are moved on the first use.
// Paths are UTF-8 and use '/'; folders are created when missing and never end with '/'.
#pragma once

#include <string>

namespace vixo {

std::string ConfigFolder();  // $XDG_CONFIG_HOME/VixoNQ (~/.config/VixoNQ)
std::string StateFolder();   // $XDG_STATE_HOME/VixoNQ (~/.local/state/VixoNQ)
std::string DataFolder();    // $XDG_DATA_HOME/VixoNQ (~/.local/share/VixoNQ)

std::string SettingsFilePath();   // "Vixo_NQ_100_Shokika.ini" in the config folder
std::string ClipboardFilePath();  // "Vixo_NQ_Clip.tmp" in the data folder
std::string UndoRootPath();       // "VxoBackFiles" in the state folder: one folder per editor
// The folder in which new documents start until the settings name another; ends with '/'.
std::string DefaultDocumentFolder();

// Moves the settings and preferences that older versions kept in the data folder to the
// config folder (a file already there wins and the old one stays), and removes their undo
// folder when no running editor uses it. Does nothing under VIXO_NQ_HOME. The folder functions
// above run it once per process.
void MoveOldProgramFolder();

// The content shipped with the programs, found from the running program's folder: share/vixo-nq
// beside it, as installed (PREFIX/bin and PREFIX/share) and as the build tree links it. Each
// is "" when the folder does not exist; none ends with '/'.
std::string ShippedMarksFolder();  // the mark sets (".stzk")
std::string SamplePagesFolder();   // the sample pages to start a document from

}  // namespace vixo
