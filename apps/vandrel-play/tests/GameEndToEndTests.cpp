// The game from its first start to a round and back, over the game's own scenes and connection against the
// local back end: the log-in roads, the whole way through, and what the player sees of a faulty server.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/contracts/ILogInViewModel.h"
#include "apps/vandrel-play/LobbyPlayProbe.h"
#include "apps/vandrel-play/RoomScreenPoints.h"
#include "apps/vandrel-play/tests/RoundLoopbackClient.h"
#include "backend/areas/LogInArea.h"
#include "backend/areas/RoomArea.h"
#include "bingo/BingoService.h"
#include "bingo/contracts/IGameViewModel.h"
#include "bingo/views/RoundScreenComposition.h"
#include "framework/Config.h"
#include "framework/contracts/IKeyValueStorage.h"
#include "framework/contracts/ShowGameModel.h"
#include "framework/logging/testing/LogCapture.h"
#include "framework/popups/GenericPopUpView.h"
#include "lobby/contracts/ILobbyViewModel.h"
#include "lobby/views/hud/CurrencyView.h"
#include "lobby/views/hud/TopHudView.h"
#include "lobby/views/loading/HostLoadingScreenView.h"
#include "lobby/views/loading/LoadingScreenView.h"
#include "lobby/views/menu/MenuView.h"
#include "net/testing/LoopbackWebSocketServer.h"
#include "platform/di/Context.h"
#include "platform/engine/device/Device.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/rx/CompositeDisposable.h"
#include "protocol/api/PublicConfigRequest.pb.h"
#include "protocol/common/Card.pb.h"

namespace Tovak::RoundLoopback {
namespace {

using Backend::HeldDaub;
using Framework::ApplicationState;

class GameEndToEndTest : public ::testing::Test {
protected:
    ~GameEndToEndTest() override {
        client.watch = nullptr;
        connections.clear();
        purchases.Dispose();
        EXPECT_EQ(backend.UnknownRequests(), std::vector<std::string>{});
    }

