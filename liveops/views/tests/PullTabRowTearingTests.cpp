// A pull-tab row torn by scripted drags: the half-strip threshold in layout units, the 3 s idle time-out,
// one dragged row in the application, and what an unanswered or empty reveal leaves.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "liveops/contracts/testing/FakeLiveOpsServices.h"
#include "liveops/views/pulltab/PullTabBoneController.h"
#include "liveops/views/pulltab/PullTabDragHandler.h"
#include "liveops/views/pulltab/PullTabRowItemView.h"
#include "liveops/views/tests/PullTabTestRows.h"
#include "platform/core/TestDriver.h"
#include "platform/engine/scene/World.h"
#include "protocol/api/PullTabRowRevealResponse.pb.h"
#include "protocol/common/PullTabCard.pb.h"
#include "protocol/common/RewardItem.pb.h"

namespace Tovak::Views {
namespace {

using Application::FakePullTabPartyViewModel;
using Engine::Vector2;

using Testing::Row;
using Testing::StripWidth;
using Testing::TestRow;

// Holds a card of three closed rows, which makes row 3 the last one. The rows under test are built
// inside each test on the shared model.
class PullTabRowTearingTest : public ::testing::Test {
protected:
    PullTabRowTearingTest() {
        // A reveal's answer arrives a frame after the request, which is why the tests step the
        // driver between letting go and checking what the answer did.
        model->answerRevealNextFrame = true;
        auto card = std::make_shared<Api::PullTabCard>();
        card->set_card_id("card-1");
        for (int row = 1; row <= 3; ++row) {
            *card->add_rows() = Row(row);
        }
        model->cards.Put("card-1", card);
    }

    // The answered row comes back open. A paying answer copies all the row's symbols into the
    // payout; otherwise the payout stays empty, which is how a loss is told from a win.
    std::shared_ptr<Api::PullTabRowRevealResponse> Answer(int rowIndex, bool paying) {
        auto reply = std::make_shared<Api::PullTabRowRevealResponse>();
        *reply->mutable_row() = Row(rowIndex, true);
        if (paying) {
            *reply->mutable_payout() = reply->row().symbols();
        }
        return reply;
    }

