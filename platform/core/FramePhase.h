#pragma once

#include <array>
#include <string_view>

namespace Tovak::Core {

// The phases of one frame, in the order they run.
enum class FramePhase {
    QueueDrain,           // work posted to the main thread
    Input,                // pointer, keys and text for this frame
    Update,               // components' update
    ContainerTick,        // tickable services of the containers
    Timers,               // due timers and per-frame streams
    Resumptions,          // awaiting tasks and component routines
    Tweens,               // tweens
    Animators,            // animation controllers and clips
    LateUpdate,           // components' late update
    Layout,               // UI layout rebuilds
    Rendering,            // drawing
    EndOfFrame,           // end-of-frame waits
    DeferredDestruction,  // objects destroyed during the frame
};

inline constexpr std::size_t FramePhaseCount = 13;

inline constexpr std::array<FramePhase, FramePhaseCount> AllFramePhases = {
    FramePhase::QueueDrain,  FramePhase::Input,      FramePhase::Update,    FramePhase::ContainerTick,
    FramePhase::Timers,      FramePhase::Resumptions, FramePhase::Tweens,   FramePhase::Animators,
    FramePhase::LateUpdate,  FramePhase::Layout,     FramePhase::Rendering, FramePhase::EndOfFrame,
    FramePhase::DeferredDestruction,
};

std::string_view ToString(FramePhase phase);

}  // namespace Tovak::Core
