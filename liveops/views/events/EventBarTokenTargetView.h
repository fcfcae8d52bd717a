#pragma once

#include "lobby/contracts/views/HudFlyingTokenTargetView.h"

namespace Tovak::Application::Views {

// Where the running collection event's items land while a round shows its bar: the event's picture (the
// item's over its foot on the item bar), which a landing pulses but never hides.
class EventBarTokenTargetView final : public HudFlyingTokenTargetView {
public:
    using Level = Di::Level<EventBarTokenTargetView, Framework::FlyingTokenTargetView>;
};

}  // namespace Tovak::Application::Views
