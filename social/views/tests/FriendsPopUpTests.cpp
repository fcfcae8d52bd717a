// The friends pop-up: the track's replay goal by goal, its interruption, the tooltips, the tabs, and looks;
// the major goal's reward pop-up.
#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/popups/APopUpView.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"
#include "protocol/common/ReferralTrackGoalInfo.pb.h"
#include "social/views/friends/FriendRequestsView.h"
#include "social/views/friends/FriendRowView.h"
#include "social/views/leaderboard/FriendsLeaderboardView.h"
#include "social/views/popups/FriendsPopUpTemplates.h"
#include "social/views/popups/ReferralFriendInvitePopupView.h"
#include "social/views/tests/SocialViewsFixture.h"

namespace Tovak::Application::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Views::ReferralFriendInvitePopupView;
namespace Templates = Views::FriendsPopUpTemplates;

// Builds a goal with one payout; a caller that wants more adds them itself.
Api::ReferralTrackGoalInfo Goal(Api::ReferralTrackGoalStage stage, int target, Api::ItemId item, int amount) {
    Api::ReferralTrackGoalInfo goal;
    goal.set_goal_stage(stage);
    goal.set_goal_target_invites_value(target);
    goal.set_reward_id("track-" + std::to_string(static_cast<int>(stage)));
    Api::RewardItem& reward = *goal.add_payout();
    reward.set_item_id(item);
    reward.set_amount(amount);
    return goal;
}

// Compares the whole recorded call, so a sound played with arguments other than 0 and 1 is not
// counted.
int Played(const Framework::FakeAudioService& audio, const std::string& sound) {
    return static_cast<int>(
        std::count(audio.calls.begin(), audio.calls.end(), "PlaySound(" + sound + ", 0, 1)"));
}

// Goals at 1, 3, 5 and 10 invites; the player last saw `last` invites and has `current`.
struct PopUpFixture : SocialViewsFixture {
    PopUpFixture(int last, int current) {
        viewModel->goalInfos = {{Api::mini_0, Goal(Api::mini_0, 1, Api::Coins, 500)},
                                {Api::mini_1, Goal(Api::mini_1, 3, Api::BingoCredits, 5)},
                                {Api::mini_2, Goal(Api::mini_2, 5, Api::Coins, 2000)},
                                {Api::major, Goal(Api::major, 10, Api::BingoCredits, 50)}};
        *viewModel->goalInfos[Api::major].add_payout() = Goal(Api::major, 10, Api::Coins, 10000).payout(0);
        // The gap between these two numbers is what an opening replays. From 0 to 4 crosses the
        // goals at 1 and 3, while 4 to 4 replays nothing.
        viewModel->lastShownInvites = last;
        viewModel->currentInvites = current;
        viewModel->eligibilityCriteriaAmount = 3;
        viewModel->inviterLoginReward = 250;
        // The view model must be filled before Open, and the calls start empty so that a test sees
        // those of its own openings.
        viewModel->calls->clear();
    }

    // The tab is chosen before opening. The reference is good until the test destroys the pop-up's
    // object.
    ReferralFriendInvitePopupView& Open(bool onLeaderboard = false) {
        ReferralFriendInvitePopupView& view =
            Instantiate<ReferralFriendInvitePopupView>(Templates::BuildFriendsPopUp());
        view.SetDefaultTab(onLeaderboard);
        view.Open();
        return view;
    }

    // The calls of the track's replay, in order.
    std::vector<std::string> TrackCalls() const {
        std::vector<std::string> track;
        for (const std::string& call : *viewModel->calls) {
            // The shorter prefix takes in both forms of the saving call: the one with a goal's
            // number and the bare one that ends a replay.
            if (call.rfind("CollectReward", 0) == 0 || call.rfind("SaveShowed", 0) == 0 ||
                call == "UpdateInfo") {
                track.push_back(call);
            }
        }
        return track;
    }

    // A mini goal already reached has its tile hidden, so four invites give off, off, on for the
    // goals at 1, 3 and 5.
    static std::vector<bool> MiniShown(const ReferralFriendInvitePopupView& view) {
        std::vector<bool> shown;
        for (const auto& tile : view._rewardItemViews) {
            shown.push_back(tile->Object().ActiveSelf());
        }
        return shown;
    }
};

