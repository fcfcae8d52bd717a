#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/Config.h"
#include "framework/contracts/testing/FakeInventoryViewModel.h"
#include "onboarding/testing/MemoryFileStorage.h"
#include "onboarding/testing/OnboardingLog.h"
#include "onboarding/testing/TutorialClientConfig.h"
#include "onboarding/unlocks/FeaturesUnlockService.h"
#include "platform/core/TestDriver.h"
#include "protocol/common/ClientConfig.pb.h"

namespace Tovak::Application::Testing {
namespace {

using Framework::FeaturesUnlockSteps;
using S = FeaturesUnlockSteps;
using States = FeatureUnlockStepStates;

struct Item {
    Api::Feature feature;
    int level;
    int priority;
};

// The session's unlocks over a file store that outlives it and a level the test moves; each step event is
// recorded as "Active 30" or "Seen 21".
struct UnlocksFixture {
    Core::TestDriver driver;
    OnboardingLog log{driver};
    std::shared_ptr<MemoryFileStorage> files = std::make_shared<MemoryFileStorage>();
    std::shared_ptr<Framework::FakeInventoryViewModel> inventory =
        std::make_shared<Framework::FakeInventoryViewModel>();
    std::shared_ptr<FeaturesUnlockService> service;
    std::vector<std::string> events;

    explicit UnlocksFixture(const std::vector<Item>& items, bool enabled = true) {
        Api::ClientConfig config = TutorialClientConfig();
        config.set_feature_unlock_animation_enabled(enabled);
        for (const Item& item : items) {
            Api::FeatureUnlockItem& added = *config.add_features_unlock();
            added.set_feature(item.feature);
            added.set_unlock_level(item.level);
            added.set_priority(item.priority);
        }
        Framework::Config::SetClientConfig(&config);
    }
    ~UnlocksFixture() {
        Stop();
        Framework::Config::ResetToDefaults();
    }

