#pragma once

#include <optional>

#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "slots/engine/views/ISlotReelView.h"

namespace Tovak::SlotClient {

class SlotReelView;

// Drives the reel view on its own object from a scene's controls: spin, stop and land with the settings
// below. It does not subscribe to what the reel returns.
class SlotReelViewTester final : public Engine::Component {
public:
    // Its sign gives the direction.
    float _speed = 10;
    // Seconds to reach the speed; also the animated stop's time.
    float _accelerationDuration = 1;
    std::optional<Engine::AnimationCurve> landingCurve;
    float landingDuration = 1;
    int _target = 0;
    // Shown instead of the reel's own strip; none or empty for its own.
    ISlotReelView::Strip _reelOverride;

    using Level = Di::Level<SlotReelViewTester>;

    // +1 or -1, set by the last Spin; 0 (forwards) before the first.
    int Direction() const { return _direction; }

    void Spin();
    void Stop(bool animated);
    void LandToTarget();

protected:
    void OnCreate() override;

private:
    std::optional<ISlotReelView::Strip> Override() const;

    int _direction = 0;
    Engine::Ref<SlotReelView> _slotReelView;
};

}  // namespace Tovak::SlotClient
