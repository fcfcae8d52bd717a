#pragma once

#include "slots/contracts/ISlotOutcome.h"

namespace Tovak::Api {
class SlotRoomOutcome;
}  // namespace Tovak::Api

namespace Tovak::SlotClient {

// The scripted outcome of a slot-room spin, whose members are set directly: the contracts' record.
using MockSlotOutcome = SlotOutcome;

// A wire outcome by the room model's adapter rules: its payline's index (0 without one) and cells (none
// without one), its combination, free spins and type, all copied.
MockSlotOutcome MockSlotOutcomeFromWire(const Api::SlotRoomOutcome& outcome);

}  // namespace Tovak::SlotClient
