// The timed events' service over a scripted server on the manual clock.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "framework/contracts/FeaturesUnlockSteps.h"
#include "liveops/events/EventGameService.h"
#include "liveops/tests/EventServiceFixture.h"
#include "net/IEventApiService.h"
#include "protocol/TovakEventExtensions.h"
#include "protocol/common/EventCompletedNotification.pb.h"

namespace Tovak::Application::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace Events = Api::TovakEventExtensions;

// TEST_F builds a new object for each test, so the base fixture starts fresh. Tests that need a
// fresh service per table row build their own EventServiceFixture inside the loop.
class EventServiceTest : public ::testing::Test, public EventServiceFixture {
protected:
    // The fetches since the start's own.
    std::vector<std::string> LaterFetches() const {
        // The offset holds only while the fetch list keeps growing. A test that clears
        // api->fetches after StartWith must not call this, as the start iterator could then lie
        // past the end.
        return std::vector<std::string>(api->fetches.begin() + startFetches_, api->fetches.end());
    }
    // The list is set before Start because starting fetches it. The count is taken afterwards, so
    // the start's own fetch falls outside LaterFetches.
    void StartWith(std::vector<Api::TovakEvent> events) {
        api->server = std::move(events);
        Start();
        startFetches_ = static_cast<std::ptrdiff_t>(api->fetches.size());
    }

private:
    std::ptrdiff_t startFetches_ = 0;
};

TEST_F(EventServiceTest, APlayerActionFetchesTheBasicAndStagedEventsWhoseTaskCountsItFiveSecondsLater) {
    struct Case {
        const char* name;
        std::vector<Api::PlayerEvent> reports;
        std::vector<std::string> fetches;
    };
    // Two reports of win_bingo give two rounds of e-1 and e-2, so reports are not merged. No
    // listed event has cell_daub as its task, hence no fetch for it. The task of e-4 does match
    // item_collection, and it is still left out because of its kind.
    const std::vector<Case> cases = {
        {"two matching events, reported twice",
         {Api::win_bingo, Api::win_bingo},
         {"events/e-1", "events/e-2", "events/e-1", "events/e-2"}},
        {"one matching event", {Api::purchase_card}, {"events/e-3"}},
        {"a batch of daubs", {Api::cell_daub, Api::cell_daub}, {}},
        {"an item collection is never fetched for an action", {Api::item_collection}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A second fixture beside the base one. Its constructor replaces the client config and its
        // destructor resets it to the defaults, so the base fixture's service should not be used
        // after the loop.
        EventServiceFixture f;
        f.api->server = {BasicEvent("e-1", Api::win_bingo, 0, 5), StagedEvent("e-2", Api::win_bingo, 1, 3, 0),
                         BasicEvent("e-3", Api::purchase_card, 0, 5),
                         CollectableEvent("e-4", Api::item_collection_event, 1, 0)};
        // Below the unlock level the actions are still tracked.
        f.inventory->level.SetValue(1);
        f.Start();
        // Drops the start's "events/" entry, leaving just what the reports cause.
        f.api->fetches.clear();
        for (Api::PlayerEvent report : c.reports) {
            f.service->TrackPlayerEvent(report);
        }
        // The two advances bracket the delay: nothing at 4.9 seconds, everything at 5.1. This
        // avoids checking exactly on the five-second edge.
        f.Advance(4.9);
        EXPECT_THAT(f.api->fetches, IsEmpty());
        f.Advance(0.2);
        EXPECT_EQ(f.api->fetches, c.fetches);
        EXPECT_EQ(f.service->RunningChains(), 0u) << "an ended chain leaves the service's list";
    }
}

TEST_F(EventServiceTest, TheServersStagesSetThePendingCountsWhichRewardsLower) {
    StartWith({StagedEvent("e-2", Api::purchase_card, 1, 5, 4), BasicEvent("e-1", Api::play_round, 10, 10)});
    // A new event that arrives complete has no pending count until it is updated.
    EXPECT_EQ(service->GetPendingEventRewardsCount("e-1"), 0);
    struct Step {
        const char* name;
        std::function<void()> act;
        // Whether the server's events are fetched after the step.
        bool fetch;
        int staged;
        int basic;
    };
    // For e-2 the stage goes from 1 to 3, giving 2 pending; one reward leaves 1; stage 3 to 4 sets
    // the count to 1 rather than adding up to 2. For e-1 a refresh at 10 of 10 sets 1, also after
    // its reward was collected, because the server still reports the target as reached.
    const std::vector<Step> steps = {
        {"two stages up", [&] { Events::SetCurrentStage(*api->Find("e-2"), 3); }, true, 2, 1},
        {"one reward collected", [&] { service->DecreasePendingStages("e-2"); }, false, 1, 1},
        {"one more stage with one pending: replaced, not added",
         [&] { Events::SetCurrentStage(*api->Find("e-2"), 4); }, true, 1, 1},
        {"the basic event's reward collected", [&] { service->DecreasePendingStages("e-1"); }, false, 1, 0},
        {"the basic event still at its target", [] {}, true, 1, 1},
        {"no stage change keeps the count", [&] { service->DecreasePendingStages("e-2"); }, true, 0, 1},
    };
    // The steps run against one service and each starts from the counts the previous one left, so
    // they cannot be reordered or run alone.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        if (step.fetch) {
            // Changing the server's event has no effect on the counts until a refresh brings it to
            // the service.
            Await(service->RefreshActiveEvents());
        }
        EXPECT_EQ(service->GetPendingEventRewardsCount("e-2"), step.staged);
        EXPECT_EQ(service->GetPendingEventRewardsCount("e-1"), step.basic);
    }
    EXPECT_EQ(Events::GetCurrentStage(*service->GetActiveEvent("e-2")), 4);
    // The last step already left e-2 at 0, so this call tries to go under it.
    service->DecreasePendingStages("e-2");
    EXPECT_EQ(service->GetPendingEventRewardsCount("e-2"), 0) << "never below 0";
    service->DecreasePendingStages("unknown");
    EXPECT_EQ(log.Count("DecreasePendingStages(unknown): no cached event, ignored"), 1);
}

