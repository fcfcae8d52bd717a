#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "framework/analytics/AnalyticsEvent.h"
#include "framework/contracts/testing/FakeAudioService.h"
#include "framework/ui/ViewKit.h"
#include "platform/core/TimeSpan.h"
#include "platform/di/Declarations.h"
#include "platform/engine/render/HeadlessTarget.h"
#include "platform/engine/render/SceneRenderer.h"
#include "platform/engine/render/Screenshot.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/storage/PreferencesStore.h"
#include "platform/engine/testing/SceneFixture.h"
#include "platform/engine/testing/ScreenshotFolder.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/RectTransform.h"

namespace Tovak::Application::Views::Testing {

// A portrait canvas at 1080 x 1920 on a manual clock, for the lobby's screens; shots go into the build
// tree's screenshots/lobby.
struct HudViewsFixture {
    Engine::Testing::SceneFixture f;
    std::shared_ptr<Engine::HeadlessTarget> target = Engine::HeadlessTarget::Create(1080, 1920);
    Engine::SceneObject& canvas = f.scene.CreateObject<Engine::RectTransform>("Canvas").Object();
    std::shared_ptr<Framework::FakeAudioService> audio = std::make_shared<Framework::FakeAudioService>();

    // The counts of the limited analytics, in a file of this process's own, fresh for each test.
    std::filesystem::path countsFile = FreshFile();
    Engine::PreferencesStore counts{countsFile};

    HudViewsFixture() {
        f.world.SetScreenSize(target->Box().width, target->Box().height);
        canvas.AddComponent<Engine::Canvas>();
        canvas.AddComponent<Engine::CanvasScaler>();
        Framework::AnalyticsEvent::UsePreferences(&counts);
    }
    ~HudViewsFixture() {
        Framework::AnalyticsEvent::UsePreferences(nullptr);
        std::filesystem::remove(countsFile);
    }

    static std::filesystem::path FreshFile() {
        const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                           ("lobby-views-counts-" + std::to_string(::getpid()) + ".json");
        std::filesystem::remove(file);
        return file;
    }

    void Pass(double seconds) { f.driver.RunFor(Core::TimeSpan::FromSeconds(seconds)); }
    // The audio service as a view's base takes it.
    Di::Optional<Framework::IAudioService> Audio() const {
        return std::shared_ptr<Framework::IAudioService>(audio);
    }
    // The tap sounds played so far.
    int Taps() const {
        int taps = 0;
        for (const std::string& call : audio->calls) {
            taps += call.rfind("PlaySound(ButtonTap", 0) == 0 ? 1 : 0;
        }
        return taps;
    }

    void Shoot(const std::string& name) {
        Engine::SceneRenderer renderer(f.world, *target, false);
        renderer.DrawFrame();
        EXPECT_TRUE(
            Engine::Screenshot::Write(*target, Engine::Testing::ScreenshotFolder("lobby") / (name + ".png")));
    }
};

}  // namespace Tovak::Application::Views::Testing
