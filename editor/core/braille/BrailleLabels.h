// The braille texts written into a document, kept with it: where each was written, in which
// view and notation, and the text as typed. They are saved beside the document in a label file
// of their own (older readers of the document never look at it) and let the decoding display,
// the ink proof and `vixo decode` show a text as it was typed, and the writing window edit it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "DotFile.h"  // BrailleLabelFilePath
#include "TranslateText.h"

namespace vixo {

// At most this many labels are kept; the oldest goes first. A label file holding more is
// read up to this many.
inline constexpr int kBrailleLabelCapacity = 2000;
// A label's text is at most this many bytes (the writing window's box holds far less).
inline constexpr std::size_t kBrailleLabelTextLimit = 4096;
// A label file larger than this is not read.
inline constexpr std::size_t kBrailleLabelFileLimit = 16u << 20;

struct BrailleLabel {
    int x = 0;  // the writing position: dot 1 of the first cell
    int y = 0;
    bool landscape = false;
    BrailleNotation notation = BrailleNotation::Standard;
    std::string text;  // UTF-8, as typed
    bool operator==(const BrailleLabel&) const = default;
};

class BrailleLabelStore {
public:
    const std::vector<BrailleLabel>& Labels() const { return labels_; }
    int Count() const { return int(labels_.size()); }
    const BrailleLabel& operator[](int index) const { return labels_[std::size_t(index)]; }

    // Appends; a full store forgets its oldest label.
    void Add(BrailleLabel label);
    void Replace(int index, BrailleLabel label) { labels_[std::size_t(index)] = std::move(label); }
    void Remove(int index) { labels_.erase(labels_.begin() + index); }
    void Clear() {
        labels_.clear();
        unreadFile_ = false;
    }
    // Set when the document's label file was there but could not be read: saving leaves that
    // file alone while the store holds no labels.
    bool UnreadFile() const { return unreadFile_; }
    void SetUnreadFile(bool unread) { unreadFile_ = unread; }

    // The label file's text (UTF-8 JSON, one label a line, CR LF); empty without labels, so
    // that saving removes an old label file.
    std::string FileText() const;
    // Replaces the labels with those of a label file's text. A damaged text leaves the store
    // empty and gives false; entries that make no sense (a view or notation not known, an
    // over-long text) are skipped.
    bool ReadFileText(std::string_view text);

private:
    std::vector<BrailleLabel> labels_;
    bool unreadFile_ = false;
};

}  // namespace vixo
