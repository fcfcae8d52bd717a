/*
 * Moves one item per component from start to target. StartPlayTween stores the arrival callback
 * and places the end points, then PlayTween builds the flight, the icon's shrinking and the
 * take-off trigger. Arrived runs on completion and calls back to the owner. Tweens are targeted at
 * the objects they move, which is how a new flight or OnDestroy finds and kills them.
 */
#include "lobby/contracts/views/effects/TechArt_RewardTween.h"

#include <utility>
#include <vector>

#include "platform/core/Random.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Tovak::Application {

Engine::Vector3 TechArt_RewardTween::MiddlePoint(Engine::Vector3 start, Engine::Vector3 target,
                                                 float offset) {
    // The cross product with the z axis is at right angles to the flight in the x-y plane. From
    // (0,0,0) to (10,0,0) the side is (0,-1,0), so an offset of 1 gives (5,-1,0); a negative
    // offset bends the other way.
    const Engine::Vector3 cross = Engine::Vector3::Cross(target - start, Engine::Vector3(0, 0, 1));
    const Engine::Vector3 side = cross.Magnitude() < 0.00001f ? Engine::Vector3() : cross.Normalized();
    const Engine::Vector3 middle((start.x + target.x) / 2, (start.y + target.y) / 2, start.z);
    return middle + side * offset;
}

void TechArt_RewardTween::OnStart() {
    if (!_boosterAnim) {
        _boosterAnim = Object().GetComponent<Engine::Animator>();
    }
}

void TechArt_RewardTween::OnDestroy() {
    if (_booster) {
        Tween::Kill(_booster->Object());
    }
    // The icon's tween has its own target object, so killing the item's tweens alone would leave
    // it running.
    if (_icon_scale) {
        Tween::Kill(_icon_scale->Object());
    }
}

void TechArt_RewardTween::StartPlayTween(Engine::Vector3 start, Engine::Vector3 end,
                                         Engine::Animator* targetAnimator,
                                         std::shared_ptr<Engine::Sprite> picture,
                                         std::function<void()> onArrival) {
    _callback = std::move(onArrival);
    _targetAnimator = targetAnimator;
    // A null picture keeps the sprite already shown.
    if (picture && _boosterSprite) {
        _boosterSprite->SetSprite(std::move(picture));
    }
    if (_target) {
        _target->SetPosition(end);
    }
    if (_start) {
        _start->SetPosition(start);
    }
    PlayTween();
}

void TechArt_RewardTween::PlayTween() {
    if (!_booster || !_start || !_target) {
        return;
    }
    Engine::Transform& item = *_booster;
    // Ends an earlier flight first, so two tweens never pull the item at once.
    Tween::Kill(item.Object());
    item.SetPosition(_start->Position());
    const Engine::Vector3 start = _start->Position();
    const Engine::Vector3 target = _target->Position();
    Tween::Tweener flight = [&]() {
        // Without an offset transform the flight is straight even when a path is asked for.
        if (isPath && _offset) {
            // The random offset can fall on either side of the line; the fixed one keeps to one
            // side.
            const float offset =
                isRandomOffset ? Core::Random::Shared().Range(-_debugRange, _debugRange) : _debugRange;
            _offset->SetPosition(MiddlePoint(start, target, offset));
            return Tween::DOPath(item, {_offset->Position(), target}, _tweenTime, _pathType, _pathMode,
                                 PathResolution);
        }
        return Tween::DOMove(item, target, _tweenTime);
    }();
    if (isEasy) {
        flight.SetEase(_ease);
    } else {
        flight.SetEase(_easeCurve);
    }
    // The reference turns empty if the component is gone by then, so a late completion does
    // nothing.
    Engine::Ref<TechArt_RewardTween> self(this);
    flight.SetTarget(item.Object()).OnComplete([self] {
        if (self) {
            self->Arrived();
        }
    });
    if (_icon_scale) {
        Tween::Kill(_icon_scale->Object());
        // The last flight may have left the icon at scale 0, so it returns to full size before
        // shrinking again.
        _icon_scale->SetLocalScale({1, 1, 1});
        Tween::DOScale(*_icon_scale, 0.0f, _tweenScaleTime)
            .SetEase(_easeScaleCurve)
            .SetTarget(_icon_scale->Object());
    }
    if (_boosterAnim) {
        _boosterAnim->SetTrigger(_flyAnimTriggerName);
    }
}

void TechArt_RewardTween::Arrived() {
    if (_booster) {
        _booster->Object().SetLayerRecursively(RewardLayer);
    }
    if (_targetAnimator) {
        _targetAnimator->SetTrigger(_targetAnimName);
    }
    if (_callback) {
        // Called through a copy, because the callback may start another flight, which replaces
        // _callback while it is still running.
        std::function<void()> arrival = _callback;
        arrival();
    }
}

void TechArt_RewardTween::Ready() {
    if (!_boosterAnim) {
        return;
    }
    // The item goes back to the start before the trigger, so it doesn't appear where the last
    // flight ended.
    if (_booster && _start) {
        _booster->SetPosition(_start->Position());
    }
    _boosterAnim->SetTrigger("booster_show");
}

void TechArt_RewardTween::Hide() {
    if (_boosterAnim) {
        _boosterAnim->SetTrigger("booster_hide");
    }
}

}  // namespace Tovak::Application
