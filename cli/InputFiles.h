// Files named on the command line, read and written the way every subcommand does it:
//   - "-" names standard input for an input and standard output for an output (-o -);
//   - a file that cannot be used gets "vixo COMMAND: FILE: reason" on stderr, with the
//     system's reason ("No such file or directory", "Is a directory", ...);
//   - only regular files (and standard input) are read, in bounded memory;
//   - a document reader refuses what is not a dot document;
//   - an output replaces an older file in one step, or leaves it whole.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "DotPage.h"
#include "TextScanner.h"

namespace vixo::cli {

// True for "-": standard input as an input, standard output as an output.
bool IsStandardStream(const std::string& path);

// How a file named on the command line appears in messages: printable, "-" as it stands.
std::string MessageName(const std::string& path);

// "vixo COMMAND: FILE: reason" on stderr; returns kExitFailure.
int FileError(const char* command, const std::string& path, const std::string& reason);

// Reads the file (standard input for "-") with read(scanner) in bounded memory: scripts, mark
// sets. On failure the message is given and the result is false.
bool ScanInputFile(const char* command, const std::string& path,
                   const std::function<void(TextScanner&)>& read);

// As ScanInputFile for dot documents and components: a file that does not start with a dot
// file's header ("VIXOA4," or "VIXOB5,") is refused before read is called.
bool ScanInputDocument(const char* command, const std::string& path,
                       const std::function<void(TextScanner&)>& read);

// Whether the file can be read as a dot document, without reading it: "" when it can,
// otherwise the reason. Standard input is not looked at here.
std::string InputDocumentProblem(const std::string& path);

// The document loaded into a new page, with its figure file when it is a file; nullptr (after
// the message) when it cannot be read or is no document.
std::unique_ptr<DotPage> LoadInputDocument(const char* command, const std::string& path);

// The whole content of a file (pictures), at most maxBytes of it; a larger one is refused.
// The reason given for an input of more than maxBytes: "larger than N MB".
std::string TooLargeReason(std::size_t maxBytes);

bool ReadInputBytes(const char* command, const std::string& path, std::size_t maxBytes,
                    std::string& data);

// Writes data to the file, replacing an older one in one step (its mode is kept; a new file
// gets the usual rights less the umask), or to standard output for "-". On failure the
// message is given, an older file is left whole, and the result is false.
bool WriteOutputFile(const char* command, const std::string& path, const std::string& data);

// Why writing path failed, in the system's words; errnoAfter is errno right after the write.
std::string WriteFailureReason(const std::string& path, int errnoAfter);

}  // namespace vixo::cli
