#pragma once

#include <memory>
#include <string>

#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/math/Color.h"

// Small builders the round screen's clips, built in code, share.
namespace Tovak::BingoClient::ClipKit {

inline std::shared_ptr<Engine::AnimationClip> Clip(std::string name, float length) {
    auto clip = std::make_shared<Engine::AnimationClip>(std::move(name));
    clip->SetLength(length);
    return clip;
}

// The same curve on the object's x and y scale.
inline void Scale(Engine::AnimationClip& clip, const std::string& path, const Engine::AnimationCurve& curve) {
    clip.SetCurve(path, "localScale.x", curve);
    clip.SetCurve(path, "localScale.y", curve);
}

// The object shown or hidden for the clip's whole length.
inline void Active(Engine::AnimationClip& clip, const std::string& path, bool active) {
    clip.SetCurve(path, "active", Engine::AnimationCurve::Constant(0, clip.Length(), active ? 1 : 0));
}

// A renderer's colour held for the clip's whole length.
inline void Tint(Engine::AnimationClip& clip, const std::string& path, Engine::Color color) {
    const float length = clip.Length();
    clip.SetCurve(path, "color.r", Engine::AnimationCurve::Constant(0, length, color.r));
    clip.SetCurve(path, "color.g", Engine::AnimationCurve::Constant(0, length, color.g));
    clip.SetCurve(path, "color.b", Engine::AnimationCurve::Constant(0, length, color.b));
    clip.SetCurve(path, "color.a", Engine::AnimationCurve::Constant(0, length, color.a));
}

// A controller with the integer "state" that picks its states.
inline std::shared_ptr<Engine::AnimatorController> StateController(std::string name, float defaultState = 0) {
    auto controller = std::make_shared<Engine::AnimatorController>(std::move(name));
    controller->AddParameter("state", Engine::AnimatorControllerParameterType::Int, defaultState);
    return controller;
}

// The state is entered from any other whenever "state" equals the value.
inline void AddStateOn(Engine::AnimatorControllerLayer& layer, const std::string& state, int value) {
    layer.AddAnyStateTransition(state)
        .AddCondition(Engine::AnimatorConditionMode::Equals, static_cast<float>(value), "state")
        .SetCanTransitionToSelf(false);
}

}  // namespace Tovak::BingoClient::ClipKit
