// The top bar's friends icon: its rules for the icons, the badge and the mark, its tap, and its look.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/ui/ViewKit.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/widgets/Button.h"
#include "social/views/hud/FriendsIconView.h"
#include "social/views/hud/SocialHudTemplates.h"
#include "social/views/tests/SocialViewsFixture.h"

namespace Tovak::Application::Testing {
namespace {

using ::testing::ElementsAre;
namespace Kit = Framework::ViewKit;

// Any unseen invites swap the general icon for the progress icon with its badge, and keep the mark
// off even when both other flags are set, as in the second case. With no unseen invites either
// flag alone is enough for the mark.
TEST(FriendsIconView, UnseenInvitesTakePrecedenceOverTheNewFriendsMark) {
    struct Case {
        const char* name;
        int unseen;
        bool newFriends;
        bool requests;
        bool general;
        bool mark;
    };
    for (const Case& c : {Case{"nothing new", 0, false, false, true, false},
                          Case{"five unseen invites, new friends too", 5, true, true, false, false},
                          Case{"only new requests", 0, false, true, true, true},
                          Case{"only new friends", 0, true, false, true, true}}) {
        SCOPED_TRACE(c.name);
        // A fresh fixture for each case keeps one case's flags from reaching the next. The values
        // are set before Start(), so the icon's first look already comes from them.
        SocialViewsFixture x;
        FriendsIconView& icon = SocialHudTemplates::BuildFriendsIcon(x.canvas);
        x.service->referralSystemEnabled = true;
        x.viewModel->newInvitesCount = c.unseen;
        x.viewModel->hasNewFriends = c.newFriends;
        x.viewModel->hasNewFriendsRequestsOrSuggestions = c.requests;
        x.Start();
        EXPECT_TRUE(icon.Object().ActiveSelf());
        EXPECT_EQ(icon._generalIcon->ActiveSelf(), c.general);
        EXPECT_EQ(icon._notSeenProgressIcon->ActiveSelf(), !c.general);
        EXPECT_EQ(icon._badge->ActiveSelf(), c.unseen > 0);
        EXPECT_EQ(icon._newFriendsNotification->ActiveSelf(), c.mark);
        // The badge's text is compared only where the badge shows. The expected 5 is the count of
        // the one case with unseen invites, so a new case with another count needs its own text
        // here.
        if (c.unseen > 0) {
            EXPECT_EQ(icon._badgeCount->Text(), "5");
        }
    }
}

// One icon goes through three stages in order: tapped while the programme is on, updated after it
// is switched off, then destroyed.
TEST(FriendsIconView, TheIconFollowsTheProgrammeSwitchAndATapOpensTheFriendsPopUp) {
    SocialViewsFixture x;
    FriendsIconView& icon = SocialHudTemplates::BuildFriendsIcon(x.canvas);
    x.service->referralSystemEnabled = true;
    x.Start();
    icon._iconButton->OnClick().Raise();
    EXPECT_THAT(x.service->calls, ElementsAre("OpenFriendsPopup 1"));
    // Switched off after a failed track fetch: hidden at the next update; the marks stay as they were.
    x.viewModel->newInvitesCount = 3;
    x.service->referralSystemEnabled = false;
    // The view model now holds three unseen invites, so a full refresh would turn the badge on.
    // The badge staying off shows that the update went no further than hiding the icon.
    x.service->onDataUpdated.Raise();
    EXPECT_FALSE(icon.Object().ActiveSelf());
    EXPECT_FALSE(icon._badge->ActiveSelf());
    // Destroyed, the icon no longer listens.
    icon.Object().Destroy();
    // A frame passes so that the destruction can take effect before the event is raised again. The
    // icon reference must not be used from here on.
    x.f.driver.Step();
    // Nothing is compared after this: the test passes if raising the event does not reach the
    // destroyed icon.
    x.service->onDataUpdated.Raise();
}

TEST(FriendsIconView, Screenshot) {
    SocialViewsFixture x;
    // A strip of the top bar with the icons holder at its right, three icons in their three looks.
    Engine::RectTransform& bar = Kit::PlaceFromTop(x.canvas, "IMG_Bar", {0, 0}, {1080, 250});
    bar.Object().AddComponent<Engine::Image>().SetColor(Kit::Palette::Panel);
    Kit::AddLabel(Kit::PlaceFromTop(bar.Object(), "TMP_Title", {-200, 90}, {600, 70}), "CORVEL BINGO", 52,
                  Kit::Palette::Gold);
    x.service->referralSystemEnabled = true;
    // All three icons start with five unseen invites, and the differences are made after Start().
    x.viewModel->newInvitesCount = 5;
    FriendsIconView* looks[3] = {};
    for (int i = 0; i < 3; ++i) {
        // The holders stand 140 apart, at 150, 290 and 430, and each is the parent of its own
        // icon.
        Engine::RectTransform& holder =
            Kit::PlaceFromTop(x.canvas, "GRP_IconsHolder" + std::to_string(i), {150.0f + 140.0f * i, 75.0f},
                              {SocialHudTemplates::IconSize, SocialHudTemplates::IconSize});
        looks[i] = &SocialHudTemplates::BuildFriendsIcon(holder.Object());
    }
    x.Start();
    // The icons share one view model, so the looks come from refreshing them singly, in this
    // order. The first is refreshed with no invites and no news, the third once there are new
    // friends, and the middle one is left with its badge of five. Raising the shared update event
    // instead would give all three the same look.
    x.viewModel->newInvitesCount = 0;
    looks[0]->Refresh();
    x.viewModel->hasNewFriends = true;
    looks[2]->Refresh();
    x.Shoot("friends-icon");
}

}  // namespace
}  // namespace Tovak::Application::Testing
