#pragma once

#include <map>
#include <memory>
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
#include "net/IMiniGameApiService.h"
#include "onboarding/contracts/IFeaturesUnlockService.h"
#include "onboarding/contracts/IPostTutorialService.h"
#include "onboarding/contracts/IWaitingFlowsService.h"
#include "platform/core/Event.h"
#include "platform/di/Declarations.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/SerialDisposable.h"
#include "slots/contracts/ISlotContainerViewModel.h"
#include "slots/contracts/ISlotLimitService.h"
#include "slots/minigame/SlotGameSetting.h"

namespace Tovak::Api {
class SlotGameConfig;
}  // namespace Tovak::Api

namespace Tovak::Engine {
class Animator;
class AText;
class Button;
class CanvasGroup;
class SceneObject;
class Transform;
}  // namespace Tovak::Engine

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
                             public Framework::IMiniGameContainerService {
public:
    static constexpr const char* StateParameter = "state";
    // A background download tries this often in all (its size query counts as one) before the prompt.
    static constexpr int DownloadAttempts = 3;
    static constexpr double DownloadRetrySeconds = 30;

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
    Engine::Ref<Engine::SceneObject> _featureUnlockHint;
    Engine::Ref<Engine::SceneObject> _featureSelectHint;
    Engine::Ref<Engine::SceneObject> _featureUnlockScrollScreenHold;
    using Level = Di::Level<SlotContainerService>;
    using References = Engine::References<
        &SlotContainerService::_slotLobbyAnimator, &SlotContainerService::_inputCanvasGroup,
        &SlotContainerService::_controlsAnimator, &SlotContainerService::_backToCardsButton,
        &SlotContainerService::_playSlotsGameButton, &SlotContainerService::_playSlotsGameButtonText,
        &SlotContainerService::_miniGameCloseButton, &SlotContainerService::_slotLobbyCloseButton,
        &SlotContainerService::_slotGameRootTransform, &SlotContainerService::_featureUnlockHint,
        &SlotContainerService::_featureSelectHint, &SlotContainerService::_featureUnlockScrollScreenHold>;

    // `roundEngine`: the enclosing bingo scene's mini-game container.
    void Init(std::shared_ptr<Framework::IMiniGameContainerService> roundEngine,
              std::shared_ptr<Net::IMiniGameApiService> miniGameApi,
              Di::Optional<BingoClient::IBingoViewModel> bingoViewModel,
              Di::Optional<Framework::IPlayerService> player, Di::Optional<Framework::IAudioService> audio,
              Di::Optional<IPostTutorialService> postTutorial,
              Di::Optional<IFeaturesUnlockService> featuresUnlock,
              Di::Optional<ICollectionsService> collections, Di::Optional<IWaitingFlowsService> waitingFlows,
              Di::Optional<Framework::IInventoryViewModel> inventory = {},
              Di::Optional<Framework::IGenericPopUpViewModel> popUps = {});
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
    // The hosted game's side: loaded, and its closing animation over (the lobby comes back, the round engine
    // hears that the animations are finished).
    void OnSlotGameLoaded();
    void OnSlotGameCloseAnimationFinished();
    Core::Event<>& ForceCloseRequested() { return *forceClose_; }

private:
    void OnMiniGameStateChanged(Framework::MiniGameState state);
    bool IsForced() const;
    void SetSlotLobbyActive(bool active);
    void SetMiniGameActive(bool active);
    void SetSlotLobbyControlsActive(bool active);
    void UpdateSlotLobbyControls();
    void SetSlotLobbyInputActive(bool active);
    void SetSlotLobbyPanelActive(bool active);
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
    void PreloadSlot(Api::SlotGameId id, const std::string& url);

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
    bool _forcedMiniGame = false;
    std::map<Api::SlotGameId, std::shared_ptr<const Api::SlotGameConfig>> _slotGameConfigsMap;
    std::map<Api::SlotGameId, SlotGameSetting> _slotGameSettingsMap;
    Engine::NotCopied<Core::Event<bool>> onStateChanged_;
    Engine::NotCopied<Core::Event<>> forceClose_;
    Engine::NotCopied<Core::Event<Framework::MiniGameState>> _miniGameStateChanged;
    Engine::NotCopied<Rx::SerialDisposable> _delayedAnimation;
    Engine::NotCopied<Rx::CompositeDisposable> _subscriptions;
    Engine::NotCopied<std::vector<Core::EventConnection>> _connections;
};

}  // namespace Tovak::Application
