/*
 * Drives the game client in tests, frame by frame on a manual clock, against a back end running on
 * loopback. The fields set before Start choose the composition; Start builds the project from
 * them, and the navigator, scene and service lookups then read that project, giving null while it
 * does not exist. Waiting has two forms: RunUntil and RunFor step the clock and let the I/O settle
 * after each step, while PumpUntil leaves the clock alone. Taps and room entry are built on these
 * waits. Drawing goes through one headless screen over the same world.
 */
#include "apps/vandrel-play/tests/RoundLoopbackClient.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <variant>

#include "app/scenes/ApplicationScenes.h"
#include "apps/vandrel-play/LobbyPlayProbe.h"
#include "apps/vandrel-play/RoomScreenPoints.h"
#include "apps/vandrel/GameStart.h"
#include "apps/vandrel/ProjectEnd.h"
#include "backend/areas/LeagueArea.h"
#include "backend/areas/LogInArea.h"
#include "backend/areas/RoomArea.h"
#include "backend/areas/StoreArea.h"
#include "bingo/BingoService.h"
#include "framework/Config.h"
#include "framework/popups/GenericPopUpView.h"
#include "lobby/views/loading/HostLoadingScreenView.h"
#include "platform/core/IoActivity.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/testing/HeadlessScreen.h"
#include "platform/engine/testing/ScreenshotFolder.h"
#include "platform/purchasing/LocalPurchasingSdk.h"
#include "platform/rx/CompositeDisposable.h"
#include "protocol/common/Card.pb.h"

namespace Tovak::RoundLoopback::Testing {

// Resets before setting, so that nothing configured by an earlier test remains under the new
// environment.
TestEnvironmentScope::TestEnvironmentScope(const Framework::TestEnvironment& environment) {
    Framework::Config::ResetToDefaults();
    Framework::Config::SetTestEnvironment(environment);
}

// Goes back to the defaults, not to what was set before the scope, so scopes do not nest: the end
// of an inner one also takes away the outer one's environment.
TestEnvironmentScope::~TestEnvironmentScope() {
    Framework::Config::ResetToDefaults();
}

RoundLoopbackClient::RoundLoopbackClient(Backend::LocalBackend& backend) : backend_(backend) {
    app.logInService = true;
    // The league's week ends two days from the client's start on its manual clock, not from the system's
    // (the lobby's league icon had counted down some thousand days); a test may set its own clock after.
    const std::int64_t start = app.driver.Clock().UtcNow().ToUnixTimeSeconds();
    // The start second is captured by value, so the league's clock stays at it however far the
    // manual clock moves, and the callback holds no reference to this client.
    backend.Area<Backend::LeagueArea>().SetClock([start] { return start; });
}

void RoundLoopbackClient::BuyThroughLocalPlatformStore() {
    auto sdk = std::make_shared<Purchasing::LocalPurchasingSdk>(
        app.world, app.data / "purchasing", backend_.Area<Backend::StoreArea>().LocalPrices(),
        Purchasing::LocalPurchasingSdk::Sheet::BuyAtOnce);
    // The key and the store must come from the same SDK object, because the back end checks
    // receipts against this key.
    backend_.Area<Backend::StoreArea>().SetReceiptKey(sdk->PublicKey());
    purchasing = sdk;
}

// The screen draws the world, so it goes before the project's end changes that world. Both steps
// run in the body, while `app` is still whole.
RoundLoopbackClient::~RoundLoopbackClient() {
    screen_.reset();
    Apps::EndProject(app.project, app.world);
}

void RoundLoopbackClient::Start() {
    Apps::GameSceneOptions scenes;
    if (lobbyScreen) {
        scenes.lobby = Apps::LobbyScreenOptions();
    }
    // Has to precede the move of `scenes` below; the probe is added whether or not the lobby's own
    // screen was asked for.
    Play::AddLobbyPlayProbe(scenes.lobby);
    Application::Features features = Apps::AddGameScenes(app.registry, *app.catalog, std::move(scenes));
    Application::ApplicationComposition composition = app.Composition();
    composition.features = std::move(features);
    Apps::AddGameViews(composition);
    const Apps::GameConnection connection =
        Apps::GameConnection::ForTestEnvironment(backend_.Environment(), backend_.CertificatePem());
    // The project is made only further down, so the lambda looks it up when called; a pointer
    // taken here would be null.
    Apps::ConnectComposition(composition, connection, *composition.outside.device, app.application,
                             [this] { return app.project.get(); });
    // These overrides come after the connecting step, so the test's choice is the one left in the
    // composition when it is moved into the project.
    if (purchasing != nullptr) {
        composition.outside.purchasing = purchasing;
    }
    if (keystore != nullptr) {
        composition.keystore = keystore;
    }
    app.project = std::make_unique<Application::ProjectContext>(std::move(composition));
    app.project->Start();
}

// Compares with "at most" what the back end accounts for: with one open socket and one held
// request, two transfers in flight still count as settled, a third does not. `watch` runs first,
// so it sees the state at each check, including those that come out false.
bool RoundLoopbackClient::Settled() {
    if (watch) {
        watch();
    }
    // An open room socket stays in flight for as long as it is open, and a request the back end holds until
    // the client gives it up on its clock.
    return Core::IoActivity::InFlight() <= backend_.OpenSockets() + backend_.HeldRequests() &&
           app.driver.Loop().Queue().Pending() == 0;
}

void RoundLoopbackClient::Frame() {
    app.driver.Step();
    EXPECT_TRUE(app.driver.PumpIoUntil([this] { return Settled(); }));
}

// The condition goes straight to the driver, without Settled, so `watch` is not called from here.
bool RoundLoopbackClient::PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds wallLimit) {
    return app.driver.PumpIoUntil(done, wallLimit);
}

