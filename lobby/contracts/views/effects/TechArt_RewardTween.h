#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/di/Declarations.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/tween/Ease.h"
#include "platform/tween/PathType.h"

namespace Tovak::Engine {
class Sprite;
class Transform;
}  // namespace Tovak::Engine

namespace Tovak::Application {

// Flies an item (a reward, a booster, a host picture) from a start point to a target point, straight or along
// a curve through a middle point set off to one side, its icon shrinking on the way, with animation triggers
// as it starts and when it arrives; on arrival it moves to the reward render layer.
class TechArt_RewardTween : public Engine::Component {
public:
    static constexpr int RewardLayer = 10;
    static constexpr int PathResolution = 10;

    bool isPath = false;
    bool isRandomOffset = false;
    float _tweenTime = 0.6f;
    Engine::Ref<Engine::Animator> _boosterAnim;
    Engine::Ref<Engine::SpriteRenderer> _boosterSprite;
    Engine::Ref<Engine::Transform> _booster;
    Engine::Ref<Engine::Transform> _start;
    Engine::Ref<Engine::Transform> _target;
    Engine::Ref<Engine::Transform> _offset;
    // May be left unset.
    Engine::Ref<Engine::Transform> _icon_scale;
    float _tweenScaleTime = 0.6f;
    Engine::AnimationCurve _easeScaleCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    bool isEasy = false;
    Tween::Ease _ease = Tween::Ease::OutQuad;
    Engine::AnimationCurve _easeCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    Tween::PathType _pathType = Tween::PathType::CatmullRom;
    Tween::PathMode _pathMode = Tween::PathMode::Ignore;
    // May be left unset.
    Engine::Ref<Engine::Animator> _targetAnimator;
    std::string _targetAnimName = "Update";
    std::string _flyAnimTriggerName = "booster_fly";
    float _debugRange = 1;
    std::function<void()> _callback;
    using Level = Di::Level<TechArt_RewardTween>;
    using References =
        Engine::References<&TechArt_RewardTween::_boosterAnim, &TechArt_RewardTween::_boosterSprite,
                           &TechArt_RewardTween::_booster, &TechArt_RewardTween::_start,
                           &TechArt_RewardTween::_target, &TechArt_RewardTween::_offset,
                           &TechArt_RewardTween::_icon_scale, &TechArt_RewardTween::_targetAnimator>;

    void StartPlayTween(Engine::Vector3 start, Engine::Vector3 end, Engine::Animator* targetAnimator,
                        std::shared_ptr<Engine::Sprite> picture, std::function<void()> onArrival);
    void PlayTween();
    // For animation events: the item back at the start and shown, or hidden.
    void Ready();
    void Hide();

    // The curve's middle point for a start and a target: their midpoint in x and y at the start's depth,
    // set off sideways by the offset (the zero vector's direction when start and target coincide).
    static Engine::Vector3 MiddlePoint(Engine::Vector3 start, Engine::Vector3 target, float offset);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void Arrived();
};

}  // namespace Tovak::Application
