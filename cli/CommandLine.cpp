#include "CommandLine.h"

#include <QStringList>
#include <algorithm>
#include <cstdio>

#include "TextScanner.h"

namespace vixo::cli {

namespace {

const QString kHelp = QStringLiteral("help");

// "-o OUT.png", "-h, --help".
std::string OptionLabel(const QCommandLineOption& option) {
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
    : syntax_(syntax), options_(options) {
    options_.append(
        QCommandLineOption({QStringLiteral("h"), kHelp}, QStringLiteral("show this help")));
    // "-zoom" reads as "--zoom"; "-ofile" is an unknown option rather than "-o file".
    parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser_.addOptions(options_);
}

std::optional<int> CommandLine::Parse(int argc, char** argv) {
    QStringList words{QStringLiteral("vixo")};  // the parser skips the program's name
    for (int i = 0; i < argc; ++i) words.append(QString::fromLocal8Bit(argv[i]));
    if (!parser_.parse(words)) return UsageError(parser_.errorText().toStdString());
    if (parser_.isSet(kHelp)) {
        std::string help = UsageLine() + "\n";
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

std::string CommandLine::UsageLine() const {
    return "usage: vixo " + std::string(syntax_.name) + " " + syntax_.synopsis + "\n";
}

std::string CommandLine::OptionList() const {
    std::size_t column = 0;
    for (const QCommandLineOption& option : options_) {
        column = std::max(column, OptionLabel(option).size());
    }
    column += 4;
    std::string list = "\nOptions:\n";
    for (const QCommandLineOption& option : options_) {
        std::string line = "  " + OptionLabel(option);
        // Continuation lines of a description line up under its first line.
        for (const QString& part : option.description().split(u'\n')) {
            line.resize(column, ' ');
            list += line + part.toStdString() + "\n";
            line.clear();
        }
    }
    return list;
}

bool ParseWholeNumber(std::string_view text, int& value) {
    TextScanner scanner(text);
    int parsed = 0;
    if (!scanner.ReadInt(parsed) || !scanner.AtEnd()) return false;
    value = parsed;
    return true;
}

bool ParseNumberIn(std::string_view text, int low, int high, int& value) {
    int parsed = 0;
    if (!ParseWholeNumber(text, parsed) || parsed < low || parsed > high) return false;
    value = parsed;
    return true;
}

}  // namespace vixo::cli
