#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/camera/Camera.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/render/HeadlessTarget.h"
#include "platform/engine/render/SceneRenderer.h"
#include "platform/engine/testing/UiFixture.h"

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

Rgb ToRgb(Color color);

// Whether two colours are within a few steps of each other on every channel.
::testing::AssertionResult Close(Rgb actual, Rgb expected, int tolerance = 3);

// The brightest channel of a frame's outer columns (two at each side, every eighth row): what shows at the
// screen's edges beside a panel, as a dimmer laid over the whole screen leaves it.
int BrightestAtSides(const std::vector<std::uint8_t>& rgba, int width, int height);

// A UI scene drawn headless on a small surface (a fifth of the reference, 216 x 384, unless asked), with
// an overlay canvas scaled to it; the renderer draws in every frame's rendering phase.
struct RenderFixture : UiFixture {
    explicit RenderFixture(int width = 216, int height = 384);

    std::unique_ptr<HeadlessTarget> target;
    std::unique_ptr<SceneRenderer> renderer;
    std::vector<std::uint8_t> pixels;

    // Draws a frame and keeps its pixels.
    void Draw();
    // The pixel of the last frame drawn, from the surface's top-left corner.
    Rgb At(int x, int y) const;
    // A camera that clears the screen to the colour.
    Camera& AddCamera(Color background, float depth = 0);
};

}  // namespace Tovak::Engine::Testing
