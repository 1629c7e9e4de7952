/*
 * Builds the heading index of the manual's Markdown and runs the help window's word search. The
 * search keeps its last hit as the selection, so a continued search starts just past it.
 */
#include "ManualText.h"

#include <QRegularExpression>
#include <QStringList>

namespace vixo {

std::vector<ManualHeading> ManualHeadings(const QString& markdown) {
    // The level is the count of '#'. Trailing blanks and closing '#' are dropped, so "## Use #"
    // gives level 2, "Use".
    static const QRegularExpression heading(QStringLiteral("^ {0,3}(#{1,6})[ \\t]+(.*?)[ \\t#]*$"));
    static const QRegularExpression marks(QStringLiteral("[`*_]"));
    std::vector<ManualHeading> headings;
    bool inCode = false;
    for (const QString& line : markdown.split(u'\n')) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(QStringLiteral("```")) ||
            trimmed.startsWith(QStringLiteral("~~~"))) {
            // A fence line flips the state and is itself skipped, so '#' lines inside code are
            // never headings.
            inCode = !inCode;
            continue;
        }
        if (inCode) continue;
        const QRegularExpressionMatch match = heading.match(line);
        if (!match.hasMatch()) continue;
        QString title = match.captured(2);
        title.remove(marks);
        headings.push_back({static_cast<int>(match.capturedLength(1)), title.trimmed()});
    }
    return headings;
}

bool ManualSearch::Search(bool continueSearch, const QString& word) {
    return SearchFrom(continueSearch && selection_ ? selection_->End() : 0, word);
}

bool ManualSearch::SearchFrom(int from, const QString& word) {
    if (word.isEmpty()) return false;
    const qsizetype found = text_.indexOf(word, from, Qt::CaseSensitive);
    if (found < 0) return false;
    selection_ = TextRange{static_cast<int>(found), static_cast<int>(word.size())};
    return true;
}

QString NotFoundMessage(const QString& word) {
    return QStringLiteral("'") + word + QStringLiteral("' was not found.");
}

}  // namespace vixo
