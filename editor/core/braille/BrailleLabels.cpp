/*
 * Keeps the labels in the order they were added and turns them into a JSON label file and back.
 * FileText builds the outer object by hand so that each label, serialized compactly by
 * QJsonDocument, sits on its own CR LF line. ReadFileText parses the whole text with QJsonDocument
 * and rebuilds the store entry by entry. The capacity applies both when adding and when reading.
 */
#include "BrailleLabels.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <algorithm>

namespace vixo {

namespace {
constexpr char kFormatName[] = "vixo-braille-labels";
constexpr int kFormatVersion = 1;

const char* NotationName(BrailleNotation notation) {
    return notation == BrailleNotation::Literal ? "literal" : "standard";
}
}  // namespace

void BrailleLabelStore::Add(BrailleLabel label) {
    // A full store drops its first entry, the oldest; erasing the front shifts the rest down.
    if (Count() >= kBrailleLabelCapacity) labels_.erase(labels_.begin());
    labels_.push_back(std::move(label));
}

std::string BrailleLabelStore::FileText() const {
    // No labels gives an empty text rather than an empty list.
    if (labels_.empty()) return {};
    // One label a line, so that the file reads well and compares line by line.
    std::string out = std::string("{\"format\":\"") + kFormatName +
                      "\",\"version\":" + std::to_string(kFormatVersion) + ",\"labels\":[\r\n";
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        const BrailleLabel& label = labels_[i];
        QJsonObject object;
        object.insert(QStringLiteral("x"), label.x);
        object.insert(QStringLiteral("y"), label.y);
        object.insert(QStringLiteral("view"),
                      label.landscape ? QStringLiteral("landscape") : QStringLiteral("portrait"));
        object.insert(QStringLiteral("notation"),
                      QString::fromLatin1(NotationName(label.notation)));
        // QJsonDocument escapes quotes and control characters in the text when it serializes.
        object.insert(QStringLiteral("text"), QString::fromStdString(label.text));
        out += QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
        out += i + 1 < labels_.size() ? ",\r\n" : "\r\n";
    }
    out += "]}\r\n";
    return out;
}

bool BrailleLabelStore::ReadFileText(std::string_view text) {
    // Cleared first, so every early return of false leaves the store empty.
    labels_.clear();
    // An oversize text is refused before any parsing.
    if (text.size() > kBrailleLabelFileLimit) return false;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(
        QByteArray::fromRawData(text.data(), qsizetype(text.size())), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) return false;
    const QJsonObject root = document.object();
    // Only the format name is checked; the version field is not read.
    if (root.value(QStringLiteral("format")).toString() != QLatin1String(kFormatName)) return false;
    const QJsonArray entries = root.value(QStringLiteral("labels")).toArray();
    for (const QJsonValue& entry : entries) {
        // Entries past the capacity are ignored, so a longer file keeps its first 2000 in file
        // order.
        if (Count() >= kBrailleLabelCapacity) break;
        const QJsonObject object = entry.toObject();
        const QJsonValue x = object.value(QStringLiteral("x"));
        const QJsonValue y = object.value(QStringLiteral("y"));
        const QString view = object.value(QStringLiteral("view")).toString();
        const QString notation = object.value(QStringLiteral("notation")).toString();
        const QByteArray utf8 = object.value(QStringLiteral("text")).toString().toUtf8();
        // JSON numbers all read as doubles; a bad x, y, view or notation, an empty text or one
        // over 4096 bytes skips only that entry, and the read still succeeds.
        const bool known =
            x.isDouble() && y.isDouble() &&
            (view == QLatin1String("portrait") || view == QLatin1String("landscape")) &&
            (notation == QLatin1String("standard") || notation == QLatin1String("literal"));
        if (!known || utf8.isEmpty() || std::size_t(utf8.size()) > kBrailleLabelTextLimit) continue;
        // Positions far off any page are kept as they are: they simply match no cells.
        BrailleLabel label;
        // Clamping keeps the int conversion in range: 3.7 becomes 3, and 1e9 becomes 1000000.
        label.x = int(std::clamp(x.toDouble(), -1e6, 1e6));
        label.y = int(std::clamp(y.toDouble(), -1e6, 1e6));
        label.landscape = view == QLatin1String("landscape");
        label.notation = notation == QLatin1String("literal") ? BrailleNotation::Literal
                                                              : BrailleNotation::Standard;
        label.text = utf8.toStdString();
        labels_.push_back(std::move(label));
    }
    return true;
}

}  // namespace vixo
