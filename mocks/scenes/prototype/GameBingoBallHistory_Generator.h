#pragma once

#include <vector>
#include "platform/di/Declarations.h"

#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"

namespace Tovak::Mock {

// The prototype's ball history strip: each new ball enters at slot 0 and pushes the others one slot on, at
// the history's scale; the ball past the strip is hidden.
class GameBingoBallHistory_Generator : public Engine::Component {
public:
    static constexpr int _maxBallCount = 7;
    static constexpr float HistoryScale = 0.62f;

    Engine::Ref<Engine::SceneObject> _ballTemplate;
    // At least _maxBallCount + 2 slots.
    std::vector<Engine::Ref<Engine::Transform>> _ballsPosition;
    // Newest first.
    std::vector<Engine::Ref<Engine::SceneObject>> _balls;
    Engine::Ref<Engine::Animator> _animator;
    using Level = Di::Level<GameBingoBallHistory_Generator>;
    using References = Engine::References<
        &GameBingoBallHistory_Generator::_ballTemplate, &GameBingoBallHistory_Generator::_ballsPosition,
        &GameBingoBallHistory_Generator::_balls, &GameBingoBallHistory_Generator::_animator>;

    int _curBall = 0;

    void AddNewBall();
    // Forgets the oldest entry beyond the strip; its object stays.
    void DestroyLastBall();
};

}  // namespace Tovak::Mock
