// Every contract, null object and fake compiles on its own include line; the null objects answer at once.
#include "onboarding/contracts/IEmailCollectionViewModel.h"
#include "onboarding/contracts/IPostTutorialService.h"
#include "onboarding/contracts/IWaitingFlowsService.h"
#include "onboarding/contracts/MiniGameGuideSteps.h"
#include "onboarding/contracts/NullOnboardingServices.h"
#include "onboarding/contracts/testing/FakeOnboardingServices.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "collections/contracts/testing/FakeCollectionsServices.h"
#include "framework/contracts/testing/FakeMiniGameContainerService.h"

namespace Tovak::Application {
namespace {

TEST(OnboardingContractsTest, TheNullGuideIsNeverActiveAndTheNullPromptCompletesAtOnce) {
    NullPostTutorialService guide;
    EXPECT_FALSE(guide.IsActiveNow());
    EXPECT_FALSE(guide.TrySetStep(4));
    NullEmailCollectionViewModel email;
    // The task is read right after the call with nothing run in between, so it has to be complete
    // when it is returned.
    EXPECT_TRUE(email.TryShowEmailSharePopUp().IsCompleted());
}

TEST(OnboardingContractsTest, TheFakeGuideMovesOnlyForwardWhileActive) {
    FakePostTutorialService guide;
    EXPECT_FALSE(guide.TrySetStep(2));
    guide.isActiveNow = true;
    EXPECT_TRUE(guide.TrySetStep(4));
    // A step behind the current one is accepted yet changes nothing: after 4, asking for 3 answers
    // true and currentStep stays 4.
    EXPECT_TRUE(guide.TrySetStep(3));
    guide.FormAndSendAnalytics(Framework::AnalyticsHook::funnel_first_round_joined, false);
    EXPECT_EQ(guide.currentStep, 4);
    // The refused TrySetStep(2) is listed too, so an empty list in the table below means that no
    // step was even asked for.
    EXPECT_THAT(*guide.calls,
                ::testing::ElementsAre("TrySetStep(2)", "TrySetStep(4)", "TrySetStep(3)",
                                       "FormAndSendAnalytics(funnel_first_round_joined, false)"));
}

// A room's mini game as the round moves it: it opens when forced on and closes when switched off.
struct FakeMiniGame {
    std::shared_ptr<FakePostTutorialService> guide = std::make_shared<FakePostTutorialService>();
    std::shared_ptr<FakeCollectionsService> collections = std::make_shared<FakeCollectionsService>();
    Framework::FakeMiniGameContainerService container;
    // Built from guide and collections, so it has to be declared after them: members are
    // initialized in order of declaration.
    MiniGameGuideSteps steps{guide, collections};
    bool open = false;
    // The handler captures this, so the object has to stay where it was built; a copy or move
    // would leave the handler pointing at the old one.
    Core::EventConnection connection = container.MiniGameStateChanged().Connect([this](Framework::MiniGameState state) {
        // steps is told whether the game was open before this change, so open is updated
        // afterwards. Forced then Disabled gives (Forced, false) and (Disabled, true); updating
        // first would pass false with Disabled, as in the row that is off while closed, and the
        // guide would stay at 3.
        steps.OnMiniGameStateChanged(state, open);
        open = state == Framework::MiniGameState::Forced;
    });
};

TEST(OnboardingContractsTest, TheMiniGameMovesTheGuideToThreeWhenForcedAndToFourWhenSwitchedOffOpen) {
    using Framework::MiniGameState;
    struct Case {
        const char* name;
        bool guided;
        bool prizes;
        std::vector<MiniGameState> states;
        // The guide's step after the last state; each row starts from 1, so 1 means it was not
        // moved.
        int step;
        std::vector<std::string> calls;
    };
    const std::string showed = "FormAndSendAnalytics(funnel_first_round_minigame_showed, false)";
    const std::vector<Case> cases = {
        {"forced", true, false, {MiniGameState::Forced}, 3, {"TrySetStep(3)", "ClearAllGraphics", showed}},
        {"forced then off", true, false, {MiniGameState::Forced, MiniGameState::Disabled}, 4,
         {"TrySetStep(3)", "ClearAllGraphics", showed, "TrySetStep(4)"}},
        // Closed already: the round's own start moves the guide.
        {"off while closed", true, false, {MiniGameState::Disabled}, 1, {}},
        {"a collection prize to come", true, true, {MiniGameState::Forced, MiniGameState::Disabled}, 3,
         {"TrySetStep(3)", "ClearAllGraphics", showed}},
        {"optional and get ready", true, false, {MiniGameState::Optional, MiniGameState::GetReadyForBingo}, 1, {}},
        {"not guided", false, false, {MiniGameState::Forced, MiniGameState::Disabled}, 1, {}},
    };
    for (const Case& row : cases) {
        FakeMiniGame game;
        game.guide->isActiveNow = row.guided;
        game.guide->currentStep = 1;
        game.collections->hasCollectionPrizes = row.prizes;
        for (MiniGameState state : row.states) {
            // The checks follow with no wait, so the handler has to run within Raise.
            game.container.miniGameStateChanged.Raise(state);
        }
        EXPECT_EQ(game.guide->currentStep, row.step) << row.name;
        EXPECT_EQ(*game.guide->calls, row.calls) << row.name;
    }
}

}  // namespace
}  // namespace Tovak::Application
