#include "platform/engine/testing/AnimationTesting.h"

#include <cstdio>

namespace Tovak::Engine::Testing {

// Shows the clip at the time on the object of the animation component, and leaves it still there.
void Pose(Animation& animation, const std::shared_ptr<AnimationClip>& clip, float time) {
    animation.AddClip(clip);
    AnimationState& state = *animation.State(clip->Name());
    state.SetTime(time);
    state.SetWeight(1);
    state.SetEnabled(true);
    animation.Sample();
    state.SetEnabled(false);
}

// The value with the decimals: "0.500".
std::string Fixed(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// A clip that moves the three axes of a property of the object at the path along the same curve.
std::shared_ptr<AnimationClip> VectorClip(std::string name, const std::string& property,
                                          const AnimationCurve& curve, const std::string& path) {
    auto clip = std::make_shared<AnimationClip>(std::move(name));
    for (const char* axis : {".x", ".y", ".z"}) {
        clip->SetCurve(path, property + axis, curve);
    }
    return clip;
}

}  // namespace Tovak::Engine::Testing
