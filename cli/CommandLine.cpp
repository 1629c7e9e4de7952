/*
 * Wraps Qt's QCommandLineParser for one subcommand. The constructor completes the option table
 * with --output beside -o, -q/--quiet when the command reports status, and -h/--help; Parse splits
 * "-oFILE" words before the parser sees them and then checks the number of positional arguments.
 * Afterwards the subcommand reads options through IsSet, Value and LastGiven, while UsageError,
 * Fail, FileError and Status print the shared "vixo NAME:" messages on stderr and return the
 * shared exit statuses. Printable makes paths and arguments showable in those messages, and the
 * number parsers give the range checks the subcommands use.
 */
#include "CommandLine.h"

#include <QStringList>
#include <algorithm>
#include <cstdio>

#include "TextScanner.h"

namespace vixo::cli {

namespace {

// Long name of the help option, which the constructor appends last, so it is listed after every
// other option.
const QString kHelp = QStringLiteral("help");

// "-o OUT.png", "-h, --help".
std::string OptionLabel(const QCommandLineOption& option) {
    // Example: names {"h", "help"} with no value name give "-h, --help"; {"o", "output"} with
    // value name OUT.png give "-o, --output OUT.png".
    std::string label;
    for (const QString& name : option.names()) {
        if (!label.empty()) label += ", ";
        label += (name.size() == 1 ? "-" : "--") + name.toStdString();
    }
    if (!option.valueName().isEmpty()) label += " " + option.valueName().toStdString();
    return label;
}

}  // namespace

CommandLine::CommandLine(const CommandSyntax& syntax, const QList<QCommandLineOption>& options)
    : syntax_(syntax) {
    for (const QCommandLineOption& option : options) {
        // The output file answers to its long name as well.
        if (option.names() == QStringList{QStringLiteral("o")}) {
            QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")},
                                      option.description(), option.valueName());
            options_.append(output);
        } else {
            options_.append(option);
        }
    }
    if (syntax_.statusLines) {
        options_.append(QCommandLineOption({QStringLiteral("q"), QStringLiteral("quiet")},
                                           QStringLiteral("no status lines on stderr")));
    }
    options_.append(
        QCommandLineOption({QStringLiteral("h"), kHelp}, QStringLiteral("show this help")));
    // "-zoom" reads as "--zoom"; "-ofile" is an unknown option rather than "-o file".
    parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // options_ must be complete before Parse, since TakesValue and the split of "-oFILE" read it.
    parser_.addOptions(options_);
}

std::optional<int> CommandLine::Parse(int argc, char** argv) {
    // The caller passes only the words after the subcommand's name, so this placeholder fills the
    // place the parser drops as the program name.
    QStringList words{QStringLiteral("vixo")};  // the parser skips the program's name
    bool optionsEnded = false;
    for (int i = 0; i < argc; ++i) {
        const QString word = QString::fromLocal8Bit(argv[i]);
        // Once "--" is seen no later word is split, so a file named "-oX" after it stays one
        // argument; the "--" itself is still passed on for Qt to end its options.
        optionsEnded = optionsEnded || word == QLatin1String("--");
        // "-oFILE" is "-o FILE", as for every one-letter option that takes a value.
        if (!optionsEnded && word.size() > 2 && word[0] == u'-' && word[1] != u'-' &&
            TakesValue(QString(word[1]))) {
            words.append(word.left(2));
            words.append(word.mid(2));
            continue;
        }
        words.append(word);
    }
    // Unknown options and missing option values end the run here with status 2.
    if (!parser_.parse(words)) return UsageError(parser_.errorText().toStdString());
    if (parser_.isSet(kHelp)) {
        std::string help = UsageLine() + "\n";
        // An empty about text adds no line to the help.
        if (*syntax_.about) help += std::string(syntax_.about) + "\n";
        help += OptionList() + details_;
        std::fputs(help.c_str(), stdout);
        return 0;
    }
    for (const QString& argument : parser_.positionalArguments()) {
        arguments_.push_back(argument.toStdString());
    }
    const std::string argument = syntax_.argument;
    if (arguments_.empty() && !syntax_.argumentOptional) {
        return UsageError("no " + argument + " given");
    }
    // With manyArguments false, the arguments "a b" give "one FILE at a time, not 2".
    if (!syntax_.manyArguments && arguments_.size() > 1) {
        return UsageError("one " + argument + " at a time, not " +
                          std::to_string(arguments_.size()));
    }
    return std::nullopt;
}

bool CommandLine::IsSet(const char* option) const { return parser_.isSet(QString(option)); }

std::string CommandLine::Value(const char* option) const {
    return parser_.value(QString(option)).toStdString();
}

