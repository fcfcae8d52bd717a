/*
 * Holds the complete surroundings of a GameService for a test: one fake per collaborator, a manual
 * clock, a pause event and a reachability flag. The fakes exist from construction, the log from
 * SetUp, and the service from the moment the test calls Start. Tests act on the fakes, move the
 * clock with Advance and then look at recorded calls or logged texts. The order of the members
 * matters, since they are destroyed from last to first.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/contracts/testing/FakeDeepLinkService.h"
#include "app/contracts/testing/FakeHostLoadingScreenService.h"
#include "app/contracts/testing/FakePlayerViewModel.h"
#include "bingo/GameService.h"
#include "bingo/testing/FakeLiveShowViewModel.h"
#include "economy/contracts/testing/FakeEconomyServices.h"
#include "economy/contracts/testing/FakeStoreViewModel.h"
#include "framework/contracts/testing/FakeApplicationService.h"
#include "framework/contracts/testing/FakeAudioService.h"
#include "framework/contracts/testing/FakeClosableManagerViewModel.h"
#include "framework/contracts/testing/FakeGenericPopUpViewModel.h"
#include "framework/contracts/testing/FakeLoadingScreens.h"
#include "framework/contracts/testing/FakePlayerService.h"
#include "framework/logging/LogScope.h"
#include "net/ILiveShowViewModel.h"
#include "net/testing/FakeApplicationApiService.h"
#include "net/testing/FakeGameApiService.h"
#include "platform/core/TestDriver.h"
#include "platform/logging/MemoryAppender.h"
#include "room/contracts/testing/FakeRoomServices.h"

namespace Tovak::BingoClient::Testing {

// The REST session whose log-in success and log-in state the test drives.
class SessionApiService final : public Net::Testing::FakeApplicationApiService {
public:
    // Returns the member below, so the test completes a log-in by raising `logInSuccess` on this
    // fake.
    Framework::IAsyncEvent<>& DoOnLogInSuccess() override { return logInSuccess; }
    // Gives a read-only view of the property that the test writes, so subscribers see its later
    // changes but cannot make any.
    Rx::ReadOnlyReactiveProperty<bool> IsLogInInProgress() const override { return logInInProgress; }

    Framework::AsyncEvent<> logInSuccess;
    Rx::ReactiveProperty<bool> logInInProgress{false};
};

// The game scene's controller over fakes of everything it works with, on a test driver's manual clock, in
// the room "room-1" ("Room One"), with logging to memory. Start() initialises it; TearDown disposes it.
class GameServiceFixture : public ::testing::Test {
protected:
    GameServiceFixture();
    ~GameServiceFixture() override;

    void SetUp() override;
    void TearDown() override;

    // Builds and initialises the controller (the join starts).
    void Start();
    // Moves the driver's clock, not real time, and runs what falls due on the way. Fractions of a
    // second are allowed.
    void Advance(double seconds);
    // Reaches the service through the subscription function handed over in Start, so a pause
    // raised before Start finds no service listening.
    void Pause(bool paused) { pauseChanged.Raise(paused); }
    // Raises the closing on the fake game API with the given code; the reason text is fixed as
    // "closed". Pass false for `clean` to play a connection that broke off.
    void CloseSocket(std::uint16_t code, bool clean = true);
    // The logged texts of the level ("ERROR", "INFO", ...) that contain the part.
    std::vector<std::string> Logged(std::string_view level, std::string_view part) const;
    // The application service's navigation calls, in order.
    std::vector<std::string> Navigation() const { return application->calls; }

    // Declared first so that it is destroyed last: the log scope keeps pointers to its loop and
    // clock.
    Core::TestDriver driver;
    std::shared_ptr<Application::FakeHostLoadingScreenService> hostLoadingScreen =
        std::make_shared<Application::FakeHostLoadingScreenService>();
    std::shared_ptr<Framework::FakeLoadingScreenService> loadingScreen =
        std::make_shared<Framework::FakeLoadingScreenService>();
    std::shared_ptr<Framework::FakeTransparentLoadingScreenService> transparentLoadingScreen =
        std::make_shared<Framework::FakeTransparentLoadingScreenService>();
    std::shared_ptr<Application::FakeVideoViewModel> video =
        std::make_shared<Application::FakeVideoViewModel>();
    std::shared_ptr<Net::Testing::FakeGameApiService> gameApi =
        std::make_shared<Net::Testing::FakeGameApiService>();
    std::shared_ptr<Application::FakeShowApiService> showApi =
        std::make_shared<Application::FakeShowApiService>();
    std::shared_ptr<Framework::FakeAudioService> audio = std::make_shared<Framework::FakeAudioService>();
    std::shared_ptr<Application::FakeShowViewModel> show = std::make_shared<Application::FakeShowViewModel>();
    std::shared_ptr<FakeLiveShowViewModel> liveShow = std::make_shared<FakeLiveShowViewModel>();
    std::shared_ptr<Framework::FakePlayerService> player = std::make_shared<Framework::FakePlayerService>();
    std::shared_ptr<Application::FakePlayerViewModel> playerViewModel =
        std::make_shared<Application::FakePlayerViewModel>();
    std::shared_ptr<Application::FakeHostFollowViewModel> hostFollows =
        std::make_shared<Application::FakeHostFollowViewModel>();
    std::shared_ptr<Application::FakeDeepLinkService> deepLinks =
        std::make_shared<Application::FakeDeepLinkService>();
    std::shared_ptr<Application::FakeRewardViewModel> rewards =
        std::make_shared<Application::FakeRewardViewModel>();
    std::shared_ptr<Application::FakeStoreViewModel> store = std::make_shared<Application::FakeStoreViewModel>();
    // Typed as the class above and not as its base, so that tests can reach `logInSuccess` and
    // `logInInProgress`.
    std::shared_ptr<SessionApiService> applicationApi = std::make_shared<SessionApiService>();
    // Reaches the service through its base's Init, not through the dependencies. Its `calls` list
    // is what Navigation() copies.
    std::shared_ptr<Framework::FakeApplicationService> application =
        std::make_shared<Framework::FakeApplicationService>();
    std::shared_ptr<Framework::FakeGenericPopUpViewModel> genericPopUps =
        std::make_shared<Framework::FakeGenericPopUpViewModel>();
    std::shared_ptr<Framework::FakeClosableManagerViewModel> closables =
        std::make_shared<Framework::FakeClosableManagerViewModel>();
    // Declared before `service`, so it outlives the fixture's hold on the service that connects to
    // it.
    Core::Event<bool> pauseChanged;
    // Consulted anew at each query, so a change takes effect without another Start.
    bool internetReachable = true;

    // Null until Start and again after TearDown; a test must not use it before Start.
    std::shared_ptr<GameService> service;
    // Optional so that TearDown can end the logging at a chosen point, after the service is gone
    // and while the driver is still alive.
    std::optional<Framework::LogScope> logScope;
    // Set in SetUp. Logged() reads through it without a check, so it cannot be used earlier, for
    // example from a derived fixture's constructor.
    std::shared_ptr<Logging::MemoryAppender> memory;
};

}  // namespace Tovak::BingoClient::Testing
