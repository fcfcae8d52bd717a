/*
 * Gives each frame phase its enumerator's name as a view of a string literal, so the result stays
 * valid for the whole program.
 */
#include "platform/core/FramePhase.h"

namespace Tovak::Core {

std::string_view ToString(FramePhase phase) {
    switch (phase) {
        case FramePhase::QueueDrain:
            return "QueueDrain";
        case FramePhase::Input:
            return "Input";
        case FramePhase::Update:
            return "Update";
        case FramePhase::ContainerTick:
            return "ContainerTick";
        case FramePhase::Timers:
            return "Timers";
        case FramePhase::Resumptions:
            return "Resumptions";
        case FramePhase::Tweens:
            return "Tweens";
        case FramePhase::Animators:
            return "Animators";
        case FramePhase::LateUpdate:
            return "LateUpdate";
        case FramePhase::Layout:
            return "Layout";
        case FramePhase::Rendering:
            return "Rendering";
        case FramePhase::EndOfFrame:
            return "EndOfFrame";
        case FramePhase::DeferredDestruction:
            return "DeferredDestruction";
    }
    // Reached only by a value that matches no enumerator, such as static_cast<FramePhase>(13), one
    // past DeferredDestruction. The switch has no default label, so compilers can warn when a new
    // phase lacks a case.
    return "Unknown";
}

}  // namespace Tovak::Core
