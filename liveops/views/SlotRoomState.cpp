/*
 * Decides from the given state first and the current room second, keeping nothing between calls.
 */
#include "liveops/views/SlotRoomState.h"

#include <optional>

#include "framework/contracts/IApplicationService.h"
#include "framework/contracts/ShowGameModel.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Views {

bool InSlotRoom(Framework::ApplicationState state, const Framework::IApplicationService* application) {
    if (state != Framework::ApplicationState::Game || application == nullptr) {
        return false;
    }
    const std::optional<Framework::ShowGameModel> room = application->CurrentRoomGame();
    // An empty optional, no current room, gives false before the game type is read.
    return room && room->GameType == Api::game_type_slot;
}

}  // namespace Tovak::Views
