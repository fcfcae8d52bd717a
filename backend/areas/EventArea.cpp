/*
 * Serves the "/events/" requests and the event pictures, and moves two of the events forward as
 * rounds are played. The list is either one set from outside or the canned one, which is built
 * anew for each answer from a few counters. The round hooks raise those counters by cards and by
 * collected items, and a stage that fills up queues its reward, tells the room and gives way to
 * the next. Public setters and readers lock `state_.mutex`; the handlers, hooks and private
 * helpers do not lock it themselves.
 */
#include "backend/areas/EventArea.h"

#include <algorithm>
#include <chrono>
#include <mutex>
#include <utility>

#include "backend/BackendReplies.h"
#include "backend/BackendRoutes.h"
#include "backend/BackendState.h"
#include "backend/areas/EventArt.h"
#include "backend/areas/RewardArea.h"
#include "platform/core/DateTime.h"
#include "protocol/TovakEventExtensions.h"
#include "protocol/api/EventsResponse.pb.h"
#include "protocol/api/SingleStageEventRequest.pb.h"
#include "protocol/api/SingleStageEventResponse.pb.h"
#include "protocol/common/BonusReward.pb.h"
#include "protocol/common/Card.pb.h"
#include "protocol/common/EventCompletedNotification.pb.h"
#include "protocol/common/RoundRules.pb.h"

