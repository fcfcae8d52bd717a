// The drop pop-up's milestone track over a scripted event: the bar's segments, its fill after a drop, the
// milestones passed one by one and collected by their own index, the last one's final reward, and the two
// bubbles, headless.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "economy/contracts/popups/BonusRewardPopUpView.h"
#include "framework/logging/testing/LogCapture.h"
#include "liveops/views/goldenball/GoldenBallDropBubble.h"
#include "liveops/views/goldenball/GoldenBallDropMilestoneMarkers.h"
#include "liveops/views/goldenball/GoldenBallDropProgressView.h"
#include "liveops/views/tests/GoldenBallDropPopUpFixture.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Label.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "protocol/common/CellPrize.pb.h"
#include "protocol/common/GoldenBallMilestone.pb.h"

namespace Tovak::Views {
namespace {

class GoldenBallDropTrackTest : public Testing::GoldenBallDropPopUpFixture {
protected:
    GoldenBallDropTrackTest() { model->SetMilestones({100, 250, 500, 1000}, 10); }

    GoldenBallDropProgressView& Track() {
        if (view_ == nullptr) {
            view_ = &Open();
            finished_ = view_->_progressView->FinishedAnimation().Connect([this] { ++finished; });
        }
        return *view_->_progressView;
    }
    // A drop that brings the points to `points`, then the track's whole reaction.
    void DropTo(int points, double seconds = 8) {
        Track();
        model->points = points;
        model->onGameReset.Raise(false);
        Wait(seconds);
    }
    std::vector<std::string> Collected() const {
        std::vector<std::string> milestones;
        for (const std::string& call : *rewards->calls) {
            if (call.rfind("CollectMilestoneReward", 0) == 0) {
                milestones.push_back(call);
            }
        }
        return milestones;
    }