std::string CommandLine::LastGiven(std::initializer_list<const char*> options) const {
    const QStringList given = parser_.optionNames();
    // optionNames lists the options in the order given, repeats included; walking it from the end
    // returns the latest, so "--a --b --a" asked for {"a", "b"} gives "a".
    for (auto name = given.crbegin(); name != given.crend(); ++name) {
        for (const char* option : options) {
            if (*name == QLatin1String(option)) return option;
        }
    }
    return {};
}

int CommandLine::UsageError(const std::string& message) const {
    const std::string text =
        "vixo " + std::string(syntax_.name) + ": " + message + "\n" + UsageLine() + OptionList();
    std::fputs(text.c_str(), stderr);
    return kExitUsage;
}

int CommandLine::Fail(const std::string& message) const {
    std::fprintf(stderr, "vixo %s: %s\n", syntax_.name, message.c_str());
    return kExitFailure;
}

int CommandLine::FileError(const std::string& path, const std::string& reason) const {
    return Fail(Printable(path) + ": " + reason);
}

void CommandLine::Status(const std::string& message) const {
    // The quiet option exists only when statusLines added it, so it is asked for only then.
    if (syntax_.statusLines && IsSet("quiet")) return;
    std::fprintf(stderr, "vixo %s: %s\n", syntax_.name, message.c_str());
}

// A one-letter name not among the options takes no value, so Parse leaves such a word whole for
// the parser to refuse.
bool CommandLine::TakesValue(const QString& name) const {
    for (const QCommandLineOption& option : options_) {
        if (option.names().contains(name)) return !option.valueName().isEmpty();
    }
    return false;
}

std::string CommandLine::UsageLine() const {
    return "usage: vixo " + std::string(syntax_.name) + " " + syntax_.synopsis + "\n";
}

std::string CommandLine::OptionList() const {
    std::size_t column = 0;
    for (const QCommandLineOption& option : options_) {
        column = std::max(column, OptionLabel(option).size());
    }
    // Descriptions start in one column: the longest label plus four, which covers the two-space
    // indent and a two-space gap; with "-h, --help" (10) as longest, the text starts at column 14.
    column += 4;
    std::string list = "\nOptions:\n";
    for (const QCommandLineOption& option : options_) {
        std::string line = "  " + OptionLabel(option);
        // Continuation lines of a description line up under its first line.
        for (const QString& part : option.description().split(u'\n')) {
            // resize pads the label with spaces up to the column; after clear, each continuation
            // line is spaces only up to it.
            line.resize(column, ' ');
            list += line + part.toStdString() + "\n";
            line.clear();
        }
    }
    return list;
}

namespace {
// The length of the UTF-8 sequence starting at text[i]; 0 when none starts there.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t i) {
    const auto byte = [&text](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(i);
    // Leads F0 to F4 start four bytes, E0 and above three, C2 to DF two; ASCII, continuation bytes
    // and C0/C1 give 0; F5 and above land in the three-byte branch and are refused on the next
    // line.
    std::size_t length = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (lead >= 0xF5 || length == 0 || i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        // Every following byte must be a continuation byte of the form 10xxxxxx.
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
    }
    // Overlong forms and surrogates.
    if ((lead == 0xE0 && byte(i + 1) < 0xA0) || (lead == 0xED && byte(i + 1) >= 0xA0) ||
        (lead == 0xF0 && byte(i + 1) < 0x90) || (lead == 0xF4 && byte(i + 1) >= 0x90)) {
        return 0;
    }
    return length;
}
}  // namespace

std::string Printable(std::string_view text, std::size_t maxBytes) {
    const bool cut = text.size() > maxBytes;
    // The cut counts bytes, so a character split at maxBytes loses its full sequence and its
    // remaining bytes come out as \xNN.
    if (cut) text = text.substr(0, maxBytes);
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7F) {
            out.push_back(char(c));
            ++i;
        } else if (const std::size_t length = c >= 0x80 ? Utf8SequenceLength(text, i) : 0) {
            out.append(text.substr(i, length));
            i += length;
        } else {
            char escaped[5];
            // Four characters and the terminator fill the five bytes: a tab becomes "\x09".
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            out += escaped;
            ++i;
        }
    }
    if (cut) out += "...";
    return out;
}

bool ParseWholeNumber(std::string_view text, int& value) {
    TextScanner scanner(text);
    int parsed = 0;
    // Anything after the number, as in "12a", makes the whole text fail and leaves value
    // unchanged.
    if (!scanner.ReadInt(parsed) || !scanner.AtEnd()) return false;
    value = parsed;
    return true;
}

bool ParseNumberIn(std::string_view text, int low, int high, int& value) {
    int parsed = 0;
    // value is written only on success, so callers can keep a default in it.
    if (!ParseWholeNumber(text, parsed) || parsed < low || parsed > high) return false;
    value = parsed;
    return true;
}

}  // namespace vixo::cli
