// The friends leaderboard: its windows, the pinned player row, removing friends, the remove panels, looks.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/ui/ViewKit.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"
#include "protocol/api/FriendsLeaderboardResponse.pb.h"
#include "social/views/leaderboard/FriendsLeaderboardListAdapter.h"
#include "social/views/leaderboard/FriendsLeaderboardTemplate.h"
#include "social/views/leaderboard/FriendsLeaderboardView.h"
#include "social/views/popups/FriendsPopUpTemplates.h"
#include "social/views/popups/ReferralFriendInvitePopupView.h"
#include "social/views/tests/SocialViewsFixture.h"

namespace Tovak::Application::Testing {
namespace {

using ::testing::ElementsAre;
using Views::FriendsLeaderboardItemView;
using Views::FriendsLeaderboardListAdapter;
using Views::FriendsLeaderboardView;

// The board's size counts the player too, so the friends on it are 119.
constexpr int Total = 120;
// A 1-based place; the player's row in the list is therefore at index 56.
constexpr int PlayerAt = 57;

// Takes a 1-based place, not a list index: place 3 gives p-3 and place 57 gives p-me.
std::string IdAt(int position) {
    return position == PlayerAt ? "p-me" : "p-" + std::to_string(position);
}

// The back end's answer to a window of 0-based indices, on a board of Total with the player at PlayerAt.
std::shared_ptr<const Api::FriendsLeaderboardResponse> Window(int start, int end) {
    auto reply = std::make_shared<Api::FriendsLeaderboardResponse>();
    // Both ends are inclusive and cut to the board. The window 0 to 0 gives one entry, and 101 to
    // 119 gives nineteen, at places 102 to 120.
    for (int index = std::max(start, 0); index <= std::min(end, Total - 1); ++index) {
        Api::Friend& entry = *reply->add_friends();
        entry.set_player_id(IdAt(index + 1));
        entry.set_display_name(index + 1 == PlayerAt ? "Me" : "Friend " + std::to_string(index + 1));
        // Whole-number division lowers the level by one every two rows. Index 56 gives 90 - 28 =
        // 62, the same level the player's own entry carries below.
        entry.set_level(90 - index / 2);
        entry.set_position(index + 1);
        entry.set_profile_picture("https://img.example/" + std::to_string(index + 1) + ".png");
    }
    reply->set_number_of_all_friends(Total);
    // The player's entry goes with every window, even one that does not reach place 57, so the
    // pinned row can be filled before the player's own row is loaded.
    Api::Friend& self = *reply->mutable_self_player();
    self.set_player_id("p-me");
    self.set_display_name("Me");
    self.set_level(62);
    self.set_position(PlayerAt);
    return reply;
}

struct BoardFixture : SocialViewsFixture {
    FriendsLeaderboardView* view = nullptr;
    FriendsLeaderboardListAdapter* list = nullptr;

    // The friends pop-up opened on its leaderboard tab.
    BoardFixture() {
        auto& popUp = Instantiate<Views::ReferralFriendInvitePopupView>(
            Views::FriendsPopUpTemplates::BuildFriendsPopUp());
        popUp.SetDefaultTab(true);
        popUp.Open();
        view = popUp._friendsLeaderboardView.Get();
        list = view->_friendsLeaderboardList.Get();
        // Drops the calls made by the opening. The first window is asked for on a later frame, and
        // it has to be, because Answer pairs the recorded calls with the view model's windows by
        // index.
        viewModel->calls->clear();
    }

    // Answers the windows asked for, in order, as the back end would, frame by frame.
    void Answer() {
        // The count is taken once, before any answer goes out. A window asked for during the steps
        // below waits for the next call of Answer.
        const std::size_t asked = viewModel->windows.size();
        for (std::size_t i = answered; i < asked; ++i) {
            // Entry i of the calls must belong to window i. A test that clears the calls after
            // windows were asked for can no longer use Answer.
            const std::string call = Asked()[i];
            int start = 0;
            int end = 0;
            // The range is read back from the recorded text, so this format has to match the way
            // the call is written down.
            std::sscanf(call.c_str(), "UpdateLeaderboards(%d, %d)", &start, &end);
            viewModel->windows[i].OnNext(Window(start, end));
            viewModel->windows[i].OnCompleted();
            // Kept in the fixture between calls, so a window that has had its answer is not
            // answered again.
            answered = i + 1;
            f.driver.Step();
        }
    }
    // Leaves out other calls, such as ResetNewFriendsNotification, which would shift the numbering
    // that Answer relies on.
    std::vector<std::string> Asked() const {
        std::vector<std::string> asked;
        for (const std::string& call : *viewModel->calls) {
            if (call.rfind("UpdateLeaderboards", 0) == 0) {
                asked.push_back(call);
            }
        }
        return asked;
    }
    // Needs at least one loaded row, since the index is the count less one. Two frames follow the
    // scroll, to give the list time to ask for its next window.
    void ScrollToEnd() {
        list->ScrollTo(list->Data()->Count() - 1, 1, 1);
        f.driver.Step();
        f.driver.Step();
    }
    // The board arrives as 1 + 50 + 50 + 19 = 120 rows. The limit of eight rounds ends the loop if
    // the list stops growing, so callers should check the count afterwards.
    void LoadAll() {
        f.driver.Step();
        for (int i = 0; i < 8 && list->Data()->Count() < Total; ++i) {
            f.driver.Step();
            Answer();
            ScrollToEnd();
            Answer();
        }
    }
    FriendsLeaderboardItemView& Pinned() const { return *list->_playerItemView; }
    // Gives null for a row out of sight, so a test has to scroll to a row and step before using
    // it.
    FriendsLeaderboardItemView* Row(int index) const {
        auto* holder = list->GetItemViewsHolderIfVisible(index);
        return holder != nullptr ? holder->View() : nullptr;
    }

