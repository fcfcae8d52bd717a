#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/contracts/IPlayerProfileViewModel.h"
#include "bingo/contracts/IGameViewModel.h"
#include "collections/contracts/ICollectionsService.h"
#include "economy/contracts/ICrmTriggerService.h"
#include "economy/contracts/IStoreViewModel.h"
#include "framework/AMonoService.h"
#include "framework/contracts/IAudioService.h"
#include "framework/contracts/IGenericPopUpViewModel.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/contracts/IMiniGameContainerService.h"
#include "framework/contracts/ITransparentLoadingScreenViewModel.h"
#include "framework/contracts/MiniGameState.h"
#include "framework/flyingtokens/IFlyingTokenViewModel.h"
#include "framework/images/IImageViewModel.h"
#include "net/IMiniGameApiService.h"
#include "onboarding/contracts/IPostTutorialService.h"
#include "platform/core/Event.h"
#include "platform/di/Declarations.h"
#include "platform/engine/events/IEventSystemHandler.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/SerialDisposable.h"
#include "slots/contracts/ISlotLimitService.h"

namespace Tovak::Api {
class MiniGameResponse;
}  // namespace Tovak::Api

namespace Tovak::Engine {
class Animator;
class AText;
class Button;
class SceneObject;
class Transform;
}  // namespace Tovak::Engine

namespace Tovak::Net {
struct MiniGameConfiguration;
struct MultiplierReelData;
struct RewardReelData;
}  // namespace Tovak::Net

namespace Tovak::MiniGame {

class ReelItemView;
class ReelView;

// A spin result that names a slot outside the reels.
class MiniGameErrorException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The bingo room's two-reel mini game: the configuration from the join, the bet and the reels, opened and
// closed by its container's mini-game states; a tap spins once, a hold of ButtonHoldTime starts a series
// counted by the spin limit. A spin takes the bet from the local balance, asks the server for both slots,
// lands the reels on them and flies the prize (reward amount × multiplier) as tokens; the balance shown
// afterwards is the refreshed inventory's. Without a bound spin limit it keeps a counter of its own.
class MiniGameService : public Framework::AMonoService {
public:
    static constexpr float GetReadyDuration = 2.3f;
    static constexpr float WinAnimationDuration = 2.1f;
    static constexpr float ButtonHoldTime = 1;

    // The animator's "state": 0 closed, 1 open, 3 get ready, 4 win. The controls' "state": 0 hidden, 1 of the
    // open game, 2 of the closed game.
    static constexpr const char* StateParameter = "state";

    Engine::Ref<Engine::SceneObject> _miniGameBroken;
    Engine::Ref<Engine::AText> _miniGameBrokenAnnouncementText;
    Engine::Ref<Engine::AText> _announcementText;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::AText> _betText;
    Engine::Ref<Engine::Button> _spinButton;
    Engine::Ref<Engine::Button> _spinStopButton;
    Engine::Ref<ReelView> _multiplierReelView;
    Engine::Ref<ReelView> _rewardReelView;
    Engine::Ref<Engine::Transform> _flyingTokenFrom;
    Engine::Ref<Engine::Animator> _controlsAnimator;
    Engine::Ref<Engine::Button> _backToCardsButton;
    Engine::Ref<Engine::Button> _playMiniGameButton;
    // May be absent.
    Engine::Ref<Engine::Button> _closeButton;
    Engine::Ref<Engine::AText> _spinLeftText;
    using Level = Di::Level<MiniGameService>;
    using References = Engine::References<
        &MiniGameService::_miniGameBroken, &MiniGameService::_miniGameBrokenAnnouncementText,
        &MiniGameService::_announcementText, &MiniGameService::_animator, &MiniGameService::_betText,
        &MiniGameService::_spinButton, &MiniGameService::_spinStopButton,
        &MiniGameService::_multiplierReelView, &MiniGameService::_rewardReelView,
        &MiniGameService::_flyingTokenFrom, &MiniGameService::_controlsAnimator,
        &MiniGameService::_backToCardsButton, &MiniGameService::_playMiniGameButton,
        &MiniGameService::_closeButton, &MiniGameService::_spinLeftText>;

    // The id of the mini game's container binding: the slot container when the slot feature is on, the round
    // engine otherwise (SlotContainerMonoInstaller binds it).
    static constexpr const char* ContainerId = "MiniGameContainer";
    using Container = Di::Named<Framework::IMiniGameContainerService, "MiniGameContainer">;

    void Init(Container container, std::shared_ptr<Framework::IInventoryViewModel> inventory,
              std::shared_ptr<Net::IMiniGameApiService> miniGameApi,
              std::shared_ptr<Framework::IGenericPopUpViewModel> popUps,
              Di::Optional<Application::ICrmTriggerService> crm, Di::Optional<Framework::IAudioService> audio,
              Di::Optional<Framework::ITransparentLoadingScreenViewModel> loadingScreen,
              Di::Optional<Framework::IFlyingTokenViewModel> flyingTokens,
              Di::Optional<Framework::IImageViewModel> images,
              Di::Optional<Application::IPlayerProfileViewModel> profile,
              Di::Optional<Application::IStoreViewModel> store,
              Di::Optional<Application::IPostTutorialService> postTutorial,
              Di::Optional<Application::ICollectionsService> collections,
              Di::Optional<SlotClient::ISlotLimitService> slotLimit,
              Di::Optional<BingoClient::IGameViewModel> gameViewModel);
    using Injection = Di::Method<&MiniGameService::Init>;

