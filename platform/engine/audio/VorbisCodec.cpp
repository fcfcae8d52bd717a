/*
 * Decodes an Ogg Vorbis stream held in memory, which libvorbisfile pulls through callbacks over a
 * Memory cursor. VorbisFile closes the decoder on every return from DecodeVorbis. The limit is
 * applied to the stated length before space is reserved and to the real count as blocks arrive, so
 * a wrong stated length cannot carry the output past it. The result is written as decoding goes,
 * so after a failure it may hold part of the sound.
 */
#include "platform/engine/audio/VorbisCodec.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>

namespace Tovak::Engine::Detail {

namespace {

// Samples come out in this machine's byte order.
constexpr int BigEndian = std::endian::native == std::endian::big ? 1 : 0;

// The stream read from memory through libvorbisfile's callbacks, seekable, so that its length is known
// before it is decoded.
struct Memory {
    std::span<const std::uint8_t> bytes;
    // Never past the end of the bytes: reading and seeking both keep it so, and the subtraction in
    // ReadMemory relies on it.
    std::size_t at = 0;
};

std::size_t ReadMemory(void* into, std::size_t size, std::size_t count, void* source) {
    auto* memory = static_cast<Memory*>(source);
    if (size == 0) {
        return 0;
    }
    // Like fread, whole items only: with 10 bytes left, a request for 5 items of 4 bytes gives 2
    // and moves on by 8. At the end it gives 0.
    const std::size_t items = std::min(count, (memory->bytes.size() - memory->at) / size);
    std::memcpy(into, memory->bytes.data() + memory->at, items * size);
    memory->at += items * size;
    return items;
}

int SeekMemory(void* source, ogg_int64_t offset, int whence) {
    auto* memory = static_cast<Memory*>(source);
    const ogg_int64_t base = whence == SEEK_SET   ? 0
                             : whence == SEEK_CUR ? static_cast<ogg_int64_t>(memory->at)
                             : whence == SEEK_END ? static_cast<ogg_int64_t>(memory->bytes.size())
                                                  : -1;
    // An unknown whence gives a base of -1 and fails. The offset is compared with the room left,
    // so a huge one cannot overflow a sum: at 40 of 100 bytes, a relative seek of 60 reaches the
    // end and 61 is refused.
    if (base < 0 || offset < -base || offset > static_cast<ogg_int64_t>(memory->bytes.size()) - base) {
        return -1;
    }
    memory->at = static_cast<std::size_t>(base + offset);
    return 0;
}

long TellMemory(void* source) {
    return static_cast<long>(static_cast<Memory*>(source)->at);
}

class VorbisFile {
public:
    ~VorbisFile() {
        // Only a successful open leaves something to clear.
        if (open_) {
            ov_clear(&file_);
        }
    }
    int Open(Memory& memory) {
        // No close callback, as the bytes belong to the caller.
        const ov_callbacks callbacks{&ReadMemory, &SeekMemory, nullptr, &TellMemory};
        const int opened = ov_open_callbacks(&memory, &file_, nullptr, 0, callbacks);
        open_ = opened == 0;
        return opened;
    }
    OggVorbis_File* Get() { return &file_; }

private:
    OggVorbis_File file_{};
    bool open_ = false;
};

}  // namespace

bool DecodeVorbis(std::span<const std::uint8_t> bytes, std::size_t (*maxSamples)(int channels, int rate),
                  VorbisSound& sound, std::string& error) {
    // Declared before the file, so it outlives the decoder that keeps its address.
    Memory memory{bytes};
    VorbisFile file;
    if (file.Open(memory) != 0) {
        error = "it is not an Ogg Vorbis stream with whole headers";
        return false;
    }
    const vorbis_info* info = ov_info(file.Get(), -1);
    // The rate is a long here; the upper bound lets it fit the int below.
    if (info == nullptr || info->channels < 1 || info->rate < 1 || info->rate > 0x7fffffff) {
        error = "its Ogg Vorbis headers are damaged";
        return false;
    }
    sound.channels = info->channels;
    sound.rate = static_cast<int>(info->rate);
    const std::size_t limit = maxSamples(sound.channels, sound.rate);
    const ogg_int64_t frames = ov_pcm_total(file.Get(), -1);
    // Dividing the limit avoids overflow in frames times channels: a limit of 1000 values in
    // stereo refuses 501 frames. An unknown length is negative and is left to the check while
    // decoding.
    if (frames > 0 && static_cast<std::uint64_t>(frames) > limit / static_cast<std::size_t>(sound.channels)) {
        error = "it says it holds " + std::to_string(frames) + " sample frames, more than the " +
                std::to_string(limit / static_cast<std::size_t>(sound.channels)) + " a clip may hold";
        return false;
    }
    sound.samples.clear();
    sound.samples.reserve(
        frames > 0 ? static_cast<std::size_t>(frames) * static_cast<std::size_t>(sound.channels) : 0);
    char buffer[16 * 1024];
    for (;;) {
        int link = 0;
        // Asks for signed 2-byte values; the result is a count of bytes, and link tells which
        // chained stream they came from.
        const long got = ov_read(file.Get(), buffer, sizeof buffer, BigEndian, 2, 1, &link);
        if (got == 0) {
            return true;
        }
        if (got == OV_HOLE) {
            // A gap in the data (a lost or damaged page): decoding goes on after it.
            continue;
        }
        if (got < 0) {
            error = "its Ogg Vorbis data is damaged";
            return false;
        }
        const vorbis_info* now = ov_info(file.Get(), link);
        if (now == nullptr || now->channels != sound.channels || now->rate != info->rate) {
            error = "its chained streams change their channels or rate";
            return false;
        }
        const std::size_t values = static_cast<std::size_t>(got) / sizeof(std::int16_t);
        // The stored count never exceeds the limit, so the subtraction cannot wrap: with 990 of
        // 1000 values held, 11 more are refused.
        if (values > limit - sound.samples.size()) {
            error = "it decodes to more than the " +
                    std::to_string(limit / static_cast<std::size_t>(sound.channels)) +
                    " sample frames a clip may hold";
            return false;
        }
        const std::size_t before = sound.samples.size();
        sound.samples.resize(before + values);
        std::memcpy(sound.samples.data() + before, buffer, values * sizeof(std::int16_t));
    }
}

}  // namespace Tovak::Engine::Detail
