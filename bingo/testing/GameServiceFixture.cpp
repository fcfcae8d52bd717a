/*
 * Builds a GameService over the fixture's fakes, drives it and takes it down again. The
 * constructor gives the fakes a usable starting state and SetUp begins the logging. The test calls
 * Start itself, so it can still change the fakes beforehand. After that, time passes through
 * Advance, and events reach the service through the fakes.
 */
#include "bingo/testing/GameServiceFixture.h"

#include "bingo/testing/MemoryLog.h"
#include "framework/Config.h"
#include "framework/logging/Log.h"
#include "platform/logging/GlobalContext.h"

namespace Tovak::BingoClient::Testing {

GameServiceFixture::GameServiceFixture() {
    application->currentRoomGame = Framework::ShowGameModel{"room-1", "Room One", Api::game_type_regular};
    gameApi->agoraToken = "token";
    gameApi->agoraUserId = 7;
    gameApi->isSocketAlive = true;
    player->record = Framework::ClientPlayerData{};
}

GameServiceFixture::~GameServiceFixture() = default;

void GameServiceFixture::SetUp() {
    // Logging begins before any service exists, so what Start causes to be logged is captured as
    // well.
    memory = LogToMemory(driver, logScope);
}

void GameServiceFixture::TearDown() {
    // Null when the test never called Start.
    if (service) {
        service->Dispose();
        service.reset();
    }
    // Ends after the service, so that messages logged during Dispose still have their scope.
    logScope.reset();
    Logging::GlobalContext::Clear();
    Framework::Config::ResetToDefaults();
}

void GameServiceFixture::Start() {
    GameServiceDependencies dependencies;
    dependencies.HostLoadingScreen = hostLoadingScreen;
    dependencies.Video = video;
    dependencies.GameApi = gameApi;
    dependencies.ShowApi = showApi;
    dependencies.Audio = audio;
    dependencies.Show = show;
    dependencies.LiveShow = liveShow;
    dependencies.Player = player;
    dependencies.PlayerViewModel = playerViewModel;
    dependencies.HostFollows = hostFollows;
    dependencies.DeepLinks = deepLinks;
    dependencies.Rewards = rewards;
    dependencies.Store = store;
    dependencies.ApplicationApi = applicationApi;
    dependencies.SubscribeToApplicationPause = [this](std::function<void(bool)> handler) {
        return pauseChanged.Connect(std::move(handler));
    };
    // Reads the member at every query, so a test can cut the connection after Start.
    dependencies.IsInternetReachable = [this] { return internetReachable; };
    service = std::make_shared<GameService>(std::move(dependencies));
    service->Inject(genericPopUps);
    // Both bases have an Init, so each call names the one it means. Initialize comes last because
    // it needs what these calls hand over.
    service->ASceneService::Init(application, transparentLoadingScreen, loadingScreen);
    service->AClosableSceneService::Init(closables);
    service->Initialize();
}

void GameServiceFixture::Advance(double seconds) {
    driver.RunFor(Core::TimeSpan::FromSeconds(seconds));
}

void GameServiceFixture::CloseSocket(std::uint16_t code, bool clean) {
    gameApi->socketClosed.Raise(Net::WebSocketCloseEvent{code, "closed", clean});
}

std::vector<std::string> GameServiceFixture::Logged(std::string_view level, std::string_view part) const {
    std::vector<std::string> texts;
    for (const std::string& text : memory->Texts()) {
        // The bar makes the level match whole: "INFO" finds "INFO|joined" but not
        // "INFORMATION|joined". An empty part matches every text of the level.
        if (text.starts_with(std::string(level) + "|") && text.find(part) != std::string::npos) {
            texts.push_back(text);
        }
    }
    return texts;
}

}  // namespace Tovak::BingoClient::Testing
