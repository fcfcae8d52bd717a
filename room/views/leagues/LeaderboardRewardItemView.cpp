/*
 * Reports the collected points first, then returns the token flight as an observable.
 */
#include "room/views/leagues/LeaderboardRewardItemView.h"

#include "protocol/common/enums.pb.h"

namespace Tovak::Application::Views {

Rx::Observable<Rx::Unit> LeaderboardRewardItemView::Collect() {
    if (Amount() > 0 && _leaderboardService != nullptr) {
        _leaderboardService->LeaguePointsAcquired();
    }
    // Without a flying-token model nothing is animated, and the caller still gets an observable
    // that emits once and completes.
    if (FlyingTokenViewModel == nullptr) {
        return Rx::Observable<>::ReturnUnit();
    }
    return FlyingTokenViewModel->SendItemTokenVolley(Api::LeaguePoints, StartScreenPoint(), Amount(), 0,
                                                     TokenFlightDuration, TokenSpawnDelay, 0, 0, 0);
}

}  // namespace Tovak::Application::Views
