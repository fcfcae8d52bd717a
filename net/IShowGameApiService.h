#pragma once

#include <memory>
#include <string>

#include "platform/core/Event.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace Tovak::Api {
class BallCallNotification;
class BingoCallNotification;
class LiveShowGameNotification;
class LiveShowGameResultNotification;
class LiveShowGameScheduledNotification;
class LiveShowGameWinnersNotification;
}  // namespace Tovak::Api

namespace Tovak::Net {

// The live show's games: their schedule, start, result and winners, the round's balls and bingos beside
// them, and the player's answers.
class IShowGameApiService {
public:
    virtual ~IShowGameApiService() = default;

    virtual Core::Event<const std::shared_ptr<Api::BallCallNotification>&>& BallCalled() = 0;
    virtual Core::Event<const std::shared_ptr<Api::BingoCallNotification>&>& BingoCalled() = 0;
    virtual Core::Event<const std::shared_ptr<Api::LiveShowGameScheduledNotification>&>&
    ShowGameScheduled() = 0;
    virtual Core::Event<const std::shared_ptr<Api::LiveShowGameNotification>&>& ShowGameTriggered() = 0;
    virtual Core::Event<const std::shared_ptr<Api::LiveShowGameResultNotification>&>& ShowGameCompleted() = 0;
    virtual Core::Event<const std::shared_ptr<Api::LiveShowGameWinnersNotification>&>& ShowGameRewarded() = 0;
    // POST "live-show-game/<game id>/<round id>" with the answer (0 for the first); one value, then the end.
    virtual Rx::Observable<Rx::Unit> SendShowGameAnswer(const std::string& liveShowGameId,
                                                        const std::string& liveShowGameRoundId,
                                                        int answerIndex) = 0;
};

}  // namespace Tovak::Net