TEST(FriendsPopUp, AnOpeningWithNoNewInvitesShowsTheStoredProgressAndReplaysNothing) {
    PopUpFixture x(4, 4);
    ReferralFriendInvitePopupView& view = x.Open();
    EXPECT_FALSE(view.IsReplaying());
    EXPECT_EQ(view._friendsCountText->PlainText(), "Invites 4/10");
    // Two goals reached, halfway from 3 to 5: between the fills of 2 and 3 goals.
    EXPECT_FLOAT_EQ(view._progressFill->FillAmount(), 0.625f);
    EXPECT_THAT(PopUpFixture::MiniShown(view), ElementsAre(false, false, true));
    EXPECT_EQ(view._loginRewardText->PlainText(), "250");
    EXPECT_EQ(view._infoEligibilityText->PlainText(), "Friend plays \n3 rounds");
    x.Run(5);
    EXPECT_THAT(x.TrackCalls(), IsEmpty());
}

// The bar moves three times, from 0 to 1, 1 to 3 and 3 to 4, so the counting sound is heard three
// times though only two rewards are collected.
TEST(FriendsPopUp, InvitesAcrossTwoGoalsReplayAsTwoCollectionsAndAFinalBar) {
    PopUpFixture x(0, 4);
    ReferralFriendInvitePopupView& view = x.Open();
    EXPECT_TRUE(view.IsReplaying());
    EXPECT_EQ(view._friendsCountText->PlainText(), "Invites 0/10");
    x.Run(1.5);
    // Halfway through the first goal's bar.
    EXPECT_GT(view._progressFill->FillAmount(), 0.05f);
    EXPECT_LT(view._progressFill->FillAmount(), 0.25f);
    EXPECT_THAT(x.TrackCalls(), IsEmpty());
    x.Run(6);
    EXPECT_FALSE(view.IsReplaying());
    // A goal's progress is saved after its collection, never before, so a replay cut short does
    // not skip a reward. The last save carries no number and closes the replay at the current
    // count.
    EXPECT_THAT(x.TrackCalls(),
                ElementsAre("CollectReward(0)", "SaveShowedInviteProgress(1)", "CollectReward(1)",
                            "SaveShowedInviteProgress(3)", "SaveShowedInviteProgress"));
    EXPECT_EQ(view._friendsCountText->PlainText(), "Invites 4/10");
    EXPECT_FLOAT_EQ(view._progressFill->FillAmount(), 0.625f);
    EXPECT_EQ(x.viewModel->newInvitesCount, 0);
    EXPECT_EQ(Played(*x.audio, "TriviaBarsCountUp"), 3);
}

TEST(FriendsPopUp, AReplayCutShortGoesOnFromTheNextGoalAndEachRewardIsCollectedOnce) {
    PopUpFixture x(0, 4);
    // Collections now wait for the test to answer them, which lets it close the pop-up between a
    // request and its answer.
    x.viewModel->holdCollections = true;
    ReferralFriendInvitePopupView& first = x.Open();
    x.Run(2.1);
    ASSERT_EQ(x.viewModel->collections.size(), 1U);
    // A value followed by completion is a collection that succeeded; this is what lets the replay
    // go on to the second goal.
    x.viewModel->collections[0].OnNext(Rx::Unit());
    x.viewModel->collections[0].OnCompleted();
    x.Run(1.5);
    ASSERT_EQ(x.viewModel->collections.size(), 2U);
    // Closed while the second goal's reward is on its way.
    first.Object().Destroy();
    x.Run(0.1);
    // Only the first goal was answered, so 1 is the progress saved and the next opening starts
    // from there.
    EXPECT_EQ(x.viewModel->lastShownInvites, 1);

    x.viewModel->holdCollections = false;
    ReferralFriendInvitePopupView& second = x.Open();
    EXPECT_THAT(PopUpFixture::MiniShown(second), ElementsAre(false, true, true));
    x.Run(5);
    // CollectReward(1) stands twice because the closed pop-up's request never had its answer: the
    // goal was not saved, and the second opening asks again.
    EXPECT_THAT(x.TrackCalls(),
                ElementsAre("CollectReward(0)", "SaveShowedInviteProgress(1)", "CollectReward(1)",
                            "CollectReward(1)", "SaveShowedInviteProgress(3)", "SaveShowedInviteProgress"));
    second.Object().Destroy();
    x.Run(0.1);
    // With the calls cleared, the third opening shows that the finished replay was saved: there is
    // nothing left to play or collect.
    x.viewModel->calls->clear();
    ReferralFriendInvitePopupView& third = x.Open();
    x.Run(5);
    EXPECT_FALSE(third.IsReplaying());
    EXPECT_THAT(x.TrackCalls(), IsEmpty());
}

