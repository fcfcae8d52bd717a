#pragma once

#include <memory>

#include "platform/core/Event.h"
#include "platform/rx/Observable.h"

namespace Tovak::Api {
class LeaderboardResponse;
enum LeaderboardLeagueType : int;
}  // namespace Tovak::Api

namespace Tovak::Application {

// The leagues' hub for the league views: a league's leaderboard on demand, the refresh of the league
// settings (kept by Config), the lock by level and the one-time tutorial flag.
class ILeaderboardService {
public:
    virtual ~ILeaderboardService() = default;

    // After every successful refresh of the league settings.
    virtual Core::Event<>& LeaderboardsUpdated() = 0;
    // League points were collected while the tutorial is still due; raised once no pop-up is open.
    virtual Core::Event<>& TriggerTutorial() = 0;
    // The player's level has just reached the unlock level while the tutorial is still due; raised once no
    // pop-up is open.
    virtual Core::Event<>& UnlockFeature() = 0;
    // The player's current level is below the league unlock level.
    virtual bool IsLocked() const = 0;
    // The stored tutorial flag.
    virtual bool IsNeedToShowTutorial() const = 0;
    // The league's leaderboard; league_none asks for the player's own league. Fails with the request's error.
    virtual Rx::Observable<std::shared_ptr<Api::LeaderboardResponse>> GetLeaderboard(
        Api::LeaderboardLeagueType league) = 0;
    // Fetches the league settings, hands them to Config and raises LeaderboardsUpdated.
    virtual void UpdateLeaderboardInfo() = 0;
    // The tutorial has been shown: the flag is false and stored at once.
    virtual void SetTutorialShowed() = 0;
    // While the tutorial is due: raises TriggerTutorial once no overlay pop-up is open.
    virtual void LeaguePointsAcquired() = 0;
    // TriggerTutorial has been raised in this service's life. Points are mostly collected in a room, where
    // no league icon hears the event; the lobby's icon reads this when it starts.
    virtual bool IsTutorialTriggered() const = 0;
};

}  // namespace Tovak::Application
