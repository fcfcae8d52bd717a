#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace Tovak::Api {
class EventCompletedNotification;
class StagedEventData;
class TovakEvent;
enum PlayerEvent : int;
}  // namespace Tovak::Api

namespace Tovak::Application {

// The server's timed events as this client keeps them: the active ones, their pending stage rewards, the
// re-fetches after the player's actions and collected card items, their pictures and their pop-ups. A
// completion stream emits one unit and completes, or fails with its request's error. Main thread only.
class IEventService {
public:
    virtual ~IEventService() = default;

    // The active events may have changed.
    virtual Core::Event<>& IconsRefreshed() = 0;
    // An event pop-up has just been shown.
    virtual Core::Event<>& PopUpOpened() = 0;
    // A held event took a fresh copy's counts, or was completed by the room; the event id.
    virtual Core::Event<const std::string&>& EventRewarded() = 0;
    // The event's pictures have all loaded, or its item picture has; the event id.
    virtual Core::Event<const std::string&>& ResourcesLoaded() = 0;
    // Event pop-ups were asked for.
    virtual Core::Event<>& PopupOpenStarted() = 0;
    // An event item is being collected on a card: the card id and the cell index.
    virtual Core::Event<const std::string&, int>& OnEventItemCollected() = 0;

    // The first active event of the id; none while it is not active.
    virtual std::optional<Api::TovakEvent> GetActiveEvent(const std::string& eventId) = 0;
    // The held events, ended ones dropped first; none while the player's level is below the events' unlock.
    virtual std::vector<Api::TovakEvent> GetActiveEvents() = 0;
    // Drops the event for the rest of the session.
    virtual void RemoveEvent(const std::string& eventId) = 0;
    virtual Rx::Observable<Rx::Unit> RefreshActiveEvents() = 0;
    virtual Rx::Observable<Rx::Unit> RefreshEventData(const std::string& eventId) = 0;
    // The stage's task as the server has it; an empty record on any failure, never an error.
    virtual Rx::Observable<Api::StagedEventData> GetEventDataForStage(const std::string& eventId,
                                                                      int stageIndex) = 0;
    // The room's word that the event's current task is done.
    virtual void CompleteEventProgress(const Api::EventCompletedNotification& notification) = 0;
    // The ready pop-ups, the last queued first.
    virtual Rx::Observable<Rx::Unit> ShowActiveEvents() = 0;
    virtual bool AreAllResourcesLoaded(const std::string& eventId) = 0;
    // The event pop-up shows, and is confirmed.
    virtual void TrackOpenedPopup(const std::string& eventId) = 0;
    virtual void TrackClosedPopup(const std::string& eventId) = 0;
    // Fetches the events whose task counts the action again a few seconds later.
    virtual void TrackPlayerEvent(Api::PlayerEvent playerEvent) = 0;
    // The event's pending stage rewards; 0 for an id without a count.
    virtual int GetPendingEventRewardsCount(const std::string& eventId) = 0;
    // The event's count when its pop-up was last shown, or when it arrived.
    virtual int GetLastProgress(const std::string& eventId) = 0;
    // Opens the event's pop-up; completes at once for an event not held.
    virtual Rx::Observable<Rx::Unit> ShowEventPopup(const std::string& eventId) = 0;
    virtual void UpdateEventsIcons() = 0;
    // One pending stage reward fewer, not below 0.
    virtual void DecreasePendingStages(const std::string& eventId) = 0;
    // An event item collected on a card cell; -1 for a bingo-quest bingo.
    virtual void CollectEventItem(const std::string& cardId, int cellIndex) = 0;
    // The pop-ups queued after progress, in the order the progress was seen.
    virtual Rx::Observable<Rx::Unit> ShowAllNeededEventPopUps() = 0;
};

}  // namespace Tovak::Application