TEST(FriendsPopUp, AFailedCollectionStopsTheReplayAndLeavesTheGoalForTheNextOpening) {
    PopUpFixture x(0, 2);
    x.viewModel->holdCollections = true;
    ReferralFriendInvitePopupView& view = x.Open();
    x.Run(2.1);
    ASSERT_EQ(x.viewModel->collections.size(), 1U);
    // Completion without a value is how a collection fails. Nothing is saved, so the goal at 1 is
    // still ahead of the last shown count of 0.
    x.viewModel->collections[0].OnCompleted();
    x.Run(3);
    EXPECT_FALSE(view.IsReplaying());
    EXPECT_THAT(x.TrackCalls(), ElementsAre("CollectReward(0)"));
    EXPECT_EQ(x.viewModel->lastShownInvites, 0);
}

TEST(FriendsPopUp, TheMajorGoalShowsTheBigRewardCollectsAndStartsTheTrackAgain) {
    PopUpFixture x(5, 10);
    ReferralFriendInvitePopupView& view = x.Open();
    // Stops just after the bar has reached the major goal, while its animator is in state 1 and
    // before the reward pop-up is shown.
    x.Run(2.05);
    EXPECT_EQ(view._majorGoalRewardAnimator->GetInteger("state"), 1);
    // The new track (fetched after the reward) has one invite already.
    x.viewModel->invitesAfterUpdate = 1;
    // The reward pop-up, the collection, the saved 10 and the fetch of the new track all fall
    // within this short run, so the new track's invites have to be set before it.
    x.Run(0.2);
    EXPECT_THAT(x.popUps->record->shown, ElementsAre("ReferralBigReward"));
    EXPECT_THAT(x.TrackCalls(),
                ElementsAre("CollectReward(3)", "SaveShowedInviteProgress(10)", "UpdateInfo"));
    EXPECT_EQ(view._majorGoalRewardAnimator->GetInteger("state"), 0);
    // All three tiles are back although the new track has an invite, because that invite has not
    // been replayed yet.
    EXPECT_THAT(PopUpFixture::MiniShown(view), ElementsAre(true, true, true));
    // The new track's invite replays on its own: its first goal.
    x.Run(4);
    EXPECT_EQ(x.TrackCalls().back(), "SaveShowedInviteProgress");
    // The first three calls belong to the major goal, so index 3 is the first call of the new
    // track.
    EXPECT_EQ(x.TrackCalls()[3], "CollectReward(0)");
}

// State 0 means that no tooltip is open, and the current stage is then -1. The hint counts the
// invites against the goal tapped: 2/10 for the major goal, 2/3 for the second mini goal.
TEST(FriendsPopUp, AGoalButtonTogglesItsTooltipWhichClosesByItselfAfterThreeSeconds) {
    PopUpFixture x(2, 2);
    ReferralFriendInvitePopupView& view = x.Open();
    Engine::Animator& tooltip = *view._goalRewardTooltipAnimator;
    // Opening shows the major goal's tooltip.
    EXPECT_EQ(tooltip.GetInteger("state"), 1);
    EXPECT_EQ(view._friendsCountTextHint->PlainText(), "2/10");
    x.Run(3.1);
    EXPECT_EQ(tooltip.GetInteger("state"), 0);
    EXPECT_EQ(view.CurrentTooltipStage(), -1);
    view._miniGoalRewardButtons[1]->OnClick().Raise();
    EXPECT_EQ(tooltip.GetInteger("state"), 2);
    EXPECT_EQ(view._friendsCountTextHint->PlainText(), "2/3");
    // Two seconds are less than the tooltip's three, so it is the second tap that closes it and
    // not the timer.
    x.Run(2);
    view._miniGoalRewardButtons[1]->OnClick().Raise();
    EXPECT_EQ(tooltip.GetInteger("state"), 0);
    view._majorGoalRewardButton->OnClick().Raise();
    // The mini goal's tooltip opened four seconds before the check below, so its three seconds end
    // during this run. They must not close the major goal's tooltip, which has been open for two.
    x.Run(2);
    EXPECT_EQ(tooltip.GetInteger("state"), 1);
}

