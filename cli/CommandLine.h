// The command line of one vixo subcommand, read by Qt's parser: its options and arguments,
// its help, its messages, and the exit statuses every subcommand shares.
//
// What every subcommand gets from here:
//   - -h/--help; "-o FILE", "-oFILE", "--output FILE" and "--output=FILE" for its -o option;
//     "--" ends the options; "-" is an argument (standard input or output, see InputFiles.h);
//   - exit status 2 and the usage on stderr for every fault of the command line itself
//     (UsageError: unknown or missing options and arguments, values out of range, options
//     that exclude each other), 1 when the work fails (Fail, FileError);
//   - messages "vixo COMMAND: message" and "vixo COMMAND: FILE: reason" on stderr;
//   - status lines on stderr, silenced by -q/--quiet (Status), so that standard output
//     carries only the command's data.
#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vixo::cli {

constexpr int kExitFailure = 1;  // the command could not do its work
constexpr int kExitUsage = 2;    // the command line itself is wrong

// What a subcommand takes besides its options, and what its help says.
struct CommandSyntax {
    const char* name;      // "render"
    const char* synopsis;  // the usage line after "vixo NAME ": "FILE -o OUT.png [options]"
    const char* argument;  // the name of its positional argument in messages: "FILE"
    bool manyArguments;    // one or more of them; otherwise exactly one
    const char* about;     // the text --help shows between the usage line and the options
    bool argumentOptional = false;  // the subcommand itself checks whether one is needed
    bool statusLines = false;       // it reports progress with Status: -q/--quiet is added
};

class CommandLine {
public:
    // -h and --help are added to the options.
    CommandLine(const CommandSyntax& syntax, const QList<QCommandLineOption>& options);

    // Text that --help shows after the options.
    void SetHelpDetails(std::string details) { details_ = std::move(details); }

    // Reads the arguments after the subcommand's name. Gives an exit status when the
    // subcommand ends here: 0 after printing its help, kExitUsage after a usage error.
    std::optional<int> Parse(int argc, char** argv);

    bool IsSet(const char* option) const;
    // The last value given to the option, in UTF-8; "" when it was not given.
    std::string Value(const char* option) const;
    // Of the named options, the one given last; "" when none was given.
    std::string LastGiven(std::initializer_list<const char*> options) const;
    const std::vector<std::string>& Arguments() const { return arguments_; }

    // "vixo NAME: message" and the usage on stderr; returns kExitUsage.
    int UsageError(const std::string& message) const;
    // "vixo NAME: message" on stderr; returns kExitFailure.
    int Fail(const std::string& message) const;
    // "vixo NAME: FILE: reason" on stderr; returns kExitFailure.
    int FileError(const std::string& path, const std::string& reason) const;
    // A status line ("vixo NAME: message") on stderr, unless --quiet was given.
    void Status(const std::string& message) const;

    const char* Name() const { return syntax_.name; }

private:
    std::string UsageLine() const;
    std::string OptionList() const;
    bool TakesValue(const QString& name) const;

    CommandSyntax syntax_;
    QList<QCommandLineOption> options_;
    QCommandLineParser parser_;
    std::vector<std::string> arguments_;
    std::string details_;
};

// The text as it can be shown in a message: control bytes and bytes that are not UTF-8 are
// written as \xNN; more than maxBytes of the text are cut with "...".
std::string Printable(std::string_view text, std::size_t maxBytes = 200);

// A whole decimal number as scanf's "%d" reads it, with nothing after it. Values beyond the
// range of int saturate, so that a range check refuses them.
bool ParseWholeNumber(std::string_view text, int& value);
// A whole number within [low, high].
bool ParseNumberIn(std::string_view text, int low, int high, int& value);

}  // namespace vixo::cli
