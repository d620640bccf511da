/*
 * Wraps a shared byte source as an SDL_RWops, so SDL can read a sound from it while it plays.
 * openSourceStream puts a heap Stream in the RWops's data1, holding the source, a length and a
 * read position. size, seek and read work on that Stream, and close frees it along with the RWops.
 */
#include "host/sdl/source_stream.h"

#include <algorithm>
#include <cerrno>

namespace host::sdl {
namespace {

struct Stream {
    std::shared_ptr<const sound::ByteSource> source;
    std::size_t length;
    std::size_t position = 0;
};

Stream& stream(SDL_RWops* context) {
    return *static_cast<Stream*>(context->hidden.unknown.data1);
}

Sint64 size(SDL_RWops* context) {
    return static_cast<Sint64>(stream(context).length);
}

// Like a stream over memory: a position past the end is the end.
Sint64 seek(SDL_RWops* context, Sint64 offset, int whence) {
    Stream& s = stream(context);
    const auto end = static_cast<Sint64>(s.length);
    const auto at = static_cast<Sint64>(s.position);
    Sint64 base = 0;
    if (whence == RW_SEEK_CUR) {
        base = at;
    } else if (whence == RW_SEEK_END) {
        base = end;
    } else if (whence != RW_SEEK_SET) {
        return SDL_SetError("unknown seek origin %d", whence);
    }
    // SDL_SetError returns -1, which serves as the failed-seek result.
    if (offset < -base) return SDL_SetError("seek before the start of the stream");
    // Comparing against end - base avoids overflowing base + offset. With length 100 and position
    // 40, SEEK_CUR +80 lands at 100, while -50 fails above.
    s.position = static_cast<std::size_t>(offset > end - base ? end : base + offset);
    return static_cast<Sint64>(s.position);
}

std::size_t read(SDL_RWops* context, void* into, std::size_t objectSize, std::size_t count) {
    Stream& s = stream(context);
    if (objectSize == 0) return 0;
    // Only whole objects are read: with 10 bytes left, size 4 and count 5 read 2 objects, 8 bytes.
    // Nothing left returns 0 with no error.
    const std::size_t whole = std::min(count, (s.length - s.position) / objectSize);
    if (whole == 0) return 0;
    const std::size_t bytes = whole * objectSize;
    if (!s.source->read(s.position, {static_cast<std::uint8_t*>(into), bytes})) {
        // The Ogg decoder tells a failed read from the end by errno.
        errno = EIO;
        SDL_SetError("the sound's bytes cannot be read");
        return 0;
    }
    s.position += bytes;
    return whole;
}

std::size_t write(SDL_RWops*, const void*, std::size_t, std::size_t) {
    SDL_SetError("a sound stream is read-only");
    return 0;
}

int close(SDL_RWops* context) {
    // Deleting the Stream drops its hold on the byte source.
    delete &stream(context);
    SDL_FreeRW(context);
    return 0;
}

} // namespace

SDL_RWops* openSourceStream(std::shared_ptr<const sound::ByteSource> source, std::size_t length) {
    SDL_RWops* context = SDL_AllocRW();
    if (context == nullptr) return nullptr;
    context->type = SDL_RWOPS_UNKNOWN;
    context->size = size;
    context->seek = seek;
    context->read = read;
    context->write = write;
    context->close = close;
    // Clamped so that size and reads never run past the source.
    length = std::min(length, source->size());
    context->hidden.unknown.data1 = new Stream{std::move(source), length};
    return context;
}

} // namespace host::sdl
