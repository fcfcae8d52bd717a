#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/contracts/IPlayerViewModel.h"
#include "bingo/contracts/IBingoPopUpViewModel.h"
#include "economy/contracts/IRewardViewModel.h"
#include "framework/AMonoService.h"
#include "framework/contracts/IMiniGameContainerService.h"
#include "framework/contracts/IOverlayPopUpViewModel.h"
#include "net/IShowGameApiService.h"
#include "onboarding/contracts/IFeaturesUnlockService.h"
#include "onboarding/contracts/IPostTutorialService.h"
#include "onboarding/contracts/ITutorialViewModel.h"
#include "onboarding/contracts/IWaitingFlowsService.h"
#include "platform/core/DateTime.h"
#include "platform/core/Event.h"
#include "platform/di/Declarations.h"
#include "platform/di/Instantiator.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/scene/Transform.h"
#include "platform/rx/SerialDisposable.h"
#include "room/contracts/IChatService.h"
#include "room/contracts/IShowGameViewModel.h"
#include "room/views/showgames/ShowGameSetting.h"

namespace Tovak::Api {
class BallCallNotification;
class BingoCallNotification;
}  // namespace Tovak::Api

namespace Tovak::Application::Views {

class AShowGameView;

// The room's live-show games: each of the server's three notifications (the game, its result, its
// winners) becomes a chain of steps timed on the game clock and tested once a frame, against the
// server-corrected UTC time. The chains make and destroy the game view and the winners view from the
// settings, hide the chat panel and the round timer while a game is on screen, and after the winners fetch
// the player's rewards and show the prize-wheel ones. At most one chain of each kind runs: a game replaces
// the game chain, a result the game and result chains, winners only the winners chain. A show game is seen:
// its view waits for a pop-up already open, of the overlay (a prize) or of the round screen (the round's
// winners, a rating), to close, its later steps keeping the server's times, and from the moment its chain is
// accepted until its view has gone both hold back new pop-ups; the views show only once the round's finish
// sequence is over, so while it runs the pop-ups are held only by a view already on screen. A scene
// component of the room, bound by ShowGameMonoInstaller. Main thread only.
class ShowGameService : public Framework::AMonoService, public IShowGameViewModel {
public:
    // A finish nearer than this is dropped.
    static constexpr double MinimumFinishSeconds = 1;

    std::vector<ShowGameSetting> _showGameSettings;
    // Seconds between hiding the views and destroying them.
    float _transitionAnimationDuration = 0.5f;
    // Parent of canvas games and of every winners view.
    Engine::Ref<Engine::Transform> _showGameRootCanvasTransform;
    // Parent of the world games.
    Engine::Ref<Engine::Transform> _showGameRootTransform;
    using Level = Di::Level<ShowGameService>;
    using References = Engine::References<&ShowGameService::_showGameRootCanvasTransform,
                                          &ShowGameService::_showGameRootTransform>;
    using Interfaces = Di::Interfaces<IShowGameViewModel>;

    void Init(std::shared_ptr<Net::IShowGameApiService> showGameApi,
              std::shared_ptr<Framework::IMiniGameContainerService> miniGameContainer,
              std::shared_ptr<IFeaturesUnlockService> featuresUnlock,
              std::shared_ptr<IPostTutorialService> postTutorial,
              std::shared_ptr<ITutorialViewModel> tutorial,
              std::shared_ptr<IWaitingFlowsService> waitingFlows, std::shared_ptr<IChatService> chat,
              std::shared_ptr<IRewardViewModel> rewards, std::shared_ptr<IPlayerViewModel> player,
              std::shared_ptr<Di::Instantiator> instantiator,
              Di::Optional<Framework::IOverlayPopUpViewModel> popUps,
              Di::Optional<BingoClient::IBingoPopUpViewModel> roundPopUps);
    using Injection = Di::Method<&ShowGameService::Init>;

    void Initialize() override;
    void Dispose() override;

