/*
 * Plays the scene from its update callback, with two counters as its whole state: started_ for
 * spins begun and landed_ for spins logged. An update first presses waiting collect buttons, then,
 * if the game is Idle, logs the spin that has ended and begins the next.
 */
#include "mocks/scenes/slotroom/SlotRoomSpinTester.h"

#include <string>

#include "framework/logging/Log.h"
#include "framework/sprites/SpriteRendererButton.h"
#include "platform/engine/scene/SceneObject.h"
#include "slots/contracts/ISlotViewModel.h"
#include "slots/orchard/OrchardmaniaSlotGameService.h"
#include "slots/orchard/views/OrchardmaniaScene.h"
#include "slots/room/views/FanfareView.h"

namespace Tovak::Mock {

// Looks the game up anew on each call and gives null while the object is in no scene, which makes
// OnUpdate do nothing.
SlotClient::OrchardmaniaSlotGameService* SlotRoomSpinTester::Game() {
    Engine::Scene* scene = Object().Scene();
    return scene != nullptr ? SlotClient::OrchardmaniaScene::FindGame(*scene) : nullptr;
}

void SlotRoomSpinTester::OnUpdate() {
    SlotClient::OrchardmaniaSlotGameService* game = Game();
    if (game == nullptr) {
        return;
    }
    // Comes before the Idle check, so a button is pressed in whatever state the game is.
    for (SlotClient::ISlotFanfareView* fanfare : game->_fanfares) {
        auto* view = dynamic_cast<SlotClient::FanfareView*>(fanfare);
        Framework::SpriteRendererButton* collect = view != nullptr ? view->_collectButton.Get() : nullptr;
        if (collect != nullptr && collect->Object().ActiveInHierarchy()) {
            collect->Press();
        }
    }
    if (game->SlotGameState() != SlotClient::SlotGameState::Idle) {
        return;
    }
    // At the first Idle both counters are 0 and nothing is logged; after one spin they are 1 and
    // 0, so spin 1 is logged once.
    if (landed_ < started_ && _slotViewModel != nullptr) {
        ++landed_;
        std::string stops;
        for (const int stop : _slotViewModel->ReelStops()) {
            stops += (stops.empty() ? "" : ",") + std::to_string(stop);
        }
        Framework::Log::Info("Slot room: spin " + std::to_string(landed_) + " landed on " + stops);
    }
    if (started_ < Spins) {
        ++started_;
        game->Spin(false);
    }
}

}  // namespace Tovak::Mock