    // Called in every wait: follows the navigator's states and connects to the log-in screen's view model
    // when its scene has loaded.
    void Watch() {
        if (auto navigator = client.Navigator(); navigator != nullptr) {
            if (states.empty() || states.back() != navigator->State()) {
                states.push_back(navigator->State());
            }
        }
        if (client.app.project == nullptr || client.app.project->Context() == nullptr) {
            return;
        }
        if (!online) {
            // The device is online, whatever this machine's interfaces say.
            client.app.Container().Resolve<Engine::Device>()->SetInternetReachability(
                Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
            online = true;
        }
        Di::Context* logInScene = Play::SceneContextOf(*client.app.project, "LogIn");
        auto logIn = logInScene != nullptr ? logInScene->Container().TryResolve<Application::ILogInViewModel>()
                                           : nullptr;
        if (const std::string cover = Cover(); covers.empty() || covers.back() != cover) {
            covers.push_back(cover);
        }
        if (logIn != nullptr && logIn != logIn_) {
            logIn_ = logIn;
            connections.push_back(logIn->SelectLogInMethod().Connect([this] { ++methodsShown; }));
        }
    }
    // What the loading screens show over the game: "filler" (the start-up one), "loading" (the full or the
    // first-time screen) or "none".
    std::string Cover() const {
        const auto views = client.app.world.FindObjectsOfType<Application::Views::LoadingScreenView>(false);
        if (views.empty()) {
            return "none";
        }
        const auto shown = [](const Engine::Ref<Engine::SceneObject>& object) {
            return object && object->ActiveInHierarchy();
        };
        const Application::Views::LoadingScreenView& view = *views.front();
        if (shown(view._initialFiller)) {
            return "filler";
        }
        return shown(view._loadingScreen) || shown(view._firstTimeLoadingScreen) ? "loading" : "none";
    }
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 2000) {
        return client.RunUntil(
            [&] {
                Watch();
                return done();
            },
            maxFrames);
    }
    std::string Tail() const { return Testing::RoundLoopbackClient::Tail(log); }
    bool InState(ApplicationState state) {
        Watch();
        return client.InState(state);
    }
    void Start() {
        client.watch = [this] { Watch(); };
        client.Start();
        Watch();
    }
    // The log-in screen's NEW PLAYER, through the log-in view model its button calls.
    void NewPlayer() {
        ASSERT_NE(logIn_, nullptr);
        logIn_->LogInAsGuest("");
    }
    bool InLobbyWithPlayAllowed() {
        return InState(ApplicationState::Lobby) && Play::LobbyAllowsPlay(*client.app.project);
    }
    // Enters the main room through the lobby's entry, as its room picker's tap does.
    void EnterRoom() {
        Di::Context* lobby = Play::SceneContextOf(*client.app.project, "Lobby");
        ASSERT_NE(lobby, nullptr);
        lobby->Container().Resolve<Application::ILobbyViewModel>()->PlayGame(backend.GameId());
    }
    bool Joined() { return client.Round() != nullptr && client.Round()->RoundId().has_value(); }
    void Buy(int times) {
        for (int time = 0; time < times; ++time) {
            const int before = client.Round()->Cards().Count();
            purchases.Add(
                client.Round()->PurchaseCardPackage(0, false, false, false).Subscribe([](const Rx::Unit&) {}));
            ASSERT_TRUE(RunUntil([&] { return client.Round()->Cards().Count() > before; })) << Tail();
        }
    }
    void Ball(int number) {
        const int before = client.Round()->BallCalls().Count();
        backend.Room().CallBall(number);
        ASSERT_TRUE(client.PumpUntil([&] { return client.Round()->BallCalls().Count() > before; }));
    }
    std::vector<int> TopRow() const {
        const Api::Card first = backend.Room().Cards()[0];
        return std::vector<int>(first.cells().begin(), first.cells().begin() + 5);
    }
    // Calls the ball and taps it on the first card where it is; the daub made, if any.
    std::optional<HeldDaub> PlayBall(int number) {
        Ball(number);
        const auto& cells = client.Round()->Cards()[0]->Cells();
        const auto cell = std::find(cells.begin(), cells.end(), number);
        if (cell == cells.end()) {
            return std::nullopt;
        }
        const int index = static_cast<int>(cell - cells.begin());
        EXPECT_TRUE(client.TapCell(0, index));
        if (!client.Round()->Cards()[0]->Daubs()[static_cast<std::size_t>(index)]) {
            return std::nullopt;  // the tap did not reach the card (a re-join's waiting indicator was up)
        }
        return HeldDaub{client.Round()->Cards()[0]->CardId(), index};
    }
    bool PopUpOpen() const { return !client.OpenPopUps().empty(); }
    // Closes the open generic pop-up (the log-in failure's OK; its other button opens the support desk).
    bool ClosePopUp() {
        const auto open = client.OpenPopUps();
        if (open.empty()) {
            return false;
        }
        open.front()->Close();
        return true;
    }
    std::string InSeconds(double seconds) {
        return (client.Driver().Clock().UtcNow() + Core::TimeSpan::FromSeconds(seconds)).ToIsoString();
    }
    std::size_t GamesListRequests() const { return backend.RequestsTo("/games/").size(); }
    // The requests' "METHOD /path" in order, without their queries.
    std::vector<std::string> RequestLines() const {
        std::vector<std::string> lines;
        for (const auto& request : backend.Requests()) {
            lines.push_back(request.method + " " + request.target.substr(0, request.target.find('?')));
        }
        return lines;
    }
    std::string JoinPath() const { return "/games/" + backend.GameId() + "/join"; }

