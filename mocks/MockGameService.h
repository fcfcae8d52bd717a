#pragma once

#include <memory>

#include "bingo/contracts/IContainerViewModel.h"
#include "bingo/contracts/IGameViewModel.h"
#include "framework/AService.h"
#include "net/IBingoSlotApiService.h"
#include "net/IMiniGameApiService.h"
#include "net/IShowGameApiService.h"
#include "platform/core/CallerName.h"
#include "platform/di/Declarations.h"

namespace Tovak::Net {
class IGameApiService;
}  // namespace Tovak::Net

namespace Tovak::Mock {

// The game scene's controller without a live round (the tutorial scene, the mock game scene): at
// initialisation it joins "GameId" through the bound game API and raises OnGameLoaded for each value of the
// join; the state stays WaitingToStart, there is no ball-call watchdog, and the mini game, show games and
// slot spins answer empty replies at once. No other event is ever raised.
class MockGameService final : public Framework::AService,
                              public BingoClient::IContainerViewModel,
                              public BingoClient::IGameViewModel,
                              public Net::IMiniGameApiService,
                              public Net::IShowGameApiService,
                              public Net::IBingoSlotApiService {
public:
    static constexpr Core::ClassTag CallerClass{"MockGameService"};
    using Interfaces =
        Di::Interfaces<BingoClient::IContainerViewModel, BingoClient::IGameViewModel,
                       Net::IMiniGameApiService, Net::IShowGameApiService, Net::IBingoSlotApiService>;
    void Init(std::shared_ptr<Net::IGameApiService> gameApi) { gameApi_ = std::move(gameApi); }
    using Level = Di::Level<MockGameService, Framework::AService>;
    using Injection = Di::Method<&MockGameService::Init>;

    void Initialize() override;

    // The controller and the game.
    Core::Event<>& ConnectionLost() override { return connectionLost_; }
    Core::Event<>& OnGameLoaded() override { return onGameLoaded_; }
    // Only logs its caller: the state never changes here.
    void SetGameState(BingoClient::GameState gameState) override;
    // No watchdog: an empty handle.
    Rx::Disposable ScheduleNextBallCallDue(Core::TimeSpan) override { return Rx::Disposable::Empty(); }
    // Only logs its caller: there is no room to join again.
    void Rejoin() override;
    Core::Event<>& GameStateChanged() override { return gameStateChanged_; }
    BingoClient::GameState GameState() const override { return gameState_; }

    // The mini game.
    Core::Event<const std::shared_ptr<const Net::MiniGameConfiguration>&>& MiniGameConfigReceived() override {
        return miniGameConfigReceived_;
    }
    Net::ApiReply<Api::MiniGameResponse> SpinMiniGame() override;
    bool IsMiniGameEnabled() const override { return false; }

    // The show games.
    Core::Event<const std::shared_ptr<Api::BallCallNotification>&>& BallCalled() override {
        return ballCalled_;
    }
    Core::Event<const std::shared_ptr<Api::BingoCallNotification>&>& BingoCalled() override {
        return bingoCalled_;
    }
    Core::Event<const std::shared_ptr<Api::LiveShowGameScheduledNotification>&>& ShowGameScheduled()
        override {
        return showGameScheduled_;
    }
    Core::Event<const std::shared_ptr<Api::LiveShowGameNotification>&>& ShowGameTriggered() override {
        return showGameTriggered_;
    }
    Core::Event<const std::shared_ptr<Api::LiveShowGameResultNotification>&>& ShowGameCompleted() override {
        return showGameCompleted_;
    }
    Core::Event<const std::shared_ptr<Api::LiveShowGameWinnersNotification>&>& ShowGameRewarded() override {
        return showGameRewarded_;
    }
    // Nothing is sent: one value at once.
    Rx::Observable<Rx::Unit> SendShowGameAnswer(const std::string&, const std::string&, int) override {
        return Rx::Observable<>::ReturnUnit();
    }

    // The slots.
    Net::ApiReply<Api::SlotGameSpinResponse> Spin(Api::SlotGameId, int) override;

private:
    std::shared_ptr<Net::IGameApiService> gameApi_;
    BingoClient::GameState gameState_ = BingoClient::GameState::WaitingToStart;
    Core::Event<> connectionLost_;
    Core::Event<> onGameLoaded_;
    Core::Event<> gameStateChanged_;
    Core::Event<const std::shared_ptr<const Net::MiniGameConfiguration>&> miniGameConfigReceived_;
    Core::Event<const std::shared_ptr<Api::BallCallNotification>&> ballCalled_;
    Core::Event<const std::shared_ptr<Api::BingoCallNotification>&> bingoCalled_;
    Core::Event<const std::shared_ptr<Api::LiveShowGameScheduledNotification>&> showGameScheduled_;
    Core::Event<const std::shared_ptr<Api::LiveShowGameNotification>&> showGameTriggered_;
    Core::Event<const std::shared_ptr<Api::LiveShowGameResultNotification>&> showGameCompleted_;
    Core::Event<const std::shared_ptr<Api::LiveShowGameWinnersNotification>&> showGameRewarded_;
};

}  // namespace Tovak::Mock