// The pop-up opens with the major goal's tooltip, which stood below the bar over the FACEBOOK button and the
// log-in bonus's amount. It stands over the major goal now, its tip on the goal, covering nothing of the
// track; a mini goal's tooltip keeps inside the panel with its tip on that goal. A request accepted meanwhile
// leaves it open: it goes by itself after its three seconds.
TEST(FriendsPopUp, TheOpeningsTooltipStandsOverTheMajorGoalAndCoversNothingOfTheTrack) {
    PopUpFixture x(2, 2);
    x.viewModel->friendRequests = Friends({"Maya", "Oskar"});
    x.viewModel->suggestedFriends = Friends({"Greta", "Tomasz", "Ines"});
    ReferralFriendInvitePopupView& view = x.Open();
    x.Run(0.4);
    // Corners 0 and 2 are the lower left and the upper right, enough to make an upright rectangle
    // in world units. All the comparisons below use these units.
    const auto box = [](const Engine::SceneObject& object) {
        const auto corners = object.TransformAs<Engine::RectTransform>().WorldCorners();
        return Engine::Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
    };
    const auto centreX = [&box](const Engine::SceneObject& object) { return box(object).Center().x; };
    Engine::SceneObject& bubble = view._goalRewardTooltipAnimator->Object();
    Engine::SceneObject& tip = *bubble.Find("IMG_Tip");
    Engine::SceneObject& track = *view._giftBubule->Object().Parent();
    // A copy of the bubble's place at this moment. The bubble moves when another goal is tapped,
    // so the loop at the end measures it afresh.
    const Engine::Rect tooltip = box(bubble);
    const Engine::Rect panel = box(*track.Parent());
    EXPECT_EQ(view._goalRewardTooltipAnimator->GetInteger("state"), 1);
    EXPECT_NEAR(centreX(tip), centreX(view._majorGoalRewardButton->Object()), 0.5f);
    EXPECT_LT(tooltip.YMin(), box(view._majorGoalRewardButton->Object()).YMax() + 60)
        << "right over the goal";
    std::vector<std::pair<std::string, const Engine::SceneObject*>> parts = {
        {"headline", track.Find("TMP_Headline")},
        {"info", &view._popupInfoButton->Object()},
        {"bar", &view._progressFill->Object()},
        {"major goal", &view._majorGoalRewardButton->Object()},
        {"counter", &view._friendsCountText->Object()},
        {"log-in bonus", track.Find("GRP_LoginReward")},
        {"invite", &view._nativeInviteButton->Object()},
        {"facebook", &view._facebookInviteButton->Object()},
        {"requests", &view._friendRequestsView->Object()},
    };
    for (std::size_t i = 0; i < view._rewardItemViews.size(); ++i) {
        parts.emplace_back("mini goal " + std::to_string(i), &view._rewardItemViews[i]->Object());
    }
    // Find may give null, so each part is asserted before it is measured, and its name tells which
    // one failed.
    for (const auto& [name, part] : parts) {
        ASSERT_NE(part, nullptr) << name;
        EXPECT_FALSE(tooltip.Overlaps(box(*part))) << name;
    }
    // Not overlapping a hidden button would prove little, so the button must really be on show.
    EXPECT_TRUE(view._facebookInviteButton->Object().ActiveInHierarchy());
    x.Shoot("friends-popup-opening-tooltip");

    view._friendRequestsView->Rows()[0]->_acceptButton->OnClick().Raise();
    x.viewModel->updates[0].OnNext(true);
    // The runs so far make 0.4 + 1 = 1.4 seconds, within the three. The next 1.7 bring them to
    // 3.1, but only 2.7 since the request was accepted, so a timer started again by the accepting
    // would fail the second check.
    x.Run(1);
    EXPECT_EQ(view._goalRewardTooltipAnimator->GetInteger("state"), 1) << "a request's tick leaves it open";
    x.Run(1.7);
    EXPECT_EQ(view._goalRewardTooltipAnimator->GetInteger("state"), 0) << "gone after its three seconds";

    for (std::size_t i = 0; i < view._miniGoalRewardButtons.size(); ++i) {
        SCOPED_TRACE(i);
        // The tooltip is not closed between goals: tapping the next one moves it there. The short
        // run lets it settle before it is measured.
        view._miniGoalRewardButtons[i]->OnClick().Raise();
        x.Run(0.4);
        const Engine::Rect mini = box(bubble);
        EXPECT_GE(mini.XMin(), panel.XMin());
        EXPECT_LE(mini.XMax(), panel.XMax());
        EXPECT_NEAR(centreX(tip), centreX(view._rewardItemViews[i]->Object()), 0.5f);
        EXPECT_FALSE(mini.Overlaps(box(*track.Find("TMP_Headline"))));
        if (i == 1) {
            x.Shoot("friends-popup-mini-goal-tooltip");
        }
    }
}

