/*
 * Opens a sound file for reading in pieces and decodes just the frames asked for.
 * OpenAudioFileReader looks at the first 12 bytes and sets up a WavReader, which computes a
 * frame's place in the file, or a VorbisReader, which seeks within the stream. Opening has three
 * outcomes: a reader, null for a file that must be decoded whole, or a std::runtime_error. Both
 * readers keep a file position and change it in Read, so calls on one reader must not overlap.
 */
#include "platform/engine/audio/AudioFileReader.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "platform/engine/audio/PcmConversion.h"

namespace Tovak::Engine::Detail {

namespace {

// A WAV with more channels gets null from OpenWav, which leaves its refusal to the whole decode.
constexpr int MaxChannels = 8;

// Carries the reason alone; StreamedAudioClip::FromFile adds the clip's name.
[[noreturn]] void Refuse(const std::string& why) {
    throw std::runtime_error(why);
}

std::uint32_t Little32(const std::uint8_t* bytes) {
    // Built by shifts, so the result does not depend on the machine's byte order: 44 AC 00 00 in
    // hex gives 44100. The casts come first because a byte promotes to a signed int, whose sign
    // bit a shift by 24 could reach.
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
           static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

std::uint16_t Little16(const std::uint8_t* bytes) {
    return static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
}

// The samples of a 16-bit WAV's data chunk, read from the file a piece at a time (in this machine's byte
// order, as SDL gives them when it loads the whole file).
class WavReader final : public AudioFileReader {
public:
    // dataAt is the file offset of the first sample, after the chunk's header. The base class's
    // fields are assigned in the body because an initializer list cannot name them.
    WavReader(std::ifstream file, std::uint16_t format, int channels, int rate, std::uint64_t dataAt,
              std::size_t frames)
        : file_(std::move(file)), format_(format), dataAt_(dataAt) {
        channels_ = channels;
        rate_ = rate;
        frames_ = frames;
        frameBytes_ =
            static_cast<std::size_t>(SDL_AUDIO_BITSIZE(format) / 8) * static_cast<std::size_t>(channels);
    }

    std::size_t Read(std::size_t from, std::span<std::int16_t> into) override {
        // Space in into that is smaller than a frame stays unused, and a start at or past the end
        // gives 0 before the file is touched.
        const std::size_t wanted =
            from >= frames_ ? 0 : std::min(into.size() / static_cast<std::size_t>(channels_), frames_ - from);
        if (wanted == 0) {
            return 0;
        }
        raw_.resize(wanted * frameBytes_);
        // An earlier read that ran into the end leaves the stream failed, and seeking would then
        // do nothing.
        file_.clear();
        // With samples starting at byte 44 and 4-byte stereo frames, frame 1000 lies at 44 + 1000
        // * 4 = 4044.
        file_.seekg(static_cast<std::streamoff>(dataAt_ + from * frameBytes_));
        file_.read(reinterpret_cast<char*>(raw_.data()), static_cast<std::streamsize>(raw_.size()));
        // A file that has become shorter gives fewer bytes; 10 bytes of 4-byte frames count as 2
        // frames and the rest is dropped.
        const std::size_t frames =
            static_cast<std::size_t>(std::max<std::streamsize>(file_.gcount(), 0)) / frameBytes_;
        raw_.resize(frames * frameBytes_);
        const PcmFormat layout{format_, channels_, rate_};
        std::string error;
        if (frames == 0 ||
            !ConvertPcm(layout, raw_, PcmFormat{AUDIO_S16SYS, channels_, rate_}, converted_, error)) {
            return 0;
        }
        // Bounded by the frames read, which never exceed the frames wanted, so the copy stays
        // inside into.
        const std::size_t values = std::min(converted_.size() / sizeof(std::int16_t), frames * channels_);
        std::memcpy(into.data(), converted_.data(), values * sizeof(std::int16_t));
        return values / static_cast<std::size_t>(channels_);
    }

private:
    std::ifstream file_;
    std::uint16_t format_;
    std::uint64_t dataAt_;
    std::size_t frameBytes_ = 0;
    // Both buffers are members so that their memory is reused from one Read to the next.
    std::vector<std::uint8_t> raw_;
    std::vector<std::uint8_t> converted_;
};

// The SDL format of a WAV's samples when they can be read as they lie: 16-bit integer PCM, which a whole
// decode holds unchanged. 0 for the rest, which SDL decodes whole (SDL's conversion of other sample types
// rounds a sample by its place in its buffers, so pieces would not be the same values).
std::uint16_t PlainFormat(std::uint16_t tag, std::uint16_t bits) {
    // Both must match: tag 1 with 24 bits gives 0, and OpenWav then returns null.
    return tag == 1 && bits == 16 ? AUDIO_S16LSB : 0;
}

// Walks the chunks until the samples are found, without reading them. Damage and excess length
// throw, while a layout that WavReader cannot serve returns null. maxSamples is called once the
// channels and rate are known.
std::unique_ptr<AudioFileReader> OpenWav(const std::filesystem::path& path,
                                         std::size_t (*maxSamples)(int channels, int rate)) {
    std::ifstream file(path, std::ios::binary);
    std::error_code failed;
    const std::uint64_t size = std::filesystem::file_size(path, failed);
    if (!file || failed) {
        Refuse("it cannot be read");
    }
    std::uint8_t header[12];
    if (!file.read(reinterpret_cast<char*>(header), sizeof header)) {
        Refuse("the WAV is damaged");
    }
    std::uint16_t format = 0;
    int channels = 0;
    int rate = 0;
    bool haveFormat = false;
    // Chunks are walked with each stated length cut to the bytes that follow it, as the whole decode does.
    for (std::uint64_t at = 12; at + 8 <= size;) {
        std::uint8_t chunk[8];
        // Seeks to an absolute place on each pass, so it does not matter how much of the previous
        // chunk was read.
        file.seekg(static_cast<std::streamoff>(at));
        if (!file.read(reinterpret_cast<char*>(chunk), sizeof chunk)) {
            break;
        }
        // The loop's condition keeps size - at - 8 from wrapping. In a 100-byte file, a chunk at
        // 36 is cut to 56 bytes at most.
        const std::uint64_t length = std::min<std::uint64_t>(Little32(chunk + 4), size - at - 8);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            std::uint8_t fmt[16];
            // Only the first 16 bytes are needed; a longer chunk's extra fields are skipped by the
            // step at the loop's end.
            if (length < sizeof fmt || !file.read(reinterpret_cast<char*>(fmt), sizeof fmt)) {
                Refuse("the WAV's format is damaged");
            }
            format = PlainFormat(Little16(fmt), Little16(fmt + 14));
            channels = Little16(fmt + 2);
            // Capped at the largest int so that the cast cannot turn a huge rate negative.
            rate = static_cast<int>(std::min<std::uint32_t>(Little32(fmt + 4), 0x7fffffff));
            // The stated frame size must equal the computed one, 4 bytes for 16-bit stereo,
            // because Read derives its file offsets from the latter.
            const std::size_t block = Little16(fmt + 12);
            if (format == 0 || channels < 1 || channels > MaxChannels || rate < 1 ||
                block != static_cast<std::size_t>(SDL_AUDIO_BITSIZE(format) / 8) *
                             static_cast<std::size_t>(channels)) {
                return nullptr;
            }
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // Without a format ahead of the samples their frame size is unknown, so the whole
            // decode has to judge the file.
            if (!haveFormat) {
                return nullptr;
            }
            const std::size_t frameBytes =
                static_cast<std::size_t>(SDL_AUDIO_BITSIZE(format) / 8) * static_cast<std::size_t>(channels);
            // Rounds down, so 58 bytes of 4-byte frames count as 14 frames.
            const std::size_t frames = static_cast<std::size_t>(length / frameBytes);
            if (frames * static_cast<std::size_t>(channels) > maxSamples(channels, rate)) {
                Refuse("the WAV is longer or larger than a clip may be");
            }
            file.clear();
            return std::make_unique<WavReader>(std::move(file), format, channels, rate, at + 8, frames);
        }
        // Steps over the 8-byte header, the content and the pad byte of an odd length: a 25-byte
        // chunk advances 8 + 25 + 1 = 34.
        at += 8 + length + (length & 1);
    }
    return nullptr;
}

// Samples come out in this machine's byte order.
constexpr int BigEndian = std::endian::native == std::endian::big ? 1 : 0;

// Keeps at_ equal to the frame it expects the decoder to deliver next, so that reads in sequence
// need no seek.
class VorbisReader final : public AudioFileReader {
public:
    ~VorbisReader() override {
        // Only a file that ov_fopen accepted is cleared. This also closes the file when Open
        // throws or returns false later, as its caller then destroys the reader.
        if (open_) {
            ov_clear(&file_);
        }
    }

