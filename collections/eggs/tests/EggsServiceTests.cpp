/*
 * Drives the eggs service through reading, starting, opening, paying and dismissing, and through
 * the run that offers unallocated eggs one by one. A test fills the scripted server's lists,
 * starts the service, acts, and compares the requests, raised events, pop-ups and analytics.
 * Answers arrive at once, so results are checked right after a call, and only the ready timer
 * needs the clock to run. Calling Listen before Start includes the events of the first read, and
 * calling it afterwards leaves them out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "collections/eggs/tests/EggsFixture.h"
#include "platform/core/TimeSpan.h"
#include "platform/rx/testing/Recorder.h"

namespace Tovak::Application::Testing {
namespace {

using Core::TimeSpan;
using EggResult = std::shared_ptr<const Api::Egg>;
using Strings = std::vector<std::string>;

class EggsServiceTests : public EggsFixture {
protected:
    // Changes the server's list only. The service sees the egg at its next read.
    void Allocate(const Api::Egg& egg) { *api->lists.add_allocated_eggs() = egg; }
    void Unallocate(const Api::Egg& egg) { *api->lists.add_unallocated_eggs() = egg; }

    // What the service raised, in order.
    void Listen() {
        connections.push_back(service->OnEggOpeningStarted().Connect(
            [this](const Api::Egg& egg) { events.push_back("started " + egg.egg_id()); }));
        connections.push_back(service->OnEggReadyToOpen().Connect([this] { events.push_back("ready"); }));
        connections.push_back(service->OnEggOpened().Connect(
            [this](const std::string& id) { events.push_back("opened " + id); }));
        connections.push_back(service->OnEggsUpdated().Connect([this] {
            // The count is taken at the moment of the event, which shows whether the unallocated
            // list had been replaced by then.
            events.push_back("updated, unallocated " +
                             std::to_string(Ids(service->UnallocatedEggs()).size()));
        }));
    }

    Strings events;
    std::vector<Core::EventConnection> connections;
};

TEST_F(EggsServiceTests, TheFirstListsComeAfterTheConfigurationAndAnnounceTheEggInProgress) {
    Allocate(MakeEgg("waiting"));
    Allocate(MakeEgg("hatching", Api::EggsGold, 60, 100, In(TimeSpan::FromMinutes(30))));
    Unallocate(MakeEgg("aside"));
    Listen();
    // Before the start there is no configuration and no list, and the question about progress
    // answers false.
    EXPECT_EQ(service->Config(), nullptr);
    EXPECT_FALSE(service->HasAnyEggInProgress());

    Start();

    EXPECT_EQ(api->requests, (Strings{"/eggs/get_config", "/eggs/list"}));
    ASSERT_NE(service->Config(), nullptr);
    EXPECT_EQ(service->Config()->unlock_level(), 5);
    EXPECT_EQ(Ids(service->Eggs()), (Strings{"waiting", "hatching"}));
    EXPECT_EQ(Ids(service->UnallocatedEggs()), (Strings{"aside"}));
    // The allocated list is stored and announced before the unallocated one replaces the old.
    EXPECT_EQ(events, (Strings{"updated, unallocated 0", "started hatching"}));
    EXPECT_TRUE(service->HasAnyEggInProgress());
    EXPECT_FALSE(service->HasEggToOpen());
    EXPECT_TRUE(service->HasReadyTimer());

    // Every change of application state reads both again; the egg is announced again.
    application->stateChanged.Raise(Framework::ApplicationState::Lobby);
    // Two requests from the start and two from the change of state make four.
    EXPECT_EQ(api->requests.size(), 4U);
    EXPECT_EQ(events.back(), "started hatching");

    driver.RunFor(TimeSpan::FromMinutes(29));
    EXPECT_EQ(std::count(events.begin(), events.end(), "ready"), 0);
    driver.RunFor(TimeSpan::FromMinutes(1) + TimeSpan::FromSeconds(1));
    // The lists were read twice while the egg was in progress, yet it becomes ready once: the
    // second read must not leave a second timer running. 29 minutes plus 1:01 takes the clock just
    // past the 30 minutes.
    EXPECT_EQ(std::count(events.begin(), events.end(), "ready"), 1);
    EXPECT_TRUE(service->HasEggToOpen());
    EXPECT_FALSE(service->HasReadyTimer());
}

TEST_F(EggsServiceTests, AReReadThatFindsTheEggReadyAnnouncesItReadyWithoutATimer) {
    // The end lies five seconds back, so the same read that announces the egg as started also
    // announces it ready, and no timer is needed.
    Allocate(MakeEgg("done", Api::EggsPlain, 60, 100, In(-TimeSpan::FromSeconds(5))));
    Listen();
    Start();
    EXPECT_EQ(events, (Strings{"updated, unallocated 0", "started done", "ready"}));
    EXPECT_FALSE(service->HasReadyTimer());
    EXPECT_TRUE(service->HasEggToOpen());
}

TEST_F(EggsServiceTests, AnUnreadableEndTimeIsLoggedAndReadAsNone) {
    Allocate(MakeEgg("odd", Api::EggsSilver, 60, 100, "tomorrow"));
    Listen();
    Start();
    EXPECT_TRUE(Logged("egg odd has an unreadable end time \"tomorrow\""));
    // No "started" follows, because an end time that cannot be read counts as not started. The
    // full price of 100 below comes from the same rule.
    EXPECT_EQ(events, (Strings{"updated, unallocated 0"}));
    EXPECT_FALSE(service->HasAnyEggInProgress());
    EXPECT_FALSE(service->HasReadyTimer());
    EXPECT_EQ(service->GetSpeedUpPrice(*service->Eggs()->front()), 100);
}

TEST_F(EggsServiceTests, AStartSetsTheEndTimeOnTheSharedEggAndStartsTheOneTimer) {
    Allocate(MakeEgg("a", Api::EggsSilver));
    Allocate(MakeEgg("b", Api::EggsGold));
    Start();
    Listen();
    // Taken before the start, to show that the end time is written into the egg that holders of
    // the list already have and not into a fresh copy.
    const std::shared_ptr<const IEggsViewModel::EggList> held = service->Eggs();
    api->endTime = In(TimeSpan::FromMinutes(60));

    Rx::Testing::Recorder<EggResult> start;
    start.Watch(service->StartIncubating("a"));

    ASSERT_EQ(start.values.size(), 1U);
    ASSERT_NE(start.values[0], nullptr);
    EXPECT_EQ(held->front()->incubation_end_time(), api->endTime);
    // A start raises no update event, so a view that holds the list learns of the change from this
    // event.
    EXPECT_EQ(events, (Strings{"started a"}));
    EXPECT_TRUE(service->HasReadyTimer());
    // The loading screen goes on before the request and off after it, once each.
    EXPECT_EQ(*calls, (Strings{"SetLoadingScreenActive(true)", "SetLoadingScreenActive(false)"}));
    EXPECT_EQ(Analytics(Framework::AnalyticsHook::collection_egg_hatching_start),
              (Strings{"collection_egg_hatching_start, [[egg_rarity: EggsSilver]]"}));

    // One egg at a time: a second start sends nothing and yields none.
    const std::size_t sent = api->requests.size();
    Rx::Testing::Recorder<EggResult> second;
    second.Watch(service->StartIncubating("b"));
    EXPECT_EQ(api->requests.size(), sent);
    ASSERT_EQ(second.values.size(), 1U);
    // A start refused because another egg is in progress yields null as a normal value. An unknown
    // id, tested below, ends in an error instead.
    EXPECT_EQ(second.values[0], nullptr);

    // An id the list lacks fails without a request.
    Rx::Testing::Recorder<EggResult> missing;
    missing.Watch(service->StartIncubating("zzz"));
    EXPECT_EQ(missing.errors, (Strings{"Egg not found"}));
    EXPECT_EQ(api->requests.size(), sent);
}

TEST_F(EggsServiceTests, OpeningAReadyEggReportsItsFullTimeAndNoCredits) {
    Allocate(MakeEgg("a", Api::EggsSilver, 60, 100, In(-TimeSpan::FromMinutes(2))));
    Start();
    Listen();
    const std::shared_ptr<const IEggsViewModel::EggList> held = service->Eggs();

    Rx::Testing::Recorder<Rx::Unit> open;
    open.Watch(service->OpenEgg("a"));

    EXPECT_EQ(open.completions, 1);
    // The opened egg is taken out of the very list that was handed out earlier, so its holders see
    // it go.
    EXPECT_TRUE(held->empty());
    EXPECT_EQ(events, (Strings{"opened a"}));
    // The egg lay ready for two minutes, but the time spent stops at its full hour: 3600 seconds
    // and not 3720.
    EXPECT_EQ(Analytics(Framework::AnalyticsHook::collection_egg_hatched),
              (Strings{"collection_egg_hatched, [[inital_required_time: 3600][initial_required_credits: 100]"
                       "[time_spent: 3600][credits_spent: 0][egg_rarity: EggsSilver]]"}));
}

TEST_F(EggsServiceTests, AnEarlyOpenRefusedByTheServerReadsTheListsAgainAndShowsTheError) {
    Allocate(MakeEgg("a", Api::EggsSilver, 60, 100, In(TimeSpan::FromMinutes(2))));
    Start();
    // Set after Start, so that the first reads succeed and only the open is refused.
    api->failing = {"/eggs/open"};
    api->requests.clear();

    Rx::Testing::Recorder<Rx::Unit> open;
    open.Watch(service->OpenEgg("a"));

    EXPECT_EQ(open.errors, (Strings{"500 from /eggs/open"}));
    // After the refusal only the lists are read again, not the configuration.
    EXPECT_EQ(api->requests, (Strings{"/eggs/open a", "/eggs/list"}));
    EXPECT_EQ(generic->shown, (Strings{"Error SomethingWentWrong: Open Egg"}));
    // The loading screen has to go off after a failure too, or it would stay over the game.
    EXPECT_EQ(calls->back(), "SetLoadingScreenActive(false)");
    // Still incubating, as the server says.
    EXPECT_EQ(Ids(service->Eggs()), (Strings{"a"}));
    EXPECT_FALSE(service->HasEggToOpen());
}

TEST_F(EggsServiceTests, AnInstantOpenOfTheEggInProgressStopsItsTimerAndLeavesTheBalanceToTheServer) {
    Allocate(MakeEgg("a", Api::EggsGold, 60, 100, In(TimeSpan::FromMinutes(45))));
    Start();
    Listen();
    // The balance has to cover the price, which is 75, for the request to be sent at all.
    inventory->bingoCredits.SetValue(500);

    Rx::Testing::Recorder<EggResult> open;
    open.Watch(service->InstantOpenEgg("a"));

    ASSERT_EQ(open.values.size(), 1U);
    EXPECT_NE(open.values[0], nullptr);
    EXPECT_EQ(events, (Strings{"opened a"}));
    EXPECT_FALSE(service->HasReadyTimer());
    // Still 500 and not 425: the service does not take the price off itself.
    EXPECT_EQ(inventory->bingoCredits.Value(), 500);
    // With 45 of 60 minutes left the price is 100 * 45 / 60 = 75, and the 15 minutes already
    // waited are 900 seconds.
    EXPECT_EQ(Analytics(Framework::AnalyticsHook::collection_egg_hatched),
              (Strings{"collection_egg_hatched, [[inital_required_time: 3600][initial_required_credits: 100]"
                       "[time_spent: 900][credits_spent: 75][egg_rarity: EggsGold]]"}));
    // An hour goes well past the 45 minutes that were left. A timer still running would add
    // "ready" to the events.
    driver.RunFor(TimeSpan::FromHours(1));
    EXPECT_EQ(events, (Strings{"opened a"}));
}

TEST_F(EggsServiceTests, AnInstantOpenThatCannotBePaidOrFoundSendsNothing) {
    Allocate(MakeEgg("a", Api::EggsGold, 60, 100));
    Start();
    api->requests.clear();
    // The egg has not been started, so it costs its full 100, more than the 40 credits here.
    inventory->bingoCredits.SetValue(40);

    Rx::Testing::Recorder<EggResult> poor;
    poor.Watch(service->InstantOpenEgg("a"));
    Rx::Testing::Recorder<EggResult> missing;
    missing.Watch(service->InstantOpenEgg("zzz"));

    EXPECT_TRUE(api->requests.empty());
    // The pop-up belongs to the egg that could not be paid. The unknown id is only logged.
    EXPECT_EQ(economyPopUps->record->shown, (Strings{"NotEnoughFunds"}));
    ASSERT_EQ(poor.values.size(), 1U);
    EXPECT_EQ(poor.values[0], nullptr);
    ASSERT_EQ(missing.values.size(), 1U);
    // An unknown id yields null here, whereas StartIncubating ends in an error for it.
    EXPECT_EQ(missing.values[0], nullptr);
    EXPECT_TRUE(Logged("Not enough bingo credits"));
    EXPECT_TRUE(Logged("Egg not found zzz"));
}

TEST_F(EggsServiceTests, AnInstantOpenOfUnknownOutcomeReadsTheListsAndTheBalanceAgain) {
    Unallocate(MakeEgg("aside", Api::EggsPlain, 60, 100));
    Start();
    inventory->bingoCredits.SetValue(500);
    api->failing = {"/eggs/instant_open"};
    api->requests.clear();
    // Start has already left calls behind, and the exact comparison below must see only those of
    // the instant open.
    calls->clear();

    Rx::Testing::Recorder<EggResult> open;
    open.Watch(service->InstantOpenEgg("aside"));

    EXPECT_EQ(open.errors.size(), 1U);
    // A failed answer does not tell whether the server opened the egg and took the credits, so
    // both the lists and the balance are fetched again. The balance is asked for after the loading
    // screen has gone off.
    EXPECT_EQ(api->requests, (Strings{"/eggs/instant_open aside", "/eggs/list"}));
    EXPECT_EQ(*calls, (Strings{"SetLoadingScreenActive(true)", "SetLoadingScreenActive(false)",
                               "UpdateInventory(false)"}));
    // No error pop-up for an instant open; the egg stays as the server lists it.
    EXPECT_TRUE(generic->shown.empty());
    EXPECT_EQ(Ids(service->UnallocatedEggs()), (Strings{"aside"}));
}

TEST_F(EggsServiceTests, TwoUnallocatedEggsAreOfferedInTurnAndASecondCallDoesNotStartAnotherRun) {
    Unallocate(MakeEgg("one"));
    Unallocate(MakeEgg("two"));
    Start();
    Strings offered;
    Rx::Testing::Recorder<Rx::Unit> nested;
    // Plays the part of the pop-up and the player: the service calls it for each egg offered, and
    // the stream it returns is the outcome of the pop-up.
    collectionsPopUps->fullIncubator = [&](const Api::Egg& egg) {
        offered.push_back(egg.egg_id());
        // Asks for a run while one is going on. The call has to complete without offering the egg
        // again, or the offers would nest without end.
        nested.Watch(service->ShowPendingEggs());
        // The player gives the egg up with the close button.
        return service->DismissEgg(egg.egg_id());
    };

    Rx::Testing::Recorder<Rx::Unit> run;
    run.Watch(service->ShowPendingEggs());

    EXPECT_EQ(offered, (Strings{"one", "two"}));
    EXPECT_EQ(run.completions, 1);
    // One recorder watched both nested calls, one for each egg, so it counts two completions.
    EXPECT_EQ(nested.completions, 2);
    EXPECT_FALSE(service->IsSequenceInProgress());
    // The service removed the dismissed eggs from its own list. The scripted server still holds
    // both, and another read would bring them back.
    EXPECT_TRUE(service->UnallocatedEggs()->empty());
    EXPECT_EQ(Analytics(Framework::AnalyticsHook::collection_egg_passed).size(), 2U);
}

TEST_F(EggsServiceTests, TheRunEndsWhenAStepFailsOrIsLeftForLaterAndOffersAgainAfterAShortBalance) {
    struct Case {
        std::string name;
        std::function<Rx::Observable<Rx::Unit>(EggsService&, const Api::Egg&)> player;
        Strings offered;
    };
    const std::vector<Case> cases = {
        {"a dismiss that fails (offline)",
         [](EggsService& s, const Api::Egg& egg) {
             // The error is turned into an ordinary end, so the run sees a closed pop-up with the
             // egg still in the list. It has to stop there, because going on would offer the same
             // egg over and over.
             return s.DismissEgg(egg.egg_id()).Catch([](std::exception_ptr) {
                 return Rx::Observable<>::ReturnUnit();
             });
         },
         {"one"}},
        {"the back action leaves the egg for later",
         [](EggsService&, const Api::Egg&) { return Rx::Observable<>::ReturnUnit(); },
         {"one"}},
        {"too few credits, then the close button",
         [tries = std::make_shared<int>(0)](EggsService& s, const Api::Egg& egg) {
             // The counter sits behind a shared pointer because the body of this lambda is const
             // and the rows are const too. The first offer tries to pay 100 with no credits and
             // gets null, so the egg is offered again, and the second offer dismisses it.
             if ((*tries)++ == 0) {
                 return s.InstantOpenEgg(egg.egg_id()).AsUnitObservable();
             }
             return s.DismissEgg(egg.egg_id());
         },
         {"one", "one"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one fixture and the scripted server does not drop dismissed eggs itself,
        // so each row begins with fresh lists.
        api->lists = Api::PlayerEggsResponse();
        Unallocate(MakeEgg("one"));
        // The failure is chosen by the word "offline" in the name of the row, so renaming that row
        // changes what it tests.
        api->failing = c.name.find("offline") != std::string::npos ? Strings{"/eggs/dismiss_unallocated_egg"}
                                                                   : Strings{};
        inventory->bingoCredits.SetValue(0);
        // The service is started once, in the first row. Later rows only have it read the new
        // lists.
        if (!started) {
            Start();
        } else {
            Rx::Testing::Recorder<Rx::Unit> read;
            read.Watch(service->UpdateStatus());
        }
        Strings offered;
        // Replaced on each pass, because it refers to the row and to the local list of offers,
        // which end with the pass.
        collectionsPopUps->fullIncubator = [&](const Api::Egg& egg) {
            offered.push_back(egg.egg_id());
            return c.player(*service, egg);
        };
        Rx::Testing::Recorder<Rx::Unit> run;
        run.Watch(service->ShowPendingEggs());
        EXPECT_EQ(offered, c.offered);
        EXPECT_EQ(run.completions, 1);
        // Had the flag stayed set, the call in the next row would count as a second one and offer
        // nothing.
        EXPECT_FALSE(service->IsSequenceInProgress());
    }
}

TEST_F(EggsServiceTests, TheTutorialFlagIsSeenFromItsSecondReadAndTheBadgeSwitchAlwaysNotifies) {
    Start();
    // The first read answers false and stores 1 under the key, so reading is itself what marks the
    // tutorial as seen. A caller that asks twice gets two different answers.
    EXPECT_FALSE(service->IsIncubatorTutorialSeen());
    EXPECT_TRUE(service->IsIncubatorTutorialSeen());
    EXPECT_EQ(storage->GetInt(EggsService::TutorialSeenKey, 0), 1);

    std::vector<bool> seen;
    Rx::Disposable watch = service->TopHudIconVisible().Subscribe([&](bool value) { seen.push_back(value); });
    service->ShowTopHudIcon(true);
    service->ShowTopHudIcon(false);
    service->ShowTopHudIcon(false);
    watch.Dispose();
    // Four values for three calls: the subscription delivers the current value, true, at once, and
    // each call then passes its value on even when it repeats the last one.
    EXPECT_EQ(seen, (std::vector<bool>{true, true, false, false}));
}

TEST_F(EggsServiceTests, TheReadyTimerEndsWithTheService) {
    Allocate(MakeEgg("a", Api::EggsSilver, 60, 100, In(TimeSpan::FromMinutes(1))));
    Start();
    Listen();
    service->Dispose();
    // Tells the fixture's destructor that the service has already been disposed, so it does not do
    // so again.
    started = false;
    EXPECT_FALSE(service->HasReadyTimer());
    // Two minutes go past the one-minute egg. A timer that outlived the service would raise
    // "ready" here.
    driver.RunFor(TimeSpan::FromMinutes(2));
    EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace Tovak::Application::Testing
