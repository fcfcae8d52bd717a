/*
 * Turns colours and frames into byte values that tests can compare, and runs a fixture that steps
 * the frame loop and reads the target back. Draw fills the pixel buffer that At reads, so a Draw
 * must come before the first At, and later changes show only after another Draw.
 */
#include "platform/engine/testing/RenderTesting.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Tovak::Engine::Testing {

Rgb ToRgb(Color color) {
    // Clamps before scaling, so 1.2 gives 255; halves round away from zero, so 0.5 gives 127.5 and
    // then 128. Alpha is dropped.
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b)};
}

::testing::AssertionResult Close(Rgb actual, Rgb expected, int tolerance) {
    if (std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
        std::abs(actual.b - expected.b) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << actual << " is not within " << tolerance << " of " << expected;
}

int BrightestAtSides(const std::vector<std::uint8_t>& rgba, int width, int height) {
    int brightest = 0;
    for (int y = 0; y < height; y += 8) {
        // For a width of 216 these are columns 0, 4, 211 and 215. The width must be at least 5, or
        // width - 5 is negative.
        for (int x : {0, 4, width - 5, width - 1}) {
            const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                    static_cast<std::size_t>(x)) *
                                   4;
            brightest = std::max({brightest, int{rgba[at]}, int{rgba[at + 1]}, int{rgba[at + 2]}});
        }
    }
    return brightest;
}

RenderFixture::RenderFixture(int width, int height) : target(HeadlessTarget::Create(width, height)) {
    world.SetScreenSize(target->Box().width, target->Box().height);
    renderer = std::make_unique<SceneRenderer>(world, *target);
}

void RenderFixture::Draw() {
    driver.Step();
    pixels = target->ReadPixels();
}

Rgb RenderFixture::At(int x, int y) const {
    // Rows run from the top, four bytes a pixel: on a surface 216 wide, (10, 2) is at (2 * 216 +
    // 10) * 4 = 1768.
    const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(target->PixelWidth()) +
                            static_cast<std::size_t>(x)) *
                           4;
    return {pixels[at], pixels[at + 1], pixels[at + 2]};
}

Camera& RenderFixture::AddCamera(Color background, float depth) {
    SceneObject& object = scene.CreateObject("Camera");
    object.Transform().SetLocalPosition({0, 0, -10});
    auto& camera = object.AddComponent<Camera>();
    camera.SetOrthographic(true);
    camera.SetBackgroundColor(background);
    camera.SetDepth(depth);
    return camera;
}

}  // namespace Tovak::Engine::Testing
