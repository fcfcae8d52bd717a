#pragma once

#include <string>
#include "platform/di/Declarations.h"

#include "platform/engine/animation/Animator.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/scene/Transform.h"
#include "platform/rx/Disposable.h"
#include "platform/tween/Ease.h"
#include "platform/tween/PathType.h"

namespace Tovak::Mock {

// One booster flyer of the prototype round screen: sent to a card cell, it flies from its start point to the
// cell, along an arc pushed sideways (isPath) or straight, and can play the cell's triggers.
class TechArt_BoosterTween : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> _startPoint;
    Engine::Ref<Engine::Transform> _targetPoint;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::Animator> _cellAnimator;
    using Level = Di::Level<TechArt_BoosterTween>;
    using References =
        Engine::References<&TechArt_BoosterTween::_startPoint, &TechArt_BoosterTween::_targetPoint,
                           &TechArt_BoosterTween::_animator, &TechArt_BoosterTween::_cellAnimator>;

    bool isPath = true;
    bool isEasy = true;
    Tween::Ease _ease = Tween::Ease::OutQuad;
    Engine::AnimationCurve _easeCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    Tween::PathType _pathType = Tween::PathType::CatmullRom;
    Tween::PathMode _pathMode = Tween::PathMode::Ignore;
    float _tweenTime = 0.6f;
    float _debugRange = 1;
    std::string _curCellAnim = "boost";

    TechArt_BoosterTween() = default;
    TechArt_BoosterTween(const TechArt_BoosterTween& other);
    ~TechArt_BoosterTween() override;

    // Moves the target point onto the cell and flies there, firing "booster_fly".
    void SendTo(Engine::Transform& cell, Engine::Animator* cellAnimator);
    void PlayCellAnim();
    void PlayCellNormalAnim();
    void Ready();
    void Hide();
    // Back to the start after 2 s.
    void StopEffect();

    // The arc's middle point: half-way in x and y at the start's depth, pushed sideways by the range.
    static Engine::Vector3 OffsetPoint(Engine::Vector3 start, Engine::Vector3 target, float range);

protected:
    void OnDestroy() override;

private:
    void Fire(Engine::Animator* animator, const std::string& trigger);

    Engine::NotCopied<Rx::Disposable> returning_;
};

}  // namespace Tovak::Mock
