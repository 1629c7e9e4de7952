/*
 * Reads files named on the command line in chunks and writes outputs, with one message format for
 * every failure. InputSource owns the descriptor and records in reason_ any failure to open or
 * read; it can peek at the first non-blank bytes and then serve them again to the reader, so a
 * document check costs no data. Scan joins the two: it checks the source, lets the caller's
 * callback read through a TextScanner, and then looks at Failed again, because read errors only
 * show there. The write side replaces a file atomically or writes standard output, and explains
 * failures in the system's words.
 */
#include "InputFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "CommandLine.h"
#include "DocumentFile.h"
#include "TextFile.h"

namespace vixo::cli {

namespace {

// The system's text for an errno value, such as "No such file or directory".
std::string SystemReason(int error) { return std::strerror(error); }

// A file named on the command line, or standard input, read in chunks. The first bytes can be
// looked at before the reader takes them.
class InputSource : public ByteSource {
public:
    // Either standard input or a regular file opened read-only; on any refusal fd_ stays -1 and
    // reason_ says why.
    explicit InputSource(const std::string& path) {
        if (IsStandardStream(path)) {
            fd_ = STDIN_FILENO;
            return;
        }
        // Folders, devices and pipes are refused before they are opened: opening a pipe
        // would wait for a writer, and a device may never end.
        struct stat info {};
        // stat follows symbolic links, so a link to a regular file is accepted.
        if (::stat(path.c_str(), &info) != 0) {
            reason_ = SystemReason(errno);
            return;
        }
        if (S_ISDIR(info.st_mode)) {
            reason_ = SystemReason(EISDIR);
            return;
        }
        if (!S_ISREG(info.st_mode)) {
            reason_ = "not a regular file";
            return;
        }
        fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd_ < 0) reason_ = SystemReason(errno);
        // Only a descriptor opened here is closed by the destructor; standard input is never
        // closed.
        owned_ = fd_ >= 0;
    }
    ~InputSource() override {
        if (owned_) ::close(fd_);
    }
    InputSource(const InputSource&) = delete;
    InputSource& operator=(const InputSource&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    // Why the source could not be opened or read.
    const std::string& Reason() const { return reason_; }
    // Set by a failed open and by a failed read alike, so it is also checked after reading.
    bool Failed() const { return !reason_.empty(); }

    // The first bytes that are not whitespace, up to count of them, without taking them.
    std::string_view Head(std::size_t count) {
        // Each pass skips leading whitespace in what has been peeked and reads another 512 bytes
        // until count bytes follow it or the input ends. For "  \nVIXOA4" the start is 3 and
        // "VIXO" is returned. The whitespace stays in head_, so Read hands it out again.
        while (true) {
            std::size_t start = 0;
            while (start < head_.size() && IsScanfSpace(head_[start])) ++start;
            // At the end of the input fewer than count bytes, possibly none, are returned.
            if (head_.size() - start >= count || atEnd_) {
                return std::string_view(head_).substr(start, count);
            }
            char chunk[512];
            const std::size_t got = ReadFromFile(chunk, sizeof chunk);
            // A read error also returns 0, so it ends peeking too; Failed then tells the two
            // apart.
            if (got == 0) {
                atEnd_ = true;
            } else {
                head_.append(chunk, got);
            }
        }
    }

    // Serves the peeked bytes first, then reads the file directly.
    std::size_t Read(char* buffer, std::size_t capacity) override {
        if (served_ < head_.size()) {
            const std::size_t count = std::min(capacity, head_.size() - served_);
            std::memcpy(buffer, head_.data() + served_, count);
            served_ += count;
            return count;
        }
        // Once Head has seen the end, the source is not asked again.
        return atEnd_ ? 0 : ReadFromFile(buffer, capacity);
    }

private:
    std::size_t ReadFromFile(char* buffer, std::size_t capacity) {
        // After a failure every further read returns 0, so the first reason is the one kept.
        if (fd_ < 0 || Failed()) return 0;
        while (true) {
            const ssize_t got = ::read(fd_, buffer, capacity);
            if (got >= 0) return std::size_t(got);
            // A read interrupted by a signal is retried rather than reported.
            if (errno == EINTR) continue;
            reason_ = SystemReason(errno);
            return 0;
        }
    }

    int fd_ = -1;
    bool owned_ = false;
    std::string reason_;
    std::string head_;
    // How many bytes of head_ Read has already handed out.
    std::size_t served_ = 0;
    bool atEnd_ = false;
};

// Why the source is no dot document; "" when it starts as one. Every document and component
// starts with its header, "VIXOA4,..." or "VIXOB5,...".
std::string DocumentProblem(InputSource& source) {
    // A source that did not open gives its own reason before anything is peeked.
    if (!source.IsOpen()) return source.Reason();
    const std::string_view head = source.Head(4);
    if (source.Failed()) return source.Reason();
    // Only the four letters are checked here; the paper letters after them are left to the
    // document reader.
    if (head == "VIXO") return {};
    // An empty head means the input holds nothing or only whitespace.
    return head.empty() ? "empty, not a dot document"
                        : "not a dot document (no VIXOA4 or VIXOB5 header)";
}

bool Scan(const char* command, const std::string& path, bool document,
          const std::function<void(TextScanner&)>& read) {
    InputSource source(path);
    // Plain input files are only checked for opening; documents must also start with the header.
    const std::string problem = document ? DocumentProblem(source) : source.Reason();
    if (!problem.empty()) {
        FileError(command, path, problem);
        return false;
    }
    TextScanner scanner(source);
    read(scanner);
    // A read error during scanning can only be seen after the callback has returned, with whatever
    // it read so far.
    if (source.Failed()) {
        FileError(command, path, source.Reason());
        return false;
    }
    return true;
}

}  // namespace

bool IsStandardStream(const std::string& path) { return path == "-"; }

std::string MessageName(const std::string& path) { return Printable(path); }

// Always returns kExitFailure so that a caller can return it directly.
int FileError(const char* command, const std::string& path, const std::string& reason) {
    std::fprintf(stderr, "vixo %s: %s: %s\n", command, MessageName(path).c_str(), reason.c_str());
    return kExitFailure;
}

bool ScanInputFile(const char* command, const std::string& path,
                   const std::function<void(TextScanner&)>& read) {
    return Scan(command, path, false, read);
}

bool ScanInputDocument(const char* command, const std::string& path,
                       const std::function<void(TextScanner&)>& read) {
    return Scan(command, path, true, read);
}

std::string InputDocumentProblem(const std::string& path) {
    // Standard input is not peeked here: this source would be destroyed with the peeked bytes,
    // which a later reader could not get back.
    if (IsStandardStream(path)) return {};
    InputSource source(path);
    return DocumentProblem(source);
}

std::unique_ptr<DotPage> LoadInputDocument(const char* command, const std::string& path) {
    // The page is large: it lives on the heap.
    auto page = std::make_unique<DotPage>();
    if (!ScanInputDocument(command, path,
                           [&page](TextScanner& scanner) { ReadDocument(*page, scanner); })) {
        return nullptr;
    }
    // A figure file and braille labels are looked for only beside a named file.
    if (!IsStandardStream(path)) {
        page->Registry().LoadForDocument(path);
        LoadBrailleLabels(*page, path);
    }
    return page;
}

std::string TooLargeReason(std::size_t maxBytes) {
    // Whole megabytes by integer division: a limit of 1.5 MB reads "larger than 1 MB", and a limit
    // under 1 MB reads "larger than 0 MB".
    return "larger than " + std::to_string(maxBytes / (1024 * 1024)) + " MB";
}

bool ReadInputBytes(const char* command, const std::string& path, std::size_t maxBytes,
                    std::string& data) {
    InputSource source(path);
    if (!source.IsOpen()) {
        FileError(command, path, source.Reason());
        return false;
    }
    std::string read;
    char chunk[64 * 1024];
    // Read returns 0 at the end of the input or after a read error; the loop does not tell them
    // apart, Failed does afterwards.
    while (std::size_t got = source.Read(chunk, sizeof chunk)) {
        // Checked before appending, so memory never grows past maxBytes: with 90 of 100 bytes
        // read, a chunk of 20 is refused.
        if (read.size() + got > maxBytes) {
            FileError(command, path, TooLargeReason(maxBytes));
            return false;
        }
        read.append(chunk, got);
    }
    if (source.Failed()) {
        FileError(command, path, source.Reason());
        return false;
    }
    // data is replaced only on success; on failure the caller's string is left untouched.
    data = std::move(read);
    return true;
}

bool WriteOutputFile(const char* command, const std::string& path, const std::string& data) {
    if (IsStandardStream(path)) {
        // errno is cleared so that an older value is not reported; EIO stands in when the failed
        // write left none.
        errno = 0;
        if (std::fwrite(data.data(), 1, data.size(), stdout) != data.size() ||
            std::fflush(stdout) != 0) {
            FileError(command, "standard output", SystemReason(errno ? errno : EIO));
            return false;
        }
        return true;
    }
    errno = 0;
    std::string reason;
    if (WriteFileAtomically(path, data, {}, Durability::Synced, {}, &reason)) return true;
    // The write path's own reason where it has one: errno may be gone by now.
    FileError(command, path, reason.empty() ? WriteFailureReason(path, errno) : reason);
    return false;
}

// Checks from the most specific cause to the general one: a folder as target, a missing or
// non-folder parent, a file that may not be replaced, an unwritable folder, and only then the
// errno of the write.
std::string WriteFailureReason(const std::string& path, int errnoAfter) {
    const QFileInfo target(QString::fromStdString(path));
    const QFileInfo folder(target.absolutePath());
    if (target.isDir()) return SystemReason(EISDIR);
    if (!folder.exists()) return SystemReason(ENOENT);
    if (!folder.isDir()) return SystemReason(ENOTDIR);
    if (target.exists() && !MayReplaceFile(path)) return SystemReason(EACCES);
    if (::access(QFile::encodeName(target.absolutePath()).constData(), W_OK) != 0) {
        return SystemReason(errno);
    }
    return SystemReason(errnoAfter ? errnoAfter : EIO);
}

}  // namespace vixo::cli
