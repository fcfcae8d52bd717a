#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/engine/camera/Camera.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/render/HeadlessTarget.h"
#include "platform/engine/render/SceneRenderer.h"
#include "platform/engine/tests/UiFixture.h"

namespace Tovak::Engine::Testing {

// A byte colour read from a frame.
struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;

    bool operator==(const Rgb&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Rgb& c) {
        return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
    }
};

inline Rgb ToRgb(Color color) {
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b)};
}

// Whether two colours are within a few steps of each other on every channel.
inline ::testing::AssertionResult Close(Rgb actual, Rgb expected, int tolerance = 3) {
    if (std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
        std::abs(actual.b - expected.b) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << actual << " is not within " << tolerance << " of " << expected;
}

// A UI scene drawn headless on a small surface (a fifth of the reference, 216 x 384, unless asked), with
// an overlay canvas scaled to it; the renderer draws in every frame's rendering phase.
struct RenderFixture : UiFixture {
    explicit RenderFixture(int width = 216, int height = 384)
        : target(HeadlessTarget::Create(width, height)) {
        world.SetScreenSize(target->Box().width, target->Box().height);
        renderer = std::make_unique<SceneRenderer>(world, *target);
    }

    std::unique_ptr<HeadlessTarget> target;
    std::unique_ptr<SceneRenderer> renderer;
    std::vector<std::uint8_t> pixels;

    // Draws a frame and keeps its pixels.
    void Draw() {
        driver.Step();
        pixels = target->ReadPixels();
    }
    // The pixel of the last frame drawn, from the surface's top-left corner.
    Rgb At(int x, int y) const {
        const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(target->PixelWidth()) +
                                static_cast<std::size_t>(x)) *
                               4;
        return {pixels[at], pixels[at + 1], pixels[at + 2]};
    }
    // A camera that clears the screen to the colour.
    Camera& AddCamera(Color background, float depth = 0) {
        SceneObject& object = scene.CreateObject("Camera");
        object.Transform().SetLocalPosition({0, 0, -10});
        auto& camera = object.AddComponent<Camera>();
        camera.SetOrthographic(true);
        camera.SetBackgroundColor(background);
        camera.SetDepth(depth);
        return camera;
    }
};

}  // namespace Tovak::Engine::Testing
