/*
 * Drives the client for the tests, frame by frame on a test driver, against a loopback back end.
 * Start has to come first, since it builds the project that Navigator and Round look into; until
 * then both give null. Frame, RunUntil and RunFor step the clock and then pump I/O until Settled
 * holds, so that replies land in the frame that asked for them.
 */
#include "apps/round-loopback/tests/RoundLoopbackClient.h"

#include <gtest/gtest.h>

#include "app/scenes/ApplicationScenes.h"
#include "apps/vandrel/SessionRows.h"
#include "bingo/BingoMonoInstaller.h"
#include "bingo/BingoService.h"
#include "bingo/views/BingoViewsInstaller.h"
#include "framework/Config.h"
#include "platform/core/IoActivity.h"

namespace Tovak::RoundLoopback::Testing {

// Resets before setting, so that values left by an earlier test do not mix with this environment.
TestEnvironmentScope::TestEnvironmentScope(const Framework::TestEnvironment& environment) {
    Framework::Config::ResetToDefaults();
    Framework::Config::SetTestEnvironment(environment);
}

TestEnvironmentScope::~TestEnvironmentScope() {
    Framework::Config::ResetToDefaults();
}

RoundLoopbackClient::RoundLoopbackClient(RoundLoopbackBackend& backend) : backend_(backend) {
    app.logInService = true;
}

RoundLoopbackClient::~RoundLoopbackClient() = default;

void RoundLoopbackClient::Start() {
    Application::ApplicationSceneOptions scenes;
    scenes.productionServices = true;
    scenes.logInService = true;
    scenes.overlayRows = Apps::RoundEngineOverlayRows();
    BingoClient::BingoRoomSceneOptions rooms;
    // The installer gets an empty set of view objects: the tests play through BingoService and not
    // by taps on views.
    rooms.bingoViews = [](Engine::Scene&) {
        return std::make_shared<BingoClient::BingoViewsInstaller>(BingoClient::BingoViewsObjects{});
    };
    for (Engine::SceneDefinition& room : BingoClient::BingoRoomScenes(rooms)) {
        // The key is copied from the name before the definition is moved, because the map's pair
        // builds its first member first.
        scenes.roomScenes.emplace(room.name, std::move(room));
    }
    Application::RegisterApplicationScenes(app.registry, scenes);

    Application::ApplicationComposition composition = app.Composition();
    composition.httpSettings.apiEndpointUri = [] { return Framework::Config::ApiEndpointUri; };
    composition.httpTransportOptions.extraTrustedCertificatePem = backend_.CertificatePem();
    app.project = std::make_unique<Application::ProjectContext>(std::move(composition));
    app.project->Start();
}

bool RoundLoopbackClient::Settled() {
    // An open room socket stays in flight for as long as it is open.
    return Core::IoActivity::InFlight() <= backend_.OpenSockets() && app.driver.Loop().Queue().Pending() == 0;
}

void RoundLoopbackClient::Frame() {
    app.driver.Step();
    EXPECT_TRUE(app.driver.PumpIoUntil([this] { return Settled(); }));
}

bool RoundLoopbackClient::PumpUntil(const std::function<bool()>& done) {
    // Pumps without stepping a frame, for replies that need no further frame to arrive.
    return app.driver.PumpIoUntil(done);
}

bool RoundLoopbackClient::RunUntil(const std::function<bool()>& done, int maxFrames) {
    // The condition is tested before each frame, so one that already holds costs none of
    // maxFrames.
    for (int frame = 0; frame < maxFrames && !done(); ++frame) {
        Frame();
    }
    const bool held = done();
    // Three more frames let follow-up work run out. The result was taken before them, so it does
    // not say that the condition still holds afterwards.
    for (int frame = 0; frame < 3; ++frame) {
        Frame();
    }
    return held;
}

void RoundLoopbackClient::RunFor(Core::TimeSpan span) {
    const Core::DateTime end = app.driver.Clock().UtcNow() + span;
    while (app.driver.Clock().UtcNow() < end) {
        const Core::TimeSpan left = end - app.driver.Clock().UtcNow();
        // The last step is cut to what is left: with 5 ms to go and a longer default frame it is 5
        // ms, so the clock stops at the end and not past it.
        app.driver.Step(left < Core::TestDriver::DefaultFrame ? left : Core::TestDriver::DefaultFrame);
        EXPECT_TRUE(app.driver.PumpIoUntil([this] { return Settled(); }));
    }
}

std::shared_ptr<Framework::IApplicationService> RoundLoopbackClient::Navigator() {
    if (app.project == nullptr || app.project->Context() == nullptr) {
        return nullptr;
    }
    return app.Container().Resolve<Framework::IApplicationService>();
}

std::shared_ptr<BingoClient::BingoService> RoundLoopbackClient::Round() {
    if (app.project == nullptr) {
        return nullptr;
    }
    for (const char* name : {"Game", "Game_SpeedBingo"}) {
        if (Engine::Scene* scene = app.project->Scenes().GetSceneByName(name)) {
            // A scene without a context does not end the search; the next name is still tried.
            if (Di::Context* context = app.project->Scenes().ContextOf(*scene)) {
                return context->Container().TryResolve<BingoClient::BingoService>();
            }
        }
    }
    return nullptr;
}

}  // namespace Tovak::RoundLoopback::Testing