    // IShowGameViewModel
    Core::Event<const GameNotification&>& ShowGameTriggered() override { return *showGameTriggered_; }
    Core::Event<>& UnlockGame() override { return *unlockGame_; }
    Core::Event<>& LockGame() override { return *lockGame_; }
    Core::Event<const ResultNotification&>& ShowGameCompleted() override { return *showGameCompleted_; }
    Core::Event<const WinnersNotification&>& ShowGameRewarded() override { return *showGameRewarded_; }
    Core::Event<>& HideGame() override { return *hideGame_; }
    Core::DateTime StartAnswerGameTime() const override { return StartAnswerGameTime_; }
    Core::DateTime FinishGameTime() const override { return FinishGameTime_; }
    Rx::Observable<Rx::Unit> SendAnswer(int answerIndex) override;

    // Makes the game view (isGameState) or the winners view of the kind, unless one of that kind is already
    // there; one of another kind goes for it. A view made takes the screen from the other slot's view of an
    // earlier chain while that one is shown (the next question from the winners, the winners from their
    // game's result; a wheel goes on its own): that view goes, and its chain runs to its end with nothing to
    // hide.
    void CreateShowGame(Api::ShowGameId id, bool isGameState);
    // Destroys both views; the chains go on.
    virtual void DestroyShowGame();
    // The end of a result's or winners' chain: destroys the views that were up when its notification came,
    // and those it made, but not a newer game's (a wheel that came after a trivia's winners stays for its
    // own).
    void DestroyShowGamesUpTo(int chain);
    bool AreConditionsSatisfying() const;
    // For the host application: one value once the round's finish sequence, or a feature's unlock
    // animation, is over (at once when none runs).
    Rx::Observable<Rx::Unit> WaitForBingoRoundRoutine() const;
    Rx::Observable<Rx::Unit> WaitForFeatureUnlockRoutine() const;

    virtual void OnShowGameTriggered(const std::shared_ptr<Api::LiveShowGameNotification>& notification);
    void OnShowGameCompleted(const std::shared_ptr<Api::LiveShowGameResultNotification>& notification);
    virtual void OnShowGameRewarded(
        const std::shared_ptr<Api::LiveShowGameWinnersNotification>& notification);
    void OnBallCalled(const std::shared_ptr<Api::BallCallNotification>& notification);
    void OnBingoCalled(const std::shared_ptr<Api::BingoCallNotification>& notification);
    // The wheel's finish step: nothing in the player's application.
    virtual void WheelGameTriggeredFinishState() {}
    void HideGameInternal() { hideGame_->Raise(); }
    void ShowGameRewards(const WinnersNotification& notification) { showGameRewarded_->Raise(notification); }

