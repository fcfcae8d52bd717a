// The pull-tab milestone bar: the segment's progress, and the completed state once the last milestone is
// reached, with its picture.
#include <gtest/gtest.h>

#include <string>

#include "framework/ui/ViewKit.h"
#include "liveops/views/pulltab/PullTabEventProgressBar.h"
#include "liveops/views/tests/EventViewsFixture.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Slider.h"

namespace Tovak::Application::Views::Testing {
namespace {

namespace Kit = Framework::ViewKit;
using Tovak::Views::BuildPullTabEventProgressBar;
using Tovak::Views::PullTabEventProgressBar;

// Two milestone bars on one panel are driven through the same calls, one stopped part way and the
// other carried on to the end of the track. Both are built before the fixture starts the scene and
// take their values after it. The test class adds nothing to the shared fixture, which provides
// the canvas, the waiting and the picture.
class PullTabEventProgressBarTest : public EventViewsFixture, public ::testing::Test {};

TEST_F(PullTabEventProgressBarTest, TheLastMilestoneShowsAllCompleteWithAFullBarAndItsCheckMark) {
    Backdrop("PULL-TAB PARTY");
    Engine::RectTransform& panel = Kit::PlaceFromTop(canvas, "IMG_Panel", {0, 300}, {940, 620});
    Kit::AddImage(panel, "UI/Panel", Kit::Palette::Panel).SetRaycastTarget(false);
    Kit::AddLabel(Kit::PlaceFromTop(panel.Object(), "TMP_Next", {0, 40}, {860, 60}), "NEXT MILESTONE", 40,
                  Kit::Palette::Soft);
    PullTabEventProgressBar& running = BuildPullTabEventProgressBar(panel.Object(), {0, 130}, {800, 64});
    Kit::AddLabel(Kit::PlaceFromTop(panel.Object(), "TMP_Done", {0, 330}, {860, 60}), "MILESTONE TRACK", 40,
                  Kit::Palette::Soft);
    PullTabEventProgressBar& done = BuildPullTabEventProgressBar(panel.Object(), {0, 420}, {800, 64});
    Start();
    running.SetValueWithCompletion(0, 2, 10, false);
    // The finished bar first shows the same 2 of 10 as the running one, so completion has to
    // replace a text already on show.
    done.SetValueWithCompletion(0, 2, 10, false);
    done.SetValueWithCompletion(100, 100, 100, true);
    Wait(2);
    EXPECT_EQ(running._bar->_progressText->Text(), "2 / 10");
    EXPECT_FALSE(running._checkmarkObject->ActiveSelf());
    EXPECT_EQ(done._bar->_progressText->Text(), "ALL MILESTONES COMPLETE");
    EXPECT_TRUE(done._checkmarkObject->ActiveSelf());
    // 100 of 100 reads as 1: the slider holds the filled share, not the points.
    EXPECT_FLOAT_EQ(done._bar->_progressBarSlider->Value(), 1);
    // This call carries no completion flag. Without the earlier one its text would follow the
    // running bar's pattern and read "3 / 10".
    done.SetValue(0, 3, 10);
    EXPECT_EQ(done._bar->_progressText->Text(), "ALL MILESTONES COMPLETE") << "the completed flag holds";
    Shoot("pull-tab-milestones-complete");
}

}  // namespace
}  // namespace Tovak::Application::Views::Testing
