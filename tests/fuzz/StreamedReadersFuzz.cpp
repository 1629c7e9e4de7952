// Feeds arbitrary bytes to every reader twice: once from memory, once streamed in chunks, and
// requires the same result. The first byte chooses the chunk length (1 to 128 bytes), so that
// every look-ahead meets a chunk boundary somewhere; with its top bit set, the rest is
// repeated past two of the file reader's 64 KiB chunks and read from a real file, as the
// programs read them.
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "DocumentFile.h"
#include "Settings.h"
#include "TextFile.h"
#include "UndoStore.h"
#include "marks/Marks.h"

namespace {

using namespace vixo;

// Hands out the text in pieces of a fixed length.
class PieceSource : public ByteSource {
public:
    // The source keeps only a view: the text it was given must outlive it, as the input bytes do
    // for one call.
    PieceSource(std::string_view text, std::size_t piece) : text_(text), piece_(piece) {}
    std::size_t Read(char* buffer, std::size_t capacity) override {
        // Each call hands out the least of the room given, the piece length and what is left, so a
        // 10-byte rest with pieces of 4 and room for 64 comes out as 4, 4, 2 and then 0.
        const std::size_t n = std::min({capacity, piece_, text_.size() - pos_});
        std::memcpy(buffer, text_.data() + pos_, n);
        pos_ += n;
        return n;
    }

private:
    std::string_view text_;
    std::size_t piece_;
    std::size_t pos_ = 0;
};

// One State is made once and reused for every input, so each comparison below first clears the
// targets it is about to fill; a leftover from an earlier input would otherwise show up as a
// difference.
struct State {
    DotPage memory;
    DotPage streamed;
    DrawnDotList listMemory;
    DrawnDotList listStreamed;
    MarkSet marksMemory{};
    MarkSet marksStreamed{};
};

// Aborting makes the fuzzer keep the input as a crash, so any difference between the two ways of
// reading is reported.
void Same(bool same) {
    if (!same) std::abort();
}

// Two pages are the same when their paper matches and all kPageCells bytes of their cells match.
bool SamePages(const DotPage& a, const DotPage& b) {
    return a.GetPaper() == b.GetPaper() && std::memcmp(a.Cells(), b.Cells(), kPageCells) == 0;
}

bool SameLists(const DrawnDotList& a, const DrawnDotList& b) {
    if (a.Count() != b.Count()) return false;
    for (int i = 0; i < a.Count(); ++i) {
        if (a[i] != b[i]) return false;
    }
    return true;
}

bool SameBounds(const DotBounds& a, const DotBounds& b) {
    return a.xMin == b.xMin && a.xMax == b.xMax && a.yMin == b.yMin && a.yMax == b.yMax;
}

// Runs read(scanner, target) over the text from memory and in pieces.
template <class Target, class Read>
void BothWays(std::string_view text, std::size_t piece, Target& memory, Target& streamed,
              Read&& read) {
    TextScanner fromMemory(text);
    read(fromMemory, memory);
    PieceSource source(text, piece);
    TextScanner fromPieces(source);
    read(fromPieces, streamed);
}

// Each reader runs from memory and in pieces over the same text, and the two results must agree
// before the next reader runs.
void CompareReaders(State& s, std::string_view text, std::size_t piece) {
    s.memory.ClearPage();
    s.streamed.ClearPage();
    BothWays(text, piece, s.memory, s.streamed,
             [](TextScanner& scanner, DotPage& page) { ReadDocument(page, scanner); });
    Same(SamePages(s.memory, s.streamed));

    // The list reader runs once with a header and once without, so both of its paths meet chunk
    // boundaries.
    for (bool header : {true, false}) {
        s.listMemory.Clear();
        s.listStreamed.Clear();
        DotBounds memoryBounds;
        DotBounds streamedBounds;
        TextScanner fromMemory(text);
        ReadDotsToList(fromMemory, header, s.listMemory, memoryBounds);
        PieceSource source(text, piece);
        TextScanner fromPieces(source);
        ReadDotsToList(fromPieces, header, s.listStreamed, streamedBounds);
        Same(SameLists(s.listMemory, s.listStreamed) && SameBounds(memoryBounds, streamedBounds));
    }

    s.memory.ClearCellsRaw();
    s.streamed.ClearCellsRaw();
    BothWays(text, piece, s.memory, s.streamed,
             [](TextScanner& scanner, DotPage& page) { ReadReferenceText(page, scanner); });
    Same(std::memcmp(s.memory.Cells(), s.streamed.Cells(), kPageCells) == 0);

    // The registry is compared by the text it would write and by the index it would give next.
    s.memory.Registry().Clear();
    s.streamed.Registry().Clear();
    BothWays(text, piece, s.memory, s.streamed,
             [](TextScanner& scanner, DotPage& page) { page.Registry().Load(scanner); });
    Same(s.memory.Registry().FileText() == s.streamed.Registry().FileText() &&
         s.memory.Registry().NextIndex() == s.streamed.Registry().NextIndex());

    // The positions are filled by the snapshot reader, but only the cells are compared.
    BraillePosition memoryPosition;
    BraillePosition streamedPosition;
    s.memory.ClearCellsRaw();
    s.streamed.ClearCellsRaw();
    {
        TextScanner fromMemory(text);
        ReadSnapshot(s.memory, fromMemory, memoryPosition);
        PieceSource source(text, piece);
        TextScanner fromPieces(source);
        ReadSnapshot(s.streamed, fromPieces, streamedPosition);
    }
    Same(std::memcmp(s.memory.Cells(), s.streamed.Cells(), kPageCells) == 0);

    // Every mark is zeroed and the zeroed set is copied, so both readers start from the same
    // all-zero marks.
    for (auto& mark : s.marksMemory) {
        for (auto& column : mark) column.fill(0);
    }
    s.marksStreamed = s.marksMemory;
    MarkReading memoryReading;
    MarkReading streamedReading;
    {
        TextScanner fromMemory(text);
        memoryReading = ReadMarkText(fromMemory, s.marksMemory);
        PieceSource source(text, piece);
        TextScanner fromPieces(source);
        streamedReading = ReadMarkText(fromPieces, s.marksStreamed);
    }
    Same(memoryReading.complete == streamedReading.complete &&
         memoryReading.cells == streamedReading.cells && s.marksMemory == s.marksStreamed);

    // Both settings start from the same defaults; they are compared by the text each would write,
    // not field by field.
    Settings memorySettings = DefaultSettings("/home/user/");
    Settings streamedSettings = memorySettings;
    BothWays(text, piece, memorySettings, streamedSettings,
             [](TextScanner& scanner, Settings& settings) { ReadSettings(settings, scanner); });
    Same(SettingsText(memorySettings) == SettingsText(streamedSettings));
}

// The file readers on a real file of the text: the same as from memory.
void CompareFileReaders(State& s, const std::string& text) {
    // The folder carries the process id, so fuzz processes running side by side never write the
    // same file; it is made once per process.
    static const std::string folder =
        QDir::tempPath().toStdString() + "/vixo-streamed-fuzz-" + std::to_string(::getpid());
    static const bool made = QDir().mkpath(QString::fromStdString(folder));
    if (!made) return;
    const std::string path = folder + "/in.svxo";
    {
        QFile file(QString::fromStdString(path));
        if (!file.open(QIODevice::WriteOnly)) return;
        file.write(text.data(), qint64(text.size()));
    }
    s.memory.ClearPage();
    ReadDocumentText(s.memory, text);
    s.memory.Registry().Clear();
    // A file that is read from memory must also load from disk; a refusal aborts like a difference
    // would.
    Same(LoadDocument(s.streamed, path));
    Same(SamePages(s.memory, s.streamed));

    s.listMemory.Clear();
    s.listStreamed.Clear();
    DotBounds memoryBounds;
    DotBounds streamedBounds;
    // The list is read from the text in memory, with a header, and then from the file on disk.
    ReadDotsToList(text, true, s.listMemory, memoryBounds);
    Same(ReadDotFileToList(path, true, s.listStreamed, streamedBounds));
    Same(SameLists(s.listMemory, s.listStreamed) && SameBounds(memoryBounds, streamedBounds));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static State& state = *new State;
    // The low seven bits plus one give the piece length: 0x00 gives 1, 0x7f gives 128, and 0x85
    // gives 6 with the file path also taken.
    const std::size_t piece = std::size_t(data[0] & 0x7f) + 1;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    CompareReaders(state, rest, piece);
    // An empty rest would never grow, so it is skipped. Otherwise the rest is appended until it
    // passes 131072 bytes: a 1000-byte rest is appended 132 times, giving 132000 bytes.
    if ((data[0] & 0x80) && !rest.empty()) {
        std::string large;
        while (large.size() <= 2 * 64 * 1024) large.append(rest);
        CompareFileReaders(state, large);
    }
    return 0;
}
