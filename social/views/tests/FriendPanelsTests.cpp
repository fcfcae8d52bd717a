// The friends pop-up's panels of friend requests and suggestions: rows, changes, leave animations, and looks.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/widgets/Button.h"
#include "protocol/common/Friend.pb.h"
#include "social/views/friends/FriendPanelTemplates.h"
#include "social/views/friends/FriendRequestsView.h"
#include "social/views/friends/FriendRowView.h"
#include "social/views/tests/SocialViewsFixture.h"

namespace Tovak::Application::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The base fixture is built before these members, so its canvas exists when the two panels are
// placed on it. Both stand before a test calls Start().
struct PanelsFixture : SocialViewsFixture {
    FriendRequestsView& requests = FriendPanelTemplates::BuildFriendRequestsView(canvas, 200);
    SuggestedFriendsView& suggestions = FriendPanelTemplates::BuildSuggestedFriendsView(canvas, 600);

    // ActiveSelf reads a slot's own switch, so the answer does not depend on whether the panel
    // around the slots is shown.
    std::vector<bool> RowsShown() const {
        std::vector<bool> shown;
        for (const auto& slot : suggestions._suggestedFriendItemViews) {
            shown.push_back(slot->Object().ActiveSelf());
        }
        return shown;
    }
};

// Five suggestions meet three slots: Ann, Bob and Cid get one in list order, and Dee and Eve get
// none. The same panel is then emptied, to show that it also hides after having had rows.
TEST(FriendPanels, EmptyListsHideThePanelsAndSuggestionsFillOnlyTheirSlots) {
    PanelsFixture x;
    x.Start();
    x.requests.SetData({});
    x.suggestions.SetData(Friends({"Ann", "Bob", "Cid", "Dee", "Eve"}));
    EXPECT_FALSE(x.requests.Object().ActiveSelf());
    EXPECT_TRUE(x.suggestions.Object().ActiveSelf());
    EXPECT_THAT(x.RowsShown(), ElementsAre(true, true, true));
    EXPECT_EQ(x.suggestions._suggestedFriendItemViews[2]->PlayerId, "p-Cid");
    x.suggestions.SetData({});
    EXPECT_FALSE(x.suggestions.Object().ActiveSelf());
}

TEST(FriendPanels, AcceptingTheLastRequestRaisesTheEventAnimatesTheRowAwayAndHidesThePanel) {
    PanelsFixture x;
    x.Start();
    int accepted = 0;
    auto counted = x.requests.FriendRequestAccepted->Connect([&accepted] { ++accepted; });
    x.requests.SetData(Friends({"Ann"}));
    x.f.driver.Step();
    ASSERT_EQ(x.requests.Rows().size(), 1U);
    FriendRequestItemView& row = *x.requests.Rows()[0];
    EXPECT_THAT(x.images->asked, ElementsAre("https://img.example/Ann.png"));
    // Both buttons go off at the tap itself, before the answer comes, so a second tap cannot send
    // another status for the same request.
    row._acceptButton->OnClick().Raise();
    EXPECT_FALSE(row._acceptButton->Interactable());
    EXPECT_FALSE(row._declineButton->Interactable());
    EXPECT_THAT(*x.viewModel->calls, ElementsAre("UpdateFriendshipStatus(p-Ann, 3)"));
    // The event is raised while the answer is being delivered; no frame passes before the count is
    // checked.
    x.viewModel->updates[0].OnNext(true);
    EXPECT_EQ(accepted, 1);
    // Half the animation must leave the panel up. The full duration run next brings the total to
    // one and a half durations, well past the end.
    x.Run(FriendRowView::HideAnimationDuration / 2);
    EXPECT_TRUE(x.requests.Object().ActiveSelf());
    x.Run(FriendRowView::HideAnimationDuration);
    EXPECT_FALSE(row.Object().ActiveSelf());
    EXPECT_FALSE(x.requests.Object().ActiveSelf());
    // Accepting sends no analytics event from this panel.
    EXPECT_THAT(x.Analytics(), IsEmpty());
}

// Both panels share one view model, so its updates are numbered in the order of the taps: 0 is
// Bob's decline, 1 is Cid's add, 2 is Dee's hide. Moving a tap means renumbering the answers.
TEST(FriendPanels, DecliningAndHidingSendTheirEventsAndAFailedAddLeavesTheRowOff) {
    PanelsFixture x;
    x.Start();
    x.requests.SetData(Friends({"Ann", "Bob"}));
    x.suggestions.SetData(Friends({"Cid", "Dee"}));
    x.f.driver.Step();
    EXPECT_THAT(x.RowsShown(), ElementsAre(true, true, false));
    x.requests.Rows()[1]->_declineButton->OnClick().Raise();
    x.viewModel->updates[0].OnNext(true);
    SuggestedFriendItemView& cid = *x.suggestions._suggestedFriendItemViews[0];
    SuggestedFriendItemView& dee = *x.suggestions._suggestedFriendItemViews[1];
    cid._addButton->OnClick().Raise();
    x.viewModel->updates[1].OnNext(false);
    dee._hideButton->OnClick().Raise();
    x.viewModel->updates[2].OnNext(true);
    x.Run(1);
    // Cid's refused add leaves no line between the other two events.
    EXPECT_THAT(x.Analytics(), ElementsAre("friend_request_denied, [[friend_id: p-Bob]]",
                                           "friend_suggestion_denied, [[friend_id: p-Dee]]"));
    // One request left; the failed add keeps its row, buttons off, and so the panel.
    EXPECT_TRUE(x.requests.Object().ActiveSelf());
    EXPECT_TRUE(cid.Object().ActiveSelf());
    EXPECT_FALSE(cid._addButton->Interactable());
    EXPECT_FALSE(dee.Object().ActiveSelf());
    EXPECT_TRUE(x.suggestions.Object().ActiveSelf());
}

// The tags must come back as plain characters. A name is a player's own text and must not be able
// to style the label.
TEST(FriendPanels, ANameWithMarkupShowsAsTyped) {
    PanelsFixture x;
    x.Start();
    x.requests.SetData(Friends({"<b>Max</b>"}));
    EXPECT_EQ(x.requests.Rows()[0]->_name->PlainText(), "<b>Max</b>");
}

// Three suggestions take up all three slots, and the second request has a longer name with a space
// in it.
TEST(FriendPanels, Screenshot) {
    PanelsFixture x;
    x.Start();
    x.requests.SetData(Friends({"Maya", "Oskar Lindqvist"}));
    x.suggestions.SetData(Friends({"Greta", "Tomasz", "Ines"}));
    x.Shoot("friend-requests");
}

}  // namespace
}  // namespace Tovak::Application::Testing
