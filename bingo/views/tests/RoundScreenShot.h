#pragma once

#include <string>

#include <gtest/gtest.h>

#include "platform/engine/testing/HeadlessScreen.h"
#include "platform/engine/testing/SceneFixture.h"
#include "platform/engine/testing/ScreenshotFolder.h"

namespace Tovak::BingoClient::Testing {

// The round screen drawn headless at 1080 x 1920, its pictures written to the build tree.
struct RoundScreenShot {
    Engine::Testing::HeadlessScreen screen;

    explicit RoundScreenShot(Engine::Testing::SceneFixture& f) : screen(f.world) {}

    void Shoot(const std::string& name) {
        EXPECT_TRUE(screen.Shoot(Engine::Testing::ScreenshotFolder("round-screen") / (name + ".png")));
    }
};

}  // namespace Tovak::BingoClient::Testing
