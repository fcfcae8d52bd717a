#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/audio/IAudioBackend.h"

namespace Tovak::Engine {

// Plays the voices on a sound device through SDL_mixer, one mixer channel per voice, at the voice's gain
// (clamped to full scale). The engine keeps the time, so this backend only follows it: a voice starts on a
// channel at its time, starts again when it jumps, when its pitch changes (pitch is played by resampling the
// clip, in steps of 0.01) and when a loop started part-way wraps, and is halted when it leaves the list. A
// streamed clip (music) at the device's rate plays through SDL_mixer's music hook instead, fed a piece at a
// time half a second ahead (StreamFeed), so its samples are never held whole; a second streamed voice at
// once, or one that needs resampling, plays whole on a channel. Only one can be open at a time (SDL_mixer is
// one per process). Main thread only.
class SdlAudioBackend final : public IAudioBackend {
public:
    // The default device; null, with the reason in error, when SDL has no audio driver or device or SDL_mixer
    // is already open.
    static std::unique_ptr<SdlAudioBackend> Open(std::string& error);
    // The choice at start-up: this backend on a sound device, else the silent backend with a console line.
    // SDL's "dummy" and "disk" drivers reach no speaker, so they give the silent backend too.
    static std::unique_ptr<IAudioBackend> OpenOrSilent();

    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    std::string_view Name() const override { return "SDL_mixer"; }
    void Mirror(std::span<const AudioVoice> voices) override;

    // SDL's audio driver ("pulseaudio", "alsa", "dummy", ...).
    const std::string& Driver() const;
    // The mixer channels that play a voice now, the music hook's voice among them.
    std::size_t ChannelsInUse() const;
    // Whether a streamed voice plays on the music hook now.
    bool IsStreaming() const;

private:
    struct State;
    explicit SdlAudioBackend(std::unique_ptr<State> state);

    std::unique_ptr<State> state_;
};

}  // namespace Tovak::Engine