    // The views on screen; null when none.
    AShowGameView* ActiveGameInstance() const { return _activeGameInstance.Get(); }
    AShowGameView* ActiveWinnerInstance() const { return _activeWinnerInstance.Get(); }

private:
    // The chat panel and the round timer hidden (false) or back (true).
    void SetRoomChromeShown(bool shown);
    void SetHandsDisabled(bool disabled);
    // Whether a winner of the list is the player: by id, or by exact name for a winner without one.
    bool IsPlayerAmongWinners(const Api::LiveShowGameWinnersNotification& notification) const;
    void SetShowGameActive(bool active);
    // Holds the overlay's and the round screen's pop-ups not shown yet back (true) or lets them go; balanced.
    void SetPopUpsHeld(bool held);
    // The pop-ups are held while a show game is due (its chain accepted, its view not made yet) or a view is
    // up: a pop-up asked for as a show game starts waits for it, so the game is seen in its window. While the
    // round's finish sequence runs they are held only by a view already on screen: a view made meanwhile
    // shows after the sequence, whose pop-ups go first.
    void UpdatePopUpsHeld();
    // A chain's steps up to and with the making of its view, counted as due from their start to their end or
    // cancellation.
    Rx::Observable<Rx::Unit> HoldingPopUps(std::vector<Rx::Observable<Rx::Unit>> steps);
    // Until no overlay or round pop-up is open, tested once a frame, for at most the limit in seconds; the
    // seconds waited are added to the chain's lateness, which its later gaps take off.
    Rx::Observable<Rx::Unit> WaitForOpenPopUps(std::shared_ptr<double> late, double limit) const;
    void CreateShowGame(Api::ShowGameId id, bool isGameState, int chain);
    // At the end of a result's or winners' display under a newer game, which keeps the chat and the round
    // timer hidden and hides itself: this game's views go at once, and nothing is hidden or shown. False,
    // doing nothing, when no newer game is up.
    bool EndedUnderANewerShowGame(int chain);
    // The next chain's number: notifications are numbered as they are taken, and each view keeps the number
    // of the chain that made it.
    int NextChain() { return ++_chainCount; }
    // Whether the game or winners view up was made by a chain after the given one.
    bool IsNewerGameUp(int chain) const { return _activeGameInstance && _activeGameChain > chain; }
    bool IsNewerWinnersUp(int chain) const { return _activeWinnerInstance && _activeWinnerChain > chain; }

    std::shared_ptr<Net::IShowGameApiService> showGameApi_;
    std::shared_ptr<Framework::IMiniGameContainerService> miniGameContainer_;
    std::shared_ptr<IFeaturesUnlockService> featuresUnlock_;
    std::shared_ptr<IPostTutorialService> postTutorial_;
    std::shared_ptr<ITutorialViewModel> tutorial_;
    std::shared_ptr<IWaitingFlowsService> waitingFlows_;
    std::shared_ptr<IChatService> chat_;
    std::shared_ptr<IRewardViewModel> rewards_;
    std::shared_ptr<IPlayerViewModel> player_;
    std::shared_ptr<Di::Instantiator> instantiator_;
    std::shared_ptr<Framework::IOverlayPopUpViewModel> popUps_;
    std::shared_ptr<BingoClient::IBingoPopUpViewModel> roundPopUps_;

    Engine::NotCopied<Core::Event<const GameNotification&>> showGameTriggered_;
    Engine::NotCopied<Core::Event<>> unlockGame_;
    Engine::NotCopied<Core::Event<>> lockGame_;
    Engine::NotCopied<Core::Event<const ResultNotification&>> showGameCompleted_;
    Engine::NotCopied<Core::Event<const WinnersNotification&>> showGameRewarded_;
    Engine::NotCopied<Core::Event<>> hideGame_;
    Core::DateTime StartAnswerGameTime_;
    Core::DateTime FinishGameTime_;
    std::string _liveShowGameId;
    std::string _liveShowGameRoundId;
    bool _postftueHandsDisabled = false;
    bool _popUpsHeld = false;
    // Chains whose view is still to be made.
    int _showGamesDue = 0;
    std::map<Api::ShowGameId, ShowGameSetting> _showGameSettingsMap;
    Engine::Ref<AShowGameView> _activeGameInstance;
    Engine::Ref<AShowGameView> _activeWinnerInstance;
    int _chainCount = 0;
    int _activeGameChain = 0;
    int _activeWinnerChain = 0;
    // The kind of game the running game chain is for (no_show_game: none).
    Api::ShowGameId _triggerChainId{};
    Engine::NotCopied<std::vector<Core::EventConnection>> connections_;
    Engine::NotCopied<Rx::SerialDisposable> _triggerChainDisposable;
    Engine::NotCopied<Rx::SerialDisposable> _resultsChainDisposable;
    Engine::NotCopied<Rx::SerialDisposable> _rewardsChainDisposable;
    // The round's finish sequence's flag, which lets the held pop-ups go while it runs.
    Engine::NotCopied<Rx::SerialDisposable> _roundFinishSubscription;
};

}  // namespace Tovak::Application::Views
