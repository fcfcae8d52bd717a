#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bingo/contracts/IBingoViewModel.h"
#include "collections/contracts/ICollectionsService.h"
#include "framework/AMonoService.h"
#include "framework/contracts/IAudioService.h"
#include "framework/contracts/IGenericPopUpViewModel.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/contracts/IMiniGameContainerService.h"
#include "framework/contracts/IPlayerService.h"
#include "framework/flyingtokens/IFlyingTokenViewModel.h"
#include "net/IBingoSlotApiService.h"
#include "net/IMiniGameApiService.h"
#include "onboarding/contracts/IFeaturesUnlockService.h"
#include "onboarding/contracts/IPostTutorialService.h"
#include "onboarding/contracts/IWaitingFlowsService.h"
#include "platform/core/Event.h"
#include "platform/di/Declarations.h"
#include "platform/di/Instantiator.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/SerialDisposable.h"
#include "slots/contracts/ISlotContainerViewModel.h"
#include "slots/contracts/ISlotLimitService.h"
#include "slots/contracts/solo/ISlotGameContainerService.h"
#include "slots/minigame/SlotGameSetting.h"

namespace Tovak::Api {
class SlotGameConfig;
class SlotGameSpinResponse;
}  // namespace Tovak::Api

namespace Tovak::Engine {
class Animator;
class AText;
class Button;
class CanvasGroup;
class SceneObject;
class SceneTemplate;
class ScrollRect;
class Transform;
}  // namespace Tovak::Engine

namespace Tovak::Framework {
class ScreenClickView;
}  // namespace Tovak::Framework

namespace Tovak::Slots {
class ABaseSlotGameService;
}  // namespace Tovak::Slots

