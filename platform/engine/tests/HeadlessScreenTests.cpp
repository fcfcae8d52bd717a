// The tests' headless screen: the world's screen at its size, drawn when asked or in every frame, and its
// pictures written.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/core/testing/TempDirectory.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/testing/HeadlessScreen.h"
#include "platform/engine/testing/SceneFixture.h"

namespace Tovak::Engine::Testing {
namespace {

using Drawing = HeadlessScreen::Drawing;

// A camera that clears the screen to a colour of its own.
void AddCamera(SceneFixture& f) {
    // The camera stands back from the origin on the z axis. The scene needs nothing else, since
    // clearing to the background is enough to tell a drawn frame from a fresh one.
    SceneObject& object = f.scene.CreateObject("Camera");
    object.Transform().SetLocalPosition({0, 0, -10});
    auto& camera = object.AddComponent<Camera>();
    camera.SetOrthographic(true);
    camera.SetBackgroundColor(Color::FromBytes(40, 90, 160));
}

// The colour of the frame's first pixel.
std::vector<int> Corner(const std::vector<std::uint8_t>& pixels) {
    // A buffer too short for one pixel gives an empty list, so the comparison fails cleanly
    // instead of reading past the end.
    return pixels.size() < 3 ? std::vector<int>{} : std::vector<int>{pixels[0], pixels[1], pixels[2]};
}

const std::vector<int> Cleared = {40, 90, 160};
const std::vector<int> Fresh = {0, 0, 0};

TEST(HeadlessScreenTest, TheWorldsScreenIsTheTargetsAtTheReferenceSizeAndAfterAResize) {
    struct Case {
        int width;
        int height;
    };
    for (const Case c : {Case{1080, 1920}, Case{972, 1728}, Case{540, 960}}) {
        SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height);
        SceneFixture f;
        // The world starts at a size that is in none of the cases, so the checks pass only if the
        // screen sets it.
        f.world.SetScreenSize(216, 384);
        HeadlessScreen screen(f.world, Drawing::EachFrame);
        // 1080 x 1920 is the size a new screen has, so that case checks the constructor without a
        // resize.
        if (c.width != 1080) {
            screen.Resize(c.width, c.height);
        }
        EXPECT_EQ(screen.Target().PixelWidth(), c.width);
        EXPECT_EQ(screen.Target().PixelHeight(), c.height);
        EXPECT_EQ(f.world.ScreenWidth(), c.width);
        EXPECT_EQ(f.world.ScreenHeight(), c.height);
    }
}

TEST(HeadlessScreenTest, AScreenDrawsWhenAskedOrInEveryFrameAfterAResizeToo) {
    SceneFixture f;
    AddCamera(f);
    HeadlessScreen asked(f.world);
    f.driver.Step();
    // Reading the target shows what is there without drawing, while Pixels below draws first. The
    // order matters: after Pixels the target would no longer be fresh.
    EXPECT_EQ(Corner(asked.Target().ReadPixels()), Fresh) << "no frame draws it";
    EXPECT_EQ(Corner(asked.Pixels()), Cleared);

    HeadlessScreen eachFrame(f.world, Drawing::EachFrame);
    f.driver.Step();
    EXPECT_EQ(Corner(eachFrame.Target().ReadPixels()), Cleared);
    eachFrame.Resize(972, 1728);
    // The resize brings a new, undrawn target, so the picture from before is gone until the next
    // step draws again.
    EXPECT_EQ(Corner(eachFrame.Target().ReadPixels()), Fresh);
    f.driver.Step();
    EXPECT_EQ(Corner(eachFrame.Target().ReadPixels()), Cleared) << "the new target is drawn in the frames";
}

TEST(HeadlessScreenTest, AShotWritesThePictureOfTheWorldAsItIsNow) {
    SceneFixture f;
    AddCamera(f);
    const Core::TempDirectory folder;
    HeadlessScreen screen(f.world);
    // No step runs in this test, so the shot itself has to draw the world before writing; the
    // target's corner pixel confirms it below.
    EXPECT_TRUE(screen.Shoot(folder / "shot.png"));
    EXPECT_GT(std::filesystem::file_size(folder / "shot.png"), 0u);
    EXPECT_EQ(Corner(screen.Target().ReadPixels()), Cleared);
    // The parent of this path is a regular file, so the write cannot succeed. It reports that
    // through its result.
    EXPECT_FALSE(screen.Write(folder / "shot.png" / "inside-a-file.png"));
}

}  // namespace
}  // namespace Tovak::Engine::Testing
