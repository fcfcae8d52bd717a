#pragma once

#include <memory>
#include <vector>

#include "platform/core/Event.h"

namespace Tovak::Core {
class FrameLoop;
}  // namespace Tovak::Core

namespace Tovak::Engine {

class AudioSource;
class IAudioBackend;

// The audio of a world (World::Audio): the active and enabled sources and the backend they play through. Each
// frame's FramePhase::Update, after the components' updates, it moves every source on by the frame's unscaled
// delta time (raising the ends of their clips, in the order the sources were enabled), then tells the backend
// what is audible. It starts with the silent backend; the program puts a device's in at start-up
// (SdlAudioBackend::OpenOrSilent). Main thread only.
class AudioSystem {
public:
    explicit AudioSystem(Core::FrameLoop& loop);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    Core::FrameLoop& Loop() const { return loop_; }
    IAudioBackend& Backend() const { return *backend_; }
    // Null puts the silent backend in. The new one hears the voices from the next frame on.
    void SetBackend(std::unique_ptr<IAudioBackend> backend);

    // The active and enabled sources, in the order they were enabled.
    const std::vector<AudioSource*>& Sources() const { return sources_; }

private:
    friend class AudioSource;

    void Add(AudioSource& source);
    void Remove(AudioSource& source);
    void Step();

    Core::FrameLoop& loop_;
    std::unique_ptr<IAudioBackend> backend_;
    std::vector<AudioSource*> sources_;
    Core::EventHandlerId stepHandler_ = 0;
};

}  // namespace Tovak::Engine