    // Throws for a file that is not one whole Ogg Vorbis stream; false for a chained one.
    bool Open(const std::filesystem::path& path, std::size_t (*maxSamples)(int channels, int rate)) {
        if (ov_fopen(path.c_str(), &file_) != 0) {
            Refuse("it is not an Ogg Vorbis stream with whole headers");
        }
        open_ = true;
        const vorbis_info* info = ov_info(&file_, -1);
        if (info == nullptr || info->channels < 1 || info->rate < 1 || info->rate > 0x7fffffff) {
            Refuse("its Ogg Vorbis headers are damaged");
        }
        const ogg_int64_t frames = ov_pcm_total(&file_, -1);
        // A chained file may change channels or rate midway, which one clip cannot express, so it
        // is left to the whole decode, as is one whose total is unknown.
        if (ov_streams(&file_) != 1 || frames < 0) {
            return false;
        }
        channels_ = info->channels;
        rate_ = static_cast<int>(info->rate);
        // frames is known not to be negative here, so the unsigned casts keep its value.
        if (static_cast<std::uint64_t>(frames) * static_cast<std::uint64_t>(channels_) >
            maxSamples(channels_, rate_)) {
            Refuse("it holds more sample frames than a clip may hold");
        }
        frames_ = static_cast<std::size_t>(frames);
        return true;
    }

