#pragma once

#include "platform/di/Declarations.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"

namespace Tovak::Engine {
class Transform;
}  // namespace Tovak::Engine

namespace Tovak::SlotClient {

// Shakes a transform about the local position it had when enabled: each frame while shakeDuration is above
// 0, a random point inside the unit sphere × shakeAmount off it, shakeDuration going down by the frame time ×
// decreaseFactor; then back at rest. Writing shakeDuration again shakes it again.
class ObjectShaker final : public Engine::Component {
public:
    // Its own transform unless the scene sets one before it is created.
    Engine::Ref<Engine::Transform> objTransform;
    float shakeDuration = 1;
    float shakeAmount = 0.7f;
    float decreaseFactor = 1;
    Engine::Vector3 originalPos;
    using Level = Di::Level<ObjectShaker>;
    using References = Engine::References<&ObjectShaker::objTransform>;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
};

}  // namespace Tovak::SlotClient
