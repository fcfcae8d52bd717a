// The window target on SDL's "dummy" video driver, which needs no display; and screenshots of frames.

#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/core/testing/ScopedEnvironment.h"
#include "platform/core/testing/TempDirectory.h"
#include "platform/engine/graphics/ImageCodec.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/render/Screenshot.h"
#include "platform/engine/render/WindowTarget.h"
#include "platform/engine/storage/Files.h"
#include "platform/engine/testing/RenderTesting.h"
#include "platform/engine/ui/Image.h"

namespace Tovak::Engine {
namespace {

using Testing::RenderFixture;
using Testing::Rgb;

TEST(WindowTargetTests, AWindowDrawsTheSceneAndFeedsItsEventsToTheFrame) {
    // Set before Open, since SDL reads this variable when its video subsystem starts.
    Core::ScopedEnvironment driver("SDL_VIDEODRIVER", "dummy");
    Testing::UiFixture f;
    auto window = WindowTarget::Open("Test", 960);
    if (window == nullptr) {
        GTEST_SKIP() << "SDL's dummy video driver is not there";
    }
    window->FitScreen(f.world);
    EXPECT_EQ(f.world.ScreenWidth(), window->Box().width);
    EXPECT_EQ(f.world.ScreenHeight(), window->Box().height);
    EXPECT_GT(window->Dpi(), 0);
    f.canvasObject.CreateChild<RectTransform>("Panel").Object().AddComponent<Image>().SetColor(Color::Red());
    SceneRenderer renderer(f.world, *window);

    // Both events are queued before a single pump and a single step, so the press must still reach
    // the input when a quit follows it in the same batch.
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    click.button.x = 10;
    // Window points count down from the top, so this is 20 points above the bottom edge.
    click.button.y = window->Geometry().windowHeight - 20;
    // SDL_PushEvent gives 1 for a queued event, 0 for one a filter dropped and a negative number
    // on failure.
    ASSERT_EQ(SDL_PushEvent(&click), 1);
    SDL_Event closed{};
    closed.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&closed), 1);
    window->PumpEvents(f.world);
    f.driver.Step();

    EXPECT_TRUE(f.world.Input().PointerDown());
    // The expected point goes through the window's own geometry, so the check holds whatever size
    // the window got.
    EXPECT_TRUE(
        Testing::Near(f.world.Input().PointerPosition(), window->Geometry().ToScreen(10, click.button.y)));
    EXPECT_TRUE(f.driver.Loop().IsQuitting());
    EXPECT_GT(renderer.LastFrame().meshes, 0u);
}

TEST(WindowTargetTests, AScreenshotIsAPngOfTheWholeFrame) {
    RenderFixture f(100, 120);
    f.canvasObject.CreateChild<RectTransform>("Panel").Object().AddComponent<Image>().SetColor(Color::Red());
    f.Draw();
    Core::TempDirectory folder;
    // The test does not make the shots folder itself, so Write has to.
    const auto file = folder / "shots" / "frame.png";
    ASSERT_TRUE(Screenshot::Write(*f.target, file));
    const ImageCodec::DecodeResult decoded = ImageCodec::Decode(Files::ReadAllBytes(file));
    ASSERT_TRUE(decoded.picture.has_value());
    EXPECT_EQ(decoded.picture->width, 100);
    EXPECT_EQ(decoded.picture->height, 120);
    // PNG is lossless, so the decoded bytes must equal the frame's exactly.
    EXPECT_EQ(decoded.picture->rgba, f.pixels);
    // The letterbox's bars are black and the frame opaque.
    EXPECT_EQ(f.At(0, 0), (Rgb{0, 0, 0}));
    // Pixels are four bytes in RGBA order, so index 3 is the first pixel's alpha.
    EXPECT_EQ(f.pixels[3], 255);

    // The frame number is padded to five digits, and a path without the placeholder comes back
    // unchanged.
    EXPECT_EQ(Screenshot::ForFrame("out/{frame}.png", 42), "out/00042.png");
    EXPECT_EQ(Screenshot::ForFrame("out.png", 42), "out.png");
    EXPECT_EQ(Screenshot::ForFrame("{frame}/shot-{frame}{frame}.png", 7), "00007/shot-0000700007.png");
    EXPECT_TRUE(Screenshot::IsPattern("a-{frame}.png"));
    EXPECT_FALSE(Screenshot::IsPattern("a-{frames}.png"));
    // By now frame.png is a file, so it cannot serve as a folder, and Write must report that with
    // false.
    EXPECT_FALSE(Screenshot::Write(*f.target, file / "inside-a-file.png"));
}

}  // namespace
}  // namespace Tovak::Engine
