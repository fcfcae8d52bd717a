#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/BackendArea.h"

namespace Tovak::Backend {

class BackendState;
class RewardArea;

// The slot room "room-slots", seeded. POST "games/room-slots/join" answers the room with `slot_room_state`:
// Orchardmania's configuration, the bonus round's letters 0 to 3 held and no run details, the qualification
// progress, the jackpots' balances, the server time and the other areas' join parts. POST "slots/room-spin"
// takes the bet × 35 lines from the player's DiveVoded (code 10 when short; code 96 once the room is closed),
// answers the game's next canned spin, credits its line wins (the multipliers' sum × the bet per line) and
// its jackpots, each only from its least bet per line up (below it the reply carries none), adds the spin's
// experience and 25 to the qualification progress, so that the client's display and "inventory/v2" agree.
// POST "slots/room-bonus-round-daub" scores a daub: in a scripted bonus round the next pick of the card
// (its multiplier × 100), otherwise one. `SetRoomClosing` pushes frame 36. "games/" lists the room (unless
// `SetListed` says not). Its pushes reach only the sockets in the slot room (`BackendState::SendToRoom`).
//
// The bonus round's script: `StartBonusRound` gives the next spin a card (15 multipliers, 5 picks, a friend
// who daubs at pick 1) and, with that spin, pushes frame 34 with all five letters and the round's run
// details, its times in the exact ISO form on the area's clock; the card's reward
// (`slot_room_bonus_round_reward`, its final score in slot bucks) is queued in the reward area from the
// reward time on, or once every pick is daubed. `FinishBonusRound` pushes frame 35 (the player and seeded
// bots) and then the room's closing.
//
// Faults: the next spins answered with a status alone (503, 429), the next spin applied with its reply held
// until the client gives up, the room closed (code 96), the next daub failing, the next bonus round's times
// malformed, the next rewards fetch failing.
class SlotRoomArea : public BackendArea {
public:
    static constexpr const char* GameId = "room-slots";
    static constexpr int LinesCount = 35;
    static constexpr int SpinXp = 10;
    static constexpr int QualificationPerSpin = 25;
    static constexpr int NotEnoughCurrencyCode = 10;
    static constexpr int RoomClosedCode = 96;
    static constexpr const char* BonusRoundId = "bonus-round-1";
    // A bot's name the winners board must show as text.
    static constexpr const char* MarkupBotName = "<color=red>Eve</color>";

    // The phases of a scripted bonus round: each the seconds after the one before (the first after the
    // push).
    struct BonusRoundScript {
        int bonusStart = 5;
        int wheelSpin = 5;
        int game = 10;
        int reward = 30;
        int leaderboard = 5;
        bool malformedTime = false;
    };

    SlotRoomArea(BackendState& state, RewardArea& rewards);
    ~SlotRoomArea() override;
    void Install(BackendRoutes& routes) override;

    // Pushes "slot_room_update_notification" with the flag; a closed room refuses spins with code 96.
    void SetRoomClosing(bool closing);
    void CloseRoom();
    void FailNextSpins(std::vector<int> statuses);
    void HoldNextSpinReply();
    void FailNextDaub(int status, int code);
    // The area's clock in Unix milliseconds (the system's unless a test sets one).
    void SetClock(std::function<std::int64_t()> nowUnixMilliseconds);
    // Whether "games/" lists the slot room (on unless set off).
    void SetListed(bool listed);
    void StartBonusRound(BonusRoundScript script);
    void StartBonusRound() { StartBonusRound(BonusRoundScript()); }
    void FinishBonusRound();
    // The next "rewards/" fetch fails with 503.
    void FailNextRewardsFetch();
    // The next spin wins its first line at this multiplier (a big win at 140 on a total bet of 35 lines).
    void SendBigWin(int multiplier = 140);
    void GiveSlotBucks(std::int64_t amount);
    // The daubs the server scored in the scripted round, in order, and the reward it queued (empty before).
    std::vector<int> BonusDaubs() const;
    std::string BonusRewardId() const;
    // The spins charged so far and the amount credited by them.
    int SpinsCharged() const;
    std::int64_t Credited() const;

private:
    struct Held;

    BackendState& state_;
    RewardArea& rewards_;
    std::unique_ptr<Held> held_;
};

}  // namespace Tovak::Backend
