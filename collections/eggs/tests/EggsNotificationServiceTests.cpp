/*
 * Checks that one local notification follows the egg in progress. An announced egg schedules it
 * with a title for its kind and a delay up to its end, and the opening of that egg cancels it. The
 * id is kept in storage, so the next session can cancel what the last one left behind. The
 * fixture's tests raise the events by hand on a fake view model, and the last test runs the
 * notifications over the real eggs service and the scripted server.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "collections/contracts/testing/FakeEggsViewModel.h"
#include "collections/eggs/EggsNotificationService.h"
#include "collections/eggs/tests/EggsFixture.h"
#include "framework/contracts/testing/FakeNotificationServices.h"
#include "platform/core/TimeSpan.h"
#include "platform/rx/testing/Recorder.h"

namespace Tovak::Application::Testing {
namespace {

using Core::TimeSpan;
using EggResult = std::shared_ptr<const Api::Egg>;

TEST(EggsNotificationTitleTests, TheTitleNamesTheEggsKind) {
    // The last row has a kind without a title of its own and gets the general wording.
    const std::vector<std::pair<Api::ItemId, std::string>> cases = {
        {Api::EggsPlain, "Your common egg is ready!"},
        {Api::EggsSilver, "Your silver egg is ready!"},
        {Api::EggsGold, "Your GOLD EGG is ready!"},
        {Api::EggsGoldWild, "Your egg is ready!"},
    };
    for (const auto& [kind, title] : cases) {
        EXPECT_EQ(EggsNotificationService::Title(MakeEgg("e", kind)), title);
    }
}

// The notifications over the recording eggs view model.
class EggsNotificationServiceTests : public EggsFixture {
protected:
    // The notifications listen before the test body begins. The base fixture's own eggs service is
    // not started in these tests, so its destructor leaves that one alone.
    EggsNotificationServiceTests() { notifications->Initialize(); }
    ~EggsNotificationServiceTests() override { notifications->Dispose(); }

    void Announce(const Api::Egg& egg) { eggs->onEggOpeningStarted.Raise(egg); }

    std::shared_ptr<FakeEggsViewModel> eggs = std::make_shared<FakeEggsViewModel>();
    std::shared_ptr<Framework::FakeLocalNotificationService> local =
        std::make_shared<Framework::FakeLocalNotificationService>();
    // Built on the fixture's storage, which is what lets a second instance find the id that the
    // first one stored.
    std::shared_ptr<EggsNotificationService> notifications =
        std::make_shared<EggsNotificationService>(eggs, local, storage);
};

TEST_F(EggsNotificationServiceTests, AnEggIsNotifiedOnceAndItsOpeningCancelsIt) {
    const Api::Egg egg = MakeEgg("a", Api::EggsSilver, 60, 100, In(TimeSpan::FromMinutes(45)));
    Announce(egg);
    // Stands for a re-read of the lists, which announces the egg in progress again. It must not
    // add a second notification.
    Announce(egg);
    ASSERT_EQ(local->scheduled.size(), 1U);
    EXPECT_EQ(local->scheduled[0].Title, "Your silver egg is ready!");
    EXPECT_EQ(local->scheduled[0].Body, EggsNotificationService::Body);
    EXPECT_EQ(local->scheduled[0].Delay, TimeSpan::FromMinutes(45));
    // The id is copied now because the opening below empties the scheduled list.
    const int id = local->scheduled[0].ID;

    // The opening of some other egg leaves the notification in place.
    eggs->onEggOpened.Raise("another");
    EXPECT_EQ(local->scheduled.size(), 1U);
    eggs->onEggOpened.Raise("a");
    EXPECT_TRUE(local->scheduled.empty());
    EXPECT_EQ(local->cancelled, (std::vector<int>{id}));
}

TEST_F(EggsNotificationServiceTests, AReadyOrUnreadableEggSchedulesNothingAndANewEggReplacesTheOld) {
    // This egg ended a second ago, so there is no time left to wait for.
    Announce(MakeEgg("ready", Api::EggsGold, 60, 100, In(-TimeSpan::FromSeconds(1))));
    // No delay can be worked out from an end time that does not parse.
    Announce(MakeEgg("odd", Api::EggsGold, 60, 100, "soon"));
    EXPECT_TRUE(local->scheduled.empty());
    // Nothing was scheduled for this egg, so its opening has nothing to cancel.
    eggs->onEggOpened.Raise("odd");
    EXPECT_TRUE(local->cancelled.empty());

    Announce(MakeEgg("first", Api::EggsGold, 60, 100, In(TimeSpan::FromMinutes(10))));
    // If nothing was scheduled, at() throws and fails the test instead of reading past the end.
    const int first = local->scheduled.at(0).ID;
    // Opened on another device: the next egg in progress takes the first one's place.
    Announce(MakeEgg("second", Api::EggsPlain, 60, 100, In(TimeSpan::FromMinutes(20))));
    ASSERT_EQ(local->scheduled.size(), 1U);
    EXPECT_EQ(local->scheduled[0].Title, "Your common egg is ready!");
    // The old id is cancelled when the new one is scheduled, so a single notification remains.
    EXPECT_EQ(local->cancelled, (std::vector<int>{first}));
}

TEST_F(EggsNotificationServiceTests, ANewSessionCancelsOnlyTheEggsNotificationOfTheLast) {
    Announce(MakeEgg("a", Api::EggsSilver, 60, 100, In(TimeSpan::FromMinutes(45))));
    const int id = local->scheduled.at(0).ID;
    // Ends the first session. The list of cancelled ids is then cleared, so that only what the
    // next instance cancels is counted.
    notifications->Dispose();
    local->cancelled.clear();

    // The new instance shares only the storage and the fakes with the old one, so it can know the
    // id from storage alone.
    auto next = std::make_shared<EggsNotificationService>(eggs, local, storage);
    next->Initialize();
    // Cancelling everything would also remove notifications that have nothing to do with eggs.
    // Only the stored id may go.
    EXPECT_EQ(local->cancelAlls, 0);
    EXPECT_EQ(local->cancelled, (std::vector<int>{id}));
    next->Dispose();
    // Nothing is left to cancel in the session after.
    local->cancelled.clear();
    // The second instance cancelled the stored id, and a third one must not find it again.
    auto third = std::make_shared<EggsNotificationService>(eggs, local, storage);
    third->Initialize();
    EXPECT_TRUE(local->cancelled.empty());
    third->Dispose();
}

// Over the eggs service on the manual clock: a start, a re-read, the end passing, the opening.
TEST_F(EggsFixture, AStartedEggIsNotifiedOnceAndReadyOnTheClock) {
    *api->lists.add_allocated_eggs() = MakeEgg("a", Api::EggsSilver, 60, 100);
    auto local = std::make_shared<Framework::FakeLocalNotificationService>();
    auto notifications = std::make_shared<EggsNotificationService>(service, local, storage);
    Start();
    // Listening may begin after the first read here, because the one egg has not been started and
    // that read announces nothing the notifications would miss.
    notifications->Initialize();
    int ready = 0;
    Core::EventConnection onReady = service->OnEggReadyToOpen().Connect([&ready] { ++ready; });

    api->endTime = In(TimeSpan::FromMinutes(60));
    Rx::Testing::Recorder<EggResult> start;
    start.Watch(service->StartIncubating("a"));
    // The server has it incubating from now on.
    api->lists.mutable_allocated_eggs(0)->set_incubation_end_time(api->endTime);
    Rx::Testing::Recorder<Rx::Unit> read;
    // The re-read announces the same egg with the same end time, so the count below covers two
    // announcements and must still be one.
    read.Watch(service->UpdateStatus());

    ASSERT_EQ(local->scheduled.size(), 1U);
    EXPECT_EQ(local->scheduled[0].Title, "Your silver egg is ready!");
    EXPECT_EQ(local->scheduled[0].Delay, TimeSpan::FromMinutes(60));

    // One second beyond the hour puts the clock past the end of the egg, and the ready timer has
    // fired by then.
    driver.RunFor(TimeSpan::FromMinutes(60) + TimeSpan::FromSeconds(1));
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(service->HasEggToOpen());

    Rx::Testing::Recorder<Rx::Unit> open;
    open.Watch(service->OpenEgg("a"));
    EXPECT_TRUE(local->scheduled.empty());
    // The 60 minutes are reported as 3600 seconds. The egg waited its full time, so no credits
    // were spent.
    EXPECT_EQ(Analytics(Framework::AnalyticsHook::collection_egg_hatched),
              (std::vector<std::string>{"collection_egg_hatched, [[inital_required_time: 3600]"
                                        "[initial_required_credits: 100][time_spent: 3600][credits_spent: 0]"
                                        "[egg_rarity: EggsSilver]]"}));
    // The notifications stop listening before the fixture disposes the eggs service under them.
    notifications->Dispose();
}

}  // namespace
}  // namespace Tovak::Application::Testing
