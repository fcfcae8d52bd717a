#pragma once

#include "platform/di/Declarations.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Ease.h"

namespace Tovak::Application {

// A decorative ball that drifts by Perlin noise within about `amplitude` units up and to the right of where
// it started, and rocks back and forth by random angles, each way in 2 to 4 seconds.
class BallRandomMove : public Engine::Component {
public:
    Engine::Ref<Engine::RectTransform> _rect;
    Engine::Vector2 _newTarget{30, 50};
    Engine::Vector2 _startPos;
    Tween::Ease _easyType = Tween::Ease::InOutSine;
    Engine::Vector2 _rotationRange{-90, 90};
    float speed = 0.1f;
    float amplitude = 10;
    // Each ball's own phase of the noise, drawn at its start.
    float offset = 0;
    using Level = Di::Level<BallRandomMove>;
    using References = Engine::References<&BallRandomMove::_rect>;

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void Rock();
};

}  // namespace Tovak::Application