    int finished = 0;
    GoldenBallDropPopupView* view_ = nullptr;

private:
    Core::EventConnection finished_;
};

// Each milestone's segment of the bar: the first from the bottom, the second-to-last and the last above the
// upper marker, in lists of one to four milestones.
TEST_F(GoldenBallDropTrackTest, EachMilestoneFillsItsOwnSegmentOfTheBar) {
    struct Case {
        std::vector<int> required;
        std::vector<std::pair<float, float>> bounds;
    };
    const Case cases[] = {
        {{100, 250, 500, 1000}, {{0, 0.5f}, {0.35f, 0.5f}, {0.5f, 0.65f}, {0.65f, 1}}},
        {{100, 200}, {{0, 0.65f}, {0.65f, 1}}},
        {{100}, {{0, 1}}},
    };
    GoldenBallDropProgressView& track = Track();
    for (const Case& each : cases) {
        model->SetMilestones(each.required, 3);
        for (std::size_t i = 0; i < each.required.size(); ++i) {
            const auto [lower, upper] = track.GetProgressBounds(model->milestones[i], static_cast<int>(i));
            EXPECT_FLOAT_EQ(lower, each.bounds[i].first) << each.required.size() << " milestones, #" << i;
            EXPECT_FLOAT_EQ(upper, each.bounds[i].second) << each.required.size() << " milestones, #" << i;
        }
    }
}

TEST_F(GoldenBallDropTrackTest, ADropShortOfTheFirstMilestoneFillsTheBarPartWayAndEndsAtOnce) {
    GoldenBallDropProgressView& track = Track();
    EXPECT_EQ(track._progressText->Text(), "Collected 0/4");
    EXPECT_FLOAT_EQ(track._progress->Value(), 0);
    EXPECT_EQ(finished, 0) << "counted from the opening on";
    DropTo(50, 1);
    EXPECT_FLOAT_EQ(track._progress->Value(), 0.25f) << "halfway from 0 to the first marker at 0.5";
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(Collected().empty());
    EXPECT_EQ(track._progressText->Text(), "Collected 0/4");
}

// Points past two milestones: the first is collected by its own index (10, at list position 0), the markers
// scroll, the second is collected (11), and the bar fills part of the way to the third (0.5 to 0.65).
TEST_F(GoldenBallDropTrackTest, PointsPastTwoMilestonesCollectEachByItsIndexAndFillOnTowardsTheThird) {
    GoldenBallDropProgressView& track = Track();
    DropTo(300);
    EXPECT_EQ(Collected(),
              (std::vector<std::string>{"CollectMilestoneReward(10)", "CollectMilestoneReward(11)"}));
    EXPECT_EQ(track.CurrentMilestoneIndex(), 2);
    EXPECT_EQ(track._progressText->Text(), "Collected 2/4");
    EXPECT_NEAR(track._progress->Value(), 0.5f + 0.15f * 50 / 250, 1e-4);
    EXPECT_EQ(finished, 1) << "once, after the last fill";
    EXPECT_TRUE(track._collectedReward->Object().ActiveSelf()) << "four milestones keep the bottom marker";
    EXPECT_FALSE(view_->MilestoneRewardPopUp());
    Shoot("golden-ball-track");
}

// The markers' amounts read at the markers' small scale: white, and some 20 px high on the screen.
TEST_F(GoldenBallDropTrackTest, TheMarkersAmountsReadLargeAndWhite) {
    GoldenBallDropProgressView& track = Track();
    int shown = 0;
    for (GoldenBallDropProgressRewardView* marker :
         {track._upcomingReward1.Get(), track._upcomingReward2.Get(), track._upcomingReward3.Get()}) {
        ASSERT_NE(marker, nullptr);
        for (const Engine::Label* label : marker->Object().GetComponentsInChildren<Engine::Label>()) {
            if (label->Object().Name() != "TMP_Amount" || label->Text().empty()) {
                continue;
            }
            ++shown;
            EXPECT_GE(label->FontSize() * label->Object().Transform().LossyScale().y, 19.5f) << label->Text();
            EXPECT_EQ(label->Color(), Engine::Color::White()) << label->Text();
        }
    }
    EXPECT_GT(shown, 0);
    Shoot("golden-ball-track-markers");
}

// The pop-up closed in the middle of a milestone's collection: the track's reaction stops where it is,
// raising nothing and writing no error.
TEST_F(GoldenBallDropTrackTest, ATrackDestroyedMidwayStopsWithoutRaisingOrFailing) {
    Track();
    Framework::LogCapture console;
    DropTo(300, 1);
    EXPECT_EQ(Collected(), std::vector<std::string>{"CollectMilestoneReward(10)"});
    view_->Object().Destroy();
    Wait(8);
    EXPECT_EQ(Collected(), std::vector<std::string>{"CollectMilestoneReward(10)"});
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(console.Count(Framework::ConsoleLevel::Error), 0u);
    EXPECT_EQ(console.Count(Framework::ConsoleLevel::Exception), 0u);
}

TEST_F(GoldenBallDropTrackTest, WithThreeMilestonesTheBottomMarkerStaysHiddenAfterAScroll) {
    model->SetMilestones({100, 250, 500});
    GoldenBallDropProgressView& track = Track();
    DropTo(120);
    EXPECT_EQ(Collected(), std::vector<std::string>{"CollectMilestoneReward(0)"});
    EXPECT_FALSE(track._collectedReward->Object().ActiveSelf());
    EXPECT_EQ(track._progressText->Text(), "Collected 1/3");
}

// The last milestone: its prize opens, and a second after the track's animation the final reward pop-up
// shows its payout; collecting it collects that milestone by its index.
TEST_F(GoldenBallDropTrackTest, TheLastMilestoneOpensTheFinalRewardWhoseCollectionCollectsItsMilestone) {
    model->points = 600;
    GoldenBallDropProgressView& track = Track();
    EXPECT_EQ(track._progressText->Text(), "Collected 3/4");
    DropTo(1000, 1.5);
    EXPECT_EQ(track._progressText->Text(), "Collected 4/4");
    EXPECT_EQ(track._mainReward->_animator->GetInteger("state"), 1);
    EXPECT_EQ(finished, 1);
    Wait(0.5);
    EXPECT_EQ(view_->MilestoneRewardPopUp(), nullptr) << "a second after the track's animation";
    Wait(0.7);
    Application::BonusRewardPopUpView* reward = view_->MilestoneRewardPopUp();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->_rewardView->ActiveRewardsCount, 2);
    Shoot("golden-ball-final-reward");
    reward->_confirmButton->OnClick().Raise();
    Wait(3);
    EXPECT_EQ(Collected(), std::vector<std::string>{"CollectMilestoneReward(13)"});
}

TEST_F(GoldenBallDropTrackTest, AnEventCompletedAtTheOpeningShowsOnlyTheOpenPrize) {
    model->points = 1000;
    GoldenBallDropProgressView& track = Track();
    Wait(2);
    for (auto* marker : {track._collectedReward.Get(), track._upcomingReward1.Get(),
                         track._upcomingReward2.Get(), track._upcomingReward3.Get()}) {
        EXPECT_FALSE(marker->Object().ActiveSelf());
    }
    EXPECT_EQ(track._mainReward->_animator->GetInteger("state"), 1);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(track.CurrentMilestoneIndex(), 4);
}

// The next-reward bubble: the points still needed, in bold on the second line, beside the bar's fill, for
// three seconds; the opening's rewards-to-win bubble lists what is left to win.
TEST_F(GoldenBallDropTrackTest, TheBubblesTellThePointsToTheNextRewardAndTheRewardsLeftToWin) {
    model->points = 180;
    GoldenBallDropProgressView& track = Track();
    EXPECT_TRUE(track._topRewardBubble->IsShown()) << "at the opening";
    auto& top = static_cast<GoldenBallDropBubbleTopRewardContent&>(*track._topRewardBubble->_content);
    EXPECT_EQ(top._progressText->Text(), "1/4");
    EXPECT_EQ(top.ActiveRewardsCount(), 2)
        << "the coins of the three left in one tile, the last one's credits";
    Wait(0.5);
    Shoot("golden-ball-rewards-to-win");
    track._progressBtn->OnClick().Raise();
    EXPECT_FALSE(track._topRewardBubble->IsShown()) << "one bubble at a time";
    ASSERT_TRUE(track._nextRewardBubble->IsShown());
    auto& text = static_cast<GoldenBallDropBubbleTextContent&>(*track._nextRewardBubble->_content);
    EXPECT_EQ(text._label->Text(), "Next Reward:\n<b>70</b> points");
    EXPECT_NEAR(track._nextRewardBubble->Object().TransformAs<Engine::RectTransform>().AnchoredPosition().y,
                track._sliderTransform->Rect().height * (0.35f + 0.15f * 80 / 150), 0.01);
    Wait(0.5);
    Shoot("golden-ball-bubble");
    Wait(2.6);
    EXPECT_FALSE(track._nextRewardBubble->IsShown());
}

// A bubble shown for three seconds: cancelling the caller's token hides it at once, a second Show does not
// extend it, and each content refuses data of a kind it cannot show.
TEST_F(GoldenBallDropTrackTest, ABubbleHidesWhenItsTimeEndsOrItsCallerCancelsAndRefusesDataItCannotShow) {
    GoldenBallDropBubble& bubble = *Track()._nextRewardBubble;
    bubble.Hide();
    Tasks::CancellationTokenSource caller;
    bubble.SetData(std::any(std::string("Hello")));
    bubble.Show(3, caller.Token()).Forget();
    Wait(1);
    caller.Cancel();
    EXPECT_FALSE(bubble.IsShown());

    bubble.Show(3, {}).Forget();
    Wait(2);
    bubble.Show(3, {}).Forget();
    Wait(1.1);
    EXPECT_FALSE(bubble.IsShown()) << "the second Show did not extend the first";

    EXPECT_THROW(bubble.SetData(std::any(42)), std::invalid_argument);
    EXPECT_THROW(Track()._topRewardBubble->SetData(std::any(std::string("x"))), std::invalid_argument);
}

}  // namespace
}  // namespace Tovak::Views
