#pragma once

#include <optional>

#include "platform/di/Declarations.h"
#include "slots/contracts/views/ReelViewTester.h"
#include "slots/engine/views/ISlotReelView.h"

namespace Tovak::SlotClient {

class SlotReelView;

// Drives the room's reel view on its own object from a scene's controls: spin either way, stop (at once or
// over the acceleration time) and land in the last spin's direction, with the settings of its base.
class SlotReelViewTester final : public ReelViewTester<SlotReelView, ISlotReelView::Strip> {
public:
    using Level = Di::Level<SlotReelViewTester>;

    // +1 or -1, set by the last Spin; 0 (forwards) before the first.
    int Direction() const { return _direction; }

    void Spin();
    void Stop(bool animated);
    void LandToTarget();

private:
    std::optional<ISlotReelView::Strip> Override() const;

    int _direction = 0;
};

}  // namespace Tovak::SlotClient
