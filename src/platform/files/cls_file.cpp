/*
 * Reads, writes and inspects game files, each public method turning its game path into a host path
 * with resolve before touching the disk. Reads use a Descriptor and the pread loop in readAt.
 * Whole-file writes go through replaceFile, and APIWriteFileBinary writes through an
 * AtomicFileWriter that it commits only when every chunk was written. The chunked methods raise
 * StartProcess once with the last chunk index, and IOProcess per chunk with the current and last
 * index. The two API reads and OpenFileBinary show kCannotMakeFile when they cannot open their
 * file, while a failed chunked write stores its reason in writeFailure_.
 */
#include "platform/files/cls_file.h"

#include "host/runtime/convert.h"
#include "host/runtime/runtime_error.h"
#include "host/runtime/saturate.h"
#include "host/runtime/strings.h"
#include "host/sys/atomic_file.h"
#include "host/sys/clock.h"
#include "host/sys/log_append.h"
#include "host/sys/paths.h"
#include "platform/files/delimited_items.h"
#include "platform/services/game_services.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Shown by the API reads and OpenFileBinary when the file is missing or cannot be opened for
// reading.
constexpr const char* kCannotMakeFile = "Error:ファイルを作れません";
constexpr const char* kLineEnd = "\r\n";

std::string resolve(const std::string& path) {
    return host::sys::gamePath(path).string();
}

std::span<const std::uint8_t> bytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// An open file descriptor, closed when it goes out of scope.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    // Copying is deleted so only one object closes the descriptor; openForReading returns a
    // prvalue, which C++17 elides, so no move constructor is needed.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }

  private:
    int fd_;
};

