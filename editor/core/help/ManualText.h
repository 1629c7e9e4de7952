// The manual shown in the help window: its index (the chapter and section headings of the
// Markdown text) and the word search of the window ("Refer", "Next").
#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace vixo {

struct ManualHeading {
    int level;      // 1 chapter, 2 section, 3 subsection
    QString title;  // as the rendered manual shows it (without the Markdown marks)
};

// The ATX headings ("# Title" .. "### Title") of a Markdown text in order, outside fenced
// code blocks.
std::vector<ManualHeading> ManualHeadings(const QString& markdown);

struct TextRange {
    int start = 0;
    int length = 0;
    int End() const { return start + length; }
    bool operator==(const TextRange&) const = default;
};

// The word search over the manual's plain text: case-sensitive, not restricted to whole
// words. The selection is the window's: the user may change it, a hit replaces it, a miss
// leaves it.
class ManualSearch {
public:
    explicit ManualSearch(QString text = {}) : text_(std::move(text)) {}

    void SetSelection(std::optional<TextRange> selection) { selection_ = selection; }
    const std::optional<TextRange>& Selection() const { return selection_; }

    // From just after the selection when continuing and there is one, else from the start;
    // true and the hit selected when the word occurs there. An empty word is never found.
    bool Search(bool continueSearch, const QString& word);
    // The same from a given position (an index node searches from its heading).
    bool SearchFrom(int from, const QString& word);

private:
    QString text_;
    std::optional<TextRange> selection_;
};

// The message of a search that found nothing, in the language of the rest of the windows.
QString NotFoundMessage(const QString& word);
inline constexpr char kNotFoundTitle[] = "Attention";

}  // namespace vixo
