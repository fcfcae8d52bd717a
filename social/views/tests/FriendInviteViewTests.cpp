// The top bar's older invite icon: its rules, its tap and the locked guided round, and the bar's social
// icons.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/contracts/testing/FakePlayerViewModel.h"
#include "framework/Config.h"
#include "framework/contracts/FeaturesUnlockSteps.h"
#include "framework/ui/ViewKit.h"
#include "lobby/contracts/ILobbyViewModel.h"
#include "onboarding/contracts/testing/FakeFeaturesUnlockService.h"
#include "onboarding/contracts/testing/FakeOnboardingServices.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/logging/GlobalContext.h"
#include "protocol/common/ClientConfig.pb.h"
#include "protocol/common/PlayerState.pb.h"
#include "protocol/common/UnlockableContentItem.pb.h"
#include "social/contracts/testing/FakeReferralCodeService.h"
#include "social/views/codes/CodePopUpTemplates.h"
#include "social/views/hud/FriendInviteView.h"
#include "social/views/hud/SocialHudTemplates.h"
#include "social/views/tests/SocialViewsFixture.h"

namespace Tovak::Application::Testing {
namespace {

using Framework::FeaturesUnlockSteps;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace Kit = Framework::ViewKit;

// Checks when the older invite icon shows and what its tap does, then pictures it beside the bar's
// other social icons. The icon needs a referral code, the programme switched off and the gifts
// step reached. Tests set these on the fakes before calling Icon, which builds and starts the
// view, and later changes reach the icon through the code's value or the unlock events.
struct InviteIconFixture : SocialViewsFixture {
    std::shared_ptr<FakePlayerViewModel> player = std::make_shared<FakePlayerViewModel>();
    std::shared_ptr<FakePostTutorialService> guide = std::make_shared<FakePostTutorialService>();
    std::shared_ptr<FakeFeaturesUnlockService> unlocks = std::make_shared<FakeFeaturesUnlockService>();
    std::shared_ptr<FakeReferralCodeService> codes = std::make_shared<FakeReferralCodeService>();

    InviteIconFixture() {
        Di::Container& c = context->Container();
        c.Bind<IPlayerViewModel>().FromInstance(std::static_pointer_cast<IPlayerViewModel>(player));
        c.Bind<IPostTutorialService>().FromInstance(std::static_pointer_cast<IPostTutorialService>(guide));
        c.Bind<IFeaturesUnlockService>().FromInstance(
            std::static_pointer_cast<IFeaturesUnlockService>(unlocks));
        c.Bind<IReferralCodeService>().FromInstance(std::static_pointer_cast<IReferralCodeService>(codes));
        // The gifts step counts as seen by default, so that only the test about that step has to
        // deal with it.
        unlocks->steps[FeaturesUnlockSteps::GiftsButtons] = FeatureUnlockStepStates::Seen;
    }
    // The flag is static and the screenshot test turns it on, so it is put back for the tests that
    // follow.
    ~InviteIconFixture() { Framework::Config::SetIsNeedToShowReferralButton(false); }

