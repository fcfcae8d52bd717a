#include "platform/engine/graphics/LineRenderer.h"

#include <gtest/gtest.h>

#include "platform/engine/testing/RenderTesting.h"

namespace Tovak::Engine {
namespace {

using Testing::RenderFixture;
using Testing::Rgb;

constexpr Rgb Black{0, 0, 0};

// A line across the camera's middle: 38.4 pixels a unit, the centre at (108, 192).
LineRenderer& AddLine(RenderFixture& f, std::vector<Vector3> points) {
    auto& line = f.scene.CreateObject("Line").AddComponent<LineRenderer>();
    line.SetPositions(std::move(points));
    line.SetWidth(1);
    line.SetStartColor(Color::Red());
    line.SetEndColor(Color::Blue());
    return line;
}

TEST(LineRendererTests, APolylineGoesFromItsStartColourToItsEndColourAlongItsLength) {
    RenderFixture f;
    f.AddCamera(Color::Black());
    // Two units right, then two units up: the bend is half-way along.
    AddLine(f, {{-2, 0, 0}, {0, 0, 0}, {0, 2, 0}});
    f.Draw();
    const Rgb start = f.At(108 - 70, 192);
    const Rgb bend = f.At(108 - 10, 192);
    const Rgb end = f.At(108, 192 - 70);
    EXPECT_GT(start.r, 200) << "near the start, red";
    EXPECT_LT(start.b, 60);
    EXPECT_GT(end.b, 200) << "near the end, blue";
    EXPECT_LT(end.r, 60);
    EXPECT_GT(bend.r, 90) << "half-way, both";
    EXPECT_GT(bend.b, 90);
    // Half a unit wide on each side: nothing beyond it, nothing past the ends.
    EXPECT_EQ(f.At(108 - 40, 192 - 30), Black);
    EXPECT_EQ(f.At(108 - 90, 192), Black);
    EXPECT_EQ(f.At(108 + 30, 192 - 40), Black);
}

TEST(LineRendererTests, ALineOfOnePointOrHiddenDrawsNothing) {
    RenderFixture f;
    f.AddCamera(Color::Black());
    LineRenderer& single = AddLine(f, {{0, 0, 0}});
    LineRenderer& hidden = AddLine(f, {{-2, 0, 0}, {2, 0, 0}});
    hidden.SetEnabled(false);
    f.Draw();
    EXPECT_EQ(f.At(108, 192), Black);
    EXPECT_EQ(f.At(108 - 50, 192), Black);
    hidden.SetEnabled(true);
    single.SetPositions({});
    f.Draw();
    EXPECT_NE(f.At(108 - 50, 192), Black);
    EXPECT_EQ(LineRenderer().ColorAt(0.5f), Color::White());
}

}  // namespace
}  // namespace Tovak::Engine
