#include "UndoStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QLockFile>
#include <array>
#include <charconv>
#include <cstring>

#include "DotFile.h"
#include "TextFile.h"
#include "TextScanner.h"

namespace vixo {

namespace {
// Decimal texts of 0..909, made once: a full page is half a million lines of them.
struct DecimalTable {
    DecimalTable() {
        for (int v = 0; v < kPageRows; ++v) {
            length[v] = static_cast<std::uint8_t>(std::to_chars(text[v], text[v] + 4, v).ptr - text[v]);
        }
    }
    char text[kPageRows][4];
    std::uint8_t length[kPageRows];
};
}  // namespace

std::string SnapshotText(const DotPage& page, BraillePosition position) {
    static const DecimalTable decimals;
    const std::uint8_t* cells = page.Cells();
    int count = 0;
    ForEachDotCell(cells, [&count](int, int) { ++count; });
    std::string out;
    AppendNumber(out, count);
    out += kLineEnd;
    // Each line is at most "599 909 5\r\n": 11 bytes.
    const std::size_t head = out.size();
    out.resize(head + std::size_t(count) * 11);
    char* p = out.data() + head;
    ForEachDotCell(cells, [&](int x, int y) {
        std::memcpy(p, decimals.text[x], 4);
        p += decimals.length[x];
        *p++ = ' ';
        std::memcpy(p, decimals.text[y], 4);
        p += decimals.length[y];
        *p++ = ' ';
        *p++ = static_cast<char>('0' + cells[std::size_t(x) * kPageRows + y]);
        *p++ = '\r';
        *p++ = '\n';
    });
    out.resize(std::size_t(p - out.data()));
    AppendNumber(out, position.x);
    out.push_back(' ');
    AppendNumber(out, position.y);
    return out;
}

void ReadSnapshotText(DotPage& page, const std::string& text, BraillePosition& position) {
    TextScanner scanner(text);
    ReadSnapshot(page, scanner, position);
}

void ReadSnapshot(DotPage& page, TextScanner& scanner, BraillePosition& position) {
    page.ClearCellsRaw();
    int count = 0;
    if (!scanner.ReadInt(count)) return;
    for (int i = 0; i < count; ++i) {
        int x = 0;
        int y = 0;
        int kind = 0;
        if (!scanner.ReadInt(x) || !scanner.ReadInt(y) || !scanner.ReadInt(kind)) return;
        // Only real dot kinds go into the page; anything else in a damaged file is skipped.
        if (DotPage::IsInsideStorage(x, y) && kind >= 0 && kind <= kDotLL) page.SetCellRaw(x, y, kind);
    }
    BraillePosition read = position;
    if (scanner.ReadInt(read.x) && scanner.ReadInt(read.y)) position = read;
}

namespace {
QString Q(const std::string& path) { return QString::fromStdString(path); }

// Removes the undo folders whose editors are gone: their lock can be taken.
void RemoveAbandonedFolders(const QDir& root) {
    const auto folders = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& name : folders) {
        QLockFile lock(root.filePath(name + QStringLiteral(".lock")));
        lock.setStaleLockTime(0);
        if (!lock.tryLock(0)) continue;  // a running editor owns it
        QDir(root.filePath(name)).removeRecursively();
        lock.unlock();
    }
}
}  // namespace

UndoFolder::UndoFolder(const std::string& root) {
    QDir rootDir(Q(root));
    if (!rootDir.mkpath(QStringLiteral("."))) return;
    RemoveAbandonedFolders(rootDir);
    const QString base = QStringLiteral("editor-%1").arg(QCoreApplication::applicationPid());
    for (int attempt = 0; attempt < 1000; ++attempt) {
        QString name = attempt == 0 ? base : base + QStringLiteral("-%1").arg(attempt);
        if (rootDir.exists(name)) continue;
        // The lock comes first, so that no other editor takes the new folder for abandoned.
        auto lock = std::make_unique<QLockFile>(rootDir.filePath(name + QStringLiteral(".lock")));
        lock->setStaleLockTime(0);
        if (!lock->tryLock(0)) continue;
        if (!rootDir.mkdir(name)) return;
        path_ = rootDir.filePath(name).toStdString();
        lock_ = std::move(lock);
        return;
    }
}

