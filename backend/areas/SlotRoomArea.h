#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "backend/BackendArea.h"

namespace Tovak::Backend {

class BackendState;

// The slot room "room-slots", seeded. POST "games/room-slots/join" answers the room with `slot_room_state`:
// Orchardmania's configuration, the bonus round's letters 0 to 3 held and no run details, the qualification
// progress, the jackpots' balances, the server time and the other areas' join parts. POST "slots/room-spin"
// takes the bet × 35 lines from the player's DiveVoded (code 10 when short; code 96 once the room is closed),
// answers the game's next canned spin, credits its line wins (the multipliers' sum × the bet per line) and
// its jackpots, each only from its least bet per line up (below it the reply carries none), adds the spin's
// experience and 25 to the qualification progress, so that the client's display and "inventory/v2" agree.
// POST "slots/room-bonus-round-daub" scores a daub by one. `SetRoomClosing` pushes frame 36.
//
// Faults: the next spins answered with a status alone (503, 429), the next spin applied with its reply held
// until the client gives up, the room closed (code 96), the next daub failing.
class SlotRoomArea : public BackendArea {
public:
    static constexpr const char* GameId = "room-slots";
    static constexpr int LinesCount = 35;
    static constexpr int SpinXp = 10;
    static constexpr int QualificationPerSpin = 25;
    static constexpr int NotEnoughCurrencyCode = 10;
    static constexpr int RoomClosedCode = 96;

    explicit SlotRoomArea(BackendState& state);
    ~SlotRoomArea() override;
    void Install(BackendRoutes& routes) override;

    // Pushes "slot_room_update_notification" with the flag; a closed room refuses spins with code 96.
    void SetRoomClosing(bool closing);
    void CloseRoom();
    void FailNextSpins(std::vector<int> statuses);
    void HoldNextSpinReply();
    void FailNextDaub(int status, int code);
    // The spins charged so far and the amount credited by them.
    int SpinsCharged() const;
    std::int64_t Credited() const;

private:
    struct Held;

    BackendState& state_;
    std::unique_ptr<Held> held_;
};

}  // namespace Tovak::Backend