    Views::FriendInviteView& Icon() {
        Views::FriendInviteView& icon = SocialHudTemplates::BuildFriendInviteIcon(canvas, 300);
        // Started only after the icon is built, so the state a test has set beforehand decides its
        // first look.
        Start();
        return icon;
    }
};

TEST(FriendInviteView, ShownWithACodeWhileTheProgrammeIsOff) {
    const struct {
        const char* name;
        const char* code;
        bool programme;
        bool shown;
    } cases[] = {{"a code, the programme off", "AB12CD", false, true},
                 {"no code", "", false, false},
                 {"the programme on", "AB12CD", true, false}};
    // Each row after the first changes one condition, so a failure names the rule that broke.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InviteIconFixture x;
        x.player->refCode.SetValue(c.code);
        x.service->referralSystemEnabled = c.programme;
        Views::FriendInviteView& icon = x.Icon();
        EXPECT_EQ(icon.Object().ActiveSelf(), c.shown);
    }
    // A code that arrives later shows the icon.
    InviteIconFixture x;
    Views::FriendInviteView& icon = x.Icon();
    // Hidden at first for want of a code; the same icon must then react to the value alone,
    // without a second start.
    EXPECT_FALSE(icon.Object().ActiveSelf());
    x.player->refCode.SetValue("AB12CD");
    EXPECT_TRUE(icon.Object().ActiveSelf());
}

TEST(FriendInviteView, HiddenUntilTheGiftsButtonsStepComes) {
    InviteIconFixture x;
    // Replaces the fixture's Seen before the icon is built, so it starts with the step not
    // reached.
    x.unlocks->steps[FeaturesUnlockSteps::GiftsButtons] = FeatureUnlockStepStates::Off;
    x.player->refCode.SetValue("AB12CD");
    Views::FriendInviteView& icon = x.Icon();
    EXPECT_FALSE(icon.Object().ActiveSelf());
    // A new code makes the icon decide again, and the step must still hold it back; checking the
    // code alone would show it here.
    x.player->refCode.SetValue("ZZ99YY");
    EXPECT_FALSE(icon.Object().ActiveSelf());
    // An event for another step must not be taken for the gifts one.
    x.unlocks->onChangeToActive.Raise(FeaturesUnlockSteps::ChatEnterMessage);
    EXPECT_FALSE(icon.Object().ActiveSelf());
    // The test leaves the fake's entry at Off, so it is this event that brings the icon out.
    x.unlocks->onChangeToSeen.Raise(FeaturesUnlockSteps::GiftsButtons);
    EXPECT_TRUE(icon.Object().ActiveSelf());
}

TEST(FriendInviteView, ATapInvitesExceptDuringTheLockedGuidedRound) {
    InviteIconFixture x;
    x.player->refCode.SetValue("AB12CD");
    Views::FriendInviteView& icon = x.Icon();
    // The tap is refused while the guided round is active and the bar is locked, so both are set.
    x.guide->isActiveNow = true;
    x.guide->isHudLocked = true;
    icon._iconButton->OnClick().Raise();
    EXPECT_THAT(x.service->calls, IsEmpty());
    // A refused tap is still answered, by the locked animation.
    EXPECT_TRUE(icon._postFtueLockedAnimation->IsPlaying());
    // Only the lock is lifted and the round stays active, so the next tap shows that an active
    // round alone does not block the invitation.
    x.guide->isHudLocked = false;
    icon._iconButton->OnClick().Raise();
    // Exactly one entry: the first tap left nothing behind to be sent later.
    EXPECT_THAT(x.service->calls, ElementsAre("InviteFriend"));
    // The accepted tap also notes in the log context where the invitation was opened from.
    EXPECT_EQ(Logging::GlobalContext::Get("invite_friend_open_action"),
              Logging::PropertyValue(std::string("hud_icon")));
}

TEST(SocialHudIcons, Screenshot) {
    InviteIconFixture x;
    Engine::RectTransform& bar = Kit::PlaceFromTop(x.canvas, "IMG_Bar", {0, 0}, {1080, 250});
    bar.Object().AddComponent<Engine::Image>().SetColor(Kit::Palette::Panel);
    Kit::AddLabel(Kit::PlaceFromTop(bar.Object(), "TMP_Title", {-200, 90}, {600, 70}), "CORVEL BINGO", 52,
                  Kit::Palette::Gold);
    Engine::RectTransform& holder = Kit::PlaceFromTop(x.canvas, "GRP_IconsHolder", {440, 270}, {100, 0});
    // The flag and the code are both set before Start, because the referral icon depends on the
    // one and the invite icon on the other.
    Framework::Config::SetIsNeedToShowReferralButton(true);
    x.player->refCode.SetValue("AB12CD");
    SocialHudTemplates::BuildFriendsIcon(holder.Object());
    Views::CodePopUpTemplates::BuildReferralCodeButton(holder.Object());
    // The offset is two icon widths and two gaps of 16, which leaves room for two icons before
    // this one.
    SocialHudTemplates::BuildFriendInviteIcon(holder.Object(), 2 * (SocialHudTemplates::IconSize + 16));
    x.Start();
    x.Run(0.5);
    x.Shoot("social-hud-icons");
}

}  // namespace
}  // namespace Tovak::Application::Testing
