#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace Tovak::Engine {

class AudioClip;

// One sound that is audible now: a source's playback past its delay and not paused, or one of its one-shots.
struct AudioVoice {
    // The same for one playback from its start to its end or stop.
    std::uint64_t id = 0;
    // Changes when the playback jumps (a new time set, a restart); the time then no longer follows on.
    std::uint64_t jumps = 0;
    // How often a looping playback has wrapped to its start.
    std::uint64_t loops = 0;
    std::shared_ptr<const AudioClip> clip;
    // Seconds into the clip, at the end of this frame's step.
    double time = 0;
    // Above 0: a voice whose pitch is 0 stands still and is not audible.
    float pitch = 1;
    // The source's volume (times the one-shot's scale) times its group's effective gain.
    float gain = 1;
    bool loop = false;
};

// Where the engine's audio goes. The engine keeps the time of every source itself, on the frame loop's clock,
// so a backend never decides when a sound ends or where it is: once per frame it is told the voices that are
// audible and plays them. A voice missing from the list is silenced. Main thread only.
class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;
    virtual std::string_view Name() const = 0;
    virtual void Mirror(std::span<const AudioVoice> voices) = 0;
};

}  // namespace Tovak::Engine
