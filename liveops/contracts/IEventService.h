#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace Tovak::Api {
class TovakEvent;
enum PlayerEvent : int;
}  // namespace Tovak::Api

namespace Tovak::Application {

// The timed events with their collectable card items and player-action tasks.
class IEventService {
public:
    virtual ~IEventService() = default;

    // The active events; ended ones are dropped first.
    virtual std::vector<Api::TovakEvent> GetActiveEvents() = 0;
    // A collected item on a card cell; -1 for a bingo-quest bingo.
    virtual void CollectEventItem(const std::string& cardId, int cellIndex) = 0;
    // A card id and a cell index.
    virtual Core::Event<const std::string&, int>& OnEventItemCollected() = 0;
    virtual void TrackPlayerEvent(Api::PlayerEvent playerEvent) = 0;
    virtual Rx::Observable<Rx::Unit> RefreshActiveEvents() = 0;
    virtual Rx::Observable<Rx::Unit> ShowAllNeededEventPopUps() = 0;
    // The active event of the id; none when it is not active.
    virtual std::optional<Api::TovakEvent> GetActiveEvent(const std::string& eventId) = 0;
    // The cached count of the event's pending stage rewards; 0 when none is cached.
    virtual int GetPendingEventRewardsCount(const std::string& eventId) = 0;
    // One pending stage fewer, not below 0.
    virtual void DecreasePendingStages(const std::string& eventId) = 0;
    // Forgets the event and tells the HUD icons.
    virtual void RemoveEvent(const std::string& eventId) = 0;
    // Shows the event's pop-up; nothing to do when the event is not active.
    virtual Rx::Observable<Rx::Unit> ShowEventPopup(const std::string& eventId) = 0;
    // Fetches the event's data and applies it.
    virtual Rx::Observable<Rx::Unit> RefreshEventData(const std::string& eventId) = 0;
};

}  // namespace Tovak::Application
