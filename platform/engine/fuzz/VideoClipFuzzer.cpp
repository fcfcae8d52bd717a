// Reads arbitrary bytes as a video clip: every picture decoded and converted, the sound decoded whole, within
// the limits; or a refusal.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/video/VideoClipLimits.h"
#include "platform/engine/video/VideoClipReader.h"

// Drives a reader through its whole life: open, every picture in turn, a seek back to the start,
// then the sound. Only VideoClipError counts as a refusal; another exception escapes and ends the
// run, as a broken limit does through the trap.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Tovak::Engine::VideoClipLimits;
    using Tovak::Engine::VideoClipReader;
    try {
        VideoClipReader reader = VideoClipReader::OpenMemory("Fuzz", std::span<const std::uint8_t>(data, size));
        if (reader.Width() > VideoClipLimits::MaxWidth || reader.Height() > VideoClipLimits::MaxHeight ||
            reader.Duration() > VideoClipLimits::MaxDurationSeconds) {
            __builtin_trap();
        }
        std::vector<std::uint8_t> rgba;
        while (reader.DecodeNext()) {
            if (reader.NextTime() > VideoClipLimits::MaxDurationSeconds) {
                __builtin_trap();
            }
            reader.TakeNext();
            reader.ConvertCurrent(rgba);
            // The buffer is reused between pictures, so its size must follow the current picture:
            // 4 x 2 pixels need exactly 32 bytes.
            if (rgba.size() != static_cast<std::size_t>(reader.CurrentWidth()) *
                                   static_cast<std::size_t>(reader.CurrentHeight()) * 4) {
                __builtin_trap();
            }
        }
        // Decoding once more after the end exercises the rewind. Either answer is accepted, so the
        // result is dropped.
        reader.Seek(0);
        (void)reader.DecodeNext();
        if (const auto sound = reader.DecodeAudio()) {
            if (sound->Length() > VideoClipLimits::MaxDurationSeconds) {
                __builtin_trap();
            }
        }
    } catch (const Tovak::Engine::VideoClipError&) {
    }
    return 0;
}
