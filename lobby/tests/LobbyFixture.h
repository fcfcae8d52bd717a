/*
 * Builds a LobbyService over fakes, so that a test can set their fields, start the service, move
 * the manual clock and read what was called. The constructor points a group of fakes at one
 * journal, Start hands the fakes to the service and connects `plays`, and Stop takes the service
 * down. A change meant for the start-up chain has to be made before the chain's first frame. Use
 * `journal` where the order across services matters; the other fakes keep their own records.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/contracts/testing/FakeDeepLinkService.h"
#include "app/contracts/testing/FakeHostLoadingScreenService.h"
#include "app/contracts/testing/FakePlayerViewModel.h"
#include "app/contracts/testing/FakeTopHudViewModel.h"
#include "app/testing/AppLogCapture.h"
#include "app/testing/FakeEventStatusService.h"
#include "app/testing/FakeFeaturePopUps.h"
#include "collections/contracts/testing/FakeCollectionsServices.h"
#include "collections/contracts/testing/FakeEggsViewModel.h"
#include "economy/contracts/testing/FakeDailyBonusService.h"
#include "economy/contracts/testing/FakeEconomyServices.h"
#include "economy/contracts/testing/FakeStoreViewModel.h"
#include "framework/contracts/testing/FakeApplicationService.h"
#include "framework/contracts/testing/FakeClosableManagerViewModel.h"
#include "framework/contracts/testing/FakeGenericPopUpViewModel.h"
#include "framework/contracts/testing/FakeInventoryViewModel.h"
#include "framework/contracts/testing/FakeKeyValueStorage.h"
#include "framework/contracts/testing/FakeLoadingScreens.h"
#include "framework/contracts/testing/FakeOverlayPopUpViewModel.h"
#include "framework/contracts/testing/FakePlayerService.h"
#include "liveops/contracts/testing/FakeLiveOpsServices.h"
#include "lobby/LobbyService.h"
#include "lobby/TokenLobbyService.h"
#include "net/testing/FakeApplicationApiService.h"
#include "onboarding/contracts/testing/FakeOnboardingServices.h"
#include "onboarding/contracts/testing/FakeTutorialViewModel.h"
#include "platform/core/Event.h"
#include "platform/core/TestDriver.h"
#include "protocol/common/PlayerState.pb.h"
#include "room/contracts/testing/FakeRoomServices.h"
#include "social/contracts/testing/FakeFriendInviteViewModel.h"

namespace Tovak::Application::Testing {

// A session whose log-in method a test sets.
class LobbyApplicationApi final : public Net::Testing::FakeApplicationApiService {
public:
    // Reads the field on each call, so a test can change or empty the method while the service is
    // running.
    std::optional<Net::LogInMethod> LoggedInWith() const override { return loggedInWith; }
    std::optional<Net::LogInMethod> loggedInWith = Net::LogInMethod::Google;
};

// The lobby's service over recording fakes on a manual clock. The fakes that take a shared journal write
// to `journal`, in call order. The player has a stored record, has played no round and the tutorial is
// passed; a test changes any of it before Start.
struct LobbyFixture {
    LobbyFixture() {
        // Replaces each fake's own call list with the shared one, so a line in `journal` can be
        // compared with lines of other services. A fake missing from this list, such as the
        // tutorial or the player, has to be checked through its own record.
        for (auto* calls : {&crm->calls, &rewards->calls, &offers->calls, &events->calls, &goldenBall->calls,
                            &pullTab->calls, &postTutorial->calls, &moments->calls, &eggs->calls,
                            &friends->calls, &showApi->calls, &show->calls}) {
            *calls = journal;
        }
        playerViewModel->sharedCalls = journal;
        // Fills the record up front, so tests can write through `record->` before Start.
        player->record.emplace();
        playerViewModel->playerState = std::make_shared<Api::PlayerState>();
    }
    // Stops the service while the members are still alive: it holds callbacks into this fixture
    // and a pointer to the driver's clock.
    ~LobbyFixture() { Stop(); }

    // Copies the shared pointers, so the test and the service work on the same fakes and a field
    // changed after Start still reaches the service.
    LobbyServiceDependencies Dependencies() {
        LobbyServiceDependencies d;
        d.LoadingScreen = loading;
        d.HostLoadingScreen = hostLoading;
        d.ShowApi = showApi;
        d.DailyBonus = dailyBonus;
        // One fake plays both roles, so its calls through either interface end in the same list.
        d.Show = show;
        d.ShowViewModel = show;
        d.Store = store;
        d.Tutorial = tutorial;
        d.Rewards = rewards;
        d.PlayerViewModel = playerViewModel;
        d.OverlayPopUps = overlay;
        d.LobbyPopUps = popUps.lobby;
        d.EconomyPopUps = popUps.economy;
        d.SocialPopUps = popUps.social;
        d.PartnersPopUps = popUps.partners;
        d.SpecialOffers = offers;
        d.Crm = crm;
        d.DeepLinks = deepLinks;
        d.Events = events;
        d.PostTutorial = postTutorial;
        d.TokenLobby = tokens;
        d.Moments = moments;
        d.Player = player;
        d.Inventory = inventory;
        d.TopHud = topHud;
        d.Application = navigator;
        d.Eggs = eggs;
        d.FriendInvites = friends;
        d.EventStatus = eventStatus;
        d.GoldenBall = goldenBall;
        d.PullTab = pullTab;
        d.ApplicationApi = api;
        d.Preferences = preferences;
        // This callback and the ones below capture the fixture's address, so the fixture must stay
        // where it is while the service lives.
        d.SubscribeToApplicationPause = [this](std::function<void(bool)> handler) {
            return pause.Connect(std::move(handler));
        };
        // Asked at the time of the call, so setting `online` to false takes effect without a
        // restart.
        d.IsInternetReachable = [this] { return online; };
        // Counts instead of quitting, which would end the test process.
        d.ExitApplication = [this] { ++exits; };
        d.Clock = &driver.Clock();
        return d;
    }

    // Makes and initialises the service; the start-up chain runs from the next frame.
    void Start() {
        service = std::make_shared<LobbyService>(Dependencies());
        service->Inject(genericPopUps);
        // Both bases have an Init of their own, so the qualified names choose which one runs; each
        // needs its call before Initialize.
        service->ASceneService::Init(navigator, transparent, loading);
        service->AClosableSceneService::Init(closables);
        // Connected before Initialize, so `plays` misses no value sent while the service starts.
        allowed = service->PlayGameAllowed().Connect([this](bool value) { plays.push_back(value); });
        service->Initialize();
    }
    // Start, then the frames of the chain.
    void StartAndSettle() {
        Start();
        // Enough frames for a chain that has nothing to wait for. A chain that shows the welcome
        // bonus then waits two seconds on the clock, so its later steps need RunFor.
        driver.StepFrames(3);
    }
    // Can be called by a test and again by the destructor: the second call finds no service and
    // does nothing.
    void Stop() {
        if (service != nullptr) {
            // Dispose ends the repeating requests and comes before the reset, which only gives up
            // this fixture's share of the service.
            service->Dispose();
            allowed.Disconnect();
            service.reset();
        }
    }
    // Looks at the last entry alone. The entries are weak, so a service that has been destroyed
    // doesn't count as registered even if its entry is still in the list.
    bool Registered() const {
        return !closables->closables.empty() && !closables->closables.back().expired();
    }
    int Count(const std::string& line) const {
        // Compares whole lines, arguments included: "ShowCrmPopup" does not match
        // "ShowCrmPopup(1)".
        return static_cast<int>(std::count(journal->begin(), journal->end(), line));
    }
    bool Has(const std::string& line) const { return Count(line) > 0; }

    // A room of the games list; with a code, its token is that code's hash.
    static Framework::ShowGameModel Room(const std::string& gameId, const std::string& code = std::string()) {
        Framework::ShowGameModel room;
        room.GameId = gameId;
        // Without a code the token keeps its default. With one, it comes from the same GetHash the
        // token service offers, so tests don't spell out hashes.
        if (!code.empty()) {
            room.Token = TokenLobbyService::GetHash(code);
        }
        return room;
    }

    // Stays first of these members: the log below takes the address of its clock while the fixture
    // is being built.
    Core::TestDriver driver;
    AppLogCapture log{&driver.Clock()};
    std::shared_ptr<std::vector<std::string>> journal = std::make_shared<std::vector<std::string>>();

    std::shared_ptr<Framework::FakeLoadingScreenService> loading = std::make_shared<Framework::FakeLoadingScreenService>();
    std::shared_ptr<FakeHostLoadingScreenService> hostLoading = std::make_shared<FakeHostLoadingScreenService>();
    std::shared_ptr<FakeShowApiService> showApi = std::make_shared<FakeShowApiService>();
    std::shared_ptr<FakeDailyBonusService> dailyBonus = std::make_shared<FakeDailyBonusService>();
    std::shared_ptr<FakeShowViewModel> show = std::make_shared<FakeShowViewModel>();
    std::shared_ptr<FakeStoreViewModel> store = std::make_shared<FakeStoreViewModel>();
    std::shared_ptr<FakeTutorialViewModel> tutorial = std::make_shared<FakeTutorialViewModel>();
    std::shared_ptr<FakeRewardViewModel> rewards = std::make_shared<FakeRewardViewModel>();
    std::shared_ptr<FakePlayerViewModel> playerViewModel = std::make_shared<FakePlayerViewModel>();
    // The gatekeeper, and the pop-ups of every owner in one record.
    FakeFeaturePopUps popUps;
    // Shares the gatekeeper inside `popUps`, so it must be declared after it. Locks set here are
    // then seen by the pop-up fakes' gatekeeper too.
    std::shared_ptr<Framework::FakeOverlayPopUpViewModel> overlay = popUps.gatekeeper;
    std::shared_ptr<FakeSpecialOfferViewModel> offers = std::make_shared<FakeSpecialOfferViewModel>();
    std::shared_ptr<FakeCrmViewModel> crm = std::make_shared<FakeCrmViewModel>();
    std::shared_ptr<FakeDeepLinkService> deepLinks = std::make_shared<FakeDeepLinkService>();
    std::shared_ptr<FakeEventService> events = std::make_shared<FakeEventService>();
    std::shared_ptr<FakePostTutorialService> postTutorial = std::make_shared<FakePostTutorialService>();
    // The real service, not a fake, so room codes are handled by the production code.
    std::shared_ptr<TokenLobbyService> tokens = std::make_shared<TokenLobbyService>();
    std::shared_ptr<FakeMomentsViewModel> moments = std::make_shared<FakeMomentsViewModel>();
    std::shared_ptr<Framework::FakePlayerService> player = std::make_shared<Framework::FakePlayerService>();
    std::shared_ptr<Framework::FakeInventoryViewModel> inventory = std::make_shared<Framework::FakeInventoryViewModel>();
    std::shared_ptr<FakeTopHudViewModel> topHud = std::make_shared<FakeTopHudViewModel>();
    std::shared_ptr<Framework::FakeApplicationService> navigator = std::make_shared<Framework::FakeApplicationService>();
    std::shared_ptr<FakeEggsViewModel> eggs = std::make_shared<FakeEggsViewModel>();
    std::shared_ptr<FakeFriendInviteViewModel> friends = std::make_shared<FakeFriendInviteViewModel>();
    std::shared_ptr<FakeEventStatusService> eventStatus = std::make_shared<FakeEventStatusService>();
    std::shared_ptr<FakeGoldenBallDropViewModel> goldenBall = std::make_shared<FakeGoldenBallDropViewModel>();
    std::shared_ptr<FakePullTabPartyViewModel> pullTab = std::make_shared<FakePullTabPartyViewModel>();
    std::shared_ptr<Framework::FakeKeyValueStorage> preferences =
        std::make_shared<Framework::FakeKeyValueStorage>();
    std::shared_ptr<LobbyApplicationApi> api = std::make_shared<LobbyApplicationApi>();
    std::shared_ptr<Framework::FakeGenericPopUpViewModel> genericPopUps =
        std::make_shared<Framework::FakeGenericPopUpViewModel>();
    std::shared_ptr<Framework::FakeTransparentLoadingScreenService> transparent =
        std::make_shared<Framework::FakeTransparentLoadingScreenService>();
    std::shared_ptr<Framework::FakeClosableManagerViewModel> closables =
        std::make_shared<Framework::FakeClosableManagerViewModel>();

    // Raised with true for a pause and false for a resume.
    Core::Event<bool> pause;
    bool online = true;
    int exits = 0;
    std::shared_ptr<LobbyService> service;
    Core::EventConnection allowed;
    // The values of PlayGameAllowed, in order.
    std::vector<bool> plays;
};

}  // namespace Tovak::Application::Testing
