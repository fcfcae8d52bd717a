#pragma once

#include <optional>

#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "slots/solo/ISoloReelView.h"

namespace Tovak::Slots {

class SlotReelView;

// Drives the solo reel view on its own object from a scene's controls: spin, stop and land with the
// settings below. It does not subscribe to what the reel returns.
class SlotReelViewTester final : public Engine::Component {
public:
    float _speed = 10;
    float _accelerationDuration = 1;
    std::optional<Engine::AnimationCurve> landingCurve;
    float landingDuration = 1;
    int _target = 0;
    // Spun onto in place of the reel's own strip; empty for its own.
    ISoloReelView::Strip _reelOverride;

    using Level = Di::Level<SlotReelViewTester>;

    void Spin();
    void Stop();
    void LandToTarget();

protected:
    void OnCreate() override;

private:
    Engine::Ref<SlotReelView> _slotReelView;
};

}  // namespace Tovak::Slots
