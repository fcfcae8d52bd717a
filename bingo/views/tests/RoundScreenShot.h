#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/render/HeadlessTarget.h"
#include "platform/engine/render/SceneRenderer.h"
#include "platform/engine/testing/AuditedScreenshot.h"
#include "platform/engine/testing/SceneFixture.h"
#include "platform/engine/testing/ScreenshotFolder.h"

namespace Tovak::BingoClient::Testing {

// The round screen drawn headless at 1080 x 1920, its pictures written to the build tree.
struct RoundScreenShot {
    std::shared_ptr<Engine::HeadlessTarget> target = Engine::HeadlessTarget::Create(1080, 1920);
    std::unique_ptr<Engine::SceneRenderer> renderer;
    Engine::World& world;

    explicit RoundScreenShot(Engine::Testing::SceneFixture& f) : world(f.world) {
        f.world.SetScreenSize(target->Box().width, target->Box().height);
        renderer = std::make_unique<Engine::SceneRenderer>(f.world, *target, false);
    }

    void Shoot(const std::string& name) {
        const std::filesystem::path folder = Engine::Testing::ScreenshotFolder("round-screen");
        renderer->DrawFrame();
        EXPECT_TRUE(Engine::Testing::WriteAuditedScreenshot(world, *target, folder / (name + ".png")));
    }
};

}  // namespace Tovak::BingoClient::Testing
