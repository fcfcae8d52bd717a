#pragma once

#include <string_view>

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace Tovak::Engine {
class Animator;
struct AnimationTriggers;
}  // namespace Tovak::Engine

namespace Tovak::Framework {

// Helpers around state-machine animators. The waits take one frame, then the length of the state playing on
// layer 0 in game time; a cancelled token ends them with OperationCanceledException.
struct AnimatorExtensions {
    // Plays the current state of the layer from its last frame.
    static void SkipCurrentClipToLastFrame(Engine::Animator& animator, int layerIndex);
    // Only on an animator that is active and enabled, and for a name that is not empty.
    static void ResetTriggerSafe(Engine::Animator* animator, std::string_view trigger);
    // Resets the five transition triggers, then sets the named one when the name is not empty.
    static void TriggerAnimation(Engine::Animator* animator, const Engine::AnimationTriggers& triggers,
                                 std::string_view trigger);

    static Tasks::Task<> WaitForAnimation(Engine::Animator& animator, Tasks::CancellationToken token = {});
    static Tasks::Task<> WaitForAnimation(Engine::Animator& animator, std::string_view trigger,
                                          Tasks::CancellationToken token = {});
    static Tasks::Task<> WaitForAnimation(Engine::Animator& animator, int triggerId,
                                          Tasks::CancellationToken token = {});
    static Tasks::Task<> WaitForAnimation(Engine::Animator& animator, std::string_view parameter, int value,
                                          Tasks::CancellationToken token = {});
    static Tasks::Task<> WaitForAnimation(Engine::Animator& animator, int parameterId, int value,
                                          Tasks::CancellationToken token = {});
    static Tasks::Task<> WaitForAnimation(Engine::Animator& animator, std::string_view parameter, bool value,
                                          Tasks::CancellationToken token = {});
    static Tasks::Task<> WaitForAnimation(Engine::Animator& animator, int parameterId, bool value,
                                          Tasks::CancellationToken token = {});
};

}  // namespace Tovak::Framework
