#pragma once

#include "lobby/contracts/views/HudFlyingTokenTargetView.h"

namespace Tovak::Views {

// Where flying golden ball tokens land: the balance pill of the lobby button or of the drop pop-up, which a
// landing pulses but never hides.
class GoldenBallTokenTargetView final : public Application::HudFlyingTokenTargetView {
public:
    using Level = Di::Level<GoldenBallTokenTargetView, Framework::FlyingTokenTargetView>;
};

}  // namespace Tovak::Views
