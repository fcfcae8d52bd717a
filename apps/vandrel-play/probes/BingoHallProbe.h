#pragma once

#include <optional>
#include <string>

#include "apps/vandrel-play/probes/ProbeScope.h"
#include "platform/engine/math/Vector2.h"

namespace Tovak::Framework {
class APopUpView;
}  // namespace Tovak::Framework

namespace Tovak::Play {

// The bingo hall as its player meets it: the reward pop-up of a milestone reached (its confirm claims the
// prize, its close only collects), the claim pop-up with the code and its countdown, the pop-up of a prize
// redeemed at the hall, the track of milestones, and the lobby's icon with its badge.
class BingoHallProbe {
public:
    explicit BingoHallProbe(ProbeScope scope);

    // Whether the pop-up is one of the hall's.
    static bool IsBingoHallPopUp(const Framework::APopUpView& popUp);

    bool RewardOpen() const;
    // The reward pop-up's title ("You joined ... and won:" for the install reward); "" while it is closed.
    std::string RewardTitle() const;
    std::optional<Engine::Vector2> RewardConfirm() const;
    std::optional<Engine::Vector2> RewardClose() const;

    bool ClaimOpen() const;
    // The claim pop-up's code and countdown ("1m 58s"); "" while it is closed.
    std::string ClaimCode() const;
    std::string ClaimCountdown() const;

    bool ClaimedOpen() const;
    std::optional<Engine::Vector2> ClaimedConfirm() const;

    bool TrackOpen() const;
    // The track's rounds line ("Rounds Played: 30"); "" while it is closed.
    std::string TrackRounds() const;
    std::optional<Engine::Vector2> TrackClose() const;

    // The lobby's icon while it shows, and the count its badge shows ("" while the badge is hidden).
    std::optional<Engine::Vector2> LobbyIcon() const;
    std::string LobbyIconBadge() const;

private:
    ProbeScope scope_;
};

}  // namespace Tovak::Play
