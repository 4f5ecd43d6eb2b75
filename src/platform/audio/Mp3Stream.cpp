#include "platform/audio/Mp3Stream.h"

#include "platform/audio/Sound.h"

#include <mpg123.h>

#include <algorithm>
#include <cstdio>

namespace brenlow {

namespace {

/// An MP3 frame may keep its data in earlier ones, as many as eight when they are small. A seek starts
/// decoding this many ahead, or it would land in a moment of silence.
constexpr long kRunUpFrames = 12;

/// Shows bytes in memory to libmpg123 as a file.
struct MemoryFile {
    std::string_view bytes;
    off_t offset = 0;

    static ssize_t read(void* self, void* buffer, std::size_t count) {
        auto& file = *static_cast<MemoryFile*>(self);
        const auto copied =
            static_cast<off_t>(file.bytes.copy(static_cast<char*>(buffer), count, file.offset));
        file.offset += copied;
        return copied;
    }

    static off_t seek(void* self, off_t distance, int whence) {
        auto& file = *static_cast<MemoryFile*>(self);
        const off_t size = std::ssize(file.bytes);
        const off_t target = distance + (whence == SEEK_SET ? 0 : whence == SEEK_CUR ? file.offset : size);
        return target < 0 || target > size ? -1 : file.offset = target;
    }
};

} // namespace

struct Mp3Stream::Decoder {
    MemoryFile file;
    std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> handle{mpg123_new(nullptr, nullptr),
                                                                    &mpg123_delete};
};

Mp3Stream::Mp3Stream(std::string_view bytes) : _decoder(std::make_unique<Decoder>()) {
    // The library answers a null or unopened handle with an error, which reads as an empty stream.
    mpg123_handle* handle = _decoder->handle.get();
    _decoder->file.bytes = bytes;
    mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS | MPG123_SKIP_ID3V2, 0);
    mpg123_param(handle, MPG123_FORCE_RATE, kAudioFrameRate, 0);
    mpg123_param(handle, MPG123_PREFRAMES, kRunUpFrames, 0);
    mpg123_format_none(handle);
    mpg123_format(handle, kAudioFrameRate, MPG123_STEREO, MPG123_ENC_FLOAT_32);
    mpg123_replace_reader_handle(handle, &MemoryFile::read, &MemoryFile::seek, nullptr);
    mpg123_open_handle(handle, &_decoder->file);
    // Asking for the format now keeps a notice of it from interrupting the first read.
    mpg123_getformat(handle, nullptr, nullptr, nullptr);
}

Mp3Stream::~Mp3Stream() = default;

std::int64_t Mp3Stream::countFrames() {
    mpg123_handle* handle = _decoder->handle.get();
    return mpg123_scan(handle) == MPG123_OK ? mpg123_length(handle) : 0;
}

void Mp3Stream::seek(std::int64_t frame) {
    mpg123_seek(_decoder->handle.get(), frame, SEEK_SET);
}

void Mp3Stream::read(std::span<float> samples) {
    std::size_t bytesRead = 0;
    mpg123_read(_decoder->handle.get(), samples.data(), samples.size_bytes(), &bytesRead);
    std::ranges::fill(samples.subspan(bytesRead / sizeof(float)), 0.0F);
}

} // namespace brenlow
