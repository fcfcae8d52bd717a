#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/Event.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace Tovak::Api {
class CellPrize;
class GoldenBallBumper;
class GoldenBallMilestone;
}  // namespace Tovak::Api

namespace Tovak::Application {

// The golden ball drop event as its pop-up, its board, the event buttons, the lobby and the round see it: the
// token balance, the multiplier, the running score and the milestones, the drops paid at the server and the
// board's hits, and the tokens won on card cells. Main thread only.
class IGoldenBallDropViewModel {
public:
    // A bumper of the board as the event holds it; the board's hits change it in place.
    using Bumper = std::shared_ptr<Api::GoldenBallBumper>;

    virtual ~IGoldenBallDropViewModel() = default;

    // The event data or its token balance changed.
    virtual Core::Event<>& EventConfigChanged() = 0;
    // A card id, a cell index and the amount.
    virtual Core::Event<const std::string&, int, int>& OnCardPrizeClaimed() = 0;
    // A drop is over; true when a bumper hit in it has completed at least once (rewards may wait).
    virtual Core::Event<bool>& OnGameReset() = 0;
    virtual Core::Event<>& OnGameClosed() = 0;

    // Empty when no event is known.
    virtual std::string EventId() const = 0;
    virtual int GoldenBallsAmount() const = 0;
    // At least 1.
    virtual int BallsPerDrop() const = 0;
    virtual int Multiplier() const = 0;
    virtual int Points() const = 0;
    virtual std::vector<Api::GoldenBallMilestone> Milestones() const = 0;
    // The base points of each basket, in the board's order.
    virtual std::vector<int> Baskets() const = 0;
    virtual bool IsCompleted() const = 0;
    // The introduction was seen for the current event.
    virtual bool IsIntroSeen() const = 0;
    virtual bool IsPopUpOpened() const = 0;
    // The golden ball drop has an event.
    virtual bool IsEnabled() const = 0;
    virtual bool IsActive() const = 0;

    // The event's end (UTC); now when it is not known.
    virtual Core::DateTime GetEndTime() const = 0;
    // The drop pop-up; finishes when it has closed.
    virtual Rx::Observable<Rx::Unit> ShowPopUp() = 0;
    virtual void ClosePopUp() = 0;
    virtual void SetIntroSeen() = 0;
    // The next multiplier of the list, the first after the last.
    virtual void IncreaseMultiplier() = 0;
    // A ball hit the bumper; the bumper's charge to show, from 0 to its required points.
    virtual int TriggerBumper(Api::GoldenBallBumper& bumper) = 0;
    // A ball landed in a basket worth `points` (the basket's value as shown); basket -1 for a ball the board
    // took off without a landing, which scores nothing.
    virtual void TriggerHit(int tubeIndex, int basketIndex, int points, int bumpersHits) = 0;
    // A bumper for a freed slot of the board; null when there is none.
    virtual Bumper GetBumper() = 0;
    // The bumpers for the board's slots as it opens; fewer when the event has fewer.
    virtual std::vector<Bumper> GetBumpers(int count) = 0;
    virtual void ClaimCardPrize(const std::string& cardId, const Api::CellPrize& prize) = 0;
    // Fetches the event's configuration; fails with the request's errors.
    virtual Rx::Observable<Rx::Unit> GetEventConfig() = 0;
    // Pays for one drop; true when it was granted.
    virtual Rx::Observable<bool> Drop() = 0;
    // Sends again a drop result that an earlier send could not deliver.
    virtual void TrySendCachedResult() = 0;
};

}  // namespace Tovak::Application
