/*
 * Decides whether an input is an SVG drawing, either by its file suffix or by its first bytes, and
 * turns that drawing into a dot document. ConvertSvg first refuses the options that only pictures
 * take. It then reads the drawing options into SvgImportOptions and range-checks them, and starts
 * the GUI platform. Next it takes the drawing's bytes, either from the file or as already read,
 * and imports them onto a fresh DotPage. It prints the importer's warnings, counts the dots and
 * writes the page. A page with no dots is refused, so nothing is written for it.
 */
#include "ConvertSvg.h"

#include <QFileInfo>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <memory>

#include "DocumentFile.h"
#include "GuiPlatform.h"
#include "InputFiles.h"
#include "exchange/SvgImport.h"
#include "figures/DotSpacing.h"

namespace vixo::cli {

bool IsSvgPath(const std::string& path) {
    // The comparison ignores case, so "plan.SVG" counts as a drawing; only the text after the last
    // dot is compared, so "plan.svg.gz" does not count.
    return QFileInfo(QString::fromStdString(path)).suffix().compare("svg", Qt::CaseInsensitive) ==
           0;
}

bool LooksLikeSvg(const std::string& bytes) {
    // An rfind starting at position 0 only tests whether the bytes begin with the mark; when they
    // do, the scan starts after its three bytes.
    std::size_t i = bytes.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0;  // a UTF-8 byte order mark
    while (i < bytes.size() && std::isspace(static_cast<unsigned char>(bytes[i]))) ++i;
    // Markup first, and an <svg element early on (after a declaration, comments, a DOCTYPE).
    if (i >= bytes.size() || bytes[i] != '<') return false;
    // find gives npos when "<svg" is absent, and npos is never below the limit. The element must
    // therefore start within 64 KiB of the first '<': a file whose leading comment runs for 70,000
    // bytes is refused.
    return bytes.find("<svg", i) < i + 64 * 1024;
}

int ConvertSvg(const CommandLine& commandLine, const std::string* bytes) {
    // These options only make sense for pictures. Refusing them before anything is read means
    // that, for example, "--ratio" with a drawing is a usage error and is not silently ignored.
    for (const char* option :
         {"clipboard", "type", "sensitivity", "ratio", "area", "drawing", "landscape"}) {
        if (commandLine.IsSet(option))
            return commandLine.UsageError("--" + std::string(option) + " is for pictures, not SVG");
    }
    const std::string out = commandLine.Value("o");
    if (out.empty()) return commandLine.UsageError("no -o OUT.svxo given");
    SvgImportOptions options;
    // An option that is not set keeps the SvgImportOptions default. When it is set, the value must
    // lie from kMinInterval to kMaxInterval, both included.
    if (commandLine.IsSet("interval") && !ParseNumberIn(commandLine.Value("interval"), kMinInterval,
                                                        kMaxInterval, options.interval)) {
        return commandLine.UsageError("--interval must be 1 to 19 for an SVG drawing");
    }
    if (commandLine.IsSet("line-kind")) {
        const std::string name = commandLine.Value("line-kind");
        // -1 stands for "no name matched" until the loop finds the kind whose LineKindName equals
        // the given word; an unmatched word stays below zero and is refused.
        options.lineKind = -1;
        for (int kind = 0; kind < kLineKindCount; ++kind) {
            if (name == LineKindName(kind)) options.lineKind = kind;
        }
        if (options.lineKind < 0)
            return commandLine.UsageError(
                "--line-kind must be one of 1,0 2,1 3,1 4,1 2,2 3,2 "
                "4,2 3,3 4,3 5,3 4,4 5,4 Chain");
    }
    if (commandLine.IsSet("kind")) {
        const int kind = DotKindFromName(commandLine.Value("kind").c_str());
        if (kind < 0) return commandLine.UsageError("--kind must be S, M, L, LL or hidden");
        options.dotKind = kind;
    }
    if (commandLine.IsSet("pattern")) {
        const std::string pattern = commandLine.Value("pattern");
        if (pattern == "none") {
            // "none" is stored as -1, outside the 0..15 numbers accepted otherwise.
            options.pattern = -1;
        } else if (!ParseNumberIn(pattern, 0, 15, options.pattern)) {
            return commandLine.UsageError("--pattern must be 0 to 15 or none");
        }
    }
    if (commandLine.IsSet("scale")) {
        const std::string scale = commandLine.Value("scale");
        if (scale == "fit") {
            options.scale = SvgScale::Fit;
        } else if (scale == "1") {
            options.scale = SvgScale::Actual;
        } else {
            return commandLine.UsageError("--scale must be fit or 1");
        }
    }
    // A4 is the default. SetPaperSize below takes 1 for A4 and 0 for B5, the same mapping the draw
    // script's "paper" command uses.
    Paper paper = Paper::A4;
    if (commandLine.IsSet("paper")) {
        const std::string name = commandLine.Value("paper");
        if (name != "A4" && name != "B5") return commandLine.UsageError("--paper must be A4 or B5");
        paper = name == "A4" ? Paper::A4 : Paper::B5;
    }

    // Text is measured in fonts, which need the platform.
    const auto app = StartGuiPlatform();
    const std::string& path = commandLine.Arguments()[0];
    auto page = std::make_unique<DotPage>();
    page->SetPaperSize(paper == Paper::A4 ? 1 : 0);
    std::string read;
    // Without given bytes the file is read with the size cap applied by ReadInputBytes. Bytes that
    // were already read are checked against the same cap, so a drawing from standard input is
    // limited just as a named file is.
    if (!bytes) {
        if (!ReadInputBytes("convert", path, std::size_t(kSvgMaxBytes), read)) return kExitFailure;
        // From here bytes points at the local string, which lives until the function returns.
        bytes = &read;
    } else if (bytes->size() > std::size_t(kSvgMaxBytes)) {
        return commandLine.FileError(path, TooLargeReason(std::size_t(kSvgMaxBytes)));
    }
    // ImportSvg draws straight into the page; on failure its error text is reported against the
    // input path.
    const SvgImportResult result = ImportSvg(QByteArray::fromStdString(*bytes), *page, options);
    if (!result.ok) return commandLine.FileError(path, result.error);
    for (const std::string& warning : result.warnings) {
        std::fprintf(stderr, "vixo convert: %s: warning: %s\n", Printable(path).c_str(),
                     Printable(warning).c_str());
    }
    // The count covers every cell of the page that is not kNoDot. It decides the empty-page
    // refusal below and the figure in the status line.
    int dots = 0;
    for (int x = 0; x < page->Width(); ++x) {
        for (int y = 0; y < page->Height(); ++y) dots += page->Cell(x, y) != kNoDot;
    }
    // Saving an empty page would remove the file instead.
    if (dots == 0)
        return commandLine.Fail(Printable(path) +
                                ": the drawing gives no dots on the page; "
                                "nothing was written");
    // For standard output the document's text is written directly. Otherwise SaveDocument writes
    // the file, and only the Written outcome counts as success.
    if (IsStandardStream(out)) {
        if (!WriteOutputFile("convert", out, DocumentText(*page))) return kExitFailure;
    } else {
        // errno is cleared first so that WriteFailureReason sees only what this save set.
        errno = 0;
        if (SaveDocument(*page, out, false).outcome != SaveOutcome::Written)
            return commandLine.FileError(out, WriteFailureReason(out, errno));
    }
    // Reports how many shapes and texts the importer found, whether the drawing kept its size or
    // was fitted, and the dot count taken above.
    commandLine.Status(Printable(path) + ": " + std::to_string(result.shapes) + " shapes and " +
                       std::to_string(result.labels) + " texts, " +
                       (result.actualSize ? "at 1:1" : "fitted to the page") + ": " +
                       std::to_string(dots) + " dots on the paper");
    return 0;
}

}  // namespace vixo::cli
