// Every contract, null object and fake compiles on its own include line; the null objects answer at once.
#include "onboarding/contracts/IEmailCollectionViewModel.h"
#include "onboarding/contracts/IPostTutorialService.h"
#include "onboarding/contracts/IWaitingFlowsService.h"
#include "onboarding/contracts/NullOnboardingServices.h"
#include "onboarding/contracts/testing/FakeOnboardingServices.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Tovak::Application {
namespace {

TEST(OnboardingContractsTest, TheNullGuideIsNeverActiveAndTheNullPromptCompletesAtOnce) {
    NullPostTutorialService guide;
    EXPECT_FALSE(guide.IsActiveNow());
    EXPECT_FALSE(guide.TrySetStep(4));
    NullEmailCollectionViewModel email;
    EXPECT_TRUE(email.TryShowEmailSharePopUp().IsCompleted());
}

TEST(OnboardingContractsTest, TheFakeGuideMovesOnlyForwardWhileActive) {
    FakePostTutorialService guide;
    EXPECT_FALSE(guide.TrySetStep(2));
    guide.isActiveNow = true;
    EXPECT_TRUE(guide.TrySetStep(4));
    EXPECT_TRUE(guide.TrySetStep(3));
    guide.FormAndSendAnalytics(Framework::AnalyticsHook::funnel_first_round_joined, false);
    EXPECT_EQ(guide.currentStep, 4);
    EXPECT_THAT(*guide.calls,
                ::testing::ElementsAre("TrySetStep(2)", "TrySetStep(4)", "TrySetStep(3)",
                                       "FormAndSendAnalytics(funnel_first_round_joined, false)"));
}

}  // namespace
}  // namespace Tovak::Application
