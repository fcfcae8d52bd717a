#pragma once

#include "platform/di/Declarations.h"
#include "slots/contracts/views/ReelViewTester.h"
#include "slots/solo/ISoloReelView.h"

namespace Tovak::Slots {

class SlotReelView;

// Drives the solo reel view on its own object from a scene's controls: spin (forwards), stop at once and
// land with the settings of its base.
class SlotReelViewTester final : public SlotClient::ReelViewTester<SlotReelView, ISoloReelView::Strip> {
public:
    using Level = Di::Level<SlotReelViewTester>;

    void Spin();
    void Stop();
    void LandToTarget();
};

}  // namespace Tovak::Slots
