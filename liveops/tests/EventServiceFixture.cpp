/*
 * Builds events for the scripted server and wires an event service over fakes. The builders share
 * Describe for identity, pictures and end time, and Task for the counts and the payout, then put
 * the result into the submessage that fits the event's type. The constructor publishes the
 * fixture's own client config before a test can start the service, and the destructor undoes this.
 * A test fills the server's list first and calls Start after, since starting fetches that list.
 */
#include "liveops/tests/EventServiceFixture.h"

#include <gtest/gtest.h>

#include "platform/core/DateTime.h"

namespace Tovak::Application::Testing {
namespace {

void Describe(Api::TovakEvent& event, const std::string& id, Api::EventType type) {
    event.set_event_id(id);
    event.set_event_type(type);
    event.set_event_name("Event " + id);
    event.set_icon_url("https://art.test/" + id + "-icon.png");
    event.set_popup_image_url("https://art.test/" + id + "-popup.png");
    // Counted from the manual clock's default start, not from its current time, so an event keeps
    // the same end however far a test has advanced.
    event.set_end_time((Core::ManualClock::DefaultStart() + Core::TimeSpan::FromDays(2)).ToIsoString());
}

void Task(Api::BasicEventData& task, Api::PlayerEvent kind, int collected, int target) {
    task.set_task(kind);
    task.set_collected_count(collected);
    task.set_target_count(target);
    Api::RewardItem& coins = *task.add_payout();
    coins.set_item_id(Api::Coins);
    coins.set_amount(1000);
}

}  // namespace

Api::TovakEvent BasicEvent(const std::string& id, Api::PlayerEvent task, int collected, int target) {
    Api::TovakEvent event;
    Describe(event, id, Api::basic_event);
    Task(*event.mutable_basic_event_data(), task, collected, target);
    return event;
}

Api::TovakEvent StagedEvent(const std::string& id, Api::PlayerEvent task, int stage, int stages,
                            int collected) {
    Api::TovakEvent event;
    Describe(event, id, Api::staged_event);
    Api::StagedEventData& staged = *event.mutable_staged_data();
    staged.set_stage_number(stage);
    staged.set_total_stages(stages);
    // The target is fixed at 10, so a collected count of 4 means 4 of 10 within the current stage.
    Task(*staged.mutable_event_data(), task, collected, 10);
    return event;
}

Api::TovakEvent CollectableEvent(const std::string& id, Api::EventType type, int stage, int collected) {
    Api::TovakEvent event;
    Describe(event, id, type);
    Api::StagedEventData* staged = nullptr;
    // A bingo quest shares the item collection's task; the animal quest has its own.
    const Api::PlayerEvent task =
        type == Api::animal_quest_event ? Api::animal_quest_collection : Api::item_collection;
    if (type == Api::item_collection_event) {
        event.mutable_item_collection_data()->set_item_image_url("https://art.test/" + id + "-item.png");
        event.mutable_item_collection_data()->set_item_name("Star");
        staged = event.mutable_item_collection_data()->mutable_staged_data();
    } else if (type == Api::animal_quest_event) {
        staged = event.mutable_animal_quest_data()->mutable_staged_data();
    } else {
        // Any type other than the two above lands here, so callers must pass one of the three
        // collectable kinds or the type and the data will disagree.
        event.mutable_bingo_quest_data()->set_item_image_url("https://art.test/" + id + "-item.png");
        staged = event.mutable_bingo_quest_data()->mutable_staged_data();
    }
    staged->set_stage_number(stage);
    staged->set_total_stages(5);
    Task(*staged->mutable_event_data(), task, collected, 10);
    return event;
}

EventServiceFixture::EventServiceFixture() {
    // Mutable access marks a submessage as present even when nothing is set in it.
    config.mutable_ftue();
    config.mutable_slots_config();
    config.set_game_websocket_url("wss://localhost/room");
    Api::FeatureUnlockItem& unlock = *config.add_features_unlock();
    unlock.set_feature(Api::feature_events);
    unlock.set_unlock_level(5);
    Framework::Config::SetClientConfig(&config);
    inventory->level.SetValue(10);
    service->Inject(errors);
}

EventServiceFixture::~EventServiceFixture() {
    service->Dispose();
    // The destructor's body runs before the members are destroyed, so the defaults are back while
    // config still exists.
    Framework::Config::ResetToDefaults();
}

void EventServiceFixture::Start() {
    service->Initialize();
}

void EventServiceFixture::Await(const Rx::Observable<Rx::Unit>& stream) {
    bool ended = false;
    stream
        .Subscribe([](const Rx::Unit&) {},
                   [&ended](std::exception_ptr) {
                       // An error counts as an end too, so a failing stream reports one failure
                       // here and not a second one below.
                       ended = true;
                       ADD_FAILURE() << "failed";
                   },
                   [&ended] { ended = true; })
        .Dispose();
    EXPECT_TRUE(ended) << "the stream ended at once";
}

std::vector<std::string> EventServiceFixture::ActiveIds() {
    std::vector<std::string> ids;
    for (const Api::TovakEvent& event : service->GetActiveEvents()) {
        ids.push_back(event.event_id());
    }
    return ids;
}

std::vector<std::string> EventServiceFixture::PopUps() const {
    return popUps->eventPopUps;
}

}  // namespace Tovak::Application::Testing
