/*
 * Runs DeepLinkService on fakes and a small engine world, and checks what it reports to the server
 * and what it then does in the app. A link arrives by a direct call, the launch URL, an engine
 * activation or the attribution service; its id goes to LinkSession, whose answer decides on
 * rewards, CRM pop-ups or an error path. The part after the question mark can move the player
 * between lobby and show game. Tests set up the fakes, call Start(), choose a scene with In(), and
 * then send links. Call lists on the fakes gather over a whole test unless it clears them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/contracts/testing/FakeHostLoadingScreenService.h"
#include "app/deeplinks/DeepLinkService.h"
#include "app/testing/AppLogCapture.h"
#include "economy/contracts/testing/FakeEconomyServices.h"
#include "framework/api/HttpApiErrorException.h"
#include "framework/contracts/testing/FakeApplicationService.h"
#include "framework/contracts/testing/FakeGenericPopUpViewModel.h"
#include "framework/contracts/testing/FakeLoadingScreens.h"
#include "framework/contracts/testing/FakeSocialServices.h"
#include "net/testing/FakeApplicationApiService.h"
#include "platform/core/TestDriver.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/device/Device.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/World.h"
#include "protocol/api/DeepLinkResponse.pb.h"
#include "room/contracts/testing/FakeRoomServices.h"

namespace Tovak::Application {
namespace {

// A session that records the reported link ids and answers each with the action the test set for it, or
// fails with the server error code set for it.
class LinkSession final : public Net::Testing::FakeApplicationApiService {
public:
    std::vector<std::string> reported;
    std::map<std::string, std::pair<Api::DeepLinkAction, std::string>> answers;
    std::map<std::string, int> errors;

    // The id is recorded before the error lookup, so refused links count as reported too. An id
    // found in neither map gets a response whose action and data keep their protobuf defaults.
    Net::ApiReply<Api::DeepLinkResponse> SendDeepLinkToServer(const std::string& id) override {
        reported.push_back(id);
        if (auto error = errors.find(id); error != errors.end()) {
            Framework::ApiServerError body;
            body.code = error->second;
            body.detail = "link " + id;
            // The number 400 is the same for each refusal, so body.code is what sets the kinds of
            // error apart.
            return Rx::Observable<>::Throw<std::shared_ptr<Api::DeepLinkResponse>>(
                Framework::HttpApiErrorException("The link was refused: " + id, 400, body));
        }
        auto response = std::make_shared<Api::DeepLinkResponse>();
        if (auto answer = answers.find(id); answer != answers.end()) {
            response->set_action(answer->second.first);
            response->set_data(answer->second.second);
        }
        return Rx::Observable<>::Return(response);
    }
};

class DeepLinkServiceTest : public ::testing::Test {
protected:
    // The scenes have to exist before In() dereferences the result of FindScene. The network
    // starts out reachable, and the one show on offer gives the expected "PlayGame show-1" its id.
    DeepLinkServiceTest() {
        world.CreateScene("Lobby");
        world.CreateScene("Game");
        world.CreateScene("Tutorial");
        device->SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        Framework::ShowGameModel show;
        show.GameId = "show-1";
        shows->showGames = {show};
    }
    ~DeepLinkServiceTest() override {
        // The pointer is null until Start() has run. Disposing in the destructor's body happens
        // while all the fakes, the world and the loop are still alive.
        if (service != nullptr) {
            service->Dispose();
        }
    }

    // Builds a service from the fakes as they are now, so whatever it should find at start-up,
    // such as a launch URL, is set before this call. A second call replaces the pointer without
    // disposing the old service; the caller does that first.
    void Start() {
        DeepLinkCollaborators collaborators;
        collaborators.api = session;
        collaborators.attribution = attribution;
        collaborators.rewards = rewards;
        collaborators.crm = crm;
        collaborators.shows = shows;
        collaborators.application = navigator;
        collaborators.loadingScreen = loading;
        collaborators.hostLoadingScreen = hostLoading;
        collaborators.device = device;
        // The application and the world are passed as plain addresses. Both are declared before
        // the service member, so they are destroyed after the fixture lets go of it.
        collaborators.engineApplication = &application;
        collaborators.world = &world;
        // Counts the request and answers at once, so the service does not wait for a player to
        // close a dialog.
        collaborators.showDeepLinkExpiredPopUp = [this] {
            expiredPopUps++;
            return Rx::Observable<>::ReturnUnit();
        };
        service = std::make_shared<DeepLinkService>(std::move(collaborators));
        // The pop-ups are injected and the actions handler is added before Initialize, so both are
        // in place for anything that start-up sets off.
        service->Inject(popUps);
        (void)service->ShowDeepLinkActions().Add([this] { actionsShown++; });
        service->Initialize();
    }
    void In(const char* scene) {
        // The active scene and the navigator's state are separate sources, so they are set
        // together. "Tutorial" falls into the second branch: its scene is not the lobby, yet the
        // state says Lobby.
        world.SetActiveScene(*world.FindScene(scene));
        navigator->state = std::string(scene) == "Game" ? Framework::ApplicationState::Game
                                                        : Framework::ApplicationState::Lobby;
    }
    void Link(const std::string& link) {
        // One frame after the activation, the tests expect a processed link to have been reported
        // and its answer applied.
        service->ActivateDeepLink(link);
        driver.StepFrames(1);
    }

    Testing::AppLogCapture log;
    // The driver owns the loop that the world and the application take in their initialisers, and
    // the device takes the world, so these members have to keep their order.
    Core::TestDriver driver;
    Engine::World world{driver.Loop()};
    Engine::Application application{driver.Loop()};
    std::shared_ptr<Engine::Device> device =
        std::make_shared<Engine::Device>(world, std::filesystem::path(), Engine::DeviceFacts{});
    std::shared_ptr<LinkSession> session = std::make_shared<LinkSession>();
    std::shared_ptr<Framework::FakeAppsFlyerService> attribution =
        std::make_shared<Framework::FakeAppsFlyerService>();
    std::shared_ptr<FakeRewardViewModel> rewards = std::make_shared<FakeRewardViewModel>();
    std::shared_ptr<FakeCrmViewModel> crm = std::make_shared<FakeCrmViewModel>();
    std::shared_ptr<FakeShowApiService> shows = std::make_shared<FakeShowApiService>();
    std::shared_ptr<Framework::FakeApplicationService> navigator =
        std::make_shared<Framework::FakeApplicationService>();
    std::shared_ptr<Framework::FakeLoadingScreenService> loading =
        std::make_shared<Framework::FakeLoadingScreenService>();
    std::shared_ptr<FakeHostLoadingScreenService> hostLoading =
        std::make_shared<FakeHostLoadingScreenService>();
    std::shared_ptr<Framework::FakeGenericPopUpViewModel> popUps =
        std::make_shared<Framework::FakeGenericPopUpViewModel>();
    std::shared_ptr<DeepLinkService> service;
    int actionsShown = 0;
    int expiredPopUps = 0;
};

TEST_F(DeepLinkServiceTest, LinksAreReportedAndTheirLocationsApplied) {
    struct Case {
        const char* scene;
        std::string link;
        std::vector<std::string> reported;
        std::vector<std::string> navigation;
    };
    const std::vector<Case> cases{
        {"Lobby", "vandrel://webstore-reward", {}, {}},
        {"Game", "vandrel://auth-webstore?lobby", {}, {}},
        {"Lobby", "vandrel://abc", {"abc"}, {}},
        {"Lobby", "vandrel://abc?Round", {"abc"}, {"PlayGame show-1"}},
        {"Game", "vandrel://abc?lobby", {"abc"}, {"BackToLobby"}},
        {"Lobby", "vandrel://?round", {}, {"PlayGame show-1"}},
        {"Game", "vandrel://abc?1", {"abc"}, {"BackToLobby"}},
        {"Lobby", "vandrel://abc?nowhere", {"abc"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        // The first case has no service yet. In later ones the old service is disposed before the
        // lists are cleared, so nothing it does at its end can slip into the next case's
        // expectations.
        if (service != nullptr) {
            service->Dispose();
        }
        session->reported.clear();
        navigator->calls.clear();
        Start();
        In(c.scene);
        Link(c.link);
        EXPECT_EQ(session->reported, c.reported);
        EXPECT_EQ(navigator->calls, c.navigation);
    }
}

TEST_F(DeepLinkServiceTest, EnteringTheShowGameGoesBehindTheHostLoadingScreenAndNeedsTheInternet) {
    Start();
    In("Lobby");
    Link("vandrel://?round");
    EXPECT_EQ(hostLoading->calls, std::vector<bool>{true});
    EXPECT_EQ(*shows->calls, std::vector<std::string>{"GetListOfGames"});
    EXPECT_TRUE(log.HasLineContaining("loading_start, [[game_place: lobby]]"));

    navigator->calls.clear();
    device->SetInternetReachability(Engine::NetworkReachability::NotReachable);
    // In() leaves the navigator in the Lobby state here, so the active scene is what tells this
    // case from the lobby.
    In("Tutorial");
    Link("vandrel://?round");
    // Away from the lobby the entry waits for the lobby's try.
    EXPECT_TRUE(navigator->calls.empty());
    In("Lobby");
    // The first try uses up the waiting entry and returns true, although the missing network turns
    // it into a pop-up instead of a navigation. The second try finds nothing waiting and returns
    // false.
    EXPECT_TRUE(service->TryChangeLocationToGame());
    EXPECT_EQ(popUps->shown, std::vector<std::string>{"Error NoInternet: "});
    EXPECT_TRUE(navigator->calls.empty());
    EXPECT_FALSE(service->TryChangeLocationToGame());
}

TEST_F(DeepLinkServiceTest, AnswersFetchTheRewardsOnceAndQueueTheCrmPopUpsInOrder) {
    session->answers = {{"r1", {Api::deeplink_reward, ""}},
                        {"c1", {Api::open_CRM_popup, "crm-1"}},
                        {"r2", {Api::deeplink_reward, ""}},
                        {"c2", {Api::open_CRM_popup, "crm-2"}}};
    Start();
    In("Lobby");
    // With processing off, the five links gather without a report and are later handled as one
    // batch, which the single fetch and the single actions event below depend on.
    service->SetDeepLinksProcessingActive(false);
    for (const char* id : {"r1", "c1", "r2", "c2", "none"}) {
        Link(std::string("vandrel://") + id);
    }
    EXPECT_TRUE(session->reported.empty());
    service->SetDeepLinksProcessingActive(true);
    service->ProcessDeepLinks();
    driver.StepFrames(1);
    EXPECT_EQ(session->reported, (std::vector<std::string>{"r1", "c1", "r2", "c2", "none"}));
    // The two reward answers, r1 and r2, share one fetch, while the CRM answers keep a call each,
    // in link order.
    EXPECT_EQ(*rewards->calls, std::vector<std::string>{"FetchRewards"});
    EXPECT_EQ(*crm->calls, (std::vector<std::string>{"ActivateDeepLinkCrmPopup(crm-1)",
                                                     "ActivateDeepLinkCrmPopup(crm-2)"}));
    EXPECT_EQ(actionsShown, 1);
    // All five are logged as used, also "none", whose answer has no action set.
    EXPECT_EQ(log.Count("deep_link_used"), 5);
    EXPECT_TRUE(
        log.HasLineContaining("deep_link_used, [[deep_link_id: c1][deep_link_link: open_CRM_popup]]"));
}

TEST_F(DeepLinkServiceTest, ExpiredAndInvalidLinksEndTheBatchQuietlyAndOthersAreLogged) {
    // Code 24 leads to the expired pop-up, 25 to a warning with the refusal's text, and 500 takes
    // the path for other errors, which logs at error level.
    session->errors = {{"old", 24}, {"bad", 25}, {"broken", 500}};
    Start();
    In("Lobby");
    Link("vandrel://old");
    EXPECT_EQ(expiredPopUps, 1);
    Link("vandrel://bad");
    EXPECT_TRUE(log.HasLineContaining("WARN|The link was refused: bad"));
    Link("vandrel://broken");
    EXPECT_TRUE(log.HasLineContaining("ERROR|Deep links: the report failed"));
    // Three failed links raise no actions event; the answered one that follows brings the count to
    // 1.
    EXPECT_EQ(actionsShown, 0);
    // A failed id is not reported again.
    Link("vandrel://next");
    EXPECT_EQ(session->reported, (std::vector<std::string>{"old", "bad", "broken", "next"}));
    EXPECT_EQ(actionsShown, 1);
}

TEST_F(DeepLinkServiceTest, SystemAndAttributionLinksArriveFromTheirSources) {
    // Both links are in place before Start(), so the service has to pick them up by itself, the
    // launch URL first and the attribution link second.
    ASSERT_TRUE(application.SetLaunchUrl("vandrel://launch"));
    attribution->deepLink = "vandrel://early";
    Start();
    In("Lobby");
    driver.StepFrames(1);
    EXPECT_EQ(session->reported, (std::vector<std::string>{"launch", "early"}));
    // The last path segment becomes the id, so "open/path/later?lobby" is reported as "later".
    ASSERT_TRUE(application.ActivateLink("vandrel://open/path/later?lobby"));
    // The event carries no link, so the field is filled before it is raised.
    attribution->deepLink = "vandrel://attributed";
    attribution->deepLinkReceived.Raise();
    driver.StepFrames(1);
    EXPECT_EQ(session->reported, (std::vector<std::string>{"launch", "early", "later", "attributed"}));
}

}  // namespace
}  // namespace Tovak::Application
