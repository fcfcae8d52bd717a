/*
 * Declares a flyer whose SendTo links it to one cell at a time, with the later cell triggers going
 * to that cell. The delayed return is kept as a member so that it can be cancelled.
 */
#pragma once

#include "platform/di/Declarations.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/rx/Disposable.h"

namespace Tovak::Mock {

// The prototype's simpler flyer: straight from its start to the cell in 1 s along its ease curve.
class TechArt_BoosterTweenMove : public Engine::Component {
public:
    static constexpr float FlightTime = 1;

    Engine::Ref<Engine::Transform> _startPoint;
    // Moved onto the cell by SendTo, so it must not be shared with another flyer.
    Engine::Ref<Engine::Transform> _targetPoint;
    // Optional; switched off in OnStart.
    Engine::Ref<Engine::SceneObject> _light;
    // The animator given to the latest SendTo; while it is empty, the cell triggers do nothing.
    Engine::Ref<Engine::Animator> _cellAnimator;
    using Level = Di::Level<TechArt_BoosterTweenMove>;
    using References =
        Engine::References<&TechArt_BoosterTweenMove::_startPoint, &TechArt_BoosterTweenMove::_targetPoint,
                           &TechArt_BoosterTweenMove::_light, &TechArt_BoosterTweenMove::_cellAnimator>;

    Engine::AnimationCurve _easeCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);

    TechArt_BoosterTweenMove() = default;
    TechArt_BoosterTweenMove(const TechArt_BoosterTweenMove& other);
    ~TechArt_BoosterTweenMove() override;

    void SendTo(Engine::Transform& cell, Engine::Animator* cellAnimator);
    void PlayCellAnim();
    void PlayCellNormalAnim();
    // Back to the start after 2 s.
    void StopEffect();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    // The pending return, disposed in OnDestroy and again in the destructor, and replaced by each
    // StopEffect.
    Engine::NotCopied<Rx::Disposable> returning_;
};

}  // namespace Tovak::Mock
