#pragma once

#include <memory>
#include <string>

#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/math/AnimationCurve.h"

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

}  // namespace Tovak::BingoClient::ClipKit
