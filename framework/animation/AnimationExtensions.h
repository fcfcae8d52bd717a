#pragma once

#include <string_view>

#include "platform/rx/Observable.h"

namespace Tovak::Engine {
class Animation;
class AnimationState;
}  // namespace Tovak::Engine

namespace Tovak::Framework {

// Helpers around the legacy clip player. A state is given directly or by its name in the animation; a missing
// animation or state makes the streams emit and complete at once. Errors are written to the console.
struct AnimationExtensions {
    // Shows the state's last frame (its first when reversed) at once, leaving the state disabled.
    static void ForceForwardState(Engine::Animation& animation, Engine::AnimationState& state, bool reverse);
    static void ForceForwardState(Engine::Animation& animation, std::string_view state, bool reverse);

    // Plays the state from its start (its end when reversed) and emits once after one frame and the clip's
    // length. Cancelled before that, the object jumps to the state's end frame. Unless looped, the state is
    // disabled when it ends either way.
    static Rx::Observable<Rx::Unit> PlayState(Engine::Animation* animation, Engine::AnimationState* state,
                                              bool reverse, bool looped);
    static Rx::Observable<Rx::Unit> PlayState(Engine::Animation* animation, std::string_view state,
                                              bool reverse, bool looped);

    // Lets a looping state finish the loop it is in, then disables it and emits once.
    static Rx::Observable<Rx::Unit> StopState(Engine::Animation* animation, Engine::AnimationState* state);
    static Rx::Observable<Rx::Unit> StopState(Engine::Animation* animation, std::string_view state);
};

}  // namespace Tovak::Framework