namespace Tovak::Application {

// The bingo room's slot lobby between rounds: it follows the round engine's mini-game states, opens and
// closes the lobby and the mini game (straight away while the slots are not unlocked or the server forces
// it), passes the states on to the mini game, counts the auto-spins of the mini game and the solo slots (one
// counter, whose limit only the mini game's configuration sets), and answers the round engine's wait for the
// animations. The mini game's container: the round's values pass through to the round engine. A scene
// component of the room, composed by SlotContainerMonoInstaller.
class SlotContainerService : public Framework::AMonoService,
                             public ISlotContainerViewModel,
                             public SlotClient::ISlotLimitService,
                             public Framework::IMiniGameContainerService,
                             public Slots::ISlotGameContainerService {
public:
    static constexpr const char* StateParameter = "state";
    // The controls animator's states while the controls are on: the lobby open, and closed.
    static constexpr int LobbyOpenControlsState = 1;
    static constexpr int LobbyClosedControlsState = 2;
    // A background download tries this often in all (its size query counts as one) before the prompt.
    static constexpr int DownloadAttempts = 3;
    static constexpr double DownloadRetrySeconds = 30;
    // The pop-up of a download, or a game's load, that failed.
    static constexpr const char* DownloadErrorTitle = "DOWNLOAD ERROR";
    static constexpr const char* DownloadErrorText = "Failed to load Slot game. Please try again!";

    Engine::Ref<Engine::Animator> _slotLobbyAnimator;
    Engine::Ref<Engine::CanvasGroup> _inputCanvasGroup;
    Engine::Ref<Engine::Animator> _controlsAnimator;
    Engine::Ref<Engine::Button> _backToCardsButton;
    Engine::Ref<Engine::Button> _playSlotsGameButton;
    Engine::Ref<Engine::AText> _playSlotsGameButtonText;
    Engine::Ref<Engine::Button> _miniGameCloseButton;
    float _miniGameCloseDelay = 0.5f;
    Engine::Ref<Engine::Button> _slotLobbyCloseButton;
    Engine::Ref<Engine::Transform> _slotGameRootTransform;
    // The game's loading sign in the root: shown from the tap on a game's icon until its package is on
    // screen.
    Engine::Ref<Engine::SceneObject> _slotGameLoadingSign;
    Engine::Ref<Engine::SceneObject> _featureUnlockHint;
    Engine::Ref<Engine::SceneObject> _featureSelectHint;
    Engine::Ref<Engine::SceneObject> _featureUnlockScrollScreenHold;
    // A tap anywhere while the hint shows dismisses it.
    Engine::Ref<Framework::ScreenClickView> _featureUnlockHintButton;
    Engine::Ref<Framework::ScreenClickView> _featureSelectHintButton;
    // The row of the lobby's icons; when the slots unlock it shows its far end and scrolls back (a second
    // and a half, the screen held meanwhile), then the select hint shows.
    Engine::Ref<Engine::ScrollRect> _slotsScroll;
    static constexpr double UnlockScrollDelay = 0.6;
    static constexpr double UnlockScrollSeconds = 1;
    using Level = Di::Level<SlotContainerService>;
    using References = Engine::References<
        &SlotContainerService::_slotLobbyAnimator, &SlotContainerService::_inputCanvasGroup,
        &SlotContainerService::_controlsAnimator, &SlotContainerService::_backToCardsButton,
        &SlotContainerService::_playSlotsGameButton, &SlotContainerService::_playSlotsGameButtonText,
        &SlotContainerService::_miniGameCloseButton, &SlotContainerService::_slotLobbyCloseButton,
        &SlotContainerService::_slotGameRootTransform, &SlotContainerService::_slotGameLoadingSign,
        &SlotContainerService::_featureUnlockHint, &SlotContainerService::_featureSelectHint,
        &SlotContainerService::_featureUnlockScrollScreenHold, &SlotContainerService::_slotsScroll,
        &SlotContainerService::_featureUnlockHintButton, &SlotContainerService::_featureSelectHintButton>;

    // `roundEngine`: the enclosing bingo scene's mini-game container.
    void Init(std::shared_ptr<Framework::IMiniGameContainerService> roundEngine,
              std::shared_ptr<Net::IMiniGameApiService> miniGameApi,
              Di::Optional<BingoClient::IBingoViewModel> bingoViewModel,
              Di::Optional<Framework::IPlayerService> player, Di::Optional<Framework::IAudioService> audio,
              Di::Optional<IPostTutorialService> postTutorial,
              Di::Optional<IFeaturesUnlockService> featuresUnlock,
              Di::Optional<ICollectionsService> collections, Di::Optional<IWaitingFlowsService> waitingFlows,
              Di::Optional<Framework::IInventoryViewModel> inventory = {},
              Di::Optional<Framework::IGenericPopUpViewModel> popUps = {},
              Di::Optional<Net::IBingoSlotApiService> slotApi = {},
              Di::Optional<Framework::IFlyingTokenViewModel> flyingTokens = {},
              Di::Optional<Di::Instantiator> instantiator = {});
    using Injection = Di::Method<&SlotContainerService::Init>;

    void Initialize() override;
    void Dispose() override;

    // Hides the lobby's objects: the slot feature is off and the mini game runs under the round engine.
    void DisableSlotsFeature();

    // ISlotContainerViewModel
    Core::Event<bool>& OnStateChanged() override { return *onStateChanged_; }
    bool IsSlotGameActive(Api::SlotGameId id) const override;
    int GetSlotGameUnlockLevel(Api::SlotGameId id) const override;
    void PlaySlotGame(Api::SlotGameId id) override;
    bool IsSlotNeedManualDownload(Api::SlotGameId id) const override;
    bool IsMiniGameActive() const override;
    void PlayMiniGame() override;
    void PreloadSlot(Api::SlotGameId id) override;
    bool TryGetDownloadHandle(Api::SlotGameId id, std::shared_ptr<SlotDownloadHandle>& handle) override;

    // ISlotLimitService
    int LimitAutoSpin() const override { return LimitAutoSpin_; }
    int AutoSpinLeft() const override { return LimitAutoSpin_ - _autoSpinCounter; }
    bool AutoSpinAvailable() const override { return _autoSpinCounter < LimitAutoSpin_; }
    void AddSpinToCount() override { ++_autoSpinCounter; }
    void SetupSpinLimit(int value) override { LimitAutoSpin_ = value; }
    void Reset() override { _autoSpinCounter = 0; }

    // IMiniGameContainerService: the states as the container passes them on; the rest is the round engine's.
    Core::Event<Framework::MiniGameState>& MiniGameStateChanged() override { return *_miniGameStateChanged; }
    Core::DateTime RoundStartTime() const override;
    bool IsRoundStarted() const override;
    bool IsLiveShow() const override;
    Rx::ReadOnlyReactiveProperty<int> BingoLeft() const override;
    Rx::ReadOnlyReactiveProperty<bool> IsRoundFinishRoutineInProgress() const override;
    void SendSpinAnalytics() override;
    void MiniGameAnimationsFinished() override;
    void SetRoundTimerActive(bool active) override;

    bool IsLobbyActive() const { return _isActive; }
    bool IsMiniGameOpen() const { return _isMiniGameActive; }
    bool AreControlsActive() const { return _areControlsActive; }
    // A solo slot game is on screen.
    bool IsSlotGameLoaded() const { return _slotGameLoaded; }
    // A game's package is loading into the root, under the loading sign.
    bool IsSlotGameLoading() const { return _slotGameLoading; }

    // ISlotGameContainerService: the played game's strips, bets and free-spin state; payment from the local
    // balance under a hold, "slots/spin", the payout roll credited locally, the server's inventory at the
    // end.
    Core::Event<>& ForceClose() override { return *forceClose_; }
    Core::Event<>& ForceStop() override { return *forceStop_; }
    std::vector<Strip> Reels() const override { return Reels_; }
    std::vector<int> BetsPerLine() const override;
    void OnGameLoaded() override;
    void OnGameClosed() override;
    void OnGameCloseAnimationFinished() override;
    bool PayForSpin(int coinAmount, bool isFreeSpin) override;
    Rx::Observable<Rx::Unit> Spin(int betPerLineIndex) override;
    const std::vector<int>& ReelStops() const override { return ReelStops_; }
    const std::vector<std::shared_ptr<const Slots::ISlotOutcome>>& Outcomes() const override {
        return Outcomes_;
    }
    Rx::ReadOnlyReactiveProperty<int> XpReward() const override { return _xpReward->AsReadOnly(); }
    int FreeSpinsLeft() const override;
    int FreeSpinsDone() const override;
    int FreeSpinsReSpins() const override { return FreeSpinsReSpins_; }
    int FreeSpinsWinnings() const override;
    int FreeSpinsBetPerLine() const override;
    void StartPayoutRoll() override;
    void RollPayout(int coinAmount) override;
    void FinalizePayoutRoll(int coinAmount) override;
    Rx::Observable<Rx::Unit> FinalizeSpin() override;
    // Plays the game as the lobby's icon would, with the configuration given (a test's, or the server's).
    void SetPlayedGame(std::shared_ptr<Api::SlotGameConfig> config);

private:
    void OnMiniGameStateChanged(Framework::MiniGameState state);
    bool IsForced() const;
    void SetSlotLobbyActive(bool active);
    void SetMiniGameActive(bool active);
    void SetSlotLobbyControlsActive(bool active);
    void UpdateSlotLobbyControls();
    void SetSlotLobbyInputActive(bool active);
    void SetSlotLobbyPanelActive(bool active);
    // The icon row's show while the scroll step of the slots' unlock is active.
    void PlayUnlockScroll();
    void FinishUnlockScroll();
    void CloseMiniGame();
    void OnOpenButton();
    void SetMiniGameCloseButtonShown(bool shown);
    void SetHandsActive(bool active, float delay);
    // One frame later, the round engine hears that the animations are finished (and, asked, that the
    // lobby no longer covers the cards).
    void ReportAnimationsFinished(bool lobbyClosed);
    int SlotsUnlockState() const;
    void PlayTap();
    const SlotGameSetting* FindSetting(Api::SlotGameId id) const;
    void PreloadSlots(int level);
    void ApplySpin(const Api::SlotGameSpinResponse& reply);
    void PreloadSlot(Api::SlotGameId id, const std::string& url);
    // The package's game under the root, injected; "DOWNLOAD ERROR" and the lobby back when it has none.
    void OnGameLoaded(Api::SlotGameId id, const std::shared_ptr<Engine::SceneTemplate>& asset);
    void OnGameLoadFailed(Api::SlotGameId id, const std::string& reason);
    // The load over, or given up: the loading sign goes.
    void EndGameLoad();
    // The lobby closed before the package came: its load stops and the root goes, so no game opens over
    // the cards.
    void CancelGameLoad();

    std::shared_ptr<Framework::IMiniGameContainerService> roundEngine_;
    std::shared_ptr<Net::IMiniGameApiService> miniGameApi_;
    std::shared_ptr<BingoClient::IBingoViewModel> bingoViewModel_;
    std::shared_ptr<Framework::IPlayerService> player_;
    std::shared_ptr<Framework::IAudioService> audio_;
    std::shared_ptr<IPostTutorialService> postTutorial_;
    std::shared_ptr<IFeaturesUnlockService> featuresUnlock_;
    std::shared_ptr<ICollectionsService> collections_;
    std::shared_ptr<IWaitingFlowsService> waitingFlows_;
    std::shared_ptr<Framework::IInventoryViewModel> inventory_;
    std::shared_ptr<Framework::IGenericPopUpViewModel> popUps_;
    std::shared_ptr<Net::IBingoSlotApiService> slotApi_;
    std::shared_ptr<Framework::IFlyingTokenViewModel> flyingTokens_;
    std::shared_ptr<Di::Instantiator> instantiator_;
    // The loaded game, and the load of its package while it runs.
    Engine::Ref<Slots::ABaseSlotGameService> _activeInstance;
    Engine::NotCopied<Rx::SerialDisposable> _gameLoad;
    // The played game's configuration; its free-spin state follows every spin.
    std::shared_ptr<Api::SlotGameConfig> _slotGameConfig;
    std::vector<Strip> Reels_;
    std::vector<int> ReelStops_;
    std::vector<std::shared_ptr<const Slots::ISlotOutcome>> Outcomes_;
    Engine::NotCopied<Rx::ReactiveProperty<int>> _xpReward;
    int FreeSpinsReSpins_ = 0;
    // The coins right after the running spin was paid. The server credits a win with the spin, so a refresh
    // of the inventory during the spin may already hold it: the roll counts up and credits only the part
    // of the payout the balance does not hold yet.
    std::optional<std::int64_t> _paidBalance;
    std::int64_t _payoutInBalance = 0;
    Engine::NotCopied<Core::Event<>> forceStop_;
    // Alive from the start to the disposal: the downloads' completions check it.
    std::shared_ptr<int> lifetime_;

    int LimitAutoSpin_ = 0;
    int _autoSpinCounter = 0;
    bool _isActive = false;
    bool _isLobbyActive = false;
    bool _areControlsActive = false;
    bool _isMiniGameActive = false;
    bool _featureUnlockAnimations = false;
    bool _slotGameLoaded = false;
    bool _slotGameLoading = false;
    // The mini game's close button lies where a loaded game has its own: hidden while the game plays, and
    // shown again after it when it was shown before.
    bool _miniGameCloseShownBeforeGame = false;
    bool _forcedMiniGame = false;
    std::map<Api::SlotGameId, std::shared_ptr<Api::SlotGameConfig>> _slotGameConfigsMap;
    std::map<Api::SlotGameId, SlotGameSetting> _slotGameSettingsMap;
    Engine::NotCopied<Core::Event<bool>> onStateChanged_;
    Engine::NotCopied<Core::Event<>> forceClose_;
    Engine::NotCopied<Core::Event<Framework::MiniGameState>> _miniGameStateChanged;
    Engine::NotCopied<Rx::SerialDisposable> _delayedAnimation;
    Engine::NotCopied<Rx::SerialDisposable> _unlockScroll;
    Engine::NotCopied<Rx::CompositeDisposable> _subscriptions;
    Engine::NotCopied<std::vector<Core::EventConnection>> _connections;
};

}  // namespace Tovak::Application
