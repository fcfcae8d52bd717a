#pragma once

#include "framework/contracts/ApplicationState.h"

namespace Tovak::Framework {
class IApplicationService;
}  // namespace Tovak::Framework

namespace Tovak::Views {

// Whether the player is in the slot room, by the navigator's state that a view follows (the one it is in at
// the view's start, then each one OnStateChanged names, raised before the move runs): a room's game whose
// current room is the slot room. The current room stays the last one played after the way back to the lobby,
// so the room alone does not tell. False without the navigator.
bool InSlotRoom(Framework::ApplicationState state, const Framework::IApplicationService* application);

}  // namespace Tovak::Views
