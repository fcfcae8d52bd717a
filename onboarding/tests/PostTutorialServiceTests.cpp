/*
 * Checks the guided first round: when it is due, how its steps advance, and how it holds feature
 * unlocks back until it ends. GuideFixture runs PostTutorialService together with a real
 * FeaturesUnlockService, so the hold is observed through the state of the chat feature. A test
 * calls Start, drives the guide and the player's level, and may call Stop and Start again to play
 * a later session. Preferences, files, player record and log belong to the fixture and carry over,
 * while both services are rebuilt, which separates what is remembered from what lasts one run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/contracts/testing/FakePlayerViewModel.h"
#include "framework/Config.h"
#include "framework/contracts/testing/FakeApplicationService.h"
#include "framework/contracts/testing/FakeInventoryViewModel.h"
#include "framework/contracts/testing/FakeKeyValueStorage.h"
#include "framework/contracts/testing/FakePlayerService.h"
#include "onboarding/guide/PostTutorialService.h"
#include "onboarding/testing/FakeHandViewModel.h"
#include "onboarding/testing/MemoryFileStorage.h"
#include "onboarding/testing/OnboardingLog.h"
#include "onboarding/testing/TutorialClientConfig.h"
#include "onboarding/unlocks/FeaturesUnlockService.h"
#include "platform/core/TestDriver.h"
#include "protocol/common/ClientConfig.pb.h"
#include "room/contracts/testing/FakeRoomServices.h"

namespace Tovak::Application::Testing {
namespace {

using Framework::AnalyticsHook;
using Framework::FeaturesUnlockSteps;
using States = FeatureUnlockStepStates;

// One session after another over the same device: the preferences and files outlive each run's guide and
// unlocks (chat opens at level 2); the guide's events are recorded as "StepSet 2", "PlaceSet 2" and
// "PostFtueFinished".
struct GuideFixture {
    Core::TestDriver driver;
    OnboardingLog log{driver};
    std::shared_ptr<Framework::FakeKeyValueStorage> prefs = std::make_shared<Framework::FakeKeyValueStorage>();
    std::shared_ptr<MemoryFileStorage> files = std::make_shared<MemoryFileStorage>();
    std::shared_ptr<Framework::FakeInventoryViewModel> inventory =
        std::make_shared<Framework::FakeInventoryViewModel>();
    std::shared_ptr<Framework::FakePlayerService> player = std::make_shared<Framework::FakePlayerService>();
    std::shared_ptr<FakePlayerViewModel> playerView = std::make_shared<FakePlayerViewModel>();
    std::shared_ptr<FakeShowViewModel> shows = std::make_shared<FakeShowViewModel>();
    std::shared_ptr<FakeHandViewModel> hands = std::make_shared<FakeHandViewModel>();
    std::shared_ptr<Framework::FakeApplicationService> application =
        std::make_shared<Framework::FakeApplicationService>();
    std::shared_ptr<FeaturesUnlockService> unlocks;
    std::shared_ptr<PostTutorialService> guide;
    std::vector<std::string> events;

    explicit GuideFixture(bool postFtue = true) {
        Api::ClientConfig config = TutorialClientConfig();
        config.set_feature_unlock_animation_enabled(true);
        Api::FeatureUnlockItem& chat = *config.add_features_unlock();
        chat.set_feature(Api::feature_chat);
        // One level above a new player's 1, so a single level-up is enough to show whether chat is
        // being held back.
        chat.set_unlock_level(2);
        chat.set_priority(1);
        config.mutable_onboarding_funnel_config()->set_ftue(true);
        config.mutable_onboarding_funnel_config()->set_post_ftue(postFtue);
        Framework::Config::SetClientConfig(&config);
        playerView->ftueStatus = std::make_shared<Api::FTUE>(config.ftue());
        // Tests write through player->record, so it has to hold a value before they run.
        player->record.emplace();
    }
    ~GuideFixture() {
        // Stop does nothing if the test never started a session or has already stopped it;
        // otherwise the services are disposed of before the configuration is reset.
        Stop();
        Framework::Config::ResetToDefaults();
    }

    void Start(int level) {
        // Set before the services exist, so they begin at this level instead of seeing a change to
        // it.
        inventory->level.SetValue(level);
        unlocks = std::make_shared<FeaturesUnlockService>(files, inventory);
        guide = std::make_shared<PostTutorialService>(prefs, shows, player, playerView, inventory, unlocks, hands,
                                                      application, nullptr);
        (void)guide->StepSet().Add([this](int step) { events.push_back("StepSet " + std::to_string(step)); });
        (void)guide->PlaceSet().Add([this](int place) { events.push_back("PlaceSet " + std::to_string(place)); });
        (void)guide->PostFtueFinished().Add([this] { events.emplace_back("PostFtueFinished"); });
        // The subscriptions are already in place, so an event raised during initialisation would
        // be recorded too. The unlocks are initialised before the guide that was handed them.
        unlocks->Initialize();
        guide->Initialize();
    }
    void Stop() {
        if (guide) {
            // The guide goes first because it works on the unlocks. Start does not call Stop, so a
            // second Start without it would drop the old pair without Dispose.
            guide->Dispose();
            unlocks->Dispose();
            guide.reset();
            unlocks.reset();
        }
    }
    // Dereferences unlocks, so it may be called only between Start and Stop.
    States Chat() const { return unlocks->CheckStep(FeaturesUnlockSteps::ChatEnterMessage); }
};

TEST(PostTutorialService, GuidesTheFirstRoundOnceAndHoldsTheUnlocksBackUntilItsEnd) {
    GuideFixture f;
    f.Start(1);
    ASSERT_TRUE(f.guide->IsNeedToShowPostTutorial());
    // Being due is not enough: a step is refused until PostTutorialStart has run.
    EXPECT_FALSE(f.guide->TrySetStep(2));

    f.guide->PostTutorialStart();
    EXPECT_TRUE(f.guide->IsActiveNow());
    EXPECT_FALSE(f.guide->IsNeedToShowPostTutorial());
    EXPECT_EQ(f.guide->CurrentStep(), 1);
    // Step 1 neither locks the HUD nor writes anything; both begin with step 2. A session that
    // breaks off at step 1 therefore leaves no trace in the preferences, and the round stays due
    // for a player still at level 1.
    EXPECT_FALSE(f.guide->IsHudLocked());
    EXPECT_TRUE(f.prefs->stores.empty());

    EXPECT_TRUE(f.guide->TrySetStep(2));
    EXPECT_TRUE(f.guide->IsHudLocked());
    ASSERT_FALSE(f.prefs->stores.empty());
    EXPECT_EQ(f.prefs->texts.at("NeedToShowPostFtue"), R"({"IsNeedToShow":false})");
    // The player reaches chat's level during the round: held back.
    f.inventory->level.SetValue(2);
    EXPECT_EQ(f.Chat(), States::Off);

    // Steps only rise: 3 after 4 is ignored, yet answers true.
    EXPECT_TRUE(f.guide->TrySetStep(4));
    EXPECT_TRUE(f.guide->TrySetStep(3));
    EXPECT_EQ(f.guide->CurrentStep(), 4);
    // The bingoPlace argument raises a second event, PlaceSet 2, right after StepSet 6. The steps
    // set without it raise StepSet alone.
    EXPECT_TRUE(f.guide->TrySetStep(6, {{"bingoPlace", 2}}));
    EXPECT_TRUE(f.guide->TrySetStep(7));
    f.guide->UnlockHud();
    EXPECT_FALSE(f.guide->IsHudLocked());
    // Freeing the HUD does not release the unlocks; chat stays Off until PostTutorialEnd.
    EXPECT_EQ(f.Chat(), States::Off);

    f.guide->PostTutorialEnd();
    EXPECT_FALSE(f.guide->IsActiveNow());
    EXPECT_EQ(f.Chat(), States::Active);
    // There is no StepSet 3, since the ignored step raises nothing. The end moves the guide to
    // step 1000 before it announces the finish.
    EXPECT_EQ(f.events, (std::vector<std::string>{"StepSet 1", "StepSet 2", "StepSet 4", "StepSet 6", "PlaceSet 2",
                                                  "StepSet 7", "StepSet 1000", "PostFtueFinished"}));

    // The next session is not guided, and nothing holds the unlocks back.
    f.Stop();
    f.events.clear();
    f.inventory->level.SetValue(1);
    // The level is 1 again, as for a new player, but the flag stored at step 2 is still in the
    // preferences and decides that the round is not due.
    f.Start(1);
    EXPECT_FALSE(f.guide->IsNeedToShowPostTutorial());
    f.inventory->level.SetValue(2);
    EXPECT_EQ(f.Chat(), States::Active);
    EXPECT_FALSE(f.guide->TrySetStep(2));
    EXPECT_TRUE(f.events.empty());
}

struct DueCase {
    const char* name;
    int level;
    bool postFtue;
    // Text already in the preferences when the session starts; null means that nothing is stored
    // under the key.
    const char* stored;
    bool due;
};

void PrintTo(const DueCase& c, std::ostream* out) { *out << c.name; }

class PostTutorialDue : public ::testing::TestWithParam<DueCase> {};

TEST_P(PostTutorialDue, IsDueForANewPlayerWithTheFunnelOnUntilTheDeviceSaysOtherwise) {
    const DueCase& c = GetParam();
    GuideFixture f(c.postFtue);
    if (c.stored != nullptr) {
        // Seeding texts directly does not count as a write, so the check at the end that stores is
        // empty also holds for rows with stored text.
        f.prefs->texts["NeedToShowPostFtue"] = c.stored;
    }
    f.Start(c.level);
    EXPECT_EQ(f.guide->IsNeedToShowPostTutorial(), c.due);
    // Only a due round, once started, holds the unlocks back; chat opens at level 2.
    if (c.due) {
        f.guide->PostTutorialStart();
    }
    f.inventory->level.SetValue(2);
    // For NewRecord the level goes from 1 to 2 while the round runs, so chat stays Off.
    // StoredFalse makes the same move with no round started, and chat turns Active.
    EXPECT_EQ(f.Chat(), c.due ? States::Off : States::Active);
    // Deciding whether the round is due, and its first step, write nothing.
    EXPECT_TRUE(f.prefs->stores.empty());
}

// Each row that is not due differs from NewRecord in one value (the stored text, the level or the
// funnel switch), so a failing row points at one condition. Text that does not parse counts as no
// record, so such a player is still guided.
INSTANTIATE_TEST_SUITE_P(Cases, PostTutorialDue,
                         ::testing::Values(DueCase{"NewRecord", 1, true, nullptr, true},
                                           DueCase{"UnreadableRecordCountsAsNew", 1, true, "{oops", true},
                                           DueCase{"StoredFalse", 1, true, R"({"IsNeedToShow":false})", false},
                                           DueCase{"LevelTwo", 2, true, nullptr, false},
                                           DueCase{"FunnelOff", 1, false, nullptr, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PostTutorialService, APlayerWhoseLevelComesAfterTheStartIsNotGuidedAndTheUnlocksAreDecided) {
    GuideFixture f;
    // The session starts before the inventory: at a new player's level.
    f.Start(1);
    EXPECT_TRUE(f.guide->IsNeedToShowPostTutorial());
    // The answer follows the current level, so one taken before the level arrives must not be
    // kept. The jump from 1 to 10 leaves chat Seen, whereas reaching exactly level 2 in the tests
    // above makes it Active.
    f.inventory->level.SetValue(10);
    EXPECT_FALSE(f.guide->IsNeedToShowPostTutorial());
    EXPECT_EQ(f.Chat(), States::Seen);
    EXPECT_TRUE(f.prefs->stores.empty());
}

TEST(PostTutorialService, WithTheFunnelOffTheStartIsRefusedAndAnEndStillStoresTheFlag) {
    GuideFixture f(false);
    f.Start(1);
    f.guide->PostTutorialStart();
    EXPECT_FALSE(f.guide->IsActiveNow());
    // The whole log is searched, because other lines may surround the expected one and their order
    // does not matter here.
    const std::vector<std::string> lines = f.log.Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "DEBUG|[Post Tutorial]: PostFtue is disabled in funnels config"),
              lines.end());

    // An end outside the round: no StepSet, but the finish, the unlocks decided and the flag stored.
    f.guide->PostTutorialEnd();
    EXPECT_EQ(f.events, std::vector<std::string>{"PostFtueFinished"});
    EXPECT_EQ(f.prefs->texts.at("NeedToShowPostFtue"), R"({"IsNeedToShow":false})");
}

TEST(PostTutorialService, SendsEachFunnelEventOnceAndOneOfTheJoinGroup) {
    GuideFixture f;
    f.shows->rooms.push_back(ShowRoomViewModel{});
    // A room with a live host gives is_show: live_show; with no rooms, in the second session
    // below, the same parameter reads no_show.
    f.shows->rooms.back().LiveHost = "host-1";
    f.player->record->BingoRoundsPlayed = 1;
    f.Start(1);
    // No PostTutorialStart is needed for events to go out. The first of joined, late_join and wait
    // to be sent shuts out the other two, so only joined appears in the log.
    f.guide->FormAndSendAnalytics(AnalyticsHook::funnel_first_round_joined, false);
    f.guide->FormAndSendAnalytics(AnalyticsHook::funnel_first_round_late_join, false);
    f.guide->FormAndSendAnalytics(AnalyticsHook::funnel_first_round_wait, false);
    // For this event the boolean becomes part of the text (false gives step_shown: False), but it
    // does not make a new event: the repeat with true is dropped.
    f.guide->FormAndSendAnalytics(AnalyticsHook::funnel_first_round_daub_done, false);
    f.guide->FormAndSendAnalytics(AnalyticsHook::funnel_first_round_daub_done, true);
    f.guide->PowerUpActivate();
    f.guide->PowerUpActivate();
    // Sent only while its device flag is set, which it clears and saves.
    f.guide->FormAndSendAnalytics(AnalyticsHook::funnel_first_round_bingo_won_second_card, false);
    EXPECT_FALSE(f.player->record->IsFirstTimeSecondCardWinning);
    // Sent only after exactly one counted round.
    f.guide->FormAndSendAnalytics(AnalyticsHook::first_bingo_won_second_round, false);

    EXPECT_EQ(f.log.Analytics(),
              (std::vector<std::string>{"funnel_first_round_joined, [[is_show: live_show]]",
                                        "funnel_first_round_daub_done, [[is_show: live_show][step_shown: False]]",
                                        "funnel_first_round_power_up, [[is_show: live_show]]",
                                        "funnel_first_round_bingo_won_second_card, [[is_show: live_show]]",
                                        "first_bingo_won_second_round, [[is_show: live_show]]"}));

    f.Stop();
    f.shows->rooms.clear();
    f.player->record->BingoRoundsPlayed = 2;
    // The new guide has forgotten what the old one sent, but the player record has not: the
    // second-card flag is still cleared and the round count is now 2, so the first two calls send
    // nothing. The join group is free again, so wait goes out as the sixth entry after the five
    // above.
    f.Start(1);
    f.guide->FormAndSendAnalytics(AnalyticsHook::first_bingo_won_second_round, false);
    f.guide->FormAndSendAnalytics(AnalyticsHook::funnel_first_round_bingo_won_second_card, false);
    f.guide->FormAndSendAnalytics(AnalyticsHook::funnel_first_round_wait, false);
    EXPECT_EQ(f.log.Analytics().back(), "funnel_first_round_wait, [[is_show: no_show]]");
    EXPECT_EQ(f.log.Analytics().size(), 6U);
}

}  // namespace
}  // namespace Tovak::Application::Testing
