// The pull-tab strip's bend: the step cache, its blending, the caps and hinge, and the paper piece that
// follows the tear.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "liveops/views/pulltab/PullTabBoneController.h"
#include "liveops/views/pulltab/PullTabPaperPieceVfx.h"

namespace Tovak::Views {
namespace {

using Engine::Vector3;

// Stands in for a scene bone and counts each SetLocalEuler call, even one that sets the same
// angles, so a test can tell a skipped update from a repeated one.
class TestBone final : public IPullTabBone {
public:
    Vector3 LocalEuler() const override { return euler; }
    void SetLocalEuler(const Vector3& value) override {
        euler = value;
        ++sets;
    }
    Vector3 euler;
    int sets = 0;
};

// A chain of bones whose cache steps are numbered: step s turns every bone by s degrees on y.
struct NumberedStrip {
    // The controller gets ready-made steps and Start is not called, so the angles the bones
    // receive come from these numbers and the chosen blending alone.
    explicit NumberedStrip(bool blending) {
        PullTabConfig config;
        for (TestBone& bone : bones) {
            config.Bones.push_back(&bone);
        }
        config.UseStepBlending = blending;
        config.LockCache = true;
        // Twenty steps are numbered 0 to 19, so a progress p points at step p * 19: 0.5 gives 9.5
        // and 1 gives 19.
        for (int step = 0; step < 20; ++step) {
            config.CachedSteps.push_back(
                StepData{std::vector<Vector3>(bones.size(), Vector3(0, float(step), 0))});
        }
        controller = std::make_unique<PullTabBoneController>(std::move(config));
    }
    // The config holds raw pointers into this vector, so it must not grow once the constructor has
    // run. Declared before the controller, it is also destroyed after it.
    std::vector<TestBone> bones = std::vector<TestBone>(3);
    std::unique_ptr<PullTabBoneController> controller;
};

TEST(PullTabBoneController, TheProgressBlendsTheTwoStepsAroundItOrTakesTheNearest) {
    struct Case {
        bool blending;
        float progress;
        float step;
    };
    // With blending, 9.5 is halfway between steps 9 and 10. Without it a tie goes to the even
    // step: 9.5 gives 10, while 19 / 38 = 0.5 gives 0.
    for (const Case c :
         {Case{true, 0.5F, 9.5F}, Case{true, 1.0F, 19.0F}, Case{true, 0.0F, 0.0F}, Case{false, 0.5F, 10.0F},
          Case{false, 1.0F / 38.0F, 0.0F}, Case{false, 1.0F, 19.0F}}) {
        NumberedStrip strip(c.blending);
        strip.controller->ApplyProgress(c.progress);
        for (const TestBone& bone : strip.bones) {
            EXPECT_FLOAT_EQ(bone.euler.y, c.step) << c.blending << " " << c.progress;
        }
    }
}

TEST(PullTabBoneController, TheCacheBendsEachBoneByItsFalloffWithinItsCapsAndTheHingeHeldOpen) {
    struct Case {
        const char* name;
        int bones;
        int steps;
        int hinge;
        std::vector<Vector3> perBone;  // multipliers; ignored unless one per bone
        // The last step's angles, bone by bone.
        std::vector<Vector3> last;
    };
    // Full bend is 30 on y and 5 on z. In the short list, a factor of 2 that was wrongly used
    // would show as 60 on the last bone's y.
    const std::vector<Case> cases = {
        // One bone: falloff 1, one step at t = 1; the hinge lifts y to 90.
        {"one bone", 1, 1, 0, {}, {{0, 90, 5}}},
        {"no hinge", 1, 1, -1, {}, {{0, 30, 5}}},
        // Three bones: falloff 0, 0.5, 1 (3t² - 2t³); the hinge bone 0 is held at 90 on y.
        {"chain", 3, 20, 0, {}, {{0, 90, 0}, {0, 15, 2.5F}, {0, 30, 5}}},
        // A per-bone list of the wrong length is ignored.
        {"short list", 3, 20, -1, {{2, 2, 2}}, {{0, 0, 0}, {0, 15, 2.5F}, {0, 30, 5}}},
        // Factors of 5 on y: 150 capped to 110 (relative and absolute caps scale by the factor clamped to 1).
        {"capped", 2, 20, -1, {{1, 5, 1}, {1, 5, 1}}, {{0, 0, 0}, {0, 110, 5}}},
    };
    for (const Case& c : cases) {
        std::vector<TestBone> bones(static_cast<std::size_t>(c.bones));
        PullTabConfig config;
        for (TestBone& bone : bones) {
            config.Bones.push_back(&bone);
        }
        config.StepCount = c.steps;
        config.HingeIndex = c.hinge;
        config.PerBoneMultiplier = c.perBone;
        PullTabBoneController controller(std::move(config));
        controller.Start();
        // This has to stop the test when the count is wrong, because back() on an empty cache is
        // undefined.
        ASSERT_EQ(controller.Config().CachedSteps.size(), static_cast<std::size_t>(c.steps)) << c.name;
        const StepData& last = controller.Config().CachedSteps.back();
        for (std::size_t bone = 0; bone < bones.size(); ++bone) {
            EXPECT_NEAR(last.RotPerBone[bone].x, c.last[bone].x, 1e-4) << c.name << " " << bone;
            EXPECT_NEAR(last.RotPerBone[bone].y, c.last[bone].y, 1e-4) << c.name << " " << bone;
            EXPECT_NEAR(last.RotPerBone[bone].z, c.last[bone].z, 1e-4) << c.name << " " << bone;
        }
        // With a single step the first step is also the fully bent one, so there is no closed step
        // to check. The last bone is read because bone 0 may be the hinge, which is held at 90.
        if (c.steps > 1) {
            EXPECT_FLOAT_EQ(controller.Config().CachedSteps.front().RotPerBone.back().y, 0)
                << c.name << ": closed";
        }
    }
}

TEST(PullTabBoneController, TheSameProgressAppliesOnceAndABendBackLeavesThePaperWhereItWas) {
    // The piece is declared before the controller that holds a pointer to it, so it outlives the
    // controller.
    PullTabPaperPieceVfx piece({}, [] { return 0.016; });
    TestBone a;
    TestBone b;
    PullTabConfig config;
    // The empty slot must be passed over without ending the walk along the chain, since the checks
    // below read b, which comes after it.
    config.Bones = {&a, nullptr, &b};
    PullTabBoneController controller(std::move(config), {&piece});
    controller.Start();
    controller.SetProgress(0.4F);
    // The count is taken as a baseline after the first bend, so earlier calls to the bone do not
    // matter; only a further one fails the check.
    const int sets = b.sets;
    const float torn = piece.LocalX();
    controller.SetProgress(0.4F);
    EXPECT_EQ(b.sets, sets) << "the same progress again";
    controller.SetProgress(0.1F);
    // The bound is 12 degrees, which is 0.4 of the last bone's full 30.
    EXPECT_LT(b.euler.y, 30 * 0.4F) << "bent back";
    EXPECT_FLOAT_EQ(piece.LocalX(), torn) << "the paper never moves back";
    // Writing the field goes round SetProgress, so Update has to notice the new value itself. The
    // paper's x falls as the tear grows.
    controller.Config().Progress = 0.8F;
    controller.Update();
    EXPECT_LT(piece.LocalX(), torn) << "an animation driving Progress moves it on";
}

TEST(PullTabPaperPieceVfx, ItRestsBelowTwoHundredthsAndStopsEmittingWhenStill) {
    // The clock function returns a fixed frame length, so each update below counts as 0.1 s.
    PullTabPaperPieceVfx piece({}, [] { return 0.1; });  // frames of 0.1 s
    const float start = piece.LocalX();
    piece.UpdatePositionFromProgress(0.01F);
    EXPECT_FALSE(piece.ParticlesStarted()) << "below 0.02";
    EXPECT_FALSE(piece.Emitting());
    EXPECT_LT(piece.LocalX(), start) << "the piece itself follows the tear";
    piece.UpdatePositionFromProgress(0.02F);
    EXPECT_TRUE(piece.ParticlesStarted());
    EXPECT_TRUE(piece.Emitting());
    EXPECT_EQ(piece.Plays(), 1);
    piece.UpdatePositionFromProgress(0.02F);
    EXPECT_TRUE(piece.Emitting()) << "still for 0.1 s";
    piece.UpdatePositionFromProgress(0.02F);
    EXPECT_FALSE(piece.Emitting()) << "still for 0.2 s, past the 0.15 s delay";
    // Moving again resumes the emission without a second play, so Plays stays at 1.
    piece.UpdatePositionFromProgress(0.5F);
    EXPECT_TRUE(piece.Emitting());
    EXPECT_EQ(piece.Plays(), 1) << "started once";
    // The piece travels from a positive x towards lower values and crosses 0 at half progress.
    EXPECT_NEAR(piece.LocalX(), 0, 1e-5) << "half the tear, half the way";
    // A lower progress does not bring the piece back, but Reset does, and it also clears the
    // started state.
    piece.Reset();
    EXPECT_FLOAT_EQ(piece.LocalX(), start);
    EXPECT_FALSE(piece.ParticlesStarted());
}

}  // namespace
}  // namespace Tovak::Views