TEST_F(EventServiceTest, ACollectedItemFetchesTheCollectableEventUntilItsCountsChangeAtMostFourTimes) {
    struct Case {
        const char* name;
        // The fetch (counted from 1) after which the server's count has risen; 0 for never.
        int changesAt;
        std::vector<double> fetchTimes;
    };
    // Fetches come one second apart, the first at once. The service holds a count of 2 for e-4;
    // the fetch that brings 3 is the last one, and without a change the fourth is.
    const std::vector<Case> cases = {
        {"the counts never change", 0, {0, 1, 2, 3}},
        {"the count rises at once", 1, {0}},
        {"the count rises by the third fetch", 3, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EventServiceFixture f;
        // Two collectable events are listed, and the fetches are expected for e-4 alone, the
        // earlier of them. The basic e-1 stands before both to show that it is passed over.
        f.api->server = {BasicEvent("e-1", Api::win_bingo, 0, 5),
                         CollectableEvent("e-4", Api::item_collection_event, 1, 2),
                         CollectableEvent("e-5", Api::bingo_quest_event, 1, 0)};
        f.Start();
        f.api->fetches.clear();
        std::vector<std::string> collected;
        auto connection = f.service->OnEventItemCollected().Connect([&](const std::string& card, int cell) {
            collected.push_back(card + "/" + std::to_string(cell));
        });
        std::vector<double> times;
        const Core::DateTime start = f.driver.Clock().UtcNow();
        int fetches = 0;
        auto countFetches = [&] {
            // Catches up with the fetches recorded since the last look and stamps them with the
            // current clock time, so it has to run after each step.
            while (static_cast<int>(f.api->fetches.size()) > fetches) {
                EXPECT_EQ(f.api->fetches[static_cast<std::size_t>(fetches)], "events/e-4")
                    << "the first stored one";
                // Rounded because a frame may end slightly past the whole second at which the
                // fetch was due.
                times.push_back(std::round((f.driver.Clock().UtcNow() - start).TotalSeconds()));
                ++fetches;
                // Raises the count just before the wanted fetch. With changesAt 3, the second
                // recorded fetch makes fetches 2, and 2 + 1 equals 3, so the third fetch is the
                // first to see the new count.
                if (fetches + 1 == c.changesAt) {
                    Events::SetCurrentProgress(*f.api->Find("e-4"), 3);
                }
            }
        };
        // The first fetch happens inside CollectEventItem, before countFetches can react, so a
        // change meant for it must be made in advance.
        if (c.changesAt == 1) {
            Events::SetCurrentProgress(*f.api->Find("e-4"), 3);
        }
        f.service->CollectEventItem("card-1", 7);
        // Called before any step so that the immediate fetch is stamped with 0.
        countFetches();
        // Single frames instead of one long Advance, which would stamp the later fetches with the
        // same final time.
        for (int frame = 0; frame < 400; ++frame) {
            f.driver.Step();
            countFetches();
        }
        EXPECT_EQ(times, c.fetchTimes);
        // The item is announced once, however many fetches follow.
        EXPECT_THAT(collected, ElementsAre("card-1/7"));
        EXPECT_EQ(f.service->RunningChains(), 0u);
    }
}

TEST_F(EventServiceTest, ACollectedItemWithoutACollectableEventDoesNothing) {
    StartWith({BasicEvent("e-1", Api::win_bingo, 0, 5)});
    int collected = 0;
    auto connection = service->OnEventItemCollected().Connect([&](const std::string&, int) { ++collected; });
    service->CollectEventItem("card-1", -1);
    // Longer than the three seconds over which the repeated fetches would spread, so a late one
    // would be noticed as well.
    Advance(5);
    EXPECT_EQ(collected, 0);
    EXPECT_THAT(LaterFetches(), IsEmpty());
}

TEST_F(EventServiceTest, ADroppedEventNeverComesBackWhileAnEndedOneReturnsAsNew) {
    Api::TovakEvent ending = BasicEvent("e-2", Api::win_bingo, 1, 5);
    // Ends in 10 seconds, so the later advance of 11 takes the clock past it while e-1, ending
    // days later, can be missing only through its removal.
    ending.set_end_time((driver.Clock().UtcNow() + Core::TimeSpan::FromSeconds(10)).ToIsoString());
    StartWith({BasicEvent("e-1", Api::win_bingo, 2, 5), ending});
    EXPECT_THAT(ActiveIds(), ElementsAre("e-1", "e-2"));
    int refreshed = 0;
    auto connection = service->IconsRefreshed().Connect([&] { ++refreshed; });
    service->RemoveEvent("e-1");
    EXPECT_EQ(refreshed, 1);
    Advance(11);
    EXPECT_THAT(ActiveIds(), IsEmpty()) << "e-1 dropped, e-2 ended";
    // The server still lists both; e-2 with a new end and a higher count comes back as a new event.
    api->Find("e-2")->set_end_time((driver.Clock().UtcNow() + Core::TimeSpan::FromDays(1)).ToIsoString());
    Events::SetCurrentProgress(*api->Find("e-2"), 4);
    Await(service->RefreshActiveEvents());
    EXPECT_THAT(ActiveIds(), ElementsAre("e-2"));
    // The first record was made at a count of 1. A kept record would still say 1, as a plain
    // refresh does not move the last progress; 4 shows that a new one was made.
    EXPECT_EQ(service->GetLastProgress("e-2"), 4) << "its record is made anew";
    EXPECT_FALSE(service->IsPopUpShown("e-2"));
    EXPECT_EQ(service->GetPendingEventRewardsCount("e-1"), 0);
}

TEST_F(EventServiceTest, AnUnreadableEndTimeCountsAsEndedAnEmptyOneNeverEndsAndTheLevelGatesThemAll) {
    Api::TovakEvent unreadable = BasicEvent("e-1", Api::win_bingo, 0, 5);
    unreadable.set_end_time("next friday");
    Api::TovakEvent endless = BasicEvent("e-2", Api::win_bingo, 0, 5);
    endless.set_end_time("");
    StartWith({unreadable, endless});
    EXPECT_THAT(ActiveIds(), ElementsAre("e-2"));
    Await(service->RefreshActiveEvents());
    EXPECT_THAT(ActiveIds(), ElementsAre("e-2"));
    // The event was met at the start and again in the refresh, yet the warning is logged once.
    EXPECT_EQ(log.Count("e-1 has an unreadable end time"), 1);
    // One below the unlock level of 5 set by the fixture. The check is made when the events are
    // read, so no refresh is needed for the list to become empty.
    inventory->level.SetValue(4);
    EXPECT_THAT(ActiveIds(), IsEmpty()) << "below the unlock level";
    EXPECT_FALSE(service->GetActiveEvent("e-2").has_value());
    // Level 50 is far above the former limit, so the empty list below comes from the missing
    // unlock entry and not from the level.
    inventory->level.SetValue(50);
    config.clear_features_unlock();
    Framework::Config::SetClientConfig(&config);
    EXPECT_THAT(ActiveIds(), IsEmpty()) << "no unlock entry for the events";
}

TEST_F(EventServiceTest, UnsupportedEventsAreSkippedWithAWarning) {
    // The basic type itself is supported, as e-1 shows; here it is the send_gift task that gets
    // the event skipped, though the warning names the type.
    Api::TovakEvent gift = BasicEvent("e-gift", Api::send_gift, 0, 1);
    Api::TovakEvent bare = StagedEvent("e-bare", Api::win_bingo, 1, 3, 0);
    // Keeps the staged type but takes away the data that belongs to it.
    bare.clear_staged_data();
    Api::TovakEvent strange = BasicEvent("e-9", Api::win_bingo, 0, 1);
    strange.set_event_type(static_cast<Api::EventType>(9));
    StartWith({gift, bare, strange, BasicEvent("e-1", Api::win_bingo, 0, 5)});
    // A skipped event does not stop the ones listed after it from being stored.
    EXPECT_THAT(ActiveIds(), ElementsAre("e-1"));
    EXPECT_EQ(log.Count("basic_event event type is not supported by this version of client"), 1);
    EXPECT_EQ(log.Count("staged_event event type is not supported"), 1);
    EXPECT_EQ(log.Count("9 event type is not supported"), 1);
}

TEST_F(EventServiceTest, ReadyPopUpsOpenLastQueuedFirstAndThoseAfterProgressInTheOrderSeen) {
    // Set before the start, since the pictures are requested then and would otherwise arrive at
    // once. Holding this one picture keeps e-3 from being ready.
    images->held = {"https://art.test/e-3-popup.png"};
    StartWith({BasicEvent("e-1", Api::win_bingo, 0, 5), StagedEvent("e-2", Api::win_bingo, 1, 3, 0),
               BasicEvent("e-3", Api::win_bingo, 0, 5)});
    EXPECT_TRUE(service->AreAllResourcesLoaded("e-1"));
    EXPECT_FALSE(service->AreAllResourcesLoaded("e-3"));
    std::vector<std::string> loaded;
    auto connection =
        service->ResourcesLoaded().Connect([&](const std::string& id) { loaded.push_back(id); });
    images->Finish();
    EXPECT_THAT(loaded, ElementsAre("e-3"));

    // Progress of e-2, then of e-1, moves their ready pop-ups to after the round.
    Events::SetCurrentProgress(*api->Find("e-2"), 1);
    Await(service->RefreshEventData("e-2"));
    Events::SetCurrentProgress(*api->Find("e-1"), 1);
    Await(service->RefreshEventData("e-1"));
    // The order is that of the progress, e-2 then e-1, the reverse of the server's list. The
    // pop-up of e-3 made no progress and stays among the ready ones.
    Await(service->ShowAllNeededEventPopUps());
    EXPECT_THAT(PopUps(), ElementsAre("Event(e-2)", "Event(e-1)"));
    popUps->eventPopUps.clear();
    Await(service->ShowAllNeededEventPopUps());
    EXPECT_THAT(PopUps(), IsEmpty()) << "the list is emptied";

    // A ready pop-up waits below the unlock level, and shows once the level allows it.
    inventory->level.SetValue(4);
    int started = 0;
    auto starts = service->PopupOpenStarted().Connect([&] { ++started; });
    Await(service->ShowActiveEvents());
    EXPECT_THAT(PopUps(), IsEmpty());
    // The start of the opening is announced even when the level lets no pop-up through.
    EXPECT_EQ(started, 1);
    inventory->level.SetValue(10);
    Await(service->ShowActiveEvents());
    // Shows e-3 alone: the first two left the ready list when their progress moved them, and the
    // blocked attempt did not use up e-3.
    EXPECT_THAT(PopUps(), ElementsAre("Event(e-3)"));
}

TEST_F(EventServiceTest, TheCollectableKindsAreFetchedBeforeTheirPopUpOpens) {
    StartWith({CollectableEvent("e-4", Api::item_collection_event, 1, 0),
               CollectableEvent("e-5", Api::animal_quest_event, 1, 0),
               CollectableEvent("e-6", Api::bingo_quest_event, 1, 0),
               BasicEvent("e-1", Api::win_bingo, 0, 5)});
    for (const char* id : {"e-4", "e-5", "e-6", "e-1"}) {
        Await(service->ShowEventPopup(id));
    }
    // An unknown id must still let the stream end without an error, and it adds neither a fetch
    // nor a pop-up to the lists below.
    Await(service->ShowEventPopup("unknown"));
    EXPECT_THAT(LaterFetches(), ElementsAre("events/e-4", "events/e-5", "events/e-6"));
    EXPECT_THAT(PopUps(), ElementsAre("ItemCollectionEvent(e-4)", "AnimalCollectionEvent(e-5)",
                                      "BingoQuestEvent(e-6)", "Event(e-1)"));
    // Both item kinds register their item picture as the event item's icon.
    EXPECT_EQ(images->itemIcons.at(Api::EventItem), "https://art.test/e-6-item.png");
}

TEST_F(EventServiceTest,
       TheEventsPresentationHidesTheWaitingActivityAndShowsTheReadyPopUpsEvenWhenItsFetchFails) {
    StartWith({BasicEvent("e-1", Api::win_bingo, 0, 5), BasicEvent("e-2", Api::win_bingo, 0, 5)});
    struct Case {
        const char* name;
        bool fails;
    };
    // The failing case must come first. It shows the pop-ups queued at the start, which leaves
    // none for the succeeding case.
    for (const Case& c : {Case{"the fetch fails", true}, Case{"the fetch succeeds", false}}) {
        SCOPED_TRACE(c.name);
        loading->waitingCalls.clear();
        popUps->eventPopUps.clear();
        // Set after StartWith, so the events are already stored and only the presentation's own
        // fetch fails.
        api->failure = c.fails ? std::make_exception_ptr(std::runtime_error("offline")) : nullptr;
        unlocks->onChangeToActive.Raise(Framework::FeaturesUnlockSteps::EventsShow);
        EXPECT_THAT(loading->waitingCalls, ElementsAre(true));
        // Brackets a two-second wait: the pop-ups are still closed at 1.9 seconds, and by 2.1 the
        // waiting activity is hidden.
        Advance(1.9);
        EXPECT_THAT(PopUps(), IsEmpty());
        Advance(0.2);
        EXPECT_THAT(loading->waitingCalls, ElementsAre(true, false));
        if (c.fails) {
            EXPECT_THAT(PopUps(), ElementsAre("Event(e-2)", "Event(e-1)")) << "the last queued first";
        } else {
            EXPECT_THAT(PopUps(), IsEmpty()) << "each ready pop-up is shown once";
        }
        EXPECT_EQ(service->RunningChains(), 0u);
    }
    // Counted over both cases, so the successful one must not log it.
    EXPECT_EQ(log.Count("could not fetch the events: offline"), 1);
}

TEST_F(EventServiceTest, TheOpenedPopUpRecordsTheProgressItShowed) {
    StartWith({BasicEvent("e-1", Api::win_bingo, 1, 5)});
    Events::SetCurrentProgress(*api->Find("e-1"), 3);
    Await(service->RefreshEventData("e-1"));
    // The refresh brought a count of 3, but the last progress is what the player was last shown,
    // so it stays at 1 until the pop-up is tracked as opened.
    EXPECT_EQ(service->GetLastProgress("e-1"), 1);
    int opened = 0;
    auto connection = service->PopUpOpened().Connect([&] { ++opened; });
    service->TrackOpenedPopup("e-1");
    EXPECT_EQ(service->GetLastProgress("e-1"), 3);
    EXPECT_TRUE(service->IsPopUpShown("e-1"));
    EXPECT_EQ(opened, 1);
    service->TrackClosedPopup("e-1");
}

// A room's push completes the event's task without a pending count.
class FakeEventApi final : public Net::IEventApiService {
public:
    // Hands out the member itself, so a test can raise a push on the same event the game service
    // listens to and count the handlers left on it.
    Core::Event<const std::shared_ptr<Api::EventCompletedNotification>&>& EventCompleted() override {
        return completed;
    }
    Core::Event<const std::shared_ptr<Api::EventCompletedNotification>&> completed;
};

TEST_F(EventServiceTest, ARoomsCompletionPushCompletesTheHeldEventsTask) {
    StartWith({BasicEvent("e-1", Api::win_bingo, 1, 5)});
    auto eventApi = std::make_shared<FakeEventApi>();
    EventGameService game(eventApi, service);
    game.Initialize();
    std::vector<std::string> rewarded;
    auto connection =
        service->EventRewarded().Connect([&](const std::string& id) { rewarded.push_back(id); });
    // The second push names an event the service does not hold; it must pass without a reward
    // being announced.
    for (const char* id : {"e-1", "unknown"}) {
        auto pushed = std::make_shared<Api::EventCompletedNotification>();
        pushed->set_event_id(id);
        eventApi->completed.Raise(pushed);
    }
    // The count jumps from 1 to the target of 5 with no refresh; the scripted server still says 1.
    EXPECT_EQ(Events::GetCurrentProgress(*service->GetActiveEvent("e-1")), 5);
    EXPECT_THAT(rewarded, ElementsAre("e-1"));
    // Unlike a refresh that finds a basic event at its target, which sets 1, the push leaves the
    // count at 0.
    EXPECT_EQ(service->GetPendingEventRewardsCount("e-1"), 0);
    game.Dispose();
    EXPECT_EQ(eventApi->completed.Count(), 0u) << "the scene's end lets go of the room";
}

TEST_F(EventServiceTest, AStageIsFetchedAndAFailureGivesAnEmptyRecord) {
    // No events are held, so a stage can be fetched for an id the service does not know.
    StartWith({});
    std::vector<int> targets;
    auto first = service->GetEventDataForStage("e-2", 2).Subscribe(
        [&](const Api::StagedEventData& staged) { targets.push_back(staged.event_data().target_count()); });
    // Set after the first subscription, which has already received its reply: stage 2 times 10
    // gives the target of 20.
    api->failure = std::make_exception_ptr(std::runtime_error("offline"));
    // Starts as false, so the test also fails if the second subscriber is never called. The failed
    // fetch has to arrive as a value with default fields, not as an error.
    bool empty = false;
    auto second = service->GetEventDataForStage("e-2", 3).Subscribe([&](const Api::StagedEventData& staged) {
        empty = !staged.has_event_data() && staged.stage_number() == 0;
    });
    EXPECT_THAT(targets, ElementsAre(20));
    EXPECT_TRUE(empty);
}

}  // namespace
}  // namespace Tovak::Application::Testing