    Rx::CompositeDisposable purchases;
    Backend::LocalBackend backend;
    Testing::TestEnvironmentScope environment{backend.Environment()};
    Testing::RoundLoopbackClient client{backend};
    Application::Testing::AppLogCapture log{&client.Driver().Clock()};
    // The engine console's lines, echoed.
    Framework::LogCapture console{true};
    std::vector<ApplicationState> states;
    std::vector<std::string> covers;
    std::vector<Core::EventConnection> connections;
    std::shared_ptr<Application::ILogInViewModel> logIn_;
    int methodsShown = 0;
    bool online = false;
};

// Whether the lines hold the wanted ones in this order (others between them).
bool InOrder(const std::vector<std::string>& lines, const std::vector<std::string>& wanted) {
    auto at = lines.begin();
    for (const std::string& line : wanted) {
        at = std::find(at, lines.end(), line);
        if (at == lines.end()) {
            return false;
        }
        ++at;
    }
    return true;
}

// --- The log-in roads.

// With the single log-in screen, a first start shows the screen; NEW PLAYER logs in as a device guest.
TEST_F(GameEndToEndTest, AFirstStartShowsTheLogInScreenAndNewPlayerLogsInAsADeviceGuest) {
    backend.LogIn().SetSingleScreenLogIn(true);
    Start();
    ASSERT_TRUE(RunUntil([&] { return methodsShown == 1; })) << Tail();
    EXPECT_EQ(Cover(), "none") << "nothing over the log-in screen";
    EXPECT_TRUE(backend.RequestsTo("/authorization/v2").empty());
    NewPlayer();
    ASSERT_TRUE(RunUntil([&] { return InLobbyWithPlayAllowed(); })) << Tail();
    EXPECT_EQ(covers, (std::vector<std::string>{"filler", "none", "loading", "none"}))
        << "the start-up screen, the log-in screen, the loading screen, the lobby";
    const auto logIns = backend.RequestsTo("/authorization/v2");
    ASSERT_EQ(logIns.size(), 1u);
    EXPECT_FALSE(logIns[0].Header("authorization").has_value());
    EXPECT_EQ(backend.LogIn().DeviceSecrets().size(), 1u);
}

// A stored token logs in silently: the restarted log-in scene shows no screen.
TEST_F(GameEndToEndTest, AStoredTokenLogsInSilently) {
    Start();
    ASSERT_TRUE(RunUntil([&] { return InLobbyWithPlayAllowed(); })) << Tail();
    EXPECT_EQ(methodsShown, 0);
    client.Navigator()->RestartApplication();
    ASSERT_TRUE(RunUntil([&] { return InState(ApplicationState::LogIn); })) << Tail();
    ASSERT_TRUE(RunUntil([&] { return InLobbyWithPlayAllowed(); })) << Tail();
    const auto logIns = backend.RequestsTo("/authorization/v2");
    ASSERT_EQ(logIns.size(), 2u);
    EXPECT_EQ(logIns[1].Header("authorization"), "Bearer " + backend.SessionToken());
    EXPECT_EQ(methodsShown, 0);
    EXPECT_EQ(backend.LogIn().DeviceSecrets().size(), 1u) << "the second log-in is the token's";
}

// A stored token the back end does not know: the silent log-in fails twice, each failure's pop-up shown,
// then the stored token is cleared and the log-in screen shows; NEW PLAYER logs in as a device guest.
TEST_F(GameEndToEndTest, ATokenTheBackEndDoesNotKnowFallsBackToTheLogInScreen) {
    Start();
    ASSERT_TRUE(RunUntil([&] { return InLobbyWithPlayAllowed(); })) << Tail();
    backend.LogIn().ForgetSessionToken();
    client.Navigator()->RestartApplication();
    for (int failure = 1; failure <= 2; ++failure) {
        ASSERT_TRUE(RunUntil([&] { return log.Count("ERROR|Log-in failed") >= failure && PopUpOpen(); }))
            << "failure " << failure << Tail();
        ASSERT_TRUE(ClosePopUp());
    }
    ASSERT_TRUE(RunUntil([&] { return methodsShown == 1; })) << Tail();
    EXPECT_TRUE(log.HasLineContaining("INFO|Silent login failed, showing user a regular login screen."));
    EXPECT_EQ(backend.RequestsTo("/authorization/v2").size(), 3u);
    NewPlayer();
    ASSERT_TRUE(RunUntil([&] { return InLobbyWithPlayAllowed(); })) << Tail();
    EXPECT_EQ(backend.LogIn().DeviceSecrets().size(), 2u);
}

// --- The whole way: the log-in screen, the loading, the lobby, a round with its purchase, daubs, bingo and
// winners, and the lobby again. The room-code pop-up, the host loading screen and the side menu are not
// handed in yet: the room is entered and left through the navigator, as the lobby's and the menu's views
// will.
TEST_F(GameEndToEndTest, FromTheLogInScreenThroughARoundBackToTheLobby) {
    backend.LogIn().SetSingleScreenLogIn(true);
    Start();
    ASSERT_TRUE(RunUntil([&] { return methodsShown == 1; })) << Tail();
    client.Shoot("log-in-screen", "game");
    NewPlayer();
    ASSERT_TRUE(RunUntil([&] { return InState(ApplicationState::Loading) || InState(ApplicationState::Lobby); })) << Tail();
    client.Shoot("loading", "game");
    ASSERT_TRUE(RunUntil([&] { return InLobbyWithPlayAllowed(); })) << Tail();
    client.Shoot("lobby", "game");

    backend.Room().ScheduleRound(InSeconds(30));
    EnterRoom();
    ASSERT_TRUE(RunUntil([&] { return Joined(); })) << Tail();
    // The entry's fresh list went out from the lobby; from here on the lobby is unloaded.
    const std::size_t gamesBefore = GamesListRequests();
    EXPECT_GE(gamesBefore, 1u);
    // The cards are bought once the room has loaded, its host loading screen gone.
    const auto hostLoading =
        client.app.world.FindObjectsOfType<Application::Views::HostLoadingScreenView>(false);
    ASSERT_EQ(hostLoading.size(), 1u);
    ASSERT_TRUE(RunUntil([&] { return !hostLoading.front()->_loadingScreen->ActiveInHierarchy(); })) << Tail();
    Buy(2);
    client.RunFor(Core::TimeSpan::FromSeconds(1));
    client.Shoot("cards-bought", "game");
    client.RunFor(Core::TimeSpan::FromSeconds(30));
    std::vector<int> balls = TopRow();
    for (int number = 1; balls.size() < 10; ++number) {
        if (std::find(balls.begin(), balls.end(), number) == balls.end()) {
            balls.push_back(number);
        }
    }
    std::rotate(balls.begin(), balls.begin() + 5, balls.end());
    std::vector<HeldDaub> daubed;
    for (std::size_t at = 0; at < balls.size(); ++at) {
        if (auto daub = PlayBall(balls[at])) {
            daubed.push_back(*daub);
        }
        client.RunFor(Core::TimeSpan::FromSeconds(3));
        if (at == 6) {
            client.Shoot("mid-round", "game");
        }
    }
    ASSERT_TRUE(client.PumpUntil([&] { return backend.Room().HeldDaubs().size() >= daubed.size(); }));
    EXPECT_EQ(backend.Room().HeldDaubs(), daubed);
    ASSERT_TRUE(client.TapBingoButton(0));
    ASSERT_TRUE(RunUntil([&] { return client.Round()->Cards()[0]->CardPlace() > 0; })) << Tail();
    client.RunFor(Core::TimeSpan::FromSeconds(1));
    client.Shoot("bingo", "game");
    backend.Room().CallOthersBingo("Bob");
    backend.Room().FinishRound({{"Guest 1", 1, 1200}, {"Bob", 2, 600}}, InSeconds(40));
    ASSERT_TRUE(RunUntil([&] {
        return BingoClient::RoundScreenComposition::FindOpenPopUp(*client.RoomScene(), "WinnerPopUp") != nullptr;
    }));
    client.RunFor(Core::TimeSpan::FromSeconds(0.6));
    client.Shoot("winners", "game");
    // Well past the lobby's 15 s refresh: the unloaded lobby fetches nothing.
    client.RunFor(Core::TimeSpan::FromSeconds(20));
    EXPECT_EQ(GamesListRequests(), gamesBefore);

    purchases.Dispose();
    client.Navigator()->BackToLobby();
    ASSERT_TRUE(RunUntil([&] { return InLobbyWithPlayAllowed(); })) << Tail();
    client.Shoot("lobby-again", "game");

    // The navigator passes Loading within one continuation when the loading phase's loads complete at once
    // (the features that load there are not handed in yet); the loading screen shows it: up from the log-in
    // screen's NEW PLAYER until the lobby takes it down.
    std::vector<ApplicationState> seen;
    std::copy_if(states.begin(), states.end(), std::back_inserter(seen),
                 [](ApplicationState state) { return state != ApplicationState::Loading; });
    EXPECT_EQ(seen, (std::vector<ApplicationState>{ApplicationState::LogIn, ApplicationState::Lobby,
                                                    ApplicationState::Game, ApplicationState::Lobby}));
    std::vector<std::string> loading;
    for (const std::string& line : log.Lines()) {
        for (const char* event : {"loading_start", "player_logged_in_client", "loading_end"}) {
            if (line.rfind(std::string("ANALYTICS|") + event + ",", 0) == 0) {
                loading.push_back(event);
            }
        }
    }
    EXPECT_TRUE(InOrder(loading, {"loading_start", "player_logged_in_client", "loading_end"}))
        << ::testing::PrintToString(loading);
    EXPECT_TRUE(InOrder(RequestLines(), {"POST /authorization/public-config", "POST /authorization/v2",
                                         "POST " + JoinPath(), "POST /rounds/round-1/purchase-card-package",
                                         "POST /rounds/round-1/bingo-call"}))
        << ::testing::PrintToString(RequestLines());
    client.ExpectNoSecretLeft(log);
}

// --- What the player sees of a faulty server.

// Unreachable at start: the log-in failure pop-up, the retry after it, logged in at the first try once the
// back end answers; the device's id and secret unchanged, no token stored before, no token in the failure
// report that reached "events/log".
TEST_F(GameEndToEndTest, ABackEndUnreachableAtStartIsRetriedAfterThePopUp) {
    backend.LogIn().SetUnreachable(true);
    Start();
    ASSERT_TRUE(RunUntil([&] { return PopUpOpen(); })) << "the log-in failure pop-up shows";
    auto storage = client.app.Container().Resolve<Framework::IKeyValueStorage>();
    EXPECT_FALSE(storage->LoadText(Framework::Config::TokenKey).has_value()) << "no token before the log-in";
    const std::optional<std::string> secretBefore = storage->LoadText(Framework::Config::DeviceSecretKey);
    backend.LogIn().SetUnreachable(false);
    const std::size_t triedBefore = backend.RequestsTo("/authorization/v2").size();
    ASSERT_TRUE(RunUntil([&] { return PopUpOpen(); })) << Tail();
    ASSERT_TRUE(ClosePopUp());
    ASSERT_TRUE(RunUntil([&] { return InLobbyWithPlayAllowed(); })) << Tail();
    EXPECT_EQ(backend.RequestsTo("/authorization/v2").size(), triedBefore + 1) << "the first try once open";
    const std::vector<std::string> secrets = backend.LogIn().DeviceSecrets();
    ASSERT_EQ(secrets.size(), 1u);
    EXPECT_EQ(storage->LoadText(Framework::Config::DeviceSecretKey), secretBefore) << "the secret unchanged";
    std::vector<std::string> deviceIds;
    for (const auto& request : backend.RequestsTo("/authorization/public-config")) {
        Api::PublicConfigRequest asked;
        request.ParseBody(asked);
        deviceIds.push_back(asked.device_id());
    }
    ASSERT_GE(deviceIds.size(), 2u);
    EXPECT_FALSE(deviceIds.front().empty());
    EXPECT_EQ(deviceIds.front(), deviceIds.back()) << "the device id unchanged";
    const std::vector<std::string> reports = backend.LogIn().FailureReports();
    ASSERT_FALSE(reports.empty());
    for (const std::string& report : reports) {
        EXPECT_EQ(report.find(backend.SessionToken()), std::string::npos) << report;
        EXPECT_EQ(report.find(secrets[0]), std::string::npos) << report;
    }
    client.ExpectNoSecretLeft(log);
}

// A socket dropped after a daub frame: one re-join, each daub held once, the round goes on. Then dropped
// again with the next four upgrades refused: "Unsuccessful reconnect", and the room is loaded again.
TEST_F(GameEndToEndTest, ASocketDroppedRejoinsOnceThenFourRefusalsReloadTheRoom) {
    Start();
    ASSERT_TRUE(RunUntil([&] { return InLobbyWithPlayAllowed(); })) << Tail();
    backend.Room().ScheduleRound(InSeconds(30));
    EnterRoom();
    ASSERT_TRUE(RunUntil([&] { return Joined(); })) << Tail();
    Buy(2);
    client.RunFor(Core::TimeSpan::FromSeconds(31));
    auto game = client.RoomService<BingoClient::IGameViewModel>();
    int lost = 0;
    auto connection = game->ConnectionLost().Connect([&] { ++lost; });
    backend.Room().DropSocketAfterDaubFrames(1);
    std::vector<HeldDaub> daubed;
    const std::vector<int> row = TopRow();
    for (std::size_t at = 0; at < 3; ++at) {
        if (auto daub = PlayBall(row[at])) {
            daubed.push_back(*daub);
        }
        client.RunFor(Core::TimeSpan::FromSeconds(3));
    }
    ASSERT_TRUE(RunUntil([&] {
        return lost == 1 && backend.RequestsTo(JoinPath()).size() == 2 && backend.OpenSockets() == 1;
    })) << Tail();
    ASSERT_TRUE(RunUntil([&] { return backend.Room().HeldDaubs().size() >= daubed.size(); })) << Tail();
    std::vector<HeldDaub> held = backend.Room().HeldDaubs();
    std::sort(held.begin(), held.end());
    std::sort(daubed.begin(), daubed.end());
    EXPECT_EQ(held, daubed);
    for (const auto& [daub, arrivals] : backend.Room().DaubArrivals()) {
        EXPECT_EQ(arrivals, 1) << daub.cardId << ":" << daub.cellIndex;
    }
    const int before = client.Round()->BallCalls().Count();
    Ball(70);
    EXPECT_EQ(client.Round()->BallCalls().Count(), before + 1) << "the round goes on";

    // Refused with no error of the server's in the body: a failed connection, which the socket and the
    // re-join each try again four times; every upgrade is refused until the re-join has given up.
    backend.State().Socket().SetRefusal(503, "text/plain", "Service Unavailable");
    backend.State().Socket().ScriptUpgrades(
        std::vector<Net::Testing::UpgradeStep>(200, Net::Testing::UpgradeStep::Refuse));
    const std::size_t upgradesBefore = backend.UpgradeTargets().size();
    backend.Room().DropSocketAfterDaubFrames(1);
    PlayBall(row[3]);
    ASSERT_TRUE(RunUntil([&] { return log.HasLineContaining("Unsuccessful reconnect") && PopUpOpen(); }, 4000))
        << Tail();
    EXPECT_GE(backend.UpgradeTargets().size() - upgradesBefore, 5u) << "the attempt and four retries";
    backend.State().Socket().ScriptUpgrades({Net::Testing::UpgradeStep::Accept});
    const std::size_t joins = backend.RequestsTo(JoinPath()).size();
    ASSERT_TRUE(RunUntil([&] { return PopUpOpen(); })) << Tail();
    ASSERT_TRUE(ClosePopUp());
    ASSERT_TRUE(RunUntil([&] { return backend.RequestsTo(JoinPath()).size() > joins && Joined(); })) << Tail();
    EXPECT_TRUE(InState(ApplicationState::Game)) << "the room loaded again";
}

// A room entry refused by the server, first as an unknown room (404, code 31), then with a 500: each time the
// join's error pop-up (the unknown room's, then the technical issues'), then the lobby with play allowed; the
// next entry goes in.
TEST_F(GameEndToEndTest, ARefusedRoomEntryReturnsToTheLobbyAndTheNextEntryGoesIn) {
    Start();
    ASSERT_TRUE(RunUntil([&] { return InLobbyWithPlayAllowed(); })) << Tail();
    backend.Room().ScheduleRound(InSeconds(60));
    for (const int status : {404, 500}) {
        SCOPED_TRACE(status);
        backend.Room().RefuseUpgrades(1, status, status == 404 ? 31 : 0);
        const int popUps = log.Count("error_popup");
        EnterRoom();
        ASSERT_TRUE(RunUntil([&] { return log.Count("error_popup") > popUps && PopUpOpen(); })) << Tail();
        client.RunFor(Core::TimeSpan::FromSeconds(0.5));  // opened
        ASSERT_TRUE(ClosePopUp());
        ASSERT_TRUE(RunUntil([&] { return InLobbyWithPlayAllowed(); })) << Tail();
    }
    EXPECT_TRUE(backend.RequestsTo(JoinPath()).empty()) << "refused at the socket, before the join";
    EnterRoom();
    ASSERT_TRUE(RunUntil([&] { return Joined(); })) << Tail();
    EXPECT_EQ(backend.RequestsTo(JoinPath()).size(), 1u);
    // The unknown room's pop-up of the join, then the technical-issues pop-up of a server error, once each.
    EXPECT_EQ(log.Count("error_popup, [[popup: 3][location: JoinGame]"), 1);
    EXPECT_EQ(log.Count("error_popup, [[popup: 5]"), 1);
}

// --- The overlay's screens over the lobby and a room.

// Taps the middle of a button on the screen, as a finger would.
void TapButton(Testing::RoundLoopbackClient& client, const Engine::Button& button) {
    const auto& rect = button.Object().TransformAs<Engine::RectTransform>();
    const Engine::Vector2 middle = rect.Rect().Center();
    const Engine::Vector3 at = rect.TransformPoint({middle.x, middle.y, 0});
    client.app.world.Input().PressPointer({at.x, at.y});
    client.Frame();
    client.app.world.Input().ReleasePointer({at.x, at.y});
    client.Frame();
}

// The top bar shows the back end's balances and level in the lobby and in a room; its menu button opens the
// side menu, Escape closes it, and in a room the menu's way back leads to the lobby.
TEST_F(GameEndToEndTest, TheTopBarAndTheSideMenuServeTheLobbyAndTheRoom) {
    backend.LogIn().SetSingleScreenLogIn(true);
    Start();
    ASSERT_TRUE(RunUntil([&] { return methodsShown == 1; })) << Tail();
    NewPlayer();
    ASSERT_TRUE(RunUntil([&] { return InLobbyWithPlayAllowed(); })) << Tail();
    client.Shoot("lobby-top-bar", "game");
    const auto huds = client.app.world.FindObjectsOfType<Application::Views::TopHudView>(false);
    const auto menus = client.app.world.FindObjectsOfType<Application::Views::MenuView>(false);
    ASSERT_EQ(huds.size(), 1u);
    ASSERT_EQ(menus.size(), 1u);
    const Application::Views::TopHudView& hud = *huds.front();
    const Application::Views::MenuView& menu = *menus.front();
    EXPECT_EQ(hud._bingoCredits->_valueText->PlainText(), "500");
    EXPECT_EQ(hud._playerLevel->_levelText->PlainText(), "10");
    const auto menuShown = [&menu] { return menu.Object().Find("GRP_Slide")->ActiveInHierarchy(); };
    EXPECT_FALSE(menuShown());

    TapButton(client, *hud._menuButton);
    client.RunFor(Core::TimeSpan::FromSeconds(0.5));
    EXPECT_TRUE(menuShown()) << "opened by the bar's button";
    client.Shoot("lobby-side-menu", "game");
    client.app.world.Input().PressKey(Engine::Key::Escape);
    client.Frame();
    client.app.world.Input().ReleaseKey(Engine::Key::Escape);
    client.RunFor(Core::TimeSpan::FromSeconds(0.5));
    EXPECT_FALSE(menuShown()) << "closed by Escape";

    backend.Room().ScheduleRound(InSeconds(30));
    EnterRoom();
    const auto hostLoading =
        client.app.world.FindObjectsOfType<Application::Views::HostLoadingScreenView>(false);
    ASSERT_EQ(hostLoading.size(), 1u);
    const Engine::SceneObject& hostScreen = *hostLoading.front()->_loadingScreen;
    ASSERT_TRUE(RunUntil([&] { return Joined() && !hostScreen.ActiveInHierarchy(); })) << Tail();
    client.RunFor(Core::TimeSpan::FromSeconds(1));
    EXPECT_EQ(hud._bingoCredits->_valueText->PlainText(), "500") << "the same bar in the room";
    client.Shoot("room-top-bar", "game");
    TapButton(client, *hud._menuButton);
    client.RunFor(Core::TimeSpan::FromSeconds(0.5));
    ASSERT_TRUE(menuShown());
    ASSERT_TRUE(menu._backToLobbyButton->Object().ActiveInHierarchy()) << "a room's menu leads back";
    client.Shoot("room-side-menu", "game");
    TapButton(client, *menu._backToLobbyButton);
    ASSERT_TRUE(RunUntil([&] { return InLobbyWithPlayAllowed(); })) << Tail();
    client.RunFor(Core::TimeSpan::FromSeconds(0.5));
    EXPECT_FALSE(menuShown());
    client.Shoot("lobby-from-side-menu", "game");
}

}  // namespace
}  // namespace Tovak::RoundLoopback
