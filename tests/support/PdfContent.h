// Reading back what a PDF file holds: its pages and the drawing operators of its content
// streams (inflated), enough to check where the discs of a tactile print landed.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QtEndian>

namespace vixo::test {

struct PdfFile {
    QByteArray bytes;
    // The page objects, in file order.
    int Pages() const {
        static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
        int count = 0;
        auto it = page.globalMatch(QString::fromLatin1(bytes));
        while (it.hasNext()) {
            it.next();
            ++count;
        }
        return count;
    }
    // The media boxes of the pages, "0 0 595.000000 842.000000" each.
    QStringList MediaBoxes() const {
        static const QRegularExpression box(QStringLiteral("/MediaBox \\[([^\\]]*)\\]"));
        QStringList boxes;
        auto it = box.globalMatch(QString::fromLatin1(bytes));
        while (it.hasNext()) boxes << it.next().captured(1).trimmed();
        return boxes;
    }
    // Every stream, inflated where it was deflated, one after another.
    QByteArray Content() const {
        QByteArray all;
        qsizetype at = 0;
        for (;;) {
            qsizetype start = bytes.indexOf("stream", at);
            if (start < 0) break;
            start += 6;
            if (bytes.mid(start, 2) == "\r\n")
                start += 2;
            else if (bytes.mid(start, 1) == "\n")
                ++start;
            const qsizetype end = bytes.indexOf("endstream", start);
            if (end < 0) break;
            const QByteArray raw = bytes.mid(start, end - start);
            // qUncompress wants the expected size in front; it grows its buffer as needed.
            QByteArray sized(4, '\0');
            qToBigEndian<quint32>(quint32(raw.size() * 4 + 64), sized.data());
            const QByteArray inflated = qUncompress(sized + raw);
            all += inflated.isEmpty() ? raw : inflated;
            all += '\n';
            at = end + 9;
        }
        return all;
    }
};

inline PdfFile ReadPdf(const QString& path) {
    QFile file(path);
    PdfFile pdf;
    if (file.open(QIODevice::ReadOnly)) pdf.bytes = file.readAll();
    return pdf;
}

}  // namespace vixo::test
