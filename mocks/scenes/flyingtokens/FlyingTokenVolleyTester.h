#pragma once

#include <memory>

#include "framework/flyingtokens/FlyingTokenVolley.h"
#include "platform/di/Declarations.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/scene/Transform.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Mock {

// Plays one volley of tokens between two points of the scene by hand, and hurries it.
class FlyingTokenVolleyTester final : public Engine::Component {
public:
    Api::ItemId _itemId = Api::Coins;
    int _amount = 10;
    float _tokenFlightDuration = 0.4f;
    float _tokenSpawnDelay = 0.1f;
    float _speedUpDuration = 0.2f;
    // Screen pixels: the tokens fly on the overlay's screen canvas, whose world is the screen.
    float _explosionRange = 150;
    float _explosionDuration = 0.3f;
    Engine::Ref<Engine::Transform> _from;
    Engine::Ref<Engine::Transform> _to;
    // Turns the two points' world positions into screen points; none on a screen-space canvas.
    Engine::Ref<Engine::Camera> _camera;
    using Level = Di::Level<FlyingTokenVolleyTester>;
    using References = Engine::References<&FlyingTokenVolleyTester::_from, &FlyingTokenVolleyTester::_to,
                                          &FlyingTokenVolleyTester::_camera>;

    void Init(std::shared_ptr<Framework::FlyingTokenVolley::Factory> factory) {
        factory_ = std::move(factory);
    }
    using Injection = Di::Method<&FlyingTokenVolleyTester::Init>;

    // A new volley of `_amount` tokens from `_from` to `_to`, each landing printing "Token Landed".
    void SendVolley();
    // The last volley again, its flights of `_speedUpDuration`; nothing before a first volley.
    void SpeedUp();

    const std::shared_ptr<Framework::FlyingTokenVolley>& Volley() const { return *_volley; }

protected:
    // The volley gives its tokens back to the pool with the tester.
    void OnDestroy() override;

private:
    // Where the point is on the screen, as the tokens' world has it.
    Engine::Vector3 ScreenPoint(const Engine::Transform& point) const;

    std::shared_ptr<Framework::FlyingTokenVolley::Factory> factory_;
    Engine::NotCopied<std::shared_ptr<Framework::FlyingTokenVolley>> _volley;
};

}  // namespace Tovak::Mock
