#include "host/sys/mapped_file.h"

#include <algorithm>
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
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0)
        data = ::mmap(nullptr, static_cast<std::size_t>(status.st_size), PROT_READ | PROT_WRITE, MAP_PRIVATE,
                      fd, 0);
    ::close(fd);
    if (data == MAP_FAILED) return nullptr;
    return std::unique_ptr<MappedFile>(
        new MappedFile(static_cast<std::uint8_t*>(data), static_cast<std::size_t>(status.st_size)));
}

MappedFile::~MappedFile() {
    ::munmap(data_, size_);
}

void MappedFile::load(std::size_t offset, std::size_t count) const {
    if (offset >= size_) return;
    count = std::min(count, size_ - offset);
    const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    const std::size_t begin = offset / page * page;
#ifdef MADV_POPULATE_READ
    if (::madvise(data_ + begin, offset + count - begin, MADV_POPULATE_READ) == 0) return;
#endif
    // Kernels without MADV_POPULATE_READ: one read per page brings it in.
    volatile const std::uint8_t* bytes = data_;
    for (std::size_t at = begin; at < offset + count; at += page)
        static_cast<void>(bytes[at]);
}

} // namespace host::sys
