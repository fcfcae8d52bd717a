#pragma once

#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/References.h"

namespace Tovak::SlotClient {

class ISlotGameService;

// Drives the slot-room engine's game service on its own scene object from a test scene's buttons: a
// manual spin and the bet's steps, and the bet per line (0 without a service).
class SlotGameServiceTester final : public Engine::Component {
public:
    ISlotGameService* _slotGameService = nullptr;

    void OnCreate() override;

    int BetPerLine() const;
    void Spin();
    void IncreaseBetPerLine();
    void DecreaseBetPerLine();
};

}  // namespace Tovak::SlotClient
