#pragma once

#include "platform/engine/scene/Component.h"

namespace Tovak::SlotClient {
class ISlotViewModel;
class OrchardmaniaSlotGameService;
}  // namespace Tovak::SlotClient

namespace Tovak::Mock {

// Spins the scene's game whenever it is Idle, Spins times in all, taps COLLECT on a fanfare that waits for
// it, and logs each landing's reel stops: "Slot room: spin {n} landed on {stops}".
class SlotRoomSpinTester final : public Engine::Component {
public:
    static constexpr int Spins = 2;

    // Set in the scene: the room model whose stops each landing logs.
    SlotClient::ISlotViewModel* _slotViewModel = nullptr;

    int SpinsLanded() const { return landed_; }

protected:
    void OnUpdate() override;

private:
    SlotClient::OrchardmaniaSlotGameService* Game();

    int started_ = 0;
    int landed_ = 0;
};

}  // namespace Tovak::Mock
