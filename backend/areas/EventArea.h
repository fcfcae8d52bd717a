#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "backend/BackendArea.h"

namespace Tovak::Api {
class StagedEventData;
class TovakEvent;
}  // namespace Tovak::Api

namespace Tovak::Backend {

class BackendState;
class RewardArea;

// The timed events: "events/" lists the running events, "events/{id}" that one (none for an id not listed),
// POST "events/get-single-stage" the asked stage of a listed event: its number with the event's current task
// (an empty record for an event not listed). No event runs until a test lists some (`SetEvents`); every
// events request is recorded by its path, a stage request with its id and stage ("/events/get-single-stage
// e-1 2").
//
// `UseCannedEvents` lists the canned set instead, its end times counted from the area's clock (the system
// clock unless a test sets one) and its pictures drawn at "/event-art/<name>.png" (the pop-up's at
// "<name>-wide.png"): a basic "win a bingo" ("ev-bingo", 3 bingos, ending in 2 days), a staged "buy cards"
// of 3 stages ("ev-cards", on stage 1 of 3, 5 and 8 cards, ending in 1 day), an item collection
// ("ev-items"), an animal quest ("ev-animals") and a bingo quest ("ev-quest"): only events this client shows.
// `AddRoundsEvent` adds a third timed event with an icon to the canned set: a basic "play rounds"
// ("ev-rounds", 10 rounds, ending in 3 days). The staged event's stage answers carry that stage's target,
// payout and count (full for a stage behind the event's, empty for one ahead of it).
//
// While the canned set runs the server counts the cards dealt for the staged event and the item collection:
// each card dealt counts one card for the staged event's stage and carries the collection's item on two
// cells, and each daub of such a cell whose ball was called collects one. A stage's last card or item sends
// "event_completed" with the event's id to the room, queues the stage's reward (a `bonus_reward_event` with
// the event's data and that stage) in the reward area, and the event goes on to its next stage, counted from
// 0 (after the third it stays full). `Completed` lists the ids sent.
class EventArea : public BackendArea {
public:
    EventArea(BackendState& state, RewardArea& rewards);
    ~EventArea() override;
    void Install(BackendRoutes& routes) override;

    void SetEvents(std::vector<Api::TovakEvent> events);
    void UseCannedEvents();
    void AddRoundsEvent();
    void SetClock(std::function<std::int64_t()> nowUnixSeconds);
    std::vector<std::string> Requests() const;
    // How many times the events have been listed ("/events/").
    std::size_t ListingsServed() const;
    std::vector<std::string> Completed() const;

    // The canned staged event's id.
    static constexpr const char* StagedEventId = "ev-cards";
    // The cells of a dealt card that carry the item collection's item.
    static constexpr int ItemCells[] = {6, 18};

private:
    void CollectItem();
    void CountCard();
    void CompleteStage(const Api::TovakEvent& event, const Api::StagedEventData& stage);
    // The events listed now, their pictures at the host. Under the lock.
    std::vector<Api::TovakEvent> Listed(const std::string& host) const;
    // The canned set as it stands, its pictures at the host last seen. Under the lock.
    std::vector<Api::TovakEvent> CannedNow() const;
    std::int64_t NowSeconds() const;

    BackendState& state_;
    std::vector<Api::TovakEvent> events_;
    bool canned_ = false;
    bool roundsEvent_ = false;
    std::function<std::int64_t()> now_;
    RewardArea& rewards_;
    // The item collection's stage (1 to 3) and the items collected in it.
    int itemStage_ = 1;
    int itemsCollected_ = 0;
    // The staged event's stage (1 to 3) and the cards dealt in it.
    int cardStage_ = 1;
    int cardsBought_ = 0;
    std::vector<std::string> requests_;
    std::size_t listings_ = 0;
    std::vector<std::string> completed_;
    // The address the client last reached the events at, for the pictures of a reward.
    mutable std::string lastHost_ = "127.0.0.1";
};

}  // namespace Tovak::Backend
