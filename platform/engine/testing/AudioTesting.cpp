/*
 * Builds audio test data in memory: silent clips, and WAV files whose bytes are put together by
 * hand from a computed tone. The tone is a pure function of frame and rate, so a test can work out
 * the sample it expects at any frame and compare it with what was decoded.
 */
#include "platform/engine/testing/AudioTesting.h"

#include <cmath>
#include <cstring>
#include <fstream>

namespace Tovak::Engine::Testing {

// A clip of silence at 1000 frames per second, so that lengths are whole milliseconds.
std::shared_ptr<AudioClip> ClipOf(double seconds, std::string name, int channels) {
    // Rounds to the nearest frame: 0.0004 s gives none, 0.0006 s gives one. A stereo clip of 0.25
    // s has 250 frames and so 500 samples.
    const auto frames = static_cast<std::size_t>(std::lround(seconds * 1000));
    return AudioClip::Create(std::move(name), channels, 1000, std::vector<std::int16_t>(frames * channels));
}

// The value of the test tone (440 Hz at half scale) at a frame.
double Tone(std::size_t frame, int rate) {
    return 0.5 * std::sin(2 * 3.14159265358979 * 440 * static_cast<double>(frame) / rate);
}

// A WAV file of the test tone, the same on every channel.
std::vector<std::uint8_t> ToneWav(WavEncoding encoding, int channels, int rate, std::size_t frames) {
    const int bytesPerSample = encoding == WavEncoding::Pcm8 ? 1 : encoding == WavEncoding::Pcm16 ? 2 : 4;
    std::vector<std::uint8_t> wav;
    // WAV numbers are little-endian, so the lowest byte goes first whatever the host's byte order:
    // put(0x1234, 2) appends 0x34, then 0x12.
    auto put = [&wav](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            wav.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
        }
    };
    auto text = [&wav](const char* chars) {
        for (int i = 0; i < 4; ++i) {
            wav.push_back(static_cast<std::uint8_t>(chars[i]));
        }
    };
    const auto dataBytes = static_cast<std::uint32_t>(frames * channels * bytesPerSample);
    text("RIFF");
    // The RIFF size leaves out its own 8-byte header: 4 bytes of "WAVE", 24 of the format chunk
    // and 8 of the data header make 36. For 100 stereo Pcm16 frames, dataBytes is 400 and this is
    // 436.
    put(36 + dataBytes, 4);
    text("WAVE");
    text("fmt ");
    put(16, 4);
    // Format tag 3 is IEEE float, 1 is integer PCM.
    put(encoding == WavEncoding::Float32 ? 3 : 1, 2);
    put(static_cast<std::uint32_t>(channels), 2);
    put(static_cast<std::uint32_t>(rate), 4);
    put(static_cast<std::uint32_t>(rate * channels * bytesPerSample), 4);
    put(static_cast<std::uint32_t>(channels * bytesPerSample), 2);
    put(static_cast<std::uint32_t>(bytesPerSample * 8), 2);
    text("data");
    put(dataBytes, 4);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const double value = Tone(frame, rate);
        for (int channel = 0; channel < channels; ++channel) {
            if (encoding == WavEncoding::Pcm8) {
                // 8-bit WAV samples are unsigned with silence at 128: 0.5 becomes 192, -0.5
                // becomes 64.
                put(static_cast<std::uint32_t>(128 + std::lround(value * 127)), 1);
            } else if (encoding == WavEncoding::Pcm16) {
                put(static_cast<std::uint32_t>(static_cast<std::uint16_t>(std::lround(value * 32767))), 2);
            } else {
                const auto sample = static_cast<float>(value);
                std::uint32_t bits = 0;
                // Copies the bit pattern; a cast would convert the number and lose the fraction.
                std::memcpy(&bits, &sample, sizeof bits);
                put(bits, 4);
            }
        }
    }
    return wav;
}

void WriteFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace Tovak::Engine::Testing
