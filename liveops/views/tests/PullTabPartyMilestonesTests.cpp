// The pull-tab pop-up's milestones: the bar climbs inside the current segment, reached milestones are
// claimed once each, the last one opens the big reward pop-up whose collect claims it, a row's jackpot opens
// the same pop-up, and the bubble of the rewards still to win shows, hides and stays away when nothing is
// left. Pictures of a won row, of every milestone complete and of the jackpot.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "economy/contracts/popups/BonusRewardPopUpView.h"
#include "liveops/contracts/testing/FakeLiveOpsServices.h"
#include "liveops/views/pulltab/PullTabMilestoneRewardView.h"
#include "liveops/views/pulltab/PullTabPartyBubble.h"
#include "liveops/views/pulltab/PullTabPartyPopUpTemplate.h"
#include "liveops/views/pulltab/PullTabPartyPopupView.h"
#include "liveops/views/pulltab/PullTabRowItemView.h"
#include "liveops/views/tests/EventViewsFixture.h"
#include "liveops/views/tests/PullTabPopUpFixture.h"
#include "liveops/views/tests/PullTabTestRows.h"
#include "protocol/api/PullTabRowRevealResponse.pb.h"
#include "protocol/common/PullTabCard.pb.h"

namespace Tovak::Application::Views::Testing {
namespace {

using Tovak::Views::PullTabPartyPopupView;
using Tovak::Views::Testing::Row;

// The whole pop-up runs against a fake model, with taps raised on its buttons and tears sent
// through its rows' drag handlers. A test sets points, cards or a reply on the model first, then
// raises a change or tears a row so that the view acts on them, and waits while claims and effects
// play. Claims and sounds are read back from the fakes' call logs, the rest from the view's own
// widgets. A finished track and a row's jackpot share one reward pop-up, so the tests also tell
// apart what its confirm does in each case.
Api::PullTabMilestone Milestone(int index, int points, std::vector<std::pair<Api::ItemId, int>> payout) {
    Api::PullTabMilestone milestone;
    milestone.set_milestone_index(index);
    milestone.set_required_points(points);
    for (const auto& [item, amount] : payout) {
        Api::RewardItem& reward = *milestone.add_payout();
        reward.set_item_id(item);
        reward.set_amount(amount);
    }
    return milestone;
}

class PullTabPartyMilestonesTest : public PullTabPopUpFixture, public ::testing::Test {
protected:
    PullTabPartyMilestonesTest() {
        // The end lies more than five days ahead of the driver's clock, so no wait in these tests
        // reaches it.
        model->pullTokens = 640;
        model->endTime = f.driver.Clock().UtcNow() + Core::TimeSpan::FromSeconds(5 * 86400 + 7 * 3600);
        // The milestones carry one, two and three rewards, so a count tells which of them were
        // included.
        model->milestones = std::vector<Api::PullTabMilestone>{
            Milestone(0, 5, {{Api::Coins, 100}}),
            Milestone(1, 10, {{Api::Coins, 250}, {Api::BingoCredits, 25}}),
            Milestone(2, 20, {{Api::Coins, 500}, {Api::SingleDaubBooster, 3}, {Api::Xp, 50}})};
    }

