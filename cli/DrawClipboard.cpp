// The clipboard, component and mark commands of "vixo draw": each line does what the window
// does at its final click.
#include <string>

#include "DrawScript.h"
#include "Paths.h"
#include "TextFile.h"
#include "marks/Marks.h"
#include "tools/AreaTool.h"
#include "tools/ClipboardTools.h"

namespace vixo::cli::draw {

// Shared body of copy-clipboard and cut-clipboard. Both take no words and need the area picked by
// an earlier "area" line. That area is used up here, so a second copy or cut needs a new "area"
// line.
static bool RunToClipboard(Session& s, const Arguments& a, bool cut) {
    const char* name = cut ? "cut-clipboard" : "copy-clipboard";
    if (!a.words.empty()) return Fail(s, std::string("'") + name + "' takes nothing");
    if (!s.area) return Fail(s, kNothingToTreat);
    // The area is copied out before s.area is reset, so it stays usable below while the session no
    // longer offers it for placing.
    const PickedArea area = *s.area;
    s.area.reset();
    // The dot kind and target filter come from the session's current settings, so lines that
    // changed them earlier decide what goes to the clipboard.
    const int kind = s.parameters.dotKind;
    const int filter = s.editor.tool.targetFilter;
    if (!cut) {
        // A copy only writes the area to the clipboard file and leaves the page as it is. The
        // sixth argument is false here and true in RunSaveComponent; it is the one difference
        // between a clipboard write and a component write.
        if (!WriteArea(s.page, area, filter, kind, s.landscape, false, ClipboardFilePath())) {
            return Fail(s, kClipboardWriteFailed);
        }
        return true;
    }
    // A cut goes through the commit context, so the page changes as at the window's click. It has
    // a third outcome: an area with nothing in it fails like a missing area.
    switch (CutArea(s.context, area, filter, kind, s.landscape, ClipboardFilePath())) {
        case CutOutcome::WriteFailed:
            return Fail(s, kClipboardWriteFailed);
        case CutOutcome::NothingFound:
            return Fail(s, kNothingToTreat);
        case CutOutcome::Cut:
            break;
    }
    return true;
}

bool RunCopyClipboard(Session& s, const Arguments& a) { return RunToClipboard(s, a, false); }
bool RunCutClipboard(Session& s, const Arguments& a) { return RunToClipboard(s, a, true); }

// One click of a paste at p with the dots of the file at path. A component that cannot be
// read stops the script; a missing or empty clipboard only warns.
static bool Paste(Session& s, ToolModeId mode, const std::string& path, bool header, PagePoint p) {
    AreaBox box;
    std::string reason;
    // On failure, reason tells a read error (set) apart from a source with nothing to load
    // (empty).
    if (!LoadPasteSourceFile(s.page, path, header, box, reason)) {
        // For a component, a missing file becomes an error ("no such file") that stops the script.
        // A missing clipboard file keeps reason empty and only warns.
        if (header && reason.empty() && !FileExists(path)) reason = "no such file";
        if (!reason.empty()) {
            return Fail(s, std::string(header ? "cannot read the component '"
                                              : "cannot read the clipboard file '") +
                               path + "': " + reason);
        }
        s.warning = "nothing to paste";
        return true;
    }
    // The loaded box is placed with p as its click, in the script's view, with the transform of
    // this paste mode.
    PlaceTransform(s.context, AreaTransform::For(Code(mode), box, p, s.landscape), false);
    return true;
}

bool RunPaste(Session& s, const Arguments& a) {
    PagePoint p[1];
    if (!Points(s, a, CommandNamed("paste"), 1, p)) return false;
    return Paste(s, ToolModeId::PasteFromClipboard, ClipboardFilePath(), false, p[0]);
}

// The text of a line after its command name, less its last `words` words: a path that may
// hold blanks.
static std::string_view LeadingText(const Arguments& a, std::size_t words) {
    // Peels words off the end of rest, trimming blanks after each. For example, with rest "my
    // file.cmp 10 20" and words 2: cutting at "20" and trimming gives "my file.cmp 10", then
    // cutting at "10" gives "my file.cmp".
    std::string_view text = a.rest;
    for (std::size_t i = 0; i < words && i < a.words.size(); ++i) {
        text = text.substr(0, text.rfind(a.words[a.words.size() - 1 - i]));
        while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    }
    return text;
}

bool RunSaveComponent(Session& s, const Arguments& a) {
    // The whole rest is the path, so a path with blanks is kept whole.
    const std::string path(a.rest);
    if (path.empty())
        return Fail(s, std::string("'save-component' takes a path: ") +
                           CommandNamed("save-component").usage);
    // Overwriting the --from document is a usage failure, which ends the script with the usage
    // exit status.
    if (NamesStartDocument(s, path)) {
        return UsageFail(s, "'save-component' names the --from document; write to another name");
    }
    if (!s.area) return Fail(s, kNothingToTreat);
    const PickedArea area = *s.area;
    s.area.reset();
    if (!WriteArea(s.page, area, s.editor.tool.targetFilter, s.parameters.dotKind, s.landscape,
                   true, path)) {
        return Fail(s, kComponentWriteFailed);
    }
    return true;
}

bool RunPasteComponent(Session& s, const Arguments& a) {
    const Command& command = CommandNamed("paste-component");
    // At least one path word and two coordinate words.
    if (a.words.size() < 3)
        return Fail(s, std::string("'paste-component' takes a path and a point: ") + command.usage);
    PagePoint p[1];
    // Only the last two words are read as the point; rest stays empty.
    const Arguments point{{a.words.end() - 2, a.words.end()}, {}};
    if (!Points(s, point, command, 1, p)) return false;
    const std::string path(LeadingText(a, 2));
    return Paste(s, ToolModeId::PasteComponent, path, true, p[0]);
}

bool RunMark(Session& s, const Arguments& a) {
    const Command& command = CommandNamed("mark");
    // At least one path word, the mark number and two coordinate words.
    if (a.words.size() < 4)
        return Fail(s, std::string("'mark' takes a file, a number and a point: ") + command.usage);
    int number = 0;
    // The number is the third word from the end and must lie in 0..kMarkCount-1.
    if (!Number(s, a.words[a.words.size() - 3], 0, kMarkCount - 1, "mark", number)) return false;
    PagePoint p[1];
    const Arguments point{{a.words.end() - 2, a.words.end()}, {}};
    if (!Points(s, point, command, 1, p)) return false;
    const std::string path(LeadingText(a, 3));
    MarkSet set{};
    MarkReading reading;
    // An unreadable file and a readable but incomplete one give different messages.
    if (!ReadMarkFile(path, set, &reading)) {
        return Fail(s, "cannot read the mark set '" + path + "'");
    }
    if (!reading.complete) return Fail(s, "'" + path + "' is not a mark set");
    AreaBox box;
    // An empty mark only warns and leaves the page unchanged.
    if (!LoadMark(s.page, set, number, box)) {
        s.warning = "mark " + std::to_string(number) + " is empty: nothing put";
        return true;
    }
    PlaceTransform(s.context, AreaTransform::For(Code(ToolModeId::Marks), box, p[0], s.landscape),
                   false);
    return true;
}

}  // namespace vixo::cli::draw