Descriptor openForReading(const std::string& path) {
    return Descriptor(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
}

// Reads up to count bytes at offset into out; the number of bytes read.
std::size_t readAt(int fd, std::uint8_t* out, std::size_t count, off_t offset) {
    // pread may deliver fewer bytes than asked, so the loop keeps reading at offset plus done.
    // EINTR retries, while end of file (0) or another error stops early. For count 10 with 6 bytes
    // left at offset it answers 6, and callers compare that with what they asked.
    std::size_t done = 0;
    while (done < count) {
        ssize_t n = ::pread(fd, out + done, count - done, offset + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    return done;
}

// What an errno of a failed write means to the player.
std::string writeFailureText(int error) {
    // Several codes share one message, as ENOSPC and EDQUOT both mean no space; codes not listed
    // fall back to strerror's text.
    switch (error) {
    case EFBIG:
        return "ファイルが大きすぎます（ファイルサイズの上限を超えます）";
    case ENOSPC:
    case EDQUOT:
        return "ディスクに空きがありません";
    case EACCES:
    case EPERM:
        return "書き込みが許可されていません";
    case EROFS:
        return "読み取り専用の場所です";
    case EISDIR:
        return "同じ名前のフォルダがあります";
    case ENOENT:
    case ENOTDIR:
        return "フォルダがありません";
    default:
        return std::strerror(error);
    }
}

bool writeText(const std::string& path, std::string_view text) {
    return host::sys::replaceFile(resolve(path), bytesOf(text));
}

std::string fileTimeText(const struct timespec& time) {
    auto point = std::chrono::system_clock::time_point(std::chrono::seconds(time.tv_sec));
    std::tm t = host::sys::localTime(point);
    using host::runtime::CStr;
    // Only whole seconds reach localTime. tm_year counts from 1900 and tm_mon from 0, hence the
    // +1900 and +1, and fields are not padded, so 7 minutes reads 7.
    return CStr(std::int64_t{t.tm_year} + 1900) + "/" + CStr(std::int64_t{t.tm_mon} + 1) + "/" +
           CStr(std::int64_t{t.tm_mday}) + " " + CStr(std::int64_t{t.tm_hour}) + ":" +
           CStr(std::int64_t{t.tm_min}) + ":" + CStr(std::int64_t{t.tm_sec});
}

} // namespace

std::int32_t clsFile::FileSize(const std::string& pFilePath) {
    struct stat info {};
    if (::stat(resolve(pFilePath).c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return -1;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(info.st_size));
}

bool clsFile::IsFile(const std::string& pFilePath) {
    struct stat info {};
    return ::stat(resolve(pFilePath).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// A missing path counts as deleted and answers true, as does a folder, which IsFile rejects so
// unlink is never asked to remove it.
bool clsFile::FileDelete(const std::string& pFilePath) {
    if (!IsFile(pFilePath)) return true;
    return ::unlink(resolve(pFilePath).c_str()) == 0;
}

std::optional<clsFile::Bytes> clsFile::APIReadFileBinaryASSize(const std::string& FilePath,
                                                               std::int32_t ReadSize) {
    // The open comes before the IsFile check, which still matters because a folder can be opened
    // read-only; either failure shows the message.
    Descriptor file = openForReading(resolve(FilePath));
    if (!IsFile(FilePath) || !file.valid()) {
        Services().MsgBox(kCannotMakeFile);
        return std::nullopt;
    }
    if (ReadSize < 1) return std::nullopt;
    // The buffer starts zero-filled and readAt's count is ignored, so ReadSize 8 on a 5-byte file
    // gives the 5 file bytes then 3 zeros.
    Bytes buffer(static_cast<std::size_t>(ReadSize), 0);
    readAt(file.get(), buffer.data(), buffer.size(), 0);
    return buffer;
}

std::optional<clsFile::Bytes> clsFile::APIReadFileBinary(const std::string& FilePath, std::int32_t Separater,
                                                         std::int32_t StartByte, bool OnEvent) {
    if (Separater < 1)
        throw host::runtime::RuntimeError(host::runtime::ErrorNumber::InvalidCall, "chunk size below 1");
    std::int32_t size = FileSize(FilePath);
    Descriptor file = openForReading(resolve(FilePath));
    if (size < 0 || !file.valid()) {
        Services().MsgBox(kCannotMakeFile);
        return std::nullopt;
    }
    // An empty file (size 0) always fails this test, answering nothing without a message.
    if (StartByte < 0 || StartByte >= size) return std::nullopt;

    // last is the final byte's offset counted from StartByte and limit the final chunk's index.
    // With size 10, StartByte 2 and Separater 3: last 7, limit 2, and the loop reads 3, 3 and 7 -
    // 6 + 1 = 2 bytes.
    std::int32_t last = size - StartByte - 1;
    std::int32_t limit = last / Separater;
    // The result grows chunk by chunk through a small buffer rather than
    // being zero-filled first; what a shrunk file no longer holds stays 0.
    Bytes result;
    result.reserve(static_cast<std::size_t>(last) + 1);
    Bytes chunk(static_cast<std::size_t>(std::min(Separater, last + 1)));
    if (OnEvent) {
        std::int16_t chunks = host::runtime::saturate16(std::int64_t{limit});
        StartProcess.raise(chunks);
    }
    for (std::int32_t i = 0; i <= limit; ++i) {
        std::int64_t begin = std::int64_t{i} * Separater;
        std::int64_t count = i < limit ? Separater : last - begin + 1;
        const std::size_t got =
            readAt(file.get(), chunk.data(), static_cast<std::size_t>(count), StartByte + begin);
        result.insert(result.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(got));
        // Resizing to begin + count keeps the result exactly as long as the bytes covered so far,
        // so the next chunk lands at its own offset even after a short read.
        result.resize(static_cast<std::size_t>(begin + count));
        if (OnEvent) {
            std::int32_t now = i;
            IOProcess.raise(now, limit);
        }
    }
    return result;
}

std::unique_ptr<host::sys::ReadOnlyFile> clsFile::OpenFileBinary(const std::string& FilePath,
                                                                 std::int32_t Separater, bool OnEvent) {
    if (Separater < 1)
        throw host::runtime::RuntimeError(host::runtime::ErrorNumber::InvalidCall, "chunk size below 1");
    const std::int32_t size = FileSize(FilePath);
    // An empty file answers null silently; a missing one (size -1) skips the open and shows the
    // message.
    if (size == 0) return nullptr;
    auto opened = size < 0 ? nullptr : host::sys::ReadOnlyFile::open(resolve(FilePath));
    if (!opened) {
        Services().MsgBox(kCannotMakeFile);
        return nullptr;
    }
    // One request for the whole file: one per chunk would cost a call each.
    opened->readAhead(0, opened->size());
    if (OnEvent) {
        // No reading happens between these events; every IOProcess is raised at once. A 10-byte
        // file with Separater 4 gives limit 9 / 4 = 2, so chunks 0 to 2 are announced.
        std::int32_t limit = (static_cast<std::int32_t>(opened->size()) - 1) / Separater;
        std::int16_t chunks = host::runtime::saturate16(std::int64_t{limit});
        StartProcess.raise(chunks);
        for (std::int32_t i = 0; i <= limit; ++i) {
            std::int32_t now = i;
            IOProcess.raise(now, limit);
        }
    }
    return opened;
}

bool clsFile::APIWriteFileBinary(const std::string& FilePath, std::span<const std::uint8_t> ByteData,
                                 std::int32_t Separater, bool OnEvent) {
    if (Separater < 1)
        throw host::runtime::RuntimeError(host::runtime::ErrorNumber::InvalidCall, "chunk size below 1");
    const std::string path = resolve(FilePath);
    host::sys::AtomicFileWriter writer(path);
    // Cleared first so WriteFailure is empty after a success and never carries an earlier call's
    // reason.
    writeFailure_.clear();
    const auto failed = [&] {
        writeFailure_ = writeFailureText(writer.error()) + ": " + path;
        return false;
    };
    if (!writer.isOpen()) return failed();
    // upper is the last byte index, -1 for empty data, which keeps limit at 0 so one empty chunk
    // is written. 10 bytes with Separater 4 give limit 2 and chunks of 4, 4 and 2.
    std::int64_t upper = static_cast<std::int64_t>(ByteData.size()) - 1;
    std::int32_t limit = upper < 0 ? 0 : static_cast<std::int32_t>(upper / Separater);
    std::int16_t chunks = host::runtime::saturate16(std::int64_t{limit});
    StartProcess.raise(chunks);
    bool ok = true;
    for (std::int32_t i = 0; i <= limit; ++i) {
        std::size_t begin = static_cast<std::size_t>(i) * static_cast<std::size_t>(Separater);
        std::size_t count =
            std::min(ByteData.size() - std::min(begin, ByteData.size()), static_cast<std::size_t>(Separater));
        // write runs before ok is consulted, so later chunks are still written after a failed one
        // while ok remembers the failure.
        ok = writer.write(ByteData.subspan(std::min(begin, ByteData.size()), count)) && ok;
        if (OnEvent) {
            std::int32_t now = i;
            IOProcess.raise(now, limit);
        }
    }
    // commit is skipped once any chunk failed; both cases report the writer's errno through
    // failed.
    if (!ok || !writer.commit()) return failed();
    return true;
}

// Each piece between CR LF pairs is written followed by CR LF, so a, CR LF, b becomes a, CR LF, b,
// CR LF.
bool clsFile::FileWrite(const std::string& pFilePath, const std::string& pData) {
    std::string text;
    for (const auto& line : host::runtime::Split(pData, kLineEnd))
        text += line + kLineEnd;
    return writeText(pFilePath, text);
}

bool clsFile::FileWriteBinary(const std::string& pFilePath, std::span<const std::uint8_t> pData) {
    return host::sys::replaceFile(resolve(pFilePath), pData);
}

std::optional<std::string> clsFile::FileRead(const std::string& pFilePath) {
    // An empty file yields no bytes; IsFile then tells it from a missing path, answering an empty
    // string rather than nothing.
    auto bytes = FileReadBinary(pFilePath);
    if (!bytes) return IsFile(pFilePath) ? std::optional<std::string>("") : std::nullopt;
    std::string result;
    std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    for (const auto& item : delimitedItems(text))
        result += item + kLineEnd;
    return result;
}

std::optional<clsFile::Bytes> clsFile::FileReadBinary(const std::string& pFilePath) {
    std::int32_t size = FileSize(pFilePath);
    if (size <= 0) return std::nullopt;
    Descriptor file = openForReading(resolve(pFilePath));
    if (!file.valid()) return std::nullopt;
    Bytes buffer(static_cast<std::size_t>(size), 0);
    // A read shorter than stat's size, as when the file shrank meanwhile, answers nothing rather
    // than a partial buffer.
    if (readAt(file.get(), buffer.data(), buffer.size(), 0) != buffer.size()) return std::nullopt;
    return buffer;
}

bool clsFile::FileWriteAppend(const std::string& pFilePath, const std::string& pData, bool blSeparate,
                              bool blDate) {
    return host::sys::appendLogEntry(resolve(pFilePath), pData, blSeparate, blDate);
}

bool clsFile::GetTime(const std::string& pFilePath, std::int32_t eFileTime, std::string& strTime) {
    if (!IsFile(pFilePath)) return false;
    struct statx info {};
    // STATX_BTIME appears in stx_mask only when the file system supplied a birth time.
    if (::statx(AT_FDCWD, resolve(pFilePath).c_str(), 0, STATX_BASIC_STATS | STATX_BTIME, &info) != 0)
        return false;
    auto toTimespec = [](const struct statx_timestamp& t) { return timespec{t.tv_sec, t.tv_nsec}; };
    switch (eFileTime) {
    case 1:
        // Without a recorded birth time the last write is the closest we have.
        strTime = fileTimeText(toTimespec((info.stx_mask & STATX_BTIME) ? info.stx_btime : info.stx_mtime));
        break;
    case 2:
        strTime = fileTimeText(toTimespec(info.stx_atime));
        break;
    case 3:
        strTime = fileTimeText(toTimespec(info.stx_mtime));
        break;
    default:
        // Any other eFileTime still answers true, with this fixed text.
        strTime = "1601/1/1 0:0:0";
        break;
    }
    return true;
}