TEST(FriendsPopUp, TheLeaderboardTabClearsTheNewFriendsMarkAndTheInviteButtonsInvite) {
    // Equal counts mean no replay, so the list of calls below holds just the two invites and the
    // clearing of the mark.
    PopUpFixture x(1, 1);
    x.viewModel->hasNewFriends = true;
    ReferralFriendInvitePopupView& view = x.Open();
    x.f.driver.Step();
    Engine::SceneObject& mark = *view._friendsLeaderboardView->_newFriendsNotification;
    EXPECT_TRUE(mark.ActiveSelf());
    view._nativeInviteButton->OnClick().Raise();
    view._facebookInviteButton->OnClick().Raise();
    // Choosing the tab shows the leaderboard, and that showing is what clears the mark; the pop-up
    // opened on its other tab with the mark on.
    view._showLeaderboardToggle->SetIsOn(true);
    EXPECT_TRUE(view._friendsLeaderboardView->Object().ActiveSelf());
    EXPECT_FALSE(mark.ActiveSelf());
    EXPECT_THAT(*x.viewModel->calls,
                ElementsAre("InviteNative", "InviteFacebook", "ResetNewFriendsNotification"));
}

// Accepting and declining requests shrinks their box to the rows left and the suggestions' box follows it up;
// with no request left the suggestions take the requests' place.
TEST(FriendsPopUp, TheRequestsBoxFitsTheRequestsLeftAndTheSuggestionsFollowIt) {
    PopUpFixture x(1, 1);
    x.viewModel->friendRequests = Friends({"Maya", "Oskar"});
    x.viewModel->suggestedFriends = Friends({"Greta", "Tomasz", "Ines"});
    ReferralFriendInvitePopupView& view = x.Open();
    // Long enough for the opening's tooltip to close by itself, so it is not in the pictures.
    x.Run(3.2);
    // Corner 1 is the upper left and corner 0 the lower left, so their heights give a box's top
    // and bottom, with y growing upwards.
    auto corners = [](const Engine::Component& view) {
        return view.Object().TransformAs<Engine::RectTransform>().WorldCorners();
    };
    FriendRequestsView& requests = *view._friendRequestsView;
    const auto two = corners(requests);
    const float requestsTop = two[1].y;
    const float twoRows = two[1].y - two[0].y;
    // The space between the two boxes, from the bottom of the requests to the top of the
    // suggestions. It has to be the same after the box shrinks.
    const float gap = two[0].y - corners(*view._suggestedFriendsView)[1].y;

    requests.Rows()[0]->_acceptButton->OnClick().Raise();
    x.viewModel->updates[0].OnNext(true);
    x.Run(1);
    const auto one = corners(requests);
    // The box shrinks from below; its top edge stays where it was.
    EXPECT_FLOAT_EQ(one[1].y, requestsTop);
    const float oneRow = one[1].y - one[0].y;
    EXPECT_LT(oneRow, twoRows * 0.75f);
    EXPECT_FLOAT_EQ(one[0].y - corners(*view._suggestedFriendsView)[1].y, gap);
    x.Shoot("friends-popup-one-request");

    // The accepted row keeps its place in Rows(), so the request that is left is still at index 1.
    requests.Rows()[1]->_declineButton->OnClick().Raise();
    x.viewModel->updates[1].OnNext(true);
    x.Run(1);
    EXPECT_FALSE(requests.Object().ActiveSelf());
    EXPECT_FLOAT_EQ(corners(*view._suggestedFriendsView)[1].y, requestsTop);
    x.Shoot("friends-popup-no-request");
}

TEST(FriendsPopUp, Screenshot) {
    // One new invite past the goal at 3 and short of the one at 5: the bar moves, but no reward is
    // collected.
    PopUpFixture x(3, 4);
    x.viewModel->friendRequests = Friends({"Maya", "Oskar Lindqvist"});
    x.viewModel->suggestedFriends = Friends({"Greta", "Tomasz", "Ines"});
    x.Open();
    // The major goal's tooltip has closed by itself.
    x.Run(3.2);
    x.Shoot("friends-popup");
}

TEST(FriendsPopUp, BigRewardScreenshot) {
    PopUpFixture x(0, 0);
    auto& view = x.Instantiate<Views::ReferralBigRewardPopupView>(Templates::BuildReferralBigRewardPopUp());
    // The payout is handed over before opening. It has two rewards, 50 credits and 10000 coins, so
    // the picture covers a reward of more than one item.
    view.SetPayout(x.viewModel->GetGoalPayout(Api::major));
    view.Open();
    x.Run(1.2);
    EXPECT_EQ(Played(*x.audio, "RewardPopupAppearance"), 1);
    x.Shoot("friends-big-reward");
    int closed = 0;
    view.SetDoOnClose([&closed] { ++closed; });
    view._confirmButton->OnClick().Raise();
    // A second tap while the pop-up is closing must not run the closing callback again, hence the
    // count of one below.
    view._confirmButton->OnClick().Raise();
    x.Run(1);
    EXPECT_TRUE(view.IsClosed());
    EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace Tovak::Application::Testing