UndoFolder::~UndoFolder() {
    if (!path_.empty()) QDir(Q(path_)).removeRecursively();
    if (lock_) lock_->unlock();
}

std::string UndoFolder::SnapshotPath(int number) const {
    return path_ + "/" + std::to_string(number) + ".bak";
}

void UndoFolder::Empty() {
    if (path_.empty()) return;
    QDir dir(Q(path_));
    const auto files = dir.entryList(QDir::Files | QDir::Hidden);
    for (const QString& file : files) dir.remove(file);
}

namespace {

// After the braille position a snapshot of this editor keeps the registered figures, so that
// undo and redo put them back with the dots: the count of used entries, then per entry its
// index and its 11 slots. The files are private to the running editor.
std::string FiguresText(const FigureRegistry& registry) {
    std::string out;
    int used = 0;
    for (int i = 0; i < kRegistrySize; ++i) used += registry.Entry(i)[0] != 0;
    out += kLineEnd;
    AppendNumber(out, used);
    out += kLineEnd;
    for (int i = 0; i < kRegistrySize; ++i) {
        const RegisteredFigure& entry = registry.Entry(i);
        if (entry[0] == 0) continue;
        AppendNumber(out, i);
        for (const int slot : entry) {
            out.push_back(' ');
            AppendNumber(out, slot);
        }
        out += kLineEnd;
    }
    return out;
}

// The entries of the figures text; false (registry unchanged) when the file has none or they
// are damaged. The next-entry index stays where it is: an entry freed by an undo is reused
// when the ring comes round to it.
bool ReadFigures(TextScanner& scanner, FigureRegistry& registry) {
    std::array<RegisteredFigure, kRegistrySize> entries{};
    int used = 0;
    if (!scanner.ReadInt(used) || used < 0 || used > kRegistrySize) return false;
    for (int n = 0; n < used; ++n) {
        int index = 0;
        if (!scanner.ReadInt(index) || index < 0 || index >= kRegistrySize) return false;
        for (int& slot : entries[std::size_t(index)]) {
            if (!scanner.ReadInt(slot)) return false;
        }
    }
    for (int i = 0; i < kRegistrySize; ++i) registry.SetEntry(i, entries[std::size_t(i)]);
    return true;
}

}  // namespace

bool UndoStore::WriteSnapshot(const DotPage& page, BraillePosition position) {
    if (folder_.Path().empty()) return false;
    if (!WriteFileAtomically(folder_.SnapshotPath(undoPosition_),
                             SnapshotText(page, position) + FiguresText(page.Registry()), {},
                             Durability::Scratch)) {
        return false;
    }
    ++undoPosition_;
    newestCount_ = undoPosition_;
    return true;
}

bool UndoStore::ReadSnapshot(int number, DotPage& page, BraillePosition& position) const {
    if (folder_.Path().empty()) return false;
    return ScanFile(folder_.SnapshotPath(number), [&](TextScanner& scanner) {
        vixo::ReadSnapshot(page, scanner, position);
        ReadFigures(scanner, page.Registry());
    });
}

UndoStore::Step UndoStore::Undo(DotPage& page, BraillePosition& position) {
    if (undoPosition_ < 2) return Step::NothingToDo;
    if (!ReadSnapshot(undoPosition_ - 2, page, position)) return Step::Failed;
    --undoPosition_;
    return Step::Done;
}

UndoStore::Step UndoStore::Redo(DotPage& page, BraillePosition& position) {
    if (undoPosition_ >= newestCount_) return Step::NothingToDo;
    if (!ReadSnapshot(undoPosition_, page, position)) return Step::Failed;
    ++undoPosition_;
    return Step::Done;
}

}  // namespace vixo