    // The server's answer to a torn row: the row open with its symbols, paid as the symbols say.
    void Answer(const Api::PullTabRow& row) {
        // Call this before the tear, since the tear sends the request that this reply answers. The
        // payout copies the symbols, so a row that pays something else needs its payout replaced
        // afterwards.
        auto reply = std::make_shared<Api::PullTabRowRevealResponse>();
        *reply->mutable_row() = row;
        reply->mutable_row()->set_is_open(true);
        *reply->mutable_payout() = row.symbols();
        model->revealReply = reply;
        model->answerRevealNextFrame = true;  // a server answers after the request, not during it
    }
    void Tear(Tovak::Views::PullTabRowItemView& row) {
        // The drag runs 700 units to the left at a constant height, in the order begin, move, end.
        row.DragHandler().OnBeginDrag({900, 700});
        row.DragHandler().OnDrag({200, 700});
        row.DragHandler().OnEndDrag({200, 700});
    }
    int Count(const std::vector<std::string>& calls, const std::string& prefix) const {
        // Only the start of an entry is compared, so one prefix covers calls with any arguments.
        return static_cast<int>(std::count_if(
            calls.begin(), calls.end(), [&](const std::string& call) { return call.rfind(prefix, 0) == 0; }));
    }
};

TEST_F(PullTabPartyMilestonesTest,
       TheBarClimbsTheSegmentAndAReachedMilestoneIsClaimedOnceBeforeTheNextShows) {
    model->points = 7;
    PullTabPartyPopupView& view = Open();
    Tovak::Views::PullTabMilestoneRewardView& next = *view._milestoneRewardView;
    ASSERT_TRUE(next.CurrentMilestone().has_value());
    // 7 points are past the milestone at 5, so the one at 10, index 1, comes next.
    EXPECT_EQ(next.CurrentMilestone()->milestone_index(), 1);
    EXPECT_TRUE(next._badgeContainer->ActiveSelf()) << "two rewards: the badge";
    EXPECT_EQ(next._badgeText->Text(), "2");
    EXPECT_FALSE(next._rewardsContainer->ActiveSelf());

    // Milestones 1 and 2 reached: a purchase's two refreshes start one chain, each claimed once.
    model->points = 20;
    model->isCompleted = true;
    // Milestone 0 is pending too, which is why three claims are expected and not two.
    model->pendingMilestones = {*model->milestones->begin(), (*model->milestones)[1],
                                (*model->milestones)[2]};
    Changed();
    model->eventConfigChanged.Raise();
    // Emptying the list now does not stop the running chain, whose three claims still follow.
    model->pendingMilestones.clear();
    Wait(0.3);  // the last milestone skips the collect animation: the 200 ms pause, then the claims
    EXPECT_EQ(Count(*model->calls, "CollectMilestoneRewardByIndex"), 3);
    EXPECT_EQ(Count(audio->calls, "PlaySound(PullTabMilestoneUnlock"), 3) << "one unlock sound per milestone";
    EXPECT_EQ(view._milestoneProgressBar->_bar->_progressText->Text(), "ALL MILESTONES COMPLETE");
    EXPECT_EQ(view.JackpotRewardPopUp(), nullptr) << "the final pop-up waits its second";
    // A tap on the bubble hides it, which keeps it out of the picture.
    view._mainRewardBubble->_clickButton->OnClick().Raise();
    Wait(0.2);
    Shoot("pull-tab-all-complete");
    // The waits now add up to 0.3 + 0.2 + 0.9 = 1.4 s, past the 0.2 s pause and the second after
    // the claims.
    Wait(0.9);
    Application::BonusRewardPopUpView* final = view.JackpotRewardPopUp();
    ASSERT_NE(final, nullptr);
    // The final milestone sets state 3, while a row's jackpot sets 2 in the next test.
    EXPECT_EQ(final->Animator()->GetInteger("state"), 3);
    final->Confirm();
    Wait(2.5);
    EXPECT_EQ(model->calls->back(), "CollectMilestoneRewardByIndex(2)")
        << "its collect claims the last milestone";
    // Index 2 is claimed by the chain and again by the pop-up's confirm: 3 + 1 = 4.
    EXPECT_EQ(Count(*model->calls, "CollectMilestoneRewardByIndex"), 4);
}

TEST_F(PullTabPartyMilestonesTest, AWonRowPlaysItsEffectAndAJackpotOpensTheBigRewardPopUp) {
    model->points = 12;
    // The card is dealt before the pop-up opens, so its rows are on show without a purchase.
    Deal("rare-1", Api::PullTabCardRarityRare, 1);
    PullTabPartyPopupView& view = Open();
    std::vector<Tovak::Views::PullTabRowItemView*> rows = view.RowViews(Api::PullTabCardRarityRare);
    // Row indexes count from 1 and the views from 0, so the answer for row 2 belongs to rows[1].
    Answer(Row(2));
    Tear(*rows[1]);
    Wait(0.7);
    EXPECT_EQ(rows[1]->CompleteAnimationsPlayed(), 1);
    EXPECT_EQ(view.JackpotRewardPopUp(), nullptr) << "coins are no jackpot";
    // The coins fly from the row's reward, in the middle of the torn row.
    ASSERT_EQ(volleys->volleys.size(), 1u);
    EXPECT_EQ(volleys->volleys[0].item, Api::Coins);
    EXPECT_EQ(volleys->volleys[0].amount, 15);
    const Engine::RectTransform& torn = *view._rareRows[1];
    // The centre of the row's own rectangle is turned into world coordinates, the space the
    // volley's start is compared in.
    const Engine::Vector3 middle =
        torn.TransformPoint(Engine::Vector3(torn.Rect().Center().x, torn.Rect().Center().y, 0));
    EXPECT_NEAR(volleys->volleys[0].from.x, middle.x, 2);
    EXPECT_NEAR(volleys->volleys[0].from.y, middle.y, 2);
    // 13 points are 13 - 10 = 3 into the segment that ends at 20.
    model->points = 13;
    Changed();
    Wait(1);
    EXPECT_EQ(view._milestoneProgressBar->_bar->_progressText->Text(), "3 / 10");
    Shoot("pull-tab-win");

    Api::PullTabRow jackpot = Row(3);
    // The reward pop-up opens for jackpot symbols, so every symbol of the row is changed, not only
    // the first.
    for (Api::RewardItem& symbol : *jackpot.mutable_symbols()) {
        symbol.set_item_id(Api::Jackpot);
        symbol.set_amount(1);
    }
    Answer(jackpot);
    // Three jackpot symbols pay the server's prize.
    auto prize = std::make_shared<Api::PullTabRowRevealResponse>(*model->revealReply);
    // The reply made by Answer() pays the jackpot symbols themselves. This copy keeps the open row
    // and swaps that payout for 5000 coins and 100 credits.
    prize->clear_payout();
    for (const auto& [item, amount] : {std::pair{Api::Coins, 5000}, std::pair{Api::BingoCredits, 100}}) {
        Api::RewardItem& reward = *prize->add_payout();
        reward.set_item_id(item);
        reward.set_amount(amount);
    }
    // The copy has to be in place before the tear, and the next-frame answer set by Answer()
    // applies to it as well.
    model->revealReply = prize;
    Tear(*rows[2]);
    Wait(0.6);
    Application::BonusRewardPopUpView* popUp = view.JackpotRewardPopUp();
    ASSERT_NE(popUp, nullptr);
    EXPECT_FALSE(popUp->IsClosed());
    EXPECT_EQ(popUp->Animator()->GetInteger("state"), 2);
    Shoot("pull-tab-jackpot");
    // After a finished track this same confirm claims a milestone. Opened by a row, it must leave
    // the claims at 0.
    popUp->Confirm();
    Wait(2.5);
    EXPECT_EQ(Count(*model->calls, "CollectMilestoneRewardByIndex"), 0)
        << "a row's prize claims no milestone";
    EXPECT_EQ(rows[2]->RewardsCollected(), 0) << "the jackpot's prize is the pop-up's, not the row's";
}

TEST_F(PullTabPartyMilestonesTest, TheBubbleShowsWhatIsStillToWinAndHidesOnATap) {
    model->points = 7;
    PullTabPartyPopupView& view = Open();
    Tovak::Views::PullTabPartyBubble& bubble = *view._mainRewardBubble;
    EXPECT_TRUE(bubble.IsShown()) << "shown as the pop-up opens";
    // At 7 points the milestone at 5 is left out, and the other two bring 2 + 3 = 5.
    EXPECT_EQ(bubble.ActiveRewardsCount(), 5) << "the rewards of milestones 1 and 2";
    view._showRewardBubbleButton->OnClick().Raise();
    EXPECT_FALSE(bubble.IsShown()) << "the button hides a shown bubble";
    view._showRewardBubbleButton->OnClick().Raise();
    Wait(0.1);
    EXPECT_TRUE(bubble.IsShown());
    bubble._clickButton->OnClick().Raise();
    EXPECT_FALSE(bubble.IsShown()) << "a tap on the bubble hides it";
    // The tap above hid the bubble, so this press shows it again and the wait covers its full 5 s
    // on show.
    view._showRewardBubbleButton->OnClick().Raise();
    Wait(5.2);
    EXPECT_FALSE(bubble.IsShown()) << "5 s later";

    model->points = 20;  // every milestone reached: nothing left to show
    // No change is raised after the points are set, so the press itself has to find that nothing
    // is left. The bubble is hidden already, which makes this a request to show it.
    view._showRewardBubbleButton->OnClick().Raise();
    Wait(0.1);
    EXPECT_FALSE(bubble.IsShown());
}

}  // namespace
}  // namespace Tovak::Application::Views::Testing