    void Initialize() override;
    void Dispose() override;

    // The spin button's press and release.
    void CalculateHoldTime();
    void CheckButtonClickType(bool autoSpin);

    bool IsActive() const { return _isActive; }
    bool IsAutoSpin() const { return _autoSpin; }
    bool IsAnimationInProgress() const { return _isAnimationInProgress; }
    const std::shared_ptr<SlotClient::ISlotLimitService>& SlotLimit() const { return slotLimit_; }
    void UpdateAnnouncements();

private:
    void OnMiniGameConfigReceived(const std::shared_ptr<const Net::MiniGameConfiguration>& config);
    void OnMiniGameStateChanged(Framework::MiniGameState state);
    void SetMiniGameActive(bool active);
    void SetMiniGameControlsActive(bool active);
    void UpdateMiniGameControls();
    void UpdateMiniGameStateInternal();
    void ShowGetReadyPanel();
    Rx::Observable<Rx::Unit> DisplayGetReadyPanel();
    void OnSpinButtonClick();
    void OnSpinButtonHold();
    void StartSpin();
    void Spin(std::function<void()> onSpinEnd);
    Rx::Observable<Rx::Unit> SpinMiniGameResponse(const std::shared_ptr<Api::MiniGameResponse>& response);
    Rx::Observable<Rx::Unit> ApplyWinnings();
    void OnSpinFailed(const std::exception_ptr& error);
    void EndSpin();
    void StopSpin();
    void DisableAutoSpin();
    void SetAnnouncement(const std::string& text);
    void SetSpinLeftText(int left);
    // The limit's counter back to 0, and the label with it: a series ended shows the spins of the next one.
    void ResetSpinLimit();
    void SetAnimatorState(int state);
    void SetSpinButtonActive(bool active);
    void SetMultiplierReelItemView(ReelItemView& cell, int index);
    void SetRewardReelItemView(ReelItemView& cell, int index);
    void ReportAnimationsFinished(int frames, double seconds);
    void PlayTap();

    std::shared_ptr<Framework::IMiniGameContainerService> container_;
    std::shared_ptr<Framework::IInventoryViewModel> inventory_;
    std::shared_ptr<Net::IMiniGameApiService> miniGameApi_;
    std::shared_ptr<Framework::IGenericPopUpViewModel> popUps_;
    std::shared_ptr<Application::ICrmTriggerService> crm_;
    std::shared_ptr<Framework::IAudioService> audio_;
    std::shared_ptr<Framework::ITransparentLoadingScreenViewModel> loadingScreen_;
    std::shared_ptr<Framework::IFlyingTokenViewModel> flyingTokens_;
    std::shared_ptr<Framework::IImageViewModel> images_;
    std::shared_ptr<Application::IPlayerProfileViewModel> profile_;
    std::shared_ptr<Application::IStoreViewModel> store_;
    std::shared_ptr<Application::IPostTutorialService> postTutorial_;
    std::shared_ptr<Application::ICollectionsService> collections_;
    std::shared_ptr<SlotClient::ISlotLimitService> slotLimit_;
    std::shared_ptr<BingoClient::IGameViewModel> gameViewModel_;

    std::shared_ptr<const Net::MiniGameConfiguration> _config;
    const Net::MultiplierReelData* _multiplierWon = nullptr;
    const Net::RewardReelData* _rewardWon = nullptr;
    bool _isActive = false;
    bool _areControlsActive = false;
    bool _isGetReady = false;
    bool _isAnimationInProgress = false;
    bool _autoSpin = false;
    bool _spinButtonInteractable = false;
    Engine::NotCopied<Rx::SerialDisposable> _announcementUpdateDisposable;
    Engine::NotCopied<Rx::SerialDisposable> _spinDisposable;
    Engine::NotCopied<Rx::SerialDisposable> _holdClickDisposable;
    Engine::NotCopied<Rx::SerialDisposable> _getReadyDisposable;
    Engine::NotCopied<Rx::CompositeDisposable> _subscriptions;
    Engine::NotCopied<Rx::CompositeDisposable> _answers;
    Engine::NotCopied<std::vector<Core::EventConnection>> _connections;
    std::function<void(bool)> _previousProfileOpened;
    std::function<void()> _onAutoSpin;
};

// The spin button's press (the hold timer starts) and release (a tap, unless the hold fired).
class MiniGameSpinButtonPress final : public Engine::Component,
                                      public Engine::IPointerDownHandler,
                                      public Engine::IPointerUpHandler {
public:
    Engine::Ref<MiniGameService> _service;
    using Level = Di::Level<MiniGameSpinButtonPress>;
    using References = Engine::References<&MiniGameSpinButtonPress::_service>;

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
};

}  // namespace Tovak::MiniGame
