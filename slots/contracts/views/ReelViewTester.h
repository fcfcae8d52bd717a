#pragma once

#include <optional>

#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::SlotClient {

// What the room's and the solo games' reel testers share: the settings a scene's controls drive the reel
// view on the tester's own object with, and that view, found when the tester is created. A tester does not
// subscribe to what the reel returns.
template <class ReelView, class Strip>
class ReelViewTester : public Engine::Component {
public:
    // Its sign gives the direction, where the reel spins both ways.
    float _speed = 10;
    // Seconds to reach the speed; also the animated stop's time.
    float _accelerationDuration = 1;
    std::optional<Engine::AnimationCurve> landingCurve;
    float landingDuration = 1;
    int _target = 0;
    // Spun onto in place of the reel's own strip; empty for its own.
    Strip _reelOverride;

protected:
    void OnCreate() override { _slotReelView = Object().template GetComponent<ReelView>(); }
    const Engine::AnimationCurve* LandingCurve() const { return landingCurve ? &*landingCurve : nullptr; }

    Engine::Ref<ReelView> _slotReelView;
};

}  // namespace Tovak::SlotClient
