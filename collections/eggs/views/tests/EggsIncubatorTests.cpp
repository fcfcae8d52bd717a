// The incubator panel in the album: its slots in each state, their actions and the lock, headless.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "collections/eggs/views/tests/EggsViewsFixture.h"
#include "protocol/common/BonusReward.pb.h"
#include "protocol/common/CollectionItemEggRewardData.pb.h"

namespace Tovak::Application::Views::Testing {
namespace {

using ::testing::ElementsAre;
using State = IncubatorController::State;

using EggsIncubatorTest = EggsViewsFixture;

TEST(EggIncubationTimeTest, WholeHoursThenMinutesEachWithItsSpace) {
    EXPECT_EQ(AEggIncubatorState::IncubationTimeText(45), "45m ");
    EXPECT_EQ(AEggIncubatorState::IncubationTimeText(60), "1h ");
    EXPECT_EQ(AEggIncubatorState::IncubationTimeText(90), "1h 30m ");
    EXPECT_EQ(AEggIncubatorState::IncubationTimeText(1500), "25h ");
    EXPECT_EQ(AEggIncubatorState::IncubationTimeText(0), "");
}

// With no configuration, a disabled one, or no lists yet, there is nothing true to show: the panel hides.
TEST_F(EggsIncubatorTest, ThePanelHidesUntilAnEnabledConfigurationAndTheListsHaveArrived) {
    struct Case {
        const char* name;
        bool withConfig;
        bool enabled;
        bool withEggs;
        bool shown;
    };
    for (const Case& c :
         {Case{"no configuration", false, true, true, false}, Case{"disabled", true, false, true, false},
          Case{"no lists", true, true, false, false}, Case{"both", true, true, true, true}}) {
        config->set_enabled(c.enabled);
        eggs->config = c.withConfig ? config : nullptr;
        eggs->eggs = c.withEggs ? std::make_shared<IEggsViewModel::EggList>() : nullptr;
        EggsController& panel = Panel();
        EXPECT_EQ(panel.Object().ActiveSelf(), c.shown) << c.name;
        panel.Object().Destroy();
        f.driver.Step();
    }
}

// Each slot takes the egg of its place and shows the one state that egg is in; an egg with an end time
// that cannot be read waits as not started, and the eggs beyond the slots are not shown.
TEST_F(EggsIncubatorTest, EachSlotShowsItsEggInTheStateItIsIn) {
    auto waiting = Egg("waiting", Api::EggsSilver, 90);
    auto incubating = Egg("incubating", Api::EggsGold, 60, 15.0 - 0.01);
    auto hatched = Egg("hatched", Api::EggsPlain, 60, 61.0);
    auto unreadable = Egg("unreadable", Api::EggsPlain, 45);
    unreadable->set_incubation_end_time("soon");
    Give({waiting, incubating, hatched, unreadable, Egg("fifth", Api::EggsPlain, 45)});
    eggs->hasAnyEggInProgress = false;
    EggsController& panel = Panel();
    EXPECT_EQ(Text(panel._eggCount), "5/4");
    EXPECT_FALSE(panel._loader->ActiveSelf());
    EXPECT_EQ(Slot(panel, 0).CurrentState(), State::Ready);
    EXPECT_EQ(Text(static_cast<EggIncubatorStateReady&>(*Slot(panel, 0)._stateReady)._hatchingTime),
              "1h 30m ");
    EXPECT_TRUE(Slot(panel, 0)._eggView->_silverEgg->ActiveSelf());
    EXPECT_FALSE(Slot(panel, 0)._eggView->_plainEgg->ActiveSelf());
    EXPECT_EQ(Slot(panel, 1).CurrentState(), State::Incubating);
    EXPECT_EQ(Text(Incubating(Slot(panel, 1))._timer), "45m 0s");
    EXPECT_EQ(Text(Incubating(Slot(panel, 1))._speedUpBtnLabel), "75");
    EXPECT_TRUE(Slot(panel, 1)._eggView->_animation->IsPlaying(EggRarityController::InProgressClip));
    EXPECT_EQ(Slot(panel, 2).CurrentState(), State::Completed);
    EXPECT_TRUE(Slot(panel, 2)._eggView->_animation->IsPlaying(EggRarityController::ReadyClip));
    EXPECT_EQ(Slot(panel, 3).CurrentState(), State::Ready);
    for (std::size_t index = 0; index < 4; ++index) {
        ExpectOneState(Slot(panel, index));
    }

    // With an egg in progress a waiting egg offers only the open at once.
    panel.Object().Destroy();
    f.driver.Step();
    Give({waiting});
    eggs->hasAnyEggInProgress = true;
    EggsController& busy = Panel();
    EXPECT_EQ(Text(busy._eggCount), "1/4");
    EXPECT_EQ(Slot(busy, 0).CurrentState(), State::InstantOpen);
    EXPECT_EQ(Slot(busy, 1).CurrentState(), State::Empty);
    EXPECT_FALSE(Slot(busy, 1)._eggView->Object().ActiveSelf());
    ExpectOneState(Slot(busy, 1));
}

// The incubating slot counts down every second on the clock and turns ready by itself at the end, with no
// new list; the price follows the view model's.
TEST_F(EggsIncubatorTest, TheIncubatingSlotCountsDownAndTurnsReadyByItself) {
    Give({Egg("egg", Api::EggsSilver, 60, 60.0 - 2.5 / 60)});
    EggsController& panel = Panel();
    IncubatorController& slot = Slot(panel, 0);
    ASSERT_EQ(slot.CurrentState(), State::Incubating);
    EXPECT_EQ(Text(Incubating(slot)._timer), "0m 2s");
    eggs->price = 1;
    f.driver.RunFor(Core::TimeSpan::FromSeconds(1.1));
    EXPECT_EQ(Text(Incubating(slot)._timer), "0m 1s");
    EXPECT_EQ(Text(Incubating(slot)._speedUpBtnLabel), "1");
    f.driver.RunFor(Core::TimeSpan::FromSeconds(2));
    EXPECT_EQ(slot.CurrentState(), State::Completed);
    ExpectOneState(slot);
    EXPECT_TRUE(slot._eggView->_animation->IsPlaying(EggRarityController::ReadyClip));
}

// A start goes to the view model with the tap's sound; its answer shows the egg incubating. Another egg
// announced as started turns a waiting egg to the open at once.
TEST_F(EggsIncubatorTest, AStartedEggIncubatesAndAnotherStartedEggLeavesOnlyTheOpenAtOnce) {
    auto first = Egg("first", Api::EggsPlain, 60);
    auto second = Egg("second", Api::EggsGold, 30);
    Give({first, second});
    eggs->find = [this](const std::string& id) {
        return std::shared_ptr<const Api::Egg>(Egg(id, Api::EggsPlain, 60, 0.0));
    };
    EggsController& panel = Panel();
    Tap(Slot(panel, 0)._stateReady);
    EXPECT_THAT(Calls(eggs->calls), ElementsAre("StartIncubating(first)"));
    EXPECT_THAT(audio->calls, ::testing::Contains(::testing::HasSubstr("ButtonTap")));
    EXPECT_EQ(Slot(panel, 0).CurrentState(), State::Incubating);
    EXPECT_FALSE(Slot(panel, 0)._loader->ActiveSelf());
    eggs->onEggOpeningStarted.Raise(*first);
    EXPECT_EQ(Slot(panel, 0).CurrentState(), State::Incubating);
    EXPECT_EQ(Slot(panel, 1).CurrentState(), State::InstantOpen);
    EXPECT_EQ(Slot(panel, 2).CurrentState(), State::Empty);

    // An empty answer (another egg in progress) and a failure change nothing and hide the loader.
    eggs->find = [](const std::string&) { return std::shared_ptr<const Api::Egg>(); };
    Slot(panel, 1).StartIncubating("second");
    EXPECT_EQ(Slot(panel, 1).CurrentState(), State::InstantOpen);
    eggs->failing = true;
    Slot(panel, 1).StartIncubating("second");
    EXPECT_FALSE(Slot(panel, 1)._loader->ActiveSelf());
}

// Opening a hatched egg empties its slot, reads the rewards, shows the egg's reward and then the album again,
// and closes the album the panel sits in; a failed open keeps the egg. The open at once goes through the
// force-open pop-up, which takes over from the album.
TEST_F(EggsIncubatorTest, OpeningAnEggClosesTheAlbumAndShowsItsRewardThenTheAlbum) {
    Give({Egg("hatched", Api::EggsGold, 60, 61.0), Egg("waiting", Api::EggsPlain, 45)});
    eggs->hasAnyEggInProgress = true;
    {
        eggs->failing = true;
        CollectionsPopUpView& album = Album();
        EggsController* panel = PanelIn(album);
        ASSERT_NE(panel, nullptr);
        Tap(Slot(*panel, 0)._stateCompleted);
        EXPECT_EQ(Slot(*panel, 0).CurrentState(), State::Completed);
        EXPECT_FALSE(Slot(*panel, 0)._loader->ActiveSelf());
        EXPECT_FALSE(album.IsClosed());
        EXPECT_TRUE(rewards->calls->empty());

        eggs->failing = false;
        Tap(Slot(*panel, 0)._stateCompleted);
        EXPECT_EQ(Slot(*panel, 0).CurrentState(), State::Empty);
        EXPECT_FALSE(Slot(*panel, 0)._eggView->Object().ActiveSelf());
        EXPECT_THAT(Calls(eggs->calls), ElementsAre("OpenEgg(hatched)", "OpenEgg(hatched)"));
        EXPECT_THAT(Calls(rewards->calls), ElementsAre("FetchRewards", "ShowPendingEggOpenedReward"));
        EXPECT_THAT(popUps->record->shown, ElementsAre("Collections"));
        EXPECT_TRUE(album.IsClosed());
    }
    f.driver.RunFor(Core::TimeSpan::FromSeconds(1));
    popUps->record->shown.clear();
    CollectionsPopUpView& album = Album();
    EggsController* panel = PanelIn(album);
    ASSERT_NE(panel, nullptr);
    Tap(Slot(*panel, 1)._stateInstantOpen);
    EXPECT_THAT(popUps->record->shown, ElementsAre("ForceOpenEgg"));
    EXPECT_TRUE(album.IsClosed());
}

// The album that comes back after the catch opens on the caught animal's rarity, the last catch's when
// several wait, and on its first page when no pending egg reward names a rarity.
TEST_F(EggsIncubatorTest, TheAlbumComesBackOnTheCaughtAnimalsRarity) {
    const auto catchOf = [](Api::BonusRewardType type, Api::CollectionItemRarity rarity) {
        auto reward = std::make_shared<Api::BonusReward>();
        reward->set_type(type);
        reward->mutable_collection_item_egg_reward_data()->set_rarity(rarity);
        return std::shared_ptr<const Api::BonusReward>(reward);
    };
    const struct {
        std::vector<std::shared_ptr<const Api::BonusReward>> caught;
        std::vector<std::shared_ptr<const Api::BonusReward>> levelLocked;
        const char* album;
    } cases[] = {
        {{catchOf(Api::collection_item_egg_reward, Api::rarity_silver)}, {}, "Collections(1)"},
        {{catchOf(Api::collection_item_egg_reward, Api::rarity_silver)},
         {catchOf(Api::collection_item_egg_reward_level_locked, Api::rarity_gold)},
         "Collections(2)"},
        {{std::make_shared<Api::BonusReward>()}, {}, "Collections"},
        {{}, {}, "Collections"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.album);
        Give({Egg("hatched", Api::EggsSilver, 60, 61.0)});
        rewards->bonusRewardsByType[Api::collection_item_egg_reward] = c.caught;
        rewards->bonusRewardsByType[Api::collection_item_egg_reward_level_locked] = c.levelLocked;
        popUps->record->shown.clear();
        CollectionsPopUpView& album = Album();
        EggsController* panel = PanelIn(album);
        ASSERT_NE(panel, nullptr);
        Tap(Slot(*panel, 0)._stateCompleted);
        EXPECT_THAT(popUps->record->shown, ElementsAre(c.album));
        f.driver.RunFor(Core::TimeSpan::FromSeconds(1));
    }
}

// Below the unlock level the lock lies over the slots with the level; at it the introduction shows by
// itself once on this device, and the information button shows it again.
TEST_F(EggsIncubatorTest, TheLockShowsBelowTheLevelAndTheIntroductionOnceAtIt) {
    Give({});
    inventory->level.SetValue(4);
    eggs->tutorialSeen = false;
    EggsController& locked = Panel();
    EXPECT_TRUE(locked._lock->Object().ActiveSelf());
    EXPECT_EQ(Text(locked._lock->_infoText), "hatchery unlocks at level <color #FFEC19>5</color>");
    EXPECT_TRUE(popUps->record->shown.empty());
    locked.Object().Destroy();
    f.driver.Step();

    inventory->level.SetValue(5);
    for (int opening = 0; opening < 2; ++opening) {
        EggsController& open = Panel();
        EXPECT_FALSE(open._lock->Object().ActiveSelf());
        open.Object().Destroy();
        f.driver.Step();
    }
    EXPECT_THAT(popUps->record->shown, ElementsAre("EggIncubatorIntro"));
    EggsController& panel = Panel();
    panel._infoButton->Press();
    EXPECT_THAT(popUps->record->shown, ElementsAre("EggIncubatorIntro", "EggIncubatorIntro"));
}

// The album's incubator holder loads the panel: each slot state and the lock, looked at in the album.
TEST_F(EggsIncubatorTest, TheAlbumShowsTheIncubatorInEachState) {
    struct Shot {
        const char* name;
        std::vector<std::shared_ptr<Api::Egg>> eggs;
        bool inProgress;
        int level;
    };
    const std::vector<Shot> shots = {
        {"incubator-empty", {}, false, 12},
        {"incubator-ready",
         {Egg("a", Api::EggsPlain, 90), Egg("b", Api::EggsSilver, 1500), Egg("c", Api::EggsGold, 45)},
         false,
         12},
        {"incubator-incubating",
         {Egg("a", Api::EggsSilver, 90, 30.5), Egg("b", Api::EggsGold, 60), Egg("c", Api::EggsPlain, 45)},
         true,
         12},
        {"incubator-completed", {Egg("a", Api::EggsGold, 60, 61.0), Egg("b", Api::EggsPlain, 45)}, true, 12},
        {"incubator-locked", {}, false, 3},
    };
    for (const Shot& shot : shots) {
        Give(shot.eggs);
        eggs->hasAnyEggInProgress = shot.inProgress;
        inventory->level.SetValue(shot.level);
        CollectionsPopUpView& album = Album();
        EggsController* panel = PanelIn(album);
        ASSERT_NE(panel, nullptr) << shot.name;
        EXPECT_TRUE(panel->Object().ActiveInHierarchy()) << shot.name;
        Shoot(shot.name);
        album.Object().Destroy();
        f.driver.Step();
    }
}

// The introduction is titled as unlocked when it shows by itself, as an explanation from the button.
TEST_F(EggsIncubatorTest, TheIntroductionIsTitledForHowItWasAskedFor) {
    for (bool firstTime : {true, false}) {
        templates.push_back(EggsIncubatorTemplate::BuildIntroPopUp());
        auto& view = *context->Container().InstantiateComponent<EggsIncubatorIntroPopUpView>(
            *templates.back(), Engine::HandleOf(canvas).get());
        view.SetData(firstTime);
        view.Open();
        f.driver.RunFor(Core::TimeSpan::FromSeconds(1));
        EXPECT_EQ(view._titleUnlocked->ActiveSelf(), firstTime);
        EXPECT_EQ(view._titleExplained->ActiveSelf(), !firstTime);
        Shoot(firstTime ? "incubator-intro-unlocked" : "incubator-intro");
        view.Object().Destroy();
        f.driver.Step();
    }
}

}  // namespace
}  // namespace Tovak::Application::Views::Testing
