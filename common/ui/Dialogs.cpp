/*
 * Keeps the process's one installed Dialogs object and turns pipe-separated file filters into Qt
 * name filter strings. AppDialogs makes a QtDialogs the first time it finds nothing installed. A
 * test must therefore call SetAppDialogs before the code it drives asks for a dialog.
 */
#include "Dialogs.h"

#include <QStringList>

#include "QtDialogs.h"

namespace vixo {

namespace {
std::unique_ptr<Dialogs>& Installed() {
    static std::unique_ptr<Dialogs> dialogs;
    return dialogs;
}
}  // namespace

Dialogs& AppDialogs() {
    auto& dialogs = Installed();
    // This also makes a new QtDialogs after SetAppDialogs(nullptr) has emptied the holder.
    if (!dialogs) dialogs = std::make_unique<QtDialogs>();
    return *dialogs;
}

void SetAppDialogs(std::unique_ptr<Dialogs> dialogs) { Installed() = std::move(dialogs); }

QString QtNameFilters(const QString& pipeFilter) {
    const QStringList parts = pipeFilter.split(QLatin1Char('|'));
    QStringList filters;
    // Parts are read in description/pattern pairs, and a trailing unpaired part is ignored:
    // "A|*.a|B" yields only the A filter.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i];
        // The description often repeats the pattern in brackets: keep only the words.
        int bracket = description.indexOf(QLatin1Char('('));
        // A description that starts with "(" has bracket 0 and is kept whole.
        if (bracket > 0) description = description.left(bracket).trimmed();
        QStringList patterns;
        for (const QString& pattern : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString p = pattern.trimmed();
            if (p == QLatin1String("*.*")) {
                patterns << QStringLiteral("*");
                continue;
            }
            // Each pattern is offered in lower case, then upper case, without duplicates: "*.Jpg"
            // gives "*.jpg *.JPG", and the mixed-case form itself is dropped.
            for (const QString& variant : {p.toLower(), p.toUpper()}) {
                if (!patterns.contains(variant)) patterns << variant;
            }
        }
        filters << QStringLiteral("%1 (%2)").arg(description, patterns.join(QLatin1Char(' ')));
    }
    return filters.join(QStringLiteral(";;"));
}

}  // namespace vixo