bool RoundLoopbackClient::RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int frame = 0; frame < maxFrames && !done(); ++frame) {
        Frame();
    }
    // Read before the settling frames, so a condition that holds only briefly is still reported.
    // The caller cannot take it to hold still on return.
    const bool held = done();
    for (int frame = 0; frame < 3; ++frame) {
        Frame();
    }
    return held;
}

void RoundLoopbackClient::RunFor(Core::TimeSpan span) {
    const Core::DateTime end = app.driver.Clock().UtcNow() + span;
    while (app.driver.Clock().UtcNow() < end) {
        const Core::TimeSpan left = end - app.driver.Clock().UtcNow();
        // The last step is cut to what is left, so the clock lands on the end exactly: with a
        // frame of 20 ms, a span of 50 ms would go as 20, 20 and 10. A zero or negative span takes
        // no step.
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

bool RoundLoopbackClient::InState(Framework::ApplicationState state) {
    const std::shared_ptr<Framework::IApplicationService> navigator = Navigator();
    // No navigator counts as not being in the state, so this can be polled from the first frame
    // on.
    return navigator != nullptr && navigator->State() == state;
}

Framework::ShowGameModel RoundLoopbackClient::BackendRoom() const {
    Framework::ShowGameModel room;
    room.GameId = backend_.GameId();
    room.GameName = "Loopback Hall";
    room.GameType = Api::game_type_regular;
    return room;
}

Engine::Scene* RoundLoopbackClient::RoomScene() {
    return app.project != nullptr ? app.project->Scenes().GetSceneByName("Game") : nullptr;
}

void RoundLoopbackClient::Draw() {
    if (!screen_) {
        screen_ = std::make_unique<Engine::Testing::HeadlessScreen>(app.world);
    }
    screen_->Draw();
}

void RoundLoopbackClient::Shoot(const std::string& name, const std::string& subject) {
    const std::filesystem::path folder = Engine::Testing::ScreenshotFolder(subject);
    Draw();
    EXPECT_TRUE(screen_->Write(folder / (name + ".png")));
}

std::array<std::uint8_t, 3> RoundLoopbackClient::DrawnAt(Engine::Vector2 screen) {
    Draw();
    const Engine::HeadlessTarget& target = screen_->Target();
    const std::vector<std::uint8_t> pixels = target.ReadPixels();
    const int x = static_cast<int>(screen.x);
    // The point counts up from the bottom and the pixel rows down from the top: at a height of
    // 1920, y 0 is row 1919 and y 1919 is row 0, while y 1920 gives row -1 and is refused below.
    const int row = target.PixelHeight() - 1 - static_cast<int>(screen.y);
    if (x < 0 || row < 0 || x >= target.PixelWidth() || row >= target.PixelHeight() ||
        pixels.size() < static_cast<std::size_t>(target.PixelWidth() * target.PixelHeight() * 4)) {
        // The failure is not fatal: the caller goes on with black, so a comparison after it may
        // fail as well.
        ADD_FAILURE() << "no pixel drawn at " << screen.x << ", " << screen.y;
        return {};
    }
    // Four bytes a pixel, the fourth left out of the result: at a width of 1080, row 2 and x 10
    // start at byte (2 * 1080 + 10) * 4 = 8680.
    const std::size_t at = (static_cast<std::size_t>(row) * target.PixelWidth() + x) * 4;
    return {pixels[at], pixels[at + 1], pixels[at + 2]};
}

std::vector<std::string> RoundLoopbackClient::OutgoingTexts(
    const Application::Testing::AppLogCapture& log) const {
    std::vector<std::string> texts = log.Lines();
    for (const auto& [key, value] : app.crashReporter->CustomKeys()) {
        texts.push_back(key + "=" + value);
    }
    if (const auto& user = app.crashReporter->User()) {
        texts.push_back(user->id + " " + user->userName);
    }
    for (const auto& event : app.analyticsSdk->Events()) {
        std::string text = event.name;
        for (const auto& parameter : event.parameters) {
            // Parameters of other types are passed over; only strings are searched for secrets.
            if (const auto* value = std::get_if<std::string>(&parameter.value)) {
                text += " " + parameter.name + "=" + *value;
            }
        }
        texts.push_back(text);
    }
    return texts;
}

void RoundLoopbackClient::ExpectNoSecretLeft(const Application::Testing::AppLogCapture& log) const {
    std::vector<std::string> secrets = backend_.LogIn().DeviceSecrets();
    // Without a recorded device secret the search would prove little, so a log-in must have
    // happened first.
    ASSERT_FALSE(secrets.empty());
    secrets.push_back(backend_.SessionToken());
    // The names of the socket address's query parameters: they reveal a logged address even where
    // its values do not match.
    secrets.push_back("token=");
    secrets.push_back("game_id=");
    for (const std::string& text : OutgoingTexts(log)) {
        for (const std::string& secret : secrets) {
            EXPECT_EQ(text.find(secret), std::string::npos) << secret << " in: " << text.substr(0, 300);
        }
    }
}

std::string RoundLoopbackClient::Tail(const Application::Testing::AppLogCapture& log, std::size_t count) {
    const std::vector<std::string> lines = log.Lines();
    std::string text;
    // The sizes are unsigned, so a log shorter than `count` must start at 0 rather than subtract:
    // 50 lines with a count of 40 start at 10, 10 lines at 0.
    for (std::size_t i = lines.size() > count ? lines.size() - count : 0; i < lines.size(); ++i) {
        text += lines[i].substr(0, 300) + "\n";
    }
    return text;
}

void RoundLoopbackClient::EnterTheRoom() {
    Navigator()->PlayGame(BackendRoom());
    // The service is looked up at each check, because it is null until the room's context exists
    // and has no round id until the join is in.
    ASSERT_TRUE(RunUntil([&] { return Round() != nullptr && Round()->RoundId(); }));
    ASSERT_TRUE(RunUntil([&] { return !HostLoadingShown(); }));
}

bool RoundLoopbackClient::HostLoadingShown() const {
    for (auto* view : app.world.FindObjectsOfType<Application::Views::HostLoadingScreenView>(false)) {
        // A view may be present with its screen object hidden, so the object's own activity
        // decides.
        if (view->_loadingScreen && view->_loadingScreen->ActiveInHierarchy()) {
            return true;
        }
    }
    return false;
}

void RoundLoopbackClient::PlayAndWinARound() {
    Navigator()->PlayGame(BackendRoom());
    ASSERT_TRUE(RunUntil([&] { return Round() != nullptr && Round()->RoundId(); }));
    Rx::CompositeDisposable purchase;
    purchase.Add(Round()->PurchaseCardPackage(0, false, false, false).Subscribe([](const Rx::Unit&) {}));
    ASSERT_TRUE(RunUntil([&] { return Round()->Cards().Count() > 0; }));
    // Passes the round's start only if the test scheduled it no more than about 30 seconds ahead.
    RunFor(Core::TimeSpan::FromSeconds(31));
    const Api::Card first = backend_.Room().Cards()[0];
    for (int cell = 0; cell < 5; ++cell) {
        // Counted before the call, so that a ball arriving at once is not missed by the wait.
        const int before = Round()->BallCalls().Count();
        backend_.Room().CallBall(first.cells(cell));
        ASSERT_TRUE(PumpUntil([&] { return Round()->BallCalls().Count() > before; }));
        Round()->DaubCell(0, cell);
        RunFor(Core::TimeSpan::FromSeconds(3));
    }
    ASSERT_TRUE(TapBingoButton(0));
    ASSERT_TRUE(RunUntil([&] { return Round()->Cards()[0]->CardPlace() > 0; }));
}

Engine::Scene* RoundLoopbackClient::OverlayScene() const {
    return app.project != nullptr ? app.project->Scenes().GetSceneByName("Overlay") : nullptr;
}

std::vector<Framework::GenericPopUpView*> RoundLoopbackClient::OpenPopUps() const {
    std::vector<Framework::GenericPopUpView*> open =
        app.world.FindObjectsOfType<Framework::GenericPopUpView>(false);
    std::erase_if(open, [](const Framework::GenericPopUpView* view) { return view->IsClosed(); });
    return open;
}

// The result says only that a point was found and tapped, not that the cell took the daub. A tap
// also runs two frames.
bool RoundLoopbackClient::TapCell(int cardIndex, int cellIndex) {
    Engine::Scene* scene = RoomScene();
    const auto point = scene != nullptr ? Play::CellScreenPoint(*scene, cardIndex, cellIndex) : std::nullopt;
    if (point) {
        TapAt(*point);
    }
    return point.has_value();
}

bool RoundLoopbackClient::TapBingoButton(int cardIndex) {
    Engine::Scene* scene = RoomScene();
    const auto point = scene != nullptr ? Play::BingoButtonScreenPoint(*scene, cardIndex) : std::nullopt;
    if (point) {
        TapAt(*point);
    }
    return point.has_value();
}

bool RoundLoopbackClient::TapPlayButton() {
    Engine::Scene* scene = RoomScene();
    const auto point = scene != nullptr ? Play::PlayButtonScreenPoint(*scene) : std::nullopt;
    if (point) {
        TapAt(*point);
    }
    return point.has_value();
}

void RoundLoopbackClient::TapAt(Engine::Vector3 screen) {
    app.world.Input().PressPointer({screen.x, screen.y});
    // Press and release each get a frame of their own, so the game sees the pointer down before it
    // sees it up.
    Frame();
    app.world.Input().ReleasePointer({screen.x, screen.y});
    Frame();
}

Di::Context* RoundLoopbackClient::RoomContext() {
    return app.project != nullptr ? Play::RoomContextOf(*app.project) : nullptr;
}

std::shared_ptr<BingoClient::BingoService> RoundLoopbackClient::Round() {
    return RoomService<BingoClient::BingoService>();
}

}  // namespace Tovak::RoundLoopback::Testing