namespace Tovak::Backend {
namespace {

constexpr std::int64_t Hour = 60 * 60;

// A stage's target and what it pays; an amount of 0 adds no payout.
struct Stage {
    int target;
    int coins;
    int credits;
};

// The staged "buy cards" event's stages, 1 to 3.
constexpr Stage CardStages[] = {{3, 1000, 0}, {5, 2500, 10}, {8, 5000, 25}};

// Skipping amounts of 0 lets callers pass both of a stage's amounts unchecked: card stage 1 (1000
// coins, 0 credits) ends up with a single payout.
void Pay(Api::BasicEventData& task, Api::ItemId item, int amount) {
    if (amount <= 0) {
        return;
    }
    Api::RewardItem& reward = *task.add_payout();
    reward.set_item_id(item);
    reward.set_amount(amount);
}

Api::BasicEventData Task(Api::PlayerEvent kind, int target, int collected) {
    Api::BasicEventData task;
    task.set_task(kind);
    task.set_target_count(target);
    task.set_collected_count(collected);
    return task;
}

// The number must be 1 to 3, as it indexes the table unchecked. `CardStage(2, 3)` gives 3 of 5
// cards, paying 2500 coins and 10 credits; more cards than the target show as the target.
Api::StagedEventData CardStage(int number, int bought) {
    const Stage& stage = CardStages[number - 1];
    Api::StagedEventData staged;
    staged.set_stage_number(number);
    staged.set_total_stages(3);
    // The assignment yields the message stored inside `staged`, so the payouts added through
    // `task` land there and not in a temporary.
    Api::BasicEventData& task = *staged.mutable_event_data() =
        Task(Api::purchase_card, stage.target, std::min(bought, stage.target));
    Pay(task, Api::Coins, stage.coins);
    Pay(task, Api::BingoCredits, stage.credits);
    return staged;
}

// Fills what all event kinds share. The caller still has to add the data that belongs to the type,
// and the id serves as the event's name as well.
Api::TovakEvent Event(const std::string& id, Api::EventType type, const std::string& title, const char* art,
                      const std::string& host, std::int64_t endSeconds) {
    Api::TovakEvent event;
    event.set_event_id(id);
    event.set_event_type(type);
    event.set_title(title);
    event.set_event_name(id);
    event.set_end_time(Core::DateTime::FromUnixTimeSeconds(endSeconds).ToIsoString());
    // Built on the host the request came in on, so the client fetches the pictures from the
    // "/event-art/" route here.
    const std::string pictures = "https://" + host + "/event-art/";
    event.set_icon_url(pictures + art + ".png");
    event.set_popup_image_url(pictures + art + "-wide.png");
    return event;
}

// A collection event's stage 1: collect `target` on the cards for coins; a frame and more coins left to win.
Api::StagedEventData CollectionStage(Api::PlayerEvent kind, int target) {
    // Always an untouched stage 1; a caller whose event has moved on overwrites the number and the
    // count afterwards.
    Api::StagedEventData staged;
    staged.set_stage_number(1);
    staged.set_total_stages(3);
    Api::BasicEventData& task = *staged.mutable_event_data() = Task(kind, target, 0);
    Pay(task, Api::Coins, 1500);
    return staged;
}

// A template because the three event data types have these fields in common but are separate
// messages. The amounts are fixed and do not shrink as stages are completed.
template <class Data>
void FillLeft(Data& data) {
    Api::RewardItem& coins = *data.add_total_payout_left();
    coins.set_item_id(Api::Coins);
    coins.set_amount(12000);
    Api::RewardItem& credits = *data.add_total_payout_left();
    credits.set_item_id(Api::BingoCredits);
    credits.set_amount(60);
    // The frame the whole event pays at its end.
    data.add_total_unlockables_left()->set_id(3);
}

// The item collection's stages: 10, 15 and 20 items.
constexpr int ItemTargets[] = {10, 15, 20};

// The canned events' progress at the server.
struct CannedProgress {
    // Stages count from 1, progress within a stage from 0. `CannedNow` fills this struct by
    // position, so the fields' order must match the one there; swapped ints would still compile.
    int itemStage;
    int itemsCollected;
    int cardStage;
    int cardsBought;
    bool roundsEvent;
};

// The canned events in the order "events/" lists them (the rounds event, when added, last).
enum CannedIndex { BingoEvent, CardsEvent, ItemsEvent };

// The order of the `push_back` calls has to match `CannedIndex`, since finished stages look their
// event up by position.
std::vector<Api::TovakEvent> Canned(const std::string& host, std::int64_t now,
                                    const CannedProgress& progress) {
    std::vector<Api::TovakEvent> events;
    // The end is counted from the present at every build, so the event stays 48 hours from its end
    // however long the server runs.
    Api::TovakEvent bingo = Event("ev-bingo", Api::basic_event, "Bingo Rush", "bingo", host, now + 48 * Hour);
    *bingo.mutable_basic_event_data() = Task(Api::win_bingo, 3, 0);
    Pay(*bingo.mutable_basic_event_data(), Api::Coins, 2000);
    bingo.set_button_text("PLAY NOW!");
    bingo.set_button_color("#43A047");
    events.push_back(bingo);

    Api::TovakEvent cards =
        Event("ev-cards", Api::staged_event, "Card Frenzy", "cards", host, now + 24 * Hour);
    *cards.mutable_staged_data() = CardStage(progress.cardStage, progress.cardsBought);
    cards.set_button_color("#1E88E5");
    events.push_back(cards);

    Api::TovakEvent items =
        Event("ev-items", Api::item_collection_event, "Clover Hunt", "items", host, now + 72 * Hour);
    Api::ItemCollectionEventData& itemData = *items.mutable_item_collection_data();
    *itemData.mutable_staged_data() =
        CollectionStage(Api::item_collection, ItemTargets[progress.itemStage - 1]);
    // Replaces the stage 1 and the count of 0 that `CollectionStage` put in. At stage 2 with 4
    // items the client sees 4 of 15.
    itemData.mutable_staged_data()->set_stage_number(progress.itemStage);
    itemData.mutable_staged_data()->mutable_event_data()->set_collected_count(progress.itemsCollected);
    itemData.set_item_name("Lucky Clover");
    itemData.set_item_image_url("https://" + host + "/event-art/items.png");
    FillLeft(itemData);
    items.set_button_color("#43A047");
    events.push_back(items);

    // This event and the quest after it have no counter in `CannedProgress`, so they show the same
    // stage with nothing collected each time.
    Api::TovakEvent animals =
        Event("ev-animals", Api::animal_quest_event, "Safari Quest", "animals", host, now + 96 * Hour);
    *animals.mutable_animal_quest_data()->mutable_staged_data() =
        CollectionStage(Api::animal_quest_collection, 6);
    FillLeft(*animals.mutable_animal_quest_data());
    animals.set_button_color("#FB8C00");
    events.push_back(animals);

    Api::TovakEvent quest =
        Event("ev-quest", Api::bingo_quest_event, "Horseshoe Quest", "quest", host, now + 120 * Hour);
    Api::BingoQuestEventData& questData = *quest.mutable_bingo_quest_data();
    *questData.mutable_staged_data() = CollectionStage(Api::item_collection, 4);
    questData.set_item_name("Golden Horseshoe");
    questData.set_item_image_url("https://" + host + "/event-art/quest.png");
    FillLeft(questData);
    quest.set_button_color("#00897B");
    events.push_back(quest);

    // Added at the end so that the positions in `CannedIndex` hold with or without it.
    if (progress.roundsEvent) {
        Api::TovakEvent rounds =
            Event("ev-rounds", Api::basic_event, "Round Up", "gift", host, now + 72 * Hour);
        *rounds.mutable_basic_event_data() = Task(Api::play_round, 10, 0);
        Pay(*rounds.mutable_basic_event_data(), Api::BingoCredits, 20);
        rounds.set_button_color("#8E24AA");
        events.push_back(rounds);
    }
    return events;
}

// One more toward a stage's target, none past it; true when this one reached it.
bool CountTowards(int& count, int target) {
    // Returns true just once per stage: with a target of 3, going from 2 to 3 is true, and a
    // further call leaves 3 and returns false. That keeps a full last stage from paying again.
    if (count >= target) {
        return false;
    }
    ++count;
    return count == target;
}

// On to the next of the three stages, counted from 0; the last one stays full.
void NextStage(int& stage, int& count) {
    // For the cards, the 3rd card leads to stage 2, five more to stage 3, and after another eight
    // the count rests at 8 of 8.
    if (stage < 3) {
        ++stage;
        count = 0;
    }
}

// Falls back to the loopback address when the request has no Host header.
std::string HostOf(const BackendRequest& request) {
    return request.recorded.Header("host").value_or("127.0.0.1");
}

}  // namespace

EventArea::EventArea(BackendState& state, RewardArea& rewards) : state_(state), rewards_(rewards) {}

EventArea::~EventArea() = default;

void EventArea::Install(BackendRoutes& routes) {
    routes.Answer("/events/", [this](const BackendRequest& request) {
        requests_.emplace_back("/events/");
        // Only the full listing is counted here; requests for a single event appear in `requests_`
        // alone.
        ++listings_;
        Api::EventsResponse reply;
        for (const Api::TovakEvent& event : Listed(HostOf(request))) {
            *reply.add_events() = event;
        }
        return Reply(reply);
    });
    routes.Answer("/events/{}", [this](const BackendRequest& request) {
        // An unknown id is no error: the answer is then an empty list.
        const std::string& eventId = request.segments.at(0);
        requests_.push_back("/events/" + eventId);
        Api::EventsResponse reply;
        for (const Api::TovakEvent& event : Listed(HostOf(request))) {
            if (event.event_id() == eventId) {
                *reply.add_events() = event;
            }
        }
        return Reply(reply);
    });
    routes.Answer("/events/get-single-stage", [this](const BackendRequest& request) {
        Api::SingleStageEventRequest asked;
        if (!asked.ParseFromString(request.recorded.body)) {
            return Error(400, 1, "unreadable stage request");
        }
        // Logged after the body has been read, so an unreadable request leaves no entry.
        requests_.push_back("/events/get-single-stage " + asked.event_id() + " " +
                            std::to_string(asked.stage_number()));
        Api::SingleStageEventResponse reply;
        reply.set_event_id(asked.event_id());
        if (canned_ && asked.event_id() == StagedEventId && asked.stage_number() >= 1 &&
            asked.stage_number() <= 3) {
            // A stage behind the event's is full, one ahead of it empty.
            const int stage = asked.stage_number();
            *reply.mutable_staged_data() = CardStage(stage, stage < cardStage_ ? CardStages[stage - 1].target
                                                            : stage == cardStage_ ? cardsBought_
                                                                                  : 0);
            return Reply(reply);
        }
        // Other events have no table of stages, so the answer puts the event's present task under
        // whatever stage number was asked for. An unknown event id leaves the reply without stage
        // data.
        for (const Api::TovakEvent& event : Listed(HostOf(request))) {
            if (event.event_id() != asked.event_id()) {
                continue;
            }
            reply.mutable_staged_data()->set_stage_number(asked.stage_number());
            if (const Api::BasicEventData* task = Api::TovakEventExtensions::GetEventData(event)) {
                *reply.mutable_staged_data()->mutable_event_data() = *task;
            }
        }
        return Reply(reply);
    });
    // The event's part in a round: the rules stay as they are, each card passed to the second
    // function counts as bought and gets item cells, and the third function collects an item from
    // such a cell. All of it rests while the canned events are off.
    state_.AddRoundPart(
        [](const std::string&, Api::RoundRules&) {},
        [this](Api::Card& card) {
            if (!canned_) {
                return;
            }
            // May finish a card stage at once, which queues its reward before the card's item
            // cells are set.
            CountCard();
            for (const int cell : ItemCells) {
                Api::CellPrize& prize = *card.mutable_card_features()->add_cell_prizes();
                prize.set_cell_index(cell);
                prize.set_item_id(Api::EventItem);
            }
        },
        [this](const Api::Card& card, int cellIndex, const std::vector<int>& called) {
            // The range test must come before `cells(cellIndex)` is read. A cell whose number has
            // not been called gives no item.
            if (!canned_ || cellIndex < 0 || cellIndex >= card.cells_size() ||
                std::find(called.begin(), called.end(), card.cells(cellIndex)) == called.end()) {
                return;
            }
            for (const Api::CellPrize& prize : card.card_features().cell_prizes()) {
                if (prize.cell_index() == cellIndex && prize.item_id() == Api::EventItem) {
                    CollectItem();
                    // Stops at the first match, so one call collects at most one item.
                    return;
                }
            }
        });
    routes.Answer("/event-art/{}", [](const BackendRequest& request) {
        std::string file = request.segments.at(0);
        if (!file.ends_with(".png")) {
            return Net::Testing::ScriptStep::Answer(404);
        }
        // The endings come off from the back: "bingo-wide.png" loses ".png", then "-wide", leaving
        // "bingo" with `wide` set.
        file.resize(file.size() - 4);
        const bool wide = file.ends_with("-wide");
        if (wide) {
            file.resize(file.size() - 5);
        }
        // A name with no picture gives no value and is answered with 404.
        std::optional<std::string> picture = EventArt::Picture(file, wide);
        if (!picture) {
            return Net::Testing::ScriptStep::Answer(404);
        }
        return Net::Testing::ScriptStep::Answer(
            Net::Testing::ScriptedReply{200, "image/png", std::move(*picture)});
    });
}

std::vector<Api::TovakEvent> EventArea::Listed(const std::string& host) const {
    // Remembered because a stage can finish during a round, where no events request is at hand to
    // supply the host for the picture links.
    lastHost_ = host;
    return canned_ ? CannedNow() : events_;
}

std::vector<Api::TovakEvent> EventArea::CannedNow() const {
    // Filled by position, in the order `CannedProgress` declares its fields.
    return Canned(lastHost_, NowSeconds(),
                  {itemStage_, itemsCollected_, cardStage_, cardsBought_, roundsEvent_});
}

std::int64_t EventArea::NowSeconds() const {
    if (now_) {
        return now_();
    }
    return WallClockSeconds();
}

// Also stops the counting of cards and items, as the round hooks check `canned_`. The counters
// keep their values, so `UseCannedEvents` carries on from the same stages.
void EventArea::SetEvents(std::vector<Api::TovakEvent> events) {
    const std::lock_guard lock(state_.mutex);
    events_ = std::move(events);
    canned_ = false;
}

void EventArea::UseCannedEvents() {
    const std::lock_guard lock(state_.mutex);
    canned_ = true;
}

void EventArea::AddRoundsEvent() {
    const std::lock_guard lock(state_.mutex);
    // Shows only while the canned events are in use; a list given to `SetEvents` is served as it
    // is.
    roundsEvent_ = true;
}

void EventArea::SetClock(std::function<std::int64_t()> nowUnixSeconds) {
    const std::lock_guard lock(state_.mutex);
    now_ = std::move(nowUnixSeconds);
}

// Under the lock.
void EventArea::CollectItem() {
    if (CountTowards(itemsCollected_, ItemTargets[itemStage_ - 1])) {
        // Taken before `NextStage`, so the reward shows the full stage, such as 10 of 10, and not
        // the next one at 0. It is a copy because the list it comes from is gone after this
        // statement.
        const Api::TovakEvent event = CannedNow()[ItemsEvent];
        CompleteStage(event, event.item_collection_data().staged_data());
        NextStage(itemStage_, itemsCollected_);
    }
}

// Under the lock.
void EventArea::CountCard() {
    // Works like `CollectItem`, with the card stages' targets of 3, 5 and 8.
    if (CountTowards(cardsBought_, CardStages[cardStage_ - 1].target)) {
        const Api::TovakEvent event = CannedNow()[CardsEvent];
        CompleteStage(event, event.staged_data());
        NextStage(cardStage_, cardsBought_);
    }
}

// Under the lock: the stage's reward queued with the event's data, and the room told.
void EventArea::CompleteStage(const Api::TovakEvent& event, const Api::StagedEventData& stage) {
    Api::BonusReward reward;
    reward.set_type(Api::bonus_reward_event);
    *reward.mutable_payout() = stage.event_data().payout();
    Api::EventRewardData& data = *reward.mutable_event_reward_data();
    data.set_event_id(event.event_id());
    data.set_event_name(event.event_name());
    data.set_event_type(event.event_type());
    data.set_title(event.title());
    data.set_image_url(event.popup_image_url());
    *data.mutable_staged_data() = stage;
    // Queued before the room hears of it, so a client that asks for its rewards on the
    // notification can find this one.
    rewards_.AddBonusRewardLocked(reward);
    Api::EventCompletedNotification done;
    done.set_event_id(event.event_id());
    state_.Send("event_completed", done);
    // One entry per finished stage, so the same event id can appear up to three times.
    completed_.push_back(event.event_id());
}

std::vector<std::string> EventArea::Completed() const {
    const std::lock_guard lock(state_.mutex);
    return completed_;
}

// Returns a copy made under the lock, so later requests do not alter what the caller holds.
std::vector<std::string> EventArea::Requests() const {
    const std::lock_guard lock(state_.mutex);
    return requests_;
}

std::size_t EventArea::ListingsServed() const {
    const std::lock_guard lock(state_.mutex);
    return listings_;
}

}  // namespace Tovak::Backend