    Core::TestDriver driver;
    Engine::World world{driver.Loop()};
    std::shared_ptr<FakePullTabPartyViewModel> model = std::make_shared<FakePullTabPartyViewModel>();
};

// The threshold is a share of the strip, not a number of pixels. Half the strip is a quarter of
// StripWidth in pixels at 2 units per pixel, but twice StripWidth at 0.5, and both tear. Exactly
// 0.5 counts as enough, while 0.49 does not.
TEST_F(PullTabRowTearingTest, LettingGoBeforeHalfTheStripSnapsBackAndFromHalfOnTears) {
    struct Case {
        float share;
        float unitsPerPixel;  // a smaller or larger window: the same share of the strip
        bool tears;
    };
    for (const Case c :
         {Case{0.4F, 2, false}, Case{0.5F, 2, true}, Case{0.5F, 0.5F, true}, Case{0.49F, 0.5F, false}}) {
        // The model outlives each case, so its recorded calls are cleared for the count below to
        // cover one case alone.
        model->calls->clear();
        model->revealReply = Answer(1, true);
        TestRow row(model, c.unitsPerPixel);
        row.view.Bind("card-1", Row(1));
        driver.Step();
        // The handler must use the same scale as the scripted drag, or the same pointer travel
        // would give another share of the strip.
        row.view.DragHandler().SetLayoutUnitsPerPixel(c.unitsPerPixel);
        // The last argument leaves the finger down, so the progress can be read before the drag is
        // ended by hand below.
        row.DragLeft(c.share, c.unitsPerPixel, false);
        EXPECT_NEAR(row.view.Progress(), c.share, 1e-4) << c.share << " the strip follows the drag";
        row.view.DragHandler().OnEndDrag({1000 - c.share * StripWidth / c.unitsPerPixel, 520});
        // The strip settles at fully torn or flat, and the reveal is requested, within the release
        // itself; only the answer needs the step that follows.
        EXPECT_FLOAT_EQ(row.view.Progress(), c.tears ? 1.0F : 0.0F) << c.share;
        EXPECT_EQ(model->calls->size(), c.tears ? 1u : 0u) << c.share;
        driver.Step();
        if (c.tears) {
            EXPECT_EQ(model->calls->front(), "RevealRow(card-1, 1)");
            EXPECT_EQ(row.view.CompleteAnimationsPlayed(), 1) << "a paying answer plays the completion";
            EXPECT_NEAR(row.view.CompleteVfx().Duration(), PullTabRowItemView::CompleteAnimationSeconds,
                        1e-4);
        }
        // This state is shared by all rows. If a case left it set, the next case's row would be
        // refused.
        EXPECT_FALSE(PullTabRowItemView::AnyRowDragged());
    }
}

TEST_F(PullTabRowTearingTest, RightwardAndDownwardDragsNeverBendTheStrip) {
    TestRow row(model);
    row.view.Bind("card-1", Row(1));
    row.view.DragHandler().OnBeginDrag({500, 500});
    // Right, then both vertical directions from the start at (500, 500): none has a leftward part,
    // so the progress stays at 0 and the release reveals nothing.
    for (const Vector2 to : {Vector2{900, 500}, Vector2{500, 100}, Vector2{500, 900}}) {
        row.view.DragHandler().OnDrag(to);
        EXPECT_FLOAT_EQ(row.view.Progress(), 0) << to.x << " " << to.y;
    }
    row.view.DragHandler().OnEndDrag({900, 900});
    EXPECT_TRUE(model->calls->empty());
}

TEST_F(PullTabRowTearingTest, ADragIdleForThreeSecondsSnapsBackAndFreesTheDragForAnotherRow) {
    TestRow first(model);
    TestRow second(model);
    first.view.Bind("card-1", Row(1));
    second.view.Bind("card-1", Row(2));
    first.DragLeft(0.3F, 2, false);
    ASSERT_TRUE(first.view.IsActiveDraggingRow());
    // A drag to 0.6 would tear the row if it were accepted, so the unchanged progress and the
    // missing call come from the refusal.
    second.DragLeft(0.6F);
    EXPECT_FLOAT_EQ(second.view.Progress(), 0) << "a second row is refused while one is dragged";
    EXPECT_TRUE(model->calls->empty());
    // The two runs, 2.9 s and then 0.2 s more, put the checks on either side of the three-second
    // limit.
    driver.RunFor(Core::TimeSpan::FromSeconds(2.9));
    EXPECT_TRUE(first.view.IsActiveDraggingRow());
    driver.RunFor(Core::TimeSpan::FromSeconds(0.2));
    EXPECT_FALSE(PullTabRowItemView::AnyRowDragged());
    EXPECT_FLOAT_EQ(first.view.Progress(), 0);
    first.view.DragHandler().OnEndDrag({0, 520});
    EXPECT_TRUE(model->calls->empty()) << "the cancelled gesture's end is ignored";
    // The same drag that was refused above now goes through, and its call is the only one
    // recorded.
    second.DragLeft(0.6F);
    EXPECT_EQ(*model->calls, std::vector<std::string>{"RevealRow(card-1, 2)"});
}

TEST_F(PullTabRowTearingTest, ARevealThatEndsWithoutAnAnswerBendsTheStripBackToBeTornAgain) {
    TestRow row(model);
    row.view.Bind("card-1", Row(1));
    driver.Step();
    row.DragLeft(0.7F);  // the fake answers nothing
    // No step is needed here: without a reply set, the reveal ends within the release, and the row
    // is closed and draggable again at once.
    EXPECT_FLOAT_EQ(row.view.Progress(), 0);
    EXPECT_TRUE(row.view.CanReveal());
    EXPECT_TRUE(row.view.DragHandler().IsEnabled());
    model->revealReply = Answer(1, true);
    row.DragLeft(0.7F);
    driver.Step();
    EXPECT_FLOAT_EQ(row.view.Progress(), 1);
    EXPECT_FALSE(row.view.CanReveal());
    // Both attempts reached the service, the unanswered one included.
    EXPECT_EQ(model->calls->size(), 2u);
}

TEST_F(PullTabRowTearingTest, AnEmptyPayoutIsNoWinAndTheLastRowPublishesTheCardsEnd) {
    std::vector<bool> completed;
    TestRow row(model);
    auto subscription =
        row.view.CardCompletedWithWin().Subscribe([&](bool won) { completed.push_back(won); });
    row.view.Bind("card-1", Row(3));
    model->revealReply = Answer(3, false);
    // With the card gone from the model before the drag, the row must still know that it was the
    // last one and report the card's end.
    model->cards.Remove("card-1");  // the service drops the card before the row hears the answer
    row.DragLeft(0.9F);
    driver.Step();
    EXPECT_EQ(row.view.CompleteAnimationsPlayed(), 0);
    // Exactly one event is published, and it carries false because the payout was empty.
    EXPECT_EQ(completed, std::vector<bool>{false});
    subscription.Dispose();
}

TEST_F(PullTabRowTearingTest, AnOpenRowShowsItsStripBentAFrameAfterBindingAndIgnoresDrags) {
    TestRow row(model);
    row.view.Bind("card-1", Row(2, true));
    // Binding alone leaves the strip flat; the bend appears with the next frame, so a check made
    // right after Bind would miss it.
    EXPECT_FLOAT_EQ(row.view.Progress(), 0);
    driver.Step();
    EXPECT_FLOAT_EQ(row.view.Progress(), 1);
    EXPECT_TRUE(row.view.ShowsCompletedWin()) << "three equal symbols";
    EXPECT_FLOAT_EQ(row.view.CompleteVfx().CheckScale(), 1) << "the completion's end state at once";
    // 0.9 is well past half, so a closed row would have asked for a reveal here.
    row.DragLeft(0.9F);
    EXPECT_TRUE(model->calls->empty());
}

}  // namespace
}  // namespace Tovak::Views