    void Start(int level, bool postponed = false) {
        inventory->level.SetValue(level);
        service = std::make_shared<FeaturesUnlockService>(files, inventory);
        (void)service->OnChangeToActiveState().Add(
            [this](S step) { events.push_back("Active " + std::to_string(static_cast<int>(step))); });
        (void)service->OnChangeToSeenState().Add(
            [this](S step) { events.push_back("Seen " + std::to_string(static_cast<int>(step))); });
        if (postponed) {
            service->PostponeAnimations();
        }
        service->Initialize();
    }
    void Stop() {
        if (service) {
            service->Dispose();
            service.reset();
        }
    }
    std::vector<States> StatesOf(const std::vector<S>& steps) const {
        std::vector<States> states;
        for (S step : steps) {
            states.push_back(service->CheckStep(step));
        }
        return states;
    }
};

const std::vector<S> Chat = {S::ChatEnterMessage, S::ChatViewHistory};
const std::vector<S> Gifts = {S::GiftsButtons, S::GiftsChooseWindow};

std::vector<States> All(States state, std::size_t count) { return std::vector<States>(count, state); }

struct LevelCase {
    const char* name;
    std::vector<Item> items;
    int level;
    bool postponed;
    std::vector<S> steps;
    std::vector<States> states;
    std::vector<std::string> events;
};

void PrintTo(const LevelCase& c, std::ostream* out) { *out << c.name; }

class FeaturesUnlockLevelRule : public ::testing::TestWithParam<LevelCase> {};

TEST_P(FeaturesUnlockLevelRule, DecidesTheStepsAtTheFirstEvaluation) {
    const LevelCase& c = GetParam();
    UnlocksFixture f(c.items);
    f.Start(c.level, c.postponed);
    EXPECT_EQ(f.StatesOf(c.steps), c.states);
    EXPECT_EQ(f.events, c.events);
    // The level rule sends no analytics.
    EXPECT_TRUE(f.log.AnalyticsNames().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FeaturesUnlockLevelRule,
    ::testing::Values(
        // Below level 2 a feature is simply there, with no event, even while postponed.
        LevelCase{"LevelOneSeenWhilePostponed", {{Api::feature_chat, 1, 1}}, 1, true, Chat, All(States::Seen, 2), {}},
        LevelCase{"LevelZeroSeen", {{Api::feature_gifts, 0, 1}}, 5, false, Gifts, All(States::Seen, 2), {}},
        // Exactly at the level: Active, one event a step in the feature's order.
        LevelCase{"LeaguesAtTheirLevel",
                  {{Api::feature_leagues, 4, 1}},
                  4,
                  false,
                  {S::LeaguesShowIcon, S::LeaguesPopupReward},
                  All(States::Active, 2),
                  {"Active 71", "Active 74", "Active 73", "Active 72", "Active 70"}},
        LevelCase{"BelowTheLevelOff", {{Api::feature_chat, 3, 1}}, 2, false, Chat, All(States::Off, 2), {}},
        // Above the level at the first start: straight to Seen, one event a step.
        LevelCase{"AboveTheLevelSeen", {{Api::feature_chat, 3, 1}}, 4, false, Chat, All(States::Seen, 2),
                  {"Seen 20", "Seen 21"}},
        // While postponed, a feature from level 2 on is left as it is.
        LevelCase{"PostponedUnchanged", {{Api::feature_chat, 3, 1}}, 3, true, Chat, All(States::Off, 2), {}},
        // The lower priority number goes first; the other waits for it.
        LevelCase{"GiftsBeforeChat",
                  {{Api::feature_chat, 3, 2}, {Api::feature_gifts, 3, 1}},
                  3,
                  false,
                  {S::ChatEnterMessage, S::ChatViewHistory, S::GiftsButtons, S::GiftsChooseWindow},
                  {States::Off, States::Off, States::Active, States::Active},
                  {"Active 30", "Active 31"}},
        // Mended: of two with one priority the earlier configured goes first instead of both waiting for good.
        LevelCase{"EqualPrioritiesEarlierItemFirst",
                  {{Api::feature_gifts, 3, 1}, {Api::feature_chat, 3, 1}},
                  3,
                  false,
                  {S::ChatEnterMessage, S::GiftsButtons},
                  {States::Off, States::Active},
                  {"Active 30", "Active 31"}},
        // Mended: a feature listed twice does not wait for itself.
        LevelCase{"ListedTwiceNotBlockedByItself",
                  {{Api::feature_chat, 3, 1}, {Api::feature_chat, 3, 1}},
                  3,
                  false,
                  Chat,
                  All(States::Active, 2),
                  {"Active 20", "Active 21"}},
        // Mended: a blocker turned Seen by the level rule lets what it blocked be decided in the same
        // evaluation, instead of leaving it locked above its level.
        LevelCase{"BlockedFeatureDecidedAboveItsLevel",
                  {{Api::feature_chat, 3, 2}, {Api::feature_gifts, 3, 1}},
                  5,
                  false,
                  {S::ChatEnterMessage, S::ChatViewHistory, S::GiftsButtons, S::GiftsChooseWindow},
                  All(States::Seen, 4),
                  {"Seen 30", "Seen 31", "Seen 20", "Seen 21"}},
        // A feature without steps blocks nothing; Cards2 belongs to no feature.
        LevelCase{"StepLessFeatureBlocksNothing",
                  {{Api::feature_two_cards, 3, 1}, {Api::feature_chat, 3, 2}},
                  3,
                  false,
                  {S::ChatEnterMessage, S::Cards2},
                  {States::Active, States::Off},
                  {"Active 20", "Active 21"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FeaturesUnlockService, SeeingTheBlockersActivatesTheWaitingFeatureAndSendsTheStepsAnalytics) {
    UnlocksFixture f({{Api::feature_chat, 3, 2}, {Api::feature_gifts, 3, 1}});
    f.Start(3);
    f.events.clear();

    f.service->SetStepState(S::GiftsButtons, States::Seen);
    EXPECT_EQ(f.StatesOf(Chat), All(States::Off, 2));
    f.service->SetStepState(S::GiftsChooseWindow, States::Seen);
    EXPECT_EQ(f.StatesOf(Chat), All(States::Active, 2));
    EXPECT_EQ(f.events, (std::vector<std::string>{"Seen 30", "Seen 31", "Active 20", "Active 21"}));
    EXPECT_EQ(f.log.AnalyticsNames(), (std::vector<std::string>{"gifts_unlock_step_1", "gifts_unlock_step_2"}));

    // The same state again raises and sends nothing; a step without an event sends none.
    f.service->SetStepState(S::GiftsChooseWindow, States::Seen);
    f.service->SetStepState(S::EventsIconAppear, States::Seen);
    EXPECT_EQ(f.events.size(), 5U);
    EXPECT_EQ(f.log.AnalyticsNames().size(), 2U);
}

TEST(FeaturesUnlockService, LevelChangesAreDecidedUnlessPostponedAndTheHoldEndsWithAFullEvaluation) {
    UnlocksFixture f({{Api::feature_chat, 3, 1}, {Api::feature_multiplier, 1, 1}});
    f.Start(2);
    EXPECT_EQ(f.service->CheckStep(S::MultiplierAppear), States::Seen);
    f.inventory->level.SetValue(3);
    EXPECT_EQ(f.StatesOf(Chat), All(States::Active, 2));

    // Held back: a new level changes nothing; the end of the hold decides for the level now.
    f.service->SetStepState(S::ChatEnterMessage, States::Off);
    f.service->SetStepState(S::ChatViewHistory, States::Off);
    f.service->PostponeAnimations();
    f.inventory->level.SetValue(4);
    EXPECT_EQ(f.StatesOf(Chat), All(States::Off, 2));
    f.events.clear();
    f.service->TryToUpdateLevelStates();
    EXPECT_EQ(f.StatesOf(Chat), All(States::Seen, 2));
    EXPECT_EQ(f.events, (std::vector<std::string>{"Seen 20", "Seen 21"}));
    EXPECT_EQ(f.service->CheckStep(S::LeaguesShowIcon), States::Off);
}

TEST(FeaturesUnlockService, TheAnimationCounterNeverGoesBelowNone) {
    UnlocksFixture f({});
    f.Start(1);
    std::vector<bool> seen;
    auto subscription = f.service->IsAnimationNow().Subscribe([&seen](bool now) { seen.push_back(now); });
    f.service->AnimationStart();
    f.service->AnimationStart();
    f.service->AnimationFinish();
    EXPECT_TRUE(f.service->IsAnimationNow().Value());
    f.service->AnimationFinish();
    f.service->AnimationFinish();
    EXPECT_FALSE(f.service->IsAnimationNow().Value());
    f.service->AnimationStart();
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false, true}));
    subscription.Dispose();
}

TEST(FeaturesUnlockService, TheTouchedStepsAreStoredAtTheEndAndOnForceSaveAndReadBackAtTheNextStart) {
    UnlocksFixture f({{Api::feature_gifts, 3, 1}});
    f.Start(3);
    EXPECT_EQ(f.files->writes, 0);
    f.service->SetStepState(S::GiftsButtons, States::Seen);
    f.service->ForceSave();
    ASSERT_EQ(f.files->writes, 1);
    EXPECT_EQ(nlohmann::json::parse(f.files->files.at("FeaturesUnlockStepListKey")),
              (nlohmann::json{{"GiftsButtons", 2}, {"GiftsChooseWindow", 1}}));
    f.service->SetStepState(S::GiftsChooseWindow, States::Seen);
    f.Stop();
    EXPECT_EQ(f.files->writes, 2);

    // The next session reads the states back; the level unchanged since, nothing is raised.
    f.events.clear();
    f.Start(3);
    EXPECT_EQ(f.StatesOf(Gifts), All(States::Seen, 2));
    EXPECT_EQ(f.service->CheckStep(S::ChatEnterMessage), States::Off);
    EXPECT_TRUE(f.events.empty());
}

TEST(FeaturesUnlockService, SwitchedOffEveryStepReadsSeenAndNothingIsWritten) {
    UnlocksFixture f({{Api::feature_chat, 3, 1}}, false);
    f.files->files["FeaturesUnlockStepListKey"] = R"({"ChatEnterMessage": 0})";
    f.Start(1);
    for (S step : {S::Cards2, S::ChatEnterMessage, S::LeaguesPopupReward}) {
        EXPECT_EQ(f.service->CheckStep(step), States::Seen);
    }
    EXPECT_FALSE(f.service->IsAnimationNow().Value());
    f.service->ForceSave();
    f.Stop();
    EXPECT_EQ(f.files->writes, 0);
}

TEST(FeaturesUnlockService, AnUnreadableCopyStartsEmpty) {
    UnlocksFixture f({{Api::feature_chat, 3, 1}});
    f.files->files["FeaturesUnlockStepListKey"] = "[not json";
    f.Start(2);
    EXPECT_EQ(f.StatesOf(Chat), All(States::Off, 2));
}

}  // namespace
}  // namespace Tovak::Application::Testing