    std::size_t answered = 0;
};

TEST(FriendsLeaderboard, TheFirstWindowIsZeroToZeroBehindTheLoadingScreenAndLaterOnesShowTheIndicator) {
    BoardFixture x;
    x.f.driver.Step();
    EXPECT_THAT(x.Asked(), ElementsAre("UpdateLeaderboards(0, 0)"));
    EXPECT_THAT(x.loading->loadingCalls, ElementsAre(true));
    x.Answer();
    EXPECT_THAT(x.loading->loadingCalls, ElementsAre(true, false));
    // One row cannot scroll: the next window follows at once, behind the waiting indicator.
    x.f.driver.Step();
    EXPECT_THAT(x.Asked(), ElementsAre("UpdateLeaderboards(0, 0)", "UpdateLeaderboards(1, 50)"));
    EXPECT_THAT(x.loading->waitingCalls, ElementsAre(true));
    x.Answer();
    EXPECT_THAT(x.loading->waitingCalls, ElementsAre(true, false));
    // The single first row and the fifty of the second window. The friends' count already covers
    // the whole board, less the player, though most rows are still to come.
    EXPECT_EQ(x.list->Data()->Count(), 51);
    EXPECT_EQ(x.list->FriendsCount(), 119);
    // Scrolling to the end asks for the next windows; the last one ends at the board's last index.
    x.ScrollToEnd();
    x.Answer();
    x.ScrollToEnd();
    x.Answer();
    // All 120 rows are in by now, so two more scrolls to the end must not ask for a further
    // window.
    x.ScrollToEnd();
    x.ScrollToEnd();
    EXPECT_THAT(x.Asked(), ElementsAre("UpdateLeaderboards(0, 0)", "UpdateLeaderboards(1, 50)",
                                       "UpdateLeaderboards(51, 100)", "UpdateLeaderboards(101, 119)"));
    EXPECT_EQ(x.list->Data()->Count(), Total);
}

TEST(FriendsLeaderboard, ThePlayersRowIsPinnedBelowAboveAndOnItsOwnRow) {
    BoardFixture x;
    x.f.driver.Step();
    x.Answer();
    x.f.driver.Step();
    x.Answer();
    // Only indices 0 to 50 are loaded here and the player is at index 56, so what the pinned row
    // shows comes from the player's own entry in the answer.
    auto& pinned = x.Pinned().Object().TransformAs<Engine::RectTransform>();
    EXPECT_TRUE(x.Pinned().Object().ActiveSelf());
    EXPECT_EQ(x.Pinned()._name->PlainText(), "YOU");
    EXPECT_EQ(x.Pinned()._commonPlace->PlainText(), "57");
    EXPECT_FALSE(x.Pinned()._button->Object().ActiveSelf());
    // The player is below the rows in sight: the pinned row waits at the lower edge.
    EXPECT_FLOAT_EQ(pinned.AnchoredPosition().y, x.list->_playerItemMaxValue);
    x.ScrollToEnd();
    x.Answer();
    // The window that holds index 56 has just been answered; before that there was no own row to
    // scroll to.
    x.list->ScrollTo(PlayerAt - 1, 0.4f, 0);
    x.f.driver.Step();
    FriendsLeaderboardItemView* own = x.Row(PlayerAt - 1);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->_name->PlainText(), "YOU");
    EXPECT_FALSE(own->_button->Object().ActiveSelf());
    // Following its own row, within the bounds.
    EXPECT_LT(pinned.AnchoredPosition().y, x.list->_playerItemMinValue);
    // The bound named max is the lower edge and the smaller number; the one named min is the upper
    // edge.
    EXPECT_GT(pinned.AnchoredPosition().y, x.list->_playerItemMaxValue);
    // Position is compared here, not AnchoredPosition, because the latter is measured from each
    // object's own anchors and would not match between the two.
    EXPECT_NEAR(pinned.Position().y, own->Object().Transform().Position().y, 1.0f);
}

// Three removals follow one another on the same board: one above the player, one below, and one
// refused. Their answers are updates 0, 1 and 2.
TEST(FriendsLeaderboard, RemovingAFriendAboveThePlayerLowersItsPlaceAndOneBelowLeavesIt) {
    BoardFixture x;
    x.LoadAll();
    ASSERT_EQ(x.list->Data()->Count(), Total);
    ASSERT_TRUE(x.list->ScrollTo(0));
    x.f.driver.Step();
    x.f.driver.Step();
    ASSERT_NE(x.Row(2), nullptr);
    // Loading has recorded its windows; clearing them leaves the status change as the one call to
    // compare.
    x.viewModel->calls->clear();
    FriendsLeaderboardItemView& second = *x.Row(1);
    FriendsLeaderboardItemView& third = *x.Row(2);
    second._button->OnClick().Raise();
    EXPECT_TRUE(second._removeState->ActiveSelf());
    EXPECT_FALSE(second._scoreState->ActiveSelf());
    // Opening another row's panel closes the first.
    third._button->OnClick().Raise();
    EXPECT_FALSE(second._removeState->ActiveSelf());
    EXPECT_TRUE(third._removeState->ActiveSelf());
    // Removing takes two steps. This tap only opens the question, and nothing is sent until yes is
    // tapped.
    third._removeButton->OnClick().Raise();
    EXPECT_TRUE(third._confirmRemovalState->ActiveSelf());
    third._confirmRemovalYesButton->OnClick().Raise();
    EXPECT_THAT(*x.viewModel->calls, ElementsAre("UpdateFriendshipStatus(p-3, 2)"));
    x.viewModel->updates[0].OnNext(true);
    x.f.driver.Step();
    EXPECT_EQ(x.list->Data()->Count(), Total - 1);
    // The friend behind moves up: p-4 goes from index 3 to index 2 and its place from 4 to 3, so
    // its row now wears the third place's badge.
    EXPECT_EQ((*x.list->Data())[2].player_id(), "p-4");
    EXPECT_EQ((*x.list->Data())[2].position(), 3);
    EXPECT_TRUE(x.Row(2)->_places[2]->ActiveSelf());
    EXPECT_EQ(x.list->PinnedPosition(), 56);
    EXPECT_EQ(x.Pinned()._commonPlace->PlainText(), "56");
    EXPECT_EQ(x.list->FriendsCount(), 118);
    // The count sent is the one after the removal, 118 and not 119.
    EXPECT_THAT(x.Analytics(), ElementsAre("friend_removed, [[friend_id: p-3][friends_count: 118]]"));

    // One below the player: its place stays.
    x.list->ScrollTo(60, 0.5f, 0.5f);
    x.f.driver.Step();
    // With p-3 gone, index 60 is place 61 and holds p-62, while the player is at index 55. After
    // this removal the same index holds p-63, which the refusal then leaves in the list.
    FriendsLeaderboardItemView& below = *x.Row(60);
    below._button->OnClick().Raise();
    below._removeButton->OnClick().Raise();
    below._confirmRemovalYesButton->OnClick().Raise();
    x.viewModel->updates[1].OnNext(true);
    x.f.driver.Step();
    EXPECT_EQ(x.list->PinnedPosition(), 56);
    EXPECT_EQ(x.list->Data()->Count(), Total - 2);
    // A refusal removes nothing.
    FriendsLeaderboardItemView& next = *x.Row(60);
    next._button->OnClick().Raise();
    next._removeButton->OnClick().Raise();
    next._confirmRemovalYesButton->OnClick().Raise();
    x.viewModel->updates[2].OnNext(false);
    EXPECT_EQ(x.list->Data()->Count(), Total - 2);
}

TEST(FriendsLeaderboard, ShowingTheTabClearsTheNewFriendsFlag) {
    BoardFixture x;
    x.viewModel->hasNewFriends = true;
    // The constructor has already opened this tab, so it is switched off and on again to be shown
    // anew with the flag set. No frame has passed, which is why no window is among the calls.
    x.view->Object().SetActive(false);
    x.view->Object().SetActive(true);
    EXPECT_FALSE(x.viewModel->hasNewFriends);
    EXPECT_THAT(*x.viewModel->calls, ElementsAre("ResetNewFriendsNotification"));
}

TEST(FriendsLeaderboard, Screenshot) {
    BoardFixture x;
    x.f.driver.Step();
    x.Answer();
    x.f.driver.Step();
    x.Answer();
    x.Row(3)->_button->OnClick().Raise();
    // Opening this row's panel closes the one just opened on the row before it, so the picture has
    // a single row, at the stage of the question.
    x.Row(4)->_button->OnClick().Raise();
    x.Row(4)->_removeButton->OnClick().Raise();
    // The pop-up's opening has ended.
    x.Run(0.4);
    x.Shoot("friends-leaderboard");
}

}  // namespace
}  // namespace Tovak::Application::Testing
