/*
 * Wraps one read-only descriptor whose size is taken once, at open. Reads use pread, which takes
 * its own offset, so concurrent readers share no file position; readAhead only hints to the system
 * and reports nothing.
 */
#include "host/sys/read_only_file.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace host::sys {

std::unique_ptr<ReadOnlyFile> ReadOnlyFile::open(const std::filesystem::path& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return nullptr;
    struct stat status {};
    // Anything but a regular file is closed again and refused, so no descriptor is left open.
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return nullptr;
    }
    return std::unique_ptr<ReadOnlyFile>(
        new ReadOnlyFile(descriptor, static_cast<std::size_t>(status.st_size)));
}

ReadOnlyFile::~ReadOnlyFile() {
    ::close(descriptor_);
}

bool ReadOnlyFile::read(std::size_t offset, std::span<std::uint8_t> into) const {
    constexpr auto largestOffset = static_cast<std::size_t>(std::numeric_limits<off_t>::max());
    while (!into.empty()) {
        // An offset beyond what off_t holds cannot be given to pread, so the read fails rather
        // than the cast wrapping.
        if (offset > largestOffset) return false;
        const ssize_t got = ::pread(descriptor_, into.data(), into.size(), static_cast<off_t>(offset));
        // A signal that interrupted the call is retried; zero bytes means end of file, so a file
        // cut short fails here.
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        // A short read keeps what it got and the loop asks for the rest.
        into = into.subspan(static_cast<std::size_t>(got));
        offset += static_cast<std::size_t>(got);
    }
    return true;
}

void ReadOnlyFile::readAhead(std::size_t offset, std::size_t count) const {
    // The hint is clamped to the size at open, so it never reaches past it.
    if (offset >= size_) return;
    ::posix_fadvise(descriptor_, static_cast<off_t>(offset),
                    static_cast<off_t>(std::min(count, size_ - offset)), POSIX_FADV_WILLNEED);
}

} // namespace host::sys
