#pragma once

#include <string_view>

namespace Tovak::Engine {

// What an animator's layer plays: the state's ids, how far it is and how long it lasts.
struct AnimatorStateInfo {
    // StringToHash of "Layer.State", of "State", and of the state's tag.
    int fullPathHash = 0;
    int shortNameHash = 0;
    int tagHash = 0;
    // Passes of the clip so far: 0.5 half-way through the first, above 1 once a state that does not loop
    // has reached its end (it holds the last frame).
    float normalizedTime = 0;
    // Seconds one pass takes at the state's speed.
    float length = 0;
    float speed = 1;
    bool loop = false;

    // Whether the name is the state's full path ("Base Layer.Open") or its name ("Open").
    bool IsName(std::string_view name) const;
    bool IsTag(std::string_view tag) const;
};

}  // namespace Tovak::Engine