    std::size_t Read(std::size_t from, std::span<std::int16_t> into) override {
        const std::size_t wanted =
            from >= frames_ ? 0 : std::min(into.size() / static_cast<std::size_t>(channels_), frames_ - from);
        if (wanted == 0) {
            return 0;
        }
        // Seeks only on a jump, such as a restart from frame 0.
        if (from != at_) {
            if (ov_pcm_seek(&file_, static_cast<ogg_int64_t>(from)) != 0) {
                return 0;
            }
            at_ = from;
        }
        auto* bytes = reinterpret_cast<char*>(into.data());
        const std::size_t frameBytes = static_cast<std::size_t>(channels_) * sizeof(std::int16_t);
        std::size_t given = 0;
        // One ov_read call may give less than asked. If 4096 stereo frames are wanted and the
        // first call returns 4096 bytes, that is 1024 frames, and the next call writes from byte
        // 4096 on.
        while (given < wanted) {
            int link = 0;
            const long got = ov_read(&file_, bytes + given * frameBytes,
                                     static_cast<int>((wanted - given) * frameBytes), BigEndian, 2, 1, &link);
            if (got == OV_HOLE) {
                // A gap in the data (a lost or damaged page): decoding goes on after it.
                continue;
            }
            // Zero is the end of the stream and a negative value an error; frames already decoded
            // are still returned.
            if (got <= 0) {
                break;
            }
            given += static_cast<std::size_t>(got) / frameBytes;
        }
        at_ += given;
        return given;
    }

private:
    OggVorbis_File file_{};
    bool open_ = false;
    std::size_t at_ = 0;
};

}  // namespace

std::unique_ptr<AudioFileReader> OpenAudioFileReader(const std::filesystem::path& file,
                                                     std::size_t (*maxSamples)(int channels, int rate)) {
    // Zeroed, so that a file shorter than 12 bytes compares unequal on the missing part instead of
    // on leftover memory.
    char magic[12] = {};
    {
        // The inner block closes this handle before a reader opens the file for itself.
        std::ifstream start(file, std::ios::binary);
        if (!start) {
            Refuse("it cannot be read");
        }
        start.read(magic, sizeof magic);
    }
    if (std::memcmp(magic, "RIFF", 4) == 0 && std::memcmp(magic + 8, "WAVE", 4) == 0) {
        return OpenWav(file, maxSamples);
    }
    if (std::memcmp(magic, "OggS", 4) == 0) {
        auto reader = std::make_unique<VorbisReader>();
        if (!reader->Open(file, maxSamples)) {
            return nullptr;
        }
        return reader;
    }
    Refuse("it is neither WAV nor Ogg Vorbis");
}

}  // namespace Tovak::Engine::Detail
