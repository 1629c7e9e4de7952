// The converter's ways out: the dot file, the editor's clipboard file, and the window
// captions that name the picture and the saved file.
#pragma once

#include <QString>
#include <optional>
#include <string>

#include "DotFile.h"
#include "KelmoSettings.h"

namespace vixo {

// The caption before anything is loaded.
QString KelmoStartCaption();
// " Kelmo NQ  ver.1.00", two ideographic spaces and three spaces: the caption of a drawing,
// and of a picture followed by "[ name ]".
QString KelmoDrawingCaption();
QString KelmoPictureCaption(const QString& fileName);
// A character design: the same with one space, then "[ text ]".
QString KelmoCharacterCaption(const QString& text);
// The caption after saving: base + "   -->   [ name ]".
QString KelmoSavedCaption(const QString& base, const QString& fileName);

// Status texts after an output, saying what was written where: "Saved 12 dots to a.svxo.",
// "Saved 12 dots to the clipboard of 'VIXO NQ'.", "Printed 1 page to a.pdf." (on a printer:
// "Printed 2 pages on name.").
QString SavedStatus(int dots, const QString& fileName);
QString ClipboardStatus(int dots);
QString PrintedStatus(int pages, const QString& target, bool toFile);

// The name to save under: ".svxo" is appended unless the name holds ".svxo" or ".SVXO".
QString SvxoSaveName(const QString& chosen);

// The dots of the grid on the paper of the settings.
int DotsOnPaper(const ConverterGrid& grid, const KelmoSettings& settings);

// The dot file of the grid over the paper extent (portrait; a landscape result is stored
// turned). Written to a temporary file and renamed. The number of dots written; none when
// nothing could be written.
std::optional<int> SaveConverterDocument(const std::string& path, const ConverterGrid& grid,
                                         const KelmoSettings& settings);
std::string ConverterDocument(const ConverterGrid& grid, const KelmoSettings& settings);

// The editor's clipboard file for the grid of a conversion of an area of W x H.
std::string ConverterClipboard(const ConverterGrid& grid, char kindDigit,
                               const KelmoSettings& settings, int areaWidth, int areaHeight);
// The number of dots written; none when the file could not be written.
std::optional<int> WriteConverterClipboard(const std::string& path, const ConverterGrid& grid,
                                           char kindDigit, const KelmoSettings& settings,
                                           int areaWidth, int areaHeight);

}  // namespace vixo
