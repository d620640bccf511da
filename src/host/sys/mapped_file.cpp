/*
 * Maps a regular, non-empty file copy-on-write, so changes to the bytes stay in this process, and
 * unmaps it when the object goes.
 */
#include "host/sys/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace host::sys {

std::unique_ptr<MappedFile> MappedFile::open(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat status {};
    void* data = MAP_FAILED;
    // Directories, devices, empty files and a failed fstat leave data as MAP_FAILED and so give
    // null.
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0)
        data = ::mmap(nullptr, static_cast<std::size_t>(status.st_size), PROT_READ | PROT_WRITE, MAP_PRIVATE,
                      fd, 0);
    ::close(fd);
    // The descriptor is already closed here; the mapping stays valid without it.
    if (data == MAP_FAILED) return nullptr;
    return std::unique_ptr<MappedFile>(
        new MappedFile(static_cast<std::uint8_t*>(data), static_cast<std::size_t>(status.st_size)));
}

MappedFile::~MappedFile() {
    ::munmap(data_, size_);
}

} // namespace host::sys
