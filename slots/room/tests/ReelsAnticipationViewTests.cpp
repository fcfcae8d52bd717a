/*
 * Checks the frames that mark reels during an anticipation: when the reel frame jumps or glides,
 * when it hides, and how the slot frame follows its animator state. The fixture lands a machine,
 * builds the view beside it and steps the driver once; after that, time moves when a test calls
 * Pass. ResetAnticipation comes before the first ShowReelFrame of a round, since it makes that
 * frame appear in place, while later calls glide from where the frame stands.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/TimeSpan.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/testing/AuditedScreenshot.h"
#include "platform/engine/testing/ScreenshotFolder.h"
#include "slots/room/tests/SlotReelsFixture.h"
#include "slots/room/views/ReelsAnticipationTemplates.h"
#include "slots/room/views/ReelsAnticipationView.h"

namespace Tovak::SlotClient {
namespace {

// The landed machine with its anticipation frames.
struct AnticipationFixture {
    // The small default size serves the tests that read positions and flags; the picture test
    // passes its own size. The result of landing the machine is kept in landed for a test to
    // assert.
    explicit AnticipationFixture(int width = 216, int height = 384) : reels(9, {8}, width, height) {
        landed = Testing::BuildLandedMachine(reels);
        Engine::SceneObject& root = reels.render.scene.CreateObject("Machine");
        view = &ReelsAnticipationTemplates::Build(root, Testing::MachineTop);
        reels.render.driver.Step();
    }

    // Expected positions are read from the live reel objects, so the tests hold no layout numbers
    // of their own.
    Engine::Vector3 Reel(int index) const {
        return reels.reels[static_cast<std::size_t>(index)]->Object().Transform().Position();
    }
    Engine::Transform& Frame() const { return *view->_reelFrameTransform; }
    Engine::SceneObject& SlotFrame() const { return *view->Object().Find("SlotFrame"); }
    // The animator's integer is 1 while the slot frame is shown and 0 once it is hidden.
    int State() const { return view->_slotFrameAnimator->GetInteger("state"); }
    void Pass(double seconds) { reels.render.driver.RunFor(Core::TimeSpan::FromSeconds(seconds)); }

    Testing::ReelFixture reels;
    bool landed = false;
    // Points to a component in the scene of reels, so it must not be used after the view's object
    // is destroyed.
    ReelsAnticipationView* view = nullptr;
};

TEST(ReelsAnticipationViewTest, TheFirstReelFrameAfterAResetAppearsAtOnceAndLaterOnesGlideAfterTheirDelay) {
    AnticipationFixture f;
    ReelsAnticipationView& view = *f.view;
    EXPECT_FALSE(f.Frame().Object().ActiveSelf());

    view.ResetAnticipation();
    view.ShowReelFrame(f.Reel(0));
    EXPECT_TRUE(f.Frame().Object().ActiveSelf());
    EXPECT_NEAR(f.Frame().Position().x, f.Reel(0).x, 1e-4);
    // Longer than the 0.75 s delay and the 0.5 s glide together, so a glide started by mistake
    // would show here.
    f.Pass(1.5);
    EXPECT_NEAR(f.Frame().Position().x, f.Reel(0).x, 1e-4);

    // The glide waits 0.75 s, then takes the 0.5 s of the view and ends on the next reel.
    view.ShowReelFrame(f.Reel(1));
    f.Pass(0.7);
    EXPECT_NEAR(f.Frame().Position().x, f.Reel(0).x, 1e-4);
    // Now 1.0 s after the call: 0.25 s into the 0.5 s glide, so the frame must be strictly between
    // the two reels. The next 0.3 s lead to 1.3 s, past the end at 1.25 s.
    f.Pass(0.3);
    const float midway = f.Frame().Position().x;
    EXPECT_GT(midway, f.Reel(0).x + 0.1f);
    EXPECT_LT(midway, f.Reel(1).x - 0.01f);
    f.Pass(0.3);
    EXPECT_NEAR(f.Frame().Position().x, f.Reel(1).x, 1e-4);
    EXPECT_NEAR(f.Frame().Position().y, f.Reel(1).y, 1e-4);

    // A new anticipation places its first frame again without gliding.
    view.ResetAnticipation();
    view.ShowReelFrame(f.Reel(3));
    EXPECT_NEAR(f.Frame().Position().x, f.Reel(3).x, 1e-4);
    f.Pass(1.5);
    EXPECT_NEAR(f.Frame().Position().x, f.Reel(3).x, 1e-4);
}

TEST(ReelsAnticipationViewTest, HidingTheReelFrameWaitsItsDelayFromTheSubscriptionAndEmitsOnce) {
    AnticipationFixture f;
    ReelsAnticipationView& view = *f.view;
    view.ResetAnticipation();
    view.ShowReelFrame(f.Reel(2));
    Rx::Observable<Rx::Unit> hide = view.HideReelFrame(0.5f);
    // Twice the delay passes without a subscriber and the frame stays, so the call by itself
    // starts no timer.
    f.Pass(1);
    EXPECT_TRUE(f.Frame().Object().ActiveSelf());

    int emitted = 0;
    Rx::Disposable subscription = hide.Subscribe([&](Rx::Unit) { ++emitted; });
    // 0.45 s is just short of the 0.5 s delay, and the further 0.1 s crosses it.
    f.Pass(0.45);
    EXPECT_TRUE(f.Frame().Object().ActiveSelf());
    f.Pass(0.1);
    EXPECT_FALSE(f.Frame().Object().ActiveSelf());
    f.Pass(1);
    EXPECT_EQ(emitted, 1);

    // A hide whose view has gone still emits and touches nothing.
    view.ShowReelFrame(f.Reel(2));
    int late = 0;
    Rx::Disposable after = view.HideReelFrame(0.5f).Subscribe([&](Rx::Unit) { ++late; });
    // The object goes while the delay is running; from here on the test uses its own counter and
    // no longer the view.
    view.Object().Destroy();
    f.Pass(1);
    EXPECT_EQ(late, 1);
}

TEST(ReelsAnticipationViewTest, TheSlotFrameFollowsItsStateAndPlacesTheHiddenReelFrame) {
    AnticipationFixture f;
    ReelsAnticipationView& view = *f.view;
    EXPECT_FALSE(f.SlotFrame().ActiveSelf());

    // This also moves the reel frame to the given reel but leaves it inactive, so its position is
    // checked while it is hidden.
    view.ShowSlotFrame(f.Reel(0));
    f.Pass(0.2);
    EXPECT_EQ(f.State(), 1);
    EXPECT_TRUE(f.SlotFrame().ActiveSelf());
    EXPECT_FALSE(f.Frame().Object().ActiveSelf());
    EXPECT_NEAR(f.Frame().Position().x, f.Reel(0).x, 1e-4);

    view.HideSlotFrame();
    f.Pass(0.2);
    EXPECT_EQ(f.State(), 0);
    EXPECT_FALSE(f.SlotFrame().ActiveSelf());
}

// The wilds anticipation on the machine: the frame around it and the reel frame on the middle reel.
TEST(ReelsAnticipationViewTest, TheFramesOverTheMachine) {
    AnticipationFixture f(1080, 1920);
    ASSERT_TRUE(f.landed);
    f.view->ResetAnticipation();
    f.view->ShowSlotFrame(f.Reel(0));
    f.view->ShowReelFrame(f.Reel(2));
    f.Pass(0.2);
    // The picture is read from the render target, so the scene is drawn after the 0.2 s have
    // passed.
    f.reels.render.Draw();
    EXPECT_TRUE(Engine::Testing::WriteAuditedScreenshot(
        f.reels.render.world, *f.reels.render.target,
        Engine::Testing::ScreenshotFolder("slots") / "reels-anticipation.png"));
}

}  // namespace
}  // namespace Tovak::SlotClient
