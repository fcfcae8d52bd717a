/*
 * Checks the multiplier picker of the buy-cards screen, together with the win voice-over view and
 * a plain pair of up and down buttons. A test builds its own BuyCardsFixture, sets the level and
 * the fake services, and only then builds the picker, because building already reads that state
 * and may reset the multiplier or start the tutorial. Simulated time then moves through Run or the
 * driver, and the results are read from the picker's objects and from the call lists the fakes
 * keep. The multiplier table is set through Framework::Config and not through the fixture, so
 * tests that shorten it fill in the nine entries again at their end.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bingo/views/purchase/MultiplierCardsViewService.h"
#include "bingo/views/purchase/MultiplierViewRewardAnimationView.h"
#include "bingo/views/tests/BuyCardsFixture.h"
#include "platform/engine/animation/AnimationState.h"

namespace Tovak::BingoClient {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A null reference counts as not shown, so EXPECT_FALSE(Shown(x)) also passes for an object that
// was never assigned. EXPECT_TRUE needs both the reference and an active object.
bool Shown(const Engine::Ref<Engine::SceneObject>& object) {
    return object && object->ActiveSelf();
}

// Level 3 lies below the unlock level of 5 that the lock's text names.
TEST(MultiplierPickerTests, BelowTheFeaturesLevelTheLockShowsAndTheButtonsDoNothing) {
    Testing::BuyCardsFixture s;
    s.multiplier->isFeatureLocked = true;
    s.multiplier->isUpperValue = false;
    s.multiplier->isLowerValue = false;
    s.inventory->level.SetValue(3);
    MultiplierBuyCardsView& picker = s.BuildPicker();
    EXPECT_TRUE(Shown(picker._featureLock));
    EXPECT_EQ(picker._featureLockText->Text(), "Unlock lvl 5");
    EXPECT_FALSE(picker._upMultButton->interactable());
    EXPECT_FALSE(picker._downMultButton->interactable());
    EXPECT_EQ(picker._animator->GetInteger("state"), 0);
    // The handler is called directly, past the button's interactable flag, so the picker itself
    // has to refuse the step. The multiplier is still forced to 1, and no step upwards reaches the
    // service.
    picker.UpButtonClick();
    EXPECT_THAT(*s.multiplier->calls, Contains("MultiplierHardSet(1)"));
    EXPECT_THAT(*s.multiplier->calls, ::testing::Not(Contains("ChangeMultiplier(true)")));
}

// The two passes separate the two reasons for the reset: level 1 with no guide, then level 10 with
// the guide active, where the level alone would not explain it.
TEST(MultiplierPickerTests, LevelOneAndTheGuideStartAtOneWhateverWasSaved) {
    for (const bool guide : {false, true}) {
        Testing::BuyCardsFixture s;
        s.inventory->level.SetValue(guide ? 10 : 1);
        s.guide->isActiveNow = guide;
        // Set before the picker is built, so that there is a saved choice to discard.
        s.SetMultiplier(3);
        MultiplierBuyCardsView& picker = s.BuildPicker();
        // ElementsAre fixes the order as well as the content: the multiplier is set to 1 first and
        // stored afterwards, so that the stored value is the reset one.
        EXPECT_THAT(*s.multiplier->calls, ElementsAre("MultiplierHardSet(1)", "StoreData")) << guide;
        // Filling is cumulative, so the saved choice would have filled the second entry too. Only
        // the first being filled shows that the items were drawn after the reset.
        EXPECT_TRUE(Shown(picker._items[0]->_filled)) << guide;
        EXPECT_FALSE(Shown(picker._items[1]->_filled)) << guide;
    }
}

// The first tap swaps the first tutorial object for the second, and the second tap ends the
// lesson. Ending it hides the background button, clears the service's flag and stores the step.
TEST(MultiplierPickerTests, TheUnlockTutorialTakesTwoTapsAndSendsEachStepOnce) {
    Testing::BuyCardsFixture s;
    s.multiplier->isNeedToShowTutorial = true;
    MultiplierBuyCardsView& picker = s.BuildPicker();
    // The guide's hands are already hidden when the picker is built, before the first tutorial
    // object appears.
    EXPECT_THAT(*s.guide->calls, Contains("SetHandsActive(false, 0)"));
    // The two runs bracket the delay: nothing at 0.4 s, the first object by 0.6 s.
    s.Run(0.4);
    EXPECT_FALSE(Shown(picker._featureUnlockObject1));
    s.Run(0.2);
    EXPECT_TRUE(Shown(picker._featureUnlockObject1));
    picker._backgroundButton->Press();
    EXPECT_FALSE(Shown(picker._featureUnlockObject1));
    EXPECT_TRUE(Shown(picker._featureUnlockObject2));
    picker._backgroundButton->Press();
    EXPECT_FALSE(Shown(picker._featureUnlockObject2));
    EXPECT_FALSE(picker._backgroundButton->Object().ActiveSelf());
    EXPECT_FALSE(s.multiplier->isNeedToShowTutorial);
    EXPECT_THAT(*s.unlocks->calls, ElementsAre("SetStepState(50, 2)"));
    // One event for each step, so neither tap reports the other's step or its own twice.
    EXPECT_EQ(s.Analytics(Framework::AnalyticsHook::multiplier_unlocked_step_1).size(), 1u);
    EXPECT_EQ(s.Analytics(Framework::AnalyticsHook::multiplier_unlocked_step_2).size(), 1u);
    EXPECT_FALSE(picker.IsTutorialRunning());
}

TEST(MultiplierPickerTests, TheGuidesHandsComeBackUnlessTheLessonIsStillShowing) {
    struct Case {
        const char* name;
        bool guided;
        bool featureOn;
        bool destroyMidLesson;
        // The exact run of SetHandsActive calls expected on the guide, in order; empty when the
        // lesson must not touch the hands.
        std::vector<std::string> hands;
    };
    const std::vector<Case> cases = {
        // The guided first round postpones the lesson; a one-entry table has nothing to teach.
        {"guided", true, true, false, {}},
        {"feature off", false, false, false, {}},
        {"lesson showing", false, true, false, {"SetHandsActive(false, 0)"}},
        // The room left mid-lesson: the hide is paired, or the hands stay hidden for the session.
        {"destroyed mid-lesson", false, true, true, {"SetHandsActive(false, 0)", "SetHandsActive(true, 0)"}},
    };
    for (const Case& row : cases) {
        Testing::BuyCardsFixture s;
        s.multiplier->isNeedToShowTutorial = true;
        s.multiplier->featureIsOn = row.featureOn;
        s.guide->isActiveNow = row.guided;
        MultiplierBuyCardsView& picker = s.BuildPicker();
        // A second check on top of the one that building the picker causes. The rows expect a
        // single hide, so repeating the check must not hide the hands again.
        picker.CheckFeatureLock();
        // 0.6 s is past the lesson's delay, so an object still hidden here is not merely late.
        s.Run(0.6);
        EXPECT_EQ(Shown(picker._featureUnlockObject1), !row.guided && row.featureOn) << row.name;
        if (row.destroyMidLesson) {
            picker.Object().Destroy();
            // Gives the destruction time to take effect before the guide's calls are read.
            s.Run(0.1);
        }
        std::vector<std::string> hands;
        for (const std::string& call : *s.guide->calls) {
            // rfind with position 0 can match only at the start of the string, which makes it a
            // prefix test. Other calls on the guide are left out of the comparison.
            if (call.rfind("SetHandsActive", 0) == 0) {
                hands.push_back(call);
            }
        }
        EXPECT_EQ(hands, row.hands) << row.name;
    }
}

// x5 opens at level 8, so the step from 7 to 8 is the one that triggers its unlock.
TEST(MultiplierPickerTests, AReachedMultiplierUnlocksOnceAcrossRestarts) {
    Testing::BuyCardsFixture s;
    s.inventory->level.SetValue(7);
    MultiplierBuyCardsView& picker = s.BuildPicker();
    MultiplierBuyCardItem& five = *picker._items[3];
    EXPECT_TRUE(Shown(five._locked));
    s.inventory->level.SetValue(8);
    picker.UpdateLevel();
    // The multiplier is listed as shown as soon as the level is updated, about two seconds before
    // the animation plays. A player who leaves during that wait does not get the unlock again.
    EXPECT_THAT(s.multiplier->alreadyShownAnimations, Contains(5));
    // The animation starts between 1.9 s and 2.1 s after the update.
    s.Run(1.9);
    EXPECT_FALSE(five._unlockAnimation->IsPlaying());
    s.Run(0.2);
    EXPECT_TRUE(five._unlockAnimation->IsPlaying());
    // The padlock stays visible while the animation starts and is hidden only later, within the
    // next 3 s.
    EXPECT_TRUE(Shown(five._locked));
    s.Run(3);
    EXPECT_FALSE(Shown(five._locked));

    // The stored list comes back with the preferences: a new picker does not play it again.
    Testing::BuyCardsFixture again;
    // Level 9 is also past x5's level, so only the restored list can keep the unlock from playing.
    // The run of 2.5 s outlasts the two-second delay, and the padlock must be gone without any
    // animation.
    again.inventory->level.SetValue(9);
    again.multiplier->alreadyShownAnimations = s.multiplier->alreadyShownAnimations;
    MultiplierBuyCardsView& reopened = again.BuildPicker();
    reopened.UpdateLevel();
    again.Run(2.5);
    EXPECT_FALSE(reopened._items[3]->_unlockAnimation->IsPlaying());
    EXPECT_FALSE(Shown(reopened._items[3]->_locked));
}

// Watches the start animations of the nine items and notes the order in which their clips begin,
// since the sweep exposes no order of its own.
TEST(MultiplierPickerTests, TheStartSweepRunsUpThenDownOncePerRun) {
    Testing::BuyCardsFixture s;
    s.inventory->level.SetValue(12);
    s.SetMultiplier(1);
    s.multiplier->isAnimationShowed = false;
    MultiplierBuyCardsView& picker = s.BuildPicker();
    std::vector<std::string> order;
    s.gameScene->onGameLoaded.Raise();
    // Set by the test after the first raise, so the sweep begins with the flag false and later
    // code sees it as shown.
    s.multiplier->isAnimationShowed = true;
    // Thirty steps of 0.05 s cover 1.5 s, enough for the whole sweep up and down.
    for (int step = 0; step < 30; ++step) {
        s.f.driver.Step(Core::TimeSpan::FromSeconds(0.05));
        for (int i = 0; i < 9; ++i) {
            const Engine::Animation& start = *picker._items[static_cast<std::size_t>(i)]->_startAnimation;
            for (const char* clip : {"MultiplierItemUpdate", "MultiplierItemDimm"}) {
                const Engine::AnimationState* state = start.State(clip);
                // Wrapping the literal in std::string compares the text; comparing two const char*
                // would compare addresses.
                const std::string line =
                    std::string(clip == std::string("MultiplierItemUpdate") ? "up " : "down ") +
                    std::to_string(i);
                // A clip counts as just begun while its time is under 0.075 s. At normal speed,
                // readings of 0 and 0.05 s pass and 0.10 s does not, so one start may be seen
                // twice; the check against the last line drops that repeat.
                if (state != nullptr && state->Enabled() && state->Time() < 0.075f &&
                    (order.empty() || order.back() != line)) {
                    order.push_back(line);
                }
            }
        }
    }
    // The sweep starts above the current multiplier and ends at the last entry open at level 12.
    // Entry 5, x15, waits for level 16, so the run turns at entry 4 and comes back in reverse
    // order.
    EXPECT_THAT(order, ElementsAre("up 2", "up 3", "up 4", "down 4", "down 3", "down 2"));
    s.gameScene->onGameLoaded.Raise();
}

// Collections and moments are switched on and the album ends three days ahead, so the badges would
// have something to show. They must stay off because the multiplier feature is.
TEST(MultiplierPickerTests, AOneEntryTableLeavesThePickerInactive) {
    Testing::BuyCardsFixture s;
    Api::MultiplierConfigItem one = Testing::NineMultipliers()[0];
    Framework::Config::FillMultiplierInformation({one});
    s.SetMultiplier(0);
    // The multiplier service answers a one-entry table with the feature off and out of reach.
    s.multiplier->featureIsOn = false;
    s.multiplier->isFeatureLocked = true;
    s.collections->isCollectionsRunning.SetValue(true);
    s.moments->momentsAvailableForPlayer = true;
    s.moments->albumEndTime.SetValue(Framework::DateTimeHelper::UtcServerTime() +
                                     Core::TimeSpan::FromDays(3));
    s.Show();
    EXPECT_FALSE(s.view->_multiplier->_isActiveFromOutside);
    EXPECT_FALSE(s.view->_multiplier->Object().Find("GRP_Picker")->ActiveSelf());
    // The loop goes over the addresses of the view's own animator references, so the failing badge
    // is read in place and nothing is copied.
    for (const auto* badge :
         {&s.view->_silverAnimalAnimator, &s.view->_goldAnimalAnimator, &s.view->_basicPackAnimator,
          &s.view->_goldPackAnimator, &s.view->_acePackAnimator}) {
        EXPECT_EQ((*badge)->GetInteger("state"), static_cast<int>(BuyCardsView::ItemState::Off));
    }
    EXPECT_EQ(s.view->_playText->Text(), "Play <color=yellow>10</color>");
    // Puts the nine entries back for later tests. EXPECT checks carry on after a failure, so a
    // failed one above does not keep this line from running.
    Framework::Config::FillMultiplierInformation(Testing::NineMultipliers());
}

// Cutting the table to four leaves x1, x2, x3 and x5. Listing the first three as already shown
// keeps their unlock animations out of the way at level 5.
TEST(MultiplierPickerTests, ALockedEntryShowsItsLevelAndEntriesPastTheTableHideInBothRows) {
    Testing::BuyCardsFixture s;
    std::vector<Api::MultiplierConfigItem> four = Testing::NineMultipliers();
    four.resize(4);
    Framework::Config::FillMultiplierInformation(four);
    s.inventory->level.SetValue(5);
    s.multiplier->alreadyShownAnimations = {1, 2, 3};
    s.Show();
    MultiplierBuyCardsView& picker = *s.view->_multiplier;
    for (auto* row : {&picker._items, &picker._meterItems}) {
        // Both rows keep nine item objects whatever the table's length; the surplus ones are
        // deactivated and not removed. The assertion also guards the fixed indexes below.
        ASSERT_EQ(row->size(), 9U);
        EXPECT_FALSE(Shown((*row)[2]->_locked));
        // x5 waits for level 8: its padlock says so.
        EXPECT_TRUE(Shown((*row)[3]->_locked));
        EXPECT_EQ((*row)[3]->_lockedLevel->Text(), "8");
        for (std::size_t i = 0; i < row->size(); ++i) {
            EXPECT_EQ((*row)[i]->Object().ActiveSelf(), i < 4) << i;
        }
    }
    Framework::Config::FillMultiplierInformation(Testing::NineMultipliers());
}

// Covers the guided player and the unguided one in separate fixtures, because the guide changes
// how the picker starts and could bring it back.
TEST(MultiplierPickerTests, AOneEntryTableShowsNoPickerToTheGuidedPlayerNorAfter) {
    for (const bool guide : {true, false}) {
        Testing::BuyCardsFixture s;
        Framework::Config::FillMultiplierInformation({Testing::NineMultipliers()[0]});
        s.SetMultiplier(0);
        // As the multiplier service answers a one-entry table: off, with nothing to unlock.
        s.multiplier->featureIsOn = false;
        s.multiplier->featureUnlockLevel = 0;
        s.guide->isActiveNow = guide;
        s.Show();
        MultiplierBuyCardsView& picker = *s.view->_multiplier;
        EXPECT_FALSE(picker.Object().Find("GRP_Picker")->ActiveSelf()) << guide;
        // The feature being off is not the same as being locked: with one entry there is no level
        // to wait for, so no lock may show.
        EXPECT_FALSE(Shown(picker._featureLock)) << guide;
        // The meter keeps x1, open and filled.
        for (std::size_t i = 0; i < picker._meterItems.size(); ++i) {
            // Both values are printed without a gap, so a failure marked 13 means guide on, item
            // 3.
            EXPECT_EQ(picker._meterItems[i]->Object().ActiveSelf(), i == 0) << guide << i;
        }
        EXPECT_FALSE(Shown(picker._meterItems[0]->_locked)) << guide;
        EXPECT_TRUE(Shown(picker._meterItems[0]->_filled)) << guide;
        Framework::Config::FillMultiplierInformation(Testing::NineMultipliers());
    }
}

// x2 and x15 are both disabled by the rules, but x15 is also locked by level, and the level lock
// takes precedence.
TEST(MultiplierPickerTests, ARulesLockShowsUnlessLevelLockedAndIsNeverFilled) {
    Testing::BuyCardsFixture s;
    s.multiplier->disabledMultipliers = {2, 15};
    s.SetMultiplier(6);
    MultiplierBuyCardsView& picker = s.BuildPicker();
    EXPECT_TRUE(Shown(picker._items[1]->_lockedbyRules));
    EXPECT_FALSE(Shown(picker._items[1]->_filled));
    // x3 is filled although the setting is 6, as entries below the current one are. That leaves
    // the rules' lock as the reason why x2 next to it is empty.
    EXPECT_TRUE(Shown(picker._items[2]->_filled));
    // x15 waits for level 16: its level lock shows, not the rules'.
    EXPECT_FALSE(Shown(picker._items[5]->_lockedbyRules));
    EXPECT_TRUE(Shown(picker._items[5]->_locked));
    picker._items[1]->SelectMultiplier();
    picker._items[2]->SelectMultiplier();
    // The tap on x2 is dropped and only x3 reaches the service. The exact list also shows that
    // building the picker forced no reset here, unlike at level one or under the guide.
    EXPECT_THAT(*s.multiplier->calls, ElementsAre("MultiplierHardSet(3)"));
}

// The sound starts between 0.9 s and 1.1 s after the win, and the voice follows by 2.8 s. The
// second pass destroys the view between the two, so the pending voice must be dropped with it.
TEST(MultiplierPickerTests, AMonumentalWinPlaysItsVoiceLaterAndNotAfterTheViewIsGone) {
    for (const bool destroyed : {false, true}) {
        Testing::BuyCardsFixture s;
        s.Bind();
        // The test keeps its own reference to the fake, so the calls can still be read once the
        // view is destroyed.
        auto audio = std::make_shared<Framework::FakeAudioService>();
        Engine::SceneObject& object = s.screen.buyCards->CreateChild("Reward");
        auto& view = object.AddComponent<MultiplierViewRewardAnimationView>();
        view.Init(s.multiplier);
        view.AudioService = audio;
        s.f.driver.Step();
        s.multiplier->multiplierWinTriggered.Raise(Api::multiplier_win_type_monumental);
        s.Run(0.9);
        EXPECT_THAT(audio->calls, IsEmpty());
        s.Run(0.2);
        EXPECT_THAT(audio->calls, ElementsAre("PlaySound(LegendaryWinSound, 0, 1)"));
        if (destroyed) {
            object.Destroy();
        }
        s.Run(1.7);
        EXPECT_EQ(audio->calls.size(), destroyed ? 1u : 2u);
        if (!destroyed) {
            EXPECT_EQ(audio->calls.back(), "PlayVoice(VOMonumentalWin)");
        }
    }
}

// The buttons are created and assigned by hand, since this view is added to a bare object. A press
// has to do two things, step the multiplier and play the tap sound.
TEST(MultiplierPickerTests, TheBarePairStepsTheMultiplierWithATap) {
    Testing::BuyCardsFixture s;
    auto audio = std::make_shared<Framework::FakeAudioService>();
    Engine::SceneObject& object = s.screen.buyCards->CreateChild("Pair");
    auto& view = object.AddComponent<MultiplierCardsViewService>();
    view._upMultiplierButton = &object.CreateChild("Up").AddComponent<Framework::SpriteRendererButton>();
    view._downMultiplierButton = &object.CreateChild("Down").AddComponent<Framework::SpriteRendererButton>();
    view.Init(s.multiplier);
    view.AudioService = audio;
    s.f.driver.Step();
    view._upMultiplierButton->Press();
    view._downMultiplierButton->Press();
    EXPECT_THAT(*s.multiplier->calls, ElementsAre("ChangeMultiplier(true)", "ChangeMultiplier(false)"));
    EXPECT_THAT(audio->calls, ElementsAre("PlaySound(ButtonTap, 0, 1)", "PlaySound(ButtonTap, 0, 1)"));
}

}  // namespace
}  // namespace Tovak::BingoClient
