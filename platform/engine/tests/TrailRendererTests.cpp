#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/particles/TrailRenderer.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/testing/AnimationTesting.h"

namespace Tovak::Engine {
namespace {

using Testing::SceneFixture;

// A comet that moves one unit right after each frame, leaving a trail of points kept for three and a half
// frames' time.
struct Comet {
    SceneFixture f;
    SceneObject& object = f.scene.CreateObject("Comet");
    TrailRenderer& trail = Make(object);
    float x = 0;

    static TrailRenderer& Make(SceneObject& object) {
        TrailRenderer& trail = object.AddComponent<TrailRenderer>();
        trail.SetTime(static_cast<float>(3.5 * Testing::frame));
        trail.SetMinVertexDistance(0.5f);
        return trail;
    }
    void Fly(int frames, float step = 1) {
        for (int i = 0; i < frames; ++i) {
            f.driver.Step();
            x += step;
            object.Transform().SetPosition({x, 0, 0});
        }
    }
    std::vector<float> Xs() const {
        std::vector<float> xs;
        for (const Vector3& position : trail.GetPositions()) {
            xs.push_back(position.x);
        }
        return xs;
    }
};

TEST(TrailRendererTests, ATrailKeepsThePointsItPassedForItsTime) {
    Comet comet;
    comet.Fly(2);
    EXPECT_EQ(comet.Xs(), (std::vector<float>{0, 1}));
    comet.Fly(4);
    // Points older than three frames have gone.
    EXPECT_EQ(comet.Xs(), (std::vector<float>{2, 3, 4, 5}));
    EXPECT_EQ(comet.trail.PositionCount(), 4);
    EXPECT_EQ(comet.trail.GetPosition(0), Vector3(2, 0, 0));

    // Moves shorter than the distance add nothing.
    comet.Fly(2, 0.25f);
    EXPECT_EQ(comet.Xs(), (std::vector<float>{4, 5, 6}));

    comet.trail.Clear();
    EXPECT_EQ(comet.trail.PositionCount(), 0);
    comet.Fly(1);
    EXPECT_EQ(comet.Xs(), (std::vector<float>{6.5f}));
}

TEST(TrailRendererTests, ATrailNotEmittingOrDisabledAddsNoPoints) {
    Comet comet;
    comet.Fly(3);
    comet.trail.SetEmitting(false);
    comet.Fly(2);
    // Not emitting, its points still age out.
    EXPECT_EQ(comet.Xs(), (std::vector<float>{1, 2}));
    comet.trail.SetEmitting(true);
    comet.trail.SetEnabled(false);
    comet.Fly(2);
    EXPECT_EQ(comet.Xs(), (std::vector<float>{1, 2}));
    comet.trail.SetEnabled(true);
    comet.Fly(1);
    EXPECT_EQ(comet.Xs(), (std::vector<float>{7}));
}

}  // namespace
}  // namespace Tovak::Engine
