#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/Config.h"
#include "framework/images/NullImageViewModel.h"
#include "framework/time/DateTimeUtils.h"
#include "mocks/MockStoreService.h"
#include "mocks/NotSupportedException.h"
#include "mocks/scenes/cards/MockMultiplierCardsService.h"
#include "mocks/scenes/lobby/JsonDataSourceMonoInstaller.h"
#include "mocks/scenes/lobby/MockEventStatusService.h"
#include "mocks/scenes/lobby/MockLobbyService.h"
#include "mocks/scenes/lobby/MockShowService.h"
#include "platform/core/TestDriver.h"
#include "platform/di/Context.h"
#include "protocol/api/EventsStatusResponse.pb.h"
#include "protocol/common/MultiplierConfigItem.pb.h"

namespace Tovak::Mock {
namespace {

using Core::TimeSpan;

TEST(MockShowServiceTest, TheShowGoesLiveWithTheThirdHostThirtySecondsAfterStart) {
    Core::TestDriver driver;
    auto show = std::make_shared<MockShowService>(std::make_shared<Framework::NullImageViewModel>());
    int updates = 0;
    (void)show->ShowUpdated().Add([&] { ++updates; });
    EXPECT_TRUE(show->Rooms().empty());
    show->Initialize();
    // Taken after Initialize, which is still the start time because the clock has not been run in
    // between.
    const Core::DateTime start = driver.Clock().UtcNow();
    ASSERT_EQ(show->Rooms().size(), 3U);
    EXPECT_EQ(updates, 1);

    const auto before = show->GetRoom(MockShowService::ShowRoomId);
    ASSERT_TRUE(before.has_value());
    const std::string host3 = (*show->Hosts())[2]->Id();
    EXPECT_EQ(before->GameState, Api::inactive);
    EXPECT_TRUE(before->LiveHost.empty());
    ASSERT_TRUE(before->ScheduledHosts.has_value());
    EXPECT_EQ(before->ScheduledHosts->front().HostId, host3);
    // The announced time is a minute after the start, while the room turns active after thirty
    // seconds: the two are separate values, and a change to one does not move the other.
    EXPECT_EQ(before->ScheduledHosts->front().StartTime, start + TimeSpan::FromMinutes(1));

    // The two runs bracket the moment: nothing at 29.9 seconds, the single update by 30.1.
    driver.RunFor(TimeSpan::FromSeconds(29.9), 10);
    EXPECT_EQ(updates, 1);
    driver.RunFor(TimeSpan::FromSeconds(0.2), 10);
    EXPECT_EQ(updates, 2);
    const auto after = show->GetRoom(MockShowService::ShowRoomId);
    ASSERT_TRUE(after.has_value());
    EXPECT_EQ(after->GameState, Api::active);
    EXPECT_EQ(after->LiveHost, host3);
    EXPECT_EQ(after->OfflineAnnounce, "Live now");
    // The third host has moved from the schedule to live, which leaves the fourth as the only one
    // scheduled.
    EXPECT_EQ(*after->Schedule, std::vector<std::string>{(*show->Hosts())[3]->Id()});

    // The main room in both layouts; no room for new players; every id the regular game type.
    EXPECT_EQ(show->MainGame()->GameId, MockShowService::MainRoomId);
    EXPECT_FALSE(show->NewbieGame().has_value());
    EXPECT_FALSE(show->GetRoom("nothing").has_value());
    EXPECT_EQ(show->GetHostById("nobody"), nullptr);
    EXPECT_EQ(show->GetHostById(host3), (*show->Hosts())[2]);
    EXPECT_EQ(show->GetGameTypeById("nothing"), Api::game_type_regular);
    EXPECT_EQ(show->OnlineCounter().Value()->at(MockShowService::HighrollerRoomId), 5);

    // Runs well past the announced start as well, to show that going live happens once and raises
    // nothing more.
    driver.RunFor(TimeSpan::FromSeconds(60), 10);
    EXPECT_EQ(updates, 2);
    show->Dispose();
}

TEST(MockLobbyServiceTest, TheStoreOpensOnItsOffersAndEnteringARoomRefusesAtTheCall) {
    auto store = std::make_shared<MockStoreService>();
    std::vector<std::pair<Framework::StoreType, bool>> opened;
    (void)store->OnOpen().Add(
        [&](Framework::StoreType type, bool video) { opened.emplace_back(type, video); });
    MockLobbyService lobby(store);
    // The exception leaves the call itself and is not delivered through a result, so a caller
    // meets it without subscribing.
    EXPECT_THROW(lobby.PlayGame(0), NotSupportedException);
    EXPECT_THROW(lobby.PlayGame(std::string(MockShowService::MainRoomId)), NotSupportedException);
    EXPECT_THROW(lobby.ShowToastMessage("hello"), NotSupportedException);
    // The lobby opens the store it was given, so the handler on that store sees the request: the
    // offers page, with the video flag off.
    lobby.OpenStore();
    ASSERT_EQ(opened.size(), 1U);
    EXPECT_EQ(opened[0].first, Framework::StoreType::Offers);
    EXPECT_FALSE(opened[0].second);
}

TEST(MockEventStatusServiceTest, EachUpdateIsFreshInIsoUtcAndRaisedOnlyByUpdates) {
    Core::TestDriver driver;
    int raised = 0;
    MockEventStatusService status;
    (void)status.EventStatusChanged().Add([&](const Api::EventsStatusResponse&) { ++raised; });
    // A status exists from construction, but connecting a handler does not replay it.
    EXPECT_EQ(raised, 0);
    const auto first = status.EventStatus();
    EXPECT_EQ(first->partners_event_status().tokens_balance(), 1000);
    EXPECT_TRUE(first->partners_event_status().show_onboarding());
    EXPECT_EQ(first->golden_ball_event_status().tokens_balance(), 500);
    EXPECT_TRUE(first->pull_tab_event_status().status());
    // The end time travels as ISO text, so it is parsed back before comparing. Text written in
    // local time would miss the expected value by the zone's offset.
    EXPECT_EQ(Framework::DateTimeUtils::ParseFromIso(first->partners_event_status().end_time()),
              driver.Clock().UtcNow() + TimeSpan::FromMinutes(150));

    status.UpdateEventStatus().Subscribe().Dispose();
    // Held across the next update on purpose. If an update rewrote the same object, second and
    // third would read alike and differ by zero instead of one minute.
    const auto second = status.EventStatus();
    driver.RunFor(TimeSpan::FromMinutes(1), 1);
    status.UpdateEventStatus().Subscribe().Dispose();
    const auto third = status.EventStatus();
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(Framework::DateTimeUtils::ParseFromIso(third->partners_event_status().end_time()) -
                  Framework::DateTimeUtils::ParseFromIso(second->partners_event_status().end_time()),
              TimeSpan::FromMinutes(1));
}

TEST(JsonDataSourceMonoInstallerTest, TheLaterAssetOfAKeyIsAnsweredAndUnknownKeysAreLeftOut) {
    // Two assets share the key rooms, and the later one must win without an error; hosts is
    // present but never asked for, so it must not appear in the answer.
    auto source = std::make_shared<JsonDataSourceMonoInstaller>(
        std::vector<JsonDataAsset>{{"rooms", std::make_shared<Engine::TextAsset>("a", "{\"first\":1}")},
                                   {"hosts", std::make_shared<Engine::TextAsset>("b", "[]")},
                                   {"rooms", std::make_shared<Engine::TextAsset>("c", "{\"second\":2}")}});
    auto context = Di::Context::CreateRoot("Scene");
    context->Container().Install(*source);
    context->Start();
    std::map<std::string, std::string> data;
    context->Container()
        .Resolve<IJsonDataSource>()
        ->GetJsonData({"rooms", "missing"})
        .Subscribe([&](const auto& d) { data = d; })
        .Dispose();
    EXPECT_EQ(data, (std::map<std::string, std::string>{{"rooms", "{\"second\":2}"}}));
    // The map still holds the previous answer here, so finding it empty proves that a request for
    // no keys is answered, and with an empty map.
    source->GetJsonData({}).Subscribe([&](const auto& d) { data = d; }).Dispose();
    EXPECT_TRUE(data.empty());
}

// The multiplier table is shared by every scene of a run: each scene that binds the mock puts the eight
// multipliers in beside what it finds, and leaves the table as it found it.
TEST(MockMultiplierCardsServiceTest, TwoScenesInARunLeaveTheSharedTableAsFound) {
    Core::TestDriver driver;
    // A copy, not a reference: it is both the measure for the sizes below and what the table is
    // restored from.
    const std::vector<Api::MultiplierConfigItem> found = Framework::Config::MultipliersCardsItems();
    ASSERT_FALSE(found.empty());
    // The second pass fails if the first left anything behind or if the mock can add its entries
    // only once.
    for (int scene = 0; scene < 2; ++scene) {
        auto multipliers = std::make_shared<MockMultiplierCardsService>();
        multipliers->Initialize();
        EXPECT_EQ(Framework::Config::MultipliersCardsItems().size(), found.size() + 8) << scene;
        // The current multiplier starts at the front of the table, so it is at the lower end and
        // not at the upper.
        EXPECT_EQ(multipliers->CurrentMultiplier().name(), found.front().name());
        EXPECT_FALSE(multipliers->IsUpperValue());
        EXPECT_TRUE(multipliers->IsLowerValue());
        EXPECT_FALSE(multipliers->FeatureIsOn());
        ASSERT_NE(Framework::Config::FindMultiplierCardsItem(250), nullptr);
        EXPECT_EQ(Framework::Config::FindMultiplierCardsItem(250)->lucky_rocket_price(), 250);
        multipliers->Dispose();
        ASSERT_EQ(Framework::Config::MultipliersCardsItems().size(), found.size()) << scene;
    }
    // A table that holds one of the values already gets it replaced, not doubled.
    std::vector<Api::MultiplierConfigItem> withFive = found;
    // An entry with no name, so that it can be told from the mock's own five.
    withFive.emplace_back().set_multiplier(5);
    Framework::Config::FillMultiplierInformation(withFive);
    auto multipliers = std::make_shared<MockMultiplierCardsService>();
    multipliers->Initialize();
    // The table holds found + 1 entries before the mock adds its eight. One of them replaces the
    // five, giving found + 8 and not found + 9.
    EXPECT_EQ(Framework::Config::MultipliersCardsItems().size(), found.size() + 8);
    EXPECT_EQ(Framework::Config::FindMultiplierCardsItem(5)->name(), "x5");
    multipliers->Dispose();
    // Dispose brings the replaced five back too: the count returns to found + 1, not to found.
    EXPECT_EQ(Framework::Config::MultipliersCardsItems().size(), found.size() + 1);
    // Drops the extra five, which Dispose rightly kept, so that later tests see the original
    // table.
    Framework::Config::FillMultiplierInformation(found);
}

}  // namespace
}  // namespace Tovak::Mock
