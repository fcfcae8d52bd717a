/*
 * Runs the hosts' program inside a test and drives it frame by frame to a wanted state. The
 * constructor prepares settings, log capture and back end; Start() then registers the scenes,
 * composes the project and asks for the host scene, and RunUntil supplies the frames in which it
 * opens and logs in. The lookups of the scene and its monitor go through the project, so they need
 * Start() first. Credentials and keystore are shared with the program, which lets a test read what
 * it stored.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/composition/ProjectContext.h"
#include "app/testing/ApplicationFixture.h"
#include "apps/vandrel-host/HostScenes.h"
#include "backend/LocalBackend.h"
#include "backend/areas/HostArea.h"
#include "framework/Config.h"
#include "framework/logging/Log.h"
#include "framework/logging/LogScope.h"
#include "host/HostApplicationService.h"
#include "platform/di/Container.h"
#include "platform/di/Context.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scenes/SceneLoader.h"
#include "platform/engine/storage/PreferencesStore.h"
#include "platform/logging/MemoryAppender.h"
#include "platform/rx/Disposable.h"
#include "protocol/common/ClientConfig.pb.h"
#include "protocol/common/Round.pb.h"

namespace Tovak::Apps::Testing {

using Framework::Config;

// The hosts' program composed on the local back end (one composed client): the hosts' branch of the app-wide
// composition and the host scene, logging in as `deviceId` ("host-device-1", the listed host "h1").
struct HostStartTest : ::testing::Test {
    std::string deviceId = "host-device-1";
    Backend::LocalBackend backend;
    Application::Testing::ApplicationFixture app;
    std::shared_ptr<Engine::PreferencesStore> credentials;
    Rx::Disposable opening;

    // Every logged line, as "level|message".
    std::optional<Framework::LogScope> logScope;

    HostStartTest() {
        // Config and Log are static, so what an earlier test in the process left is cleared before
        // this one sets its own.
        Config::ResetToDefaults();
        Framework::Log::Shutdown();
        logScope.emplace(R"(<logging>
  <appender name="memory" type="MemoryAppender"><layout pattern="%level|%message%exception"/></appender>
  <logger name="default" level="ALL"><appender-ref ref="memory"/></logger>
</logging>)",
                         &app.driver.Loop(), &app.driver.Clock());
        Config::SetTestEnvironment(backend.Environment());
        backend.Area<Backend::HostArea>().AllowHostDevice("host-device-1", "h1", "Anna Host");
        std::filesystem::create_directories(app.data / "host");
        credentials = std::make_shared<Engine::PreferencesStore>(app.data / "host" / "credentials.json");
    }
    ~HostStartTest() override {
        // The pending opening is dropped before the project it was made from, and the log scope
        // goes after both, so that lines logged during their teardown still have an appender.
        opening.Dispose();
        app.project.reset();
        logScope.reset();
        Config::IsHostApplication = false;
        Config::ResetToDefaults();
    }

    void Start(bool releaseBuild = false) {
        HostSceneOptions scenes;
        // Runs later, when the host scene composes, and reads the fixture's fields then: a test
        // may change deviceId before Start(), and keystore, not yet set here, is filled further
        // down before the project starts.
        scenes.composition = [this] {
            HostApplication::HostApplicationComposition composition;
            composition.clock = &app.driver.Clock();
            composition.loop = &app.driver.Loop();
            composition.sessionSettings.devicePublicKey = Config::DevicePublicKey;
            composition.sessionSettings.deviceId = deviceId;
            composition.sessionSettings.deviceModel = "Desktop";
            composition.sessionSettings.platform = "LinuxPlayer";
            composition.sessionSettings.version = "1.4.0";
            composition.sessionSettings.setClientConfig = [](const Api::ClientConfig& config) {
                Config::SetClientConfig(&config);
            };
            composition.credentialsStore = credentials;
            composition.keystore = keystore;
            composition.environment = HostEnvironment(app.application, [this] { return app.project.get(); });
            return composition;
        };
        AddHostScenes(app.registry, std::move(scenes));
        Application::ApplicationComposition composition = app.Composition();
        composition.releaseBuild = releaseBuild;
        ComposeForHosts(composition);
        // Taken after the hosts' branch has shaped the composition and before the move below gives
        // it away.
        keystore = composition.keystore;
        composition.httpSettings.apiEndpointUri = [] { return Config::ApiEndpointUri; };
        composition.httpTransportOptions.extraTrustedCertificatePem = backend.CertificatePem();
        app.project = std::make_unique<Application::ProjectContext>(std::move(composition));
        app.project->Start();
        opening = OpenHostSceneWhenComposed(*app.project);
    }

    // Frames on the manual clock, each followed by the loopback I/O it started, until the condition holds.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 600) {
        // A condition that holds after the I/O returns without another step. Otherwise the clock
        // moves one frame, at most maxFrames times; the check after the last step pumps no I/O,
        // and with maxFrames 0 it is the only one.
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (app.driver.PumpIoUntil(done) && done()) {
                return true;
            }
            app.driver.Step();
        }
        return done();
    }

    // The host scene's monitor once it has joined a room; null when it did not within the frames.
    std::shared_ptr<HostApplication::HostApplicationService> JoinedMonitor() {
        std::shared_ptr<HostApplication::HostApplicationService> monitor;
        const bool joined = RunUntil([&] {
            // A scene not yet open and a service not yet found are both tried again at the next
            // check; once found, the monitor is kept and its round id awaited.
            if (monitor == nullptr && HostScene() != nullptr) {
                monitor = HostScene()->TryResolve<HostApplication::HostApplicationService>();
            }
            return monitor != nullptr && !monitor->Round().round_id().empty();
        });
        return joined ? monitor : nullptr;
    }

    // Null while the scene is not loaded or has no context. The container belongs to that context,
    // so ask again after a scene change instead of keeping the pointer.
    Di::Container* HostScene() {
        Engine::Scene* scene = app.project->Scenes().GetSceneByName("HostScene");
        Di::Context* context = scene != nullptr ? app.project->Scenes().ContextOf(*scene) : nullptr;
        return context != nullptr ? &context->Container() : nullptr;
    }

    std::shared_ptr<Native::IKeystore> keystore;
};

}  // namespace Tovak::Apps::Testing
