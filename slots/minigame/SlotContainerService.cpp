/*
 * Runs the slot lobby inside a bingo round: it stands between the round engine, the mini game and
 * the solo slot game it loads into its root. Engine states enter at OnMiniGameStateChanged and
 * button presses at OnOpenButton and the close handlers; both change a few flags (_isActive for
 * the lobby, _isMiniGameActive, _slotGameLoading, _slotGameLoaded, _areControlsActive) from which
 * UpdateSlotLobbyControls derives what is shown. Init must run before Initialize, which uses the
 * round engine unchecked. For a solo game's spin, PayForSpin records the balance after payment,
 * and the payout methods measure the win against it. Asynchronous asset and spin callbacks test a
 * weak copy of lifetime_, which Dispose resets.
 */
#include "slots/minigame/SlotContainerService.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "bingo/contracts/IBingoViewModel.h"
#include "collections/contracts/ICollectionsService.h"
#include "framework/Config.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/assets/AssetLoadingHelper.h"
#include "framework/contracts/AudioItem.h"
#include "framework/contracts/FeaturesUnlockSteps.h"
#include "framework/contracts/GenericErrorPopupId.h"
#include "framework/contracts/IAudioService.h"
#include "framework/contracts/IPlayerService.h"
#include "framework/logging/Log.h"
#include "framework/ui/ScreenClickView.h"
#include "net/IMiniGameApiService.h"
#include "onboarding/contracts/IFeaturesUnlockService.h"
#include "onboarding/contracts/IPostTutorialService.h"
#include "onboarding/contracts/IWaitingFlowsService.h"
#include "platform/core/CompositeFormat.h"
#include "platform/core/ExceptionText.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/assets/AssetHandle.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/AText.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/rx/Observable.h"
#include "protocol/api/SlotGameSpinResponse.pb.h"
#include "protocol/common/SlotFreeSpinsState.pb.h"
#include "protocol/common/SlotGameConfig.pb.h"
#include "protocol/common/SlotOutcome.pb.h"
#include "protocol/common/SlotReel.pb.h"
#include "protocol/common/SlotsConfig.pb.h"
#include "protocol/common/enums.pb.h"
#include "slots/contracts/ISlotViewModel.h"
#include "slots/contracts/UncreditedWin.h"
#include "slots/minigame/FailedSpin.h"
#include "slots/minigame/SlotOutcomeAdapter.h"
#include "slots/solo/ABaseSlotGameService.h"

namespace Tovak::Application {

namespace {

using Framework::FeaturesUnlockSteps;
using Framework::Log;
using Framework::MiniGameState;

// At most this many sends of each lobby hook per device.
constexpr int LobbyAnalyticsLimit = 20;

// Used in log messages; an id outside the two cases reads "NoGame".
std::string GameName(Api::SlotGameId id) {
    switch (id) {
        case Api::goldvale:
            return "Goldvale";
        case Api::sunqueen:
            return "Sunqueen";
        default:
            return "NoGame";
    }
}

// Both overloads skip null, so a scene reference left unset simply has nothing to show or hide.
void SetShown(Engine::Component* component, bool shown) {
    if (component != nullptr) {
        component->Object().SetActive(shown);
    }
}

void SetShown(Engine::SceneObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

}  // namespace

// Stores the dependencies and starts nothing. roundEngine_ and miniGameApi_ are dereferenced
// without a test and must be set; the Optional ones may be empty and are tested before use, so new
// code has to test them too.
void SlotContainerService::Init(
    std::shared_ptr<Framework::IMiniGameContainerService> roundEngine,
    std::shared_ptr<Net::IMiniGameApiService> miniGameApi,
    Di::Optional<BingoClient::IBingoViewModel> bingoViewModel, Di::Optional<Framework::IPlayerService> player,
    Di::Optional<Framework::IAudioService> audio, Di::Optional<IPostTutorialService> postTutorial,
    Di::Optional<IFeaturesUnlockService> featuresUnlock, Di::Optional<ICollectionsService> collections,
    Di::Optional<IWaitingFlowsService> waitingFlows, Di::Optional<Framework::IInventoryViewModel> inventory,
    Di::Optional<Framework::IGenericPopUpViewModel> popUps, Di::Optional<Net::IBingoSlotApiService> slotApi,
    Di::Optional<Framework::IFlyingTokenViewModel> flyingTokens,
    Di::Optional<Di::Instantiator> instantiator) {
    roundEngine_ = std::move(roundEngine);
    miniGameApi_ = std::move(miniGameApi);
    bingoViewModel_ = std::move(bingoViewModel);
    player_ = std::move(player);
    audio_ = std::move(audio);
    postTutorial_ = std::move(postTutorial);
    featuresUnlock_ = std::move(featuresUnlock);
    collections_ = std::move(collections);
    waitingFlows_ = std::move(waitingFlows);
    inventory_ = std::move(inventory);
    popUps_ = std::move(popUps);
    slotApi_ = std::move(slotApi);
    flyingTokens_ = std::move(flyingTokens);
    instantiator_ = std::move(instantiator);
}

void SlotContainerService::Initialize() {
    AMonoService::Initialize();
    SetShown(_miniGameCloseButton.Get(), false);
    SetShown(_slotLobbyCloseButton.Get(), false);
    SetShown(_slotGameLoadingSign.Get(), false);
    if (Engine::Transform* root = _slotGameRootTransform.Get()) {
        root->Object().SetActive(false);
    }
    if (const Api::SlotsConfig* config = Framework::Config::SlotsConfig()) {
        _forcedMiniGame = config->forced_minigame();
        for (const Api::SlotGameConfig& game : config->slot_game_configs()) {
            // A mutable copy held by shared pointer. PlaySlotGame hands this same object to
            // SetPlayedGame and ApplySpin writes the free spins state into it, so a game closed in
            // the middle of its free spins reopens with the state of its last reply.
            _slotGameConfigsMap[game.id()] = std::make_shared<Api::SlotGameConfig>(game);
            SlotGameSetting setting;
            // The configuration has already put the game's own package address in place of the server's.
            setting.URL = game.prefab_bundle_url();
            _slotGameSettingsMap[game.id()] = std::move(setting);
        }
    }
    // Must exist before the level subscription below: if that delivers a level at once,
    // PreloadSlots copies lifetime_ into its callbacks, and a copy of an empty pointer would count
    // as expired and drop their results.
    lifetime_ = std::make_shared<int>(0);
    if (inventory_ != nullptr) {
        _subscriptions->Add(inventory_->Level().Subscribe([this](int level) { PreloadSlots(level); }));
    }
    // Connects a press to an action if the button is set in the scene. The subscription goes into
    // _subscriptions, so Dispose ends it before the captured this can dangle.
    auto onClick = [this](const Engine::Ref<Engine::Button>& button, std::function<void()> action) {
        if (Engine::Button* found = button.Get()) {
            _subscriptions->Add(
                found->OnClickAsObservable().Subscribe([action = std::move(action)](Rx::Unit) { action(); }));
        }
    };
    onClick(_backToCardsButton, [this] {
        SetSlotLobbyActive(false);
        PlayTap();
    });
    onClick(_playSlotsGameButton, [this] { OnOpenButton(); });
    onClick(_miniGameCloseButton, [this] {
        PlayTap();
        CloseMiniGame();
    });
    onClick(_slotLobbyCloseButton, [this] { SetSlotLobbyActive(false); });
    _connections->push_back(roundEngine_->MiniGameStateChanged().Connect(
        [this](MiniGameState state) { OnMiniGameStateChanged(state); }));
    SetShown(_featureUnlockHint.Get(), false);
    SetShown(_featureUnlockScrollScreenHold.Get(), false);
    SetShown(_featureSelectHint.Get(), false);
    // The rest of the method serves the unlock hints alone. Anything needed without the unlock
    // feature has to be set up above this return; the hints are hidden before it so that they stay
    // hidden in that case.
    if (featuresUnlock_ == nullptr || !Framework::Config::FeaturesUnlockEnabled()) {
        return;
    }
    // Dismissing the hint closes what unlockLogic opened: AnimationStart gets its AnimationFinish
    // and the hands come back. Clearing the flag keeps Dispose from finishing the same animation a
    // second time.
    if (Framework::ScreenClickView* dismiss = _featureUnlockHintButton.Get()) {
        _connections->push_back(dismiss->OnClickAction().Connect([this] {
            SetShown(_featureUnlockHint.Get(), false);
            _featureUnlockAnimations = false;
            featuresUnlock_->AnimationFinish();
            SetHandsActive(true, 0);
        }));
    }
    if (Framework::ScreenClickView* dismiss = _featureSelectHintButton.Get()) {
        _connections->push_back(
            dismiss->OnClickAction().Connect([this] { SetShown(_featureSelectHint.Get(), false); }));
    }
    auto label = [this](const char* text, float size) {
        if (Engine::AText* buttonText = _playSlotsGameButtonText.Get()) {
            buttonText->SetText(text);
            buttonText->SetFontSize(size);
        }
    };
    // Shows the hint and takes the hands away until it is dismissed. _featureUnlockAnimations
    // records that AnimationFinish is still owed.
    auto unlockLogic = [this] {
        SetShown(_featureUnlockHint.Get(), true);
        _featureUnlockAnimations = true;
        SetHandsActive(false, 0);
        featuresUnlock_->AnimationStart();
    };
    // Off relabels the button for the mini game and waits for the step to change; Active shows the
    // hint at once; in a further state, such as Seen, nothing is connected and the button keeps
    // the label it has in the scene.
    const auto state = featuresUnlock_->CheckStep(FeaturesUnlockSteps::SlotsUnlock);
    if (state == FeatureUnlockStepStates::Off) {
        label("TO MINIGAME", 1.2f);
        _connections->push_back(
            featuresUnlock_->OnChangeToActiveState().Connect([unlockLogic](FeaturesUnlockSteps step) {
                if (step == FeaturesUnlockSteps::SlotsUnlock) {
                    unlockLogic();
                }
            }));
        _connections->push_back(
            featuresUnlock_->OnChangeToSeenState().Connect([this, label](FeaturesUnlockSteps step) {
                if (step == FeaturesUnlockSteps::SlotsUnlock) {
                    label("TO SLOTS", 1.42f);
                    SetShown(_featureUnlockHint.Get(), false);
                }
            }));
    } else if (state == FeatureUnlockStepStates::Active) {
        unlockLogic();
    }
}

void SlotContainerService::Dispose() {
    // A hint still open at shutdown would leave the unlock service in its animation and the hands
    // switched off, so both are put right while the services are still held.
    if (_featureUnlockAnimations && featuresUnlock_ != nullptr) {
        featuresUnlock_->AnimationFinish();
        SetHandsActive(true, 0);
    }
    // Reset before the teardown below. Disposing _subscriptions does not reach the asset
    // operations' Completed callbacks, so these rely on the expired token to return without
    // touching this object.
    lifetime_.reset();
    _connections->clear();
    _delayedAnimation->Dispose();
    _unlockScroll->Dispose();
    _gameLoad->Dispose();
    if (Slots::ABaseSlotGameService* game = _activeInstance.Get()) {
        game->Dispose();
    }
    _subscriptions->Dispose();
    AMonoService::Dispose();
}

// The installer calls this while it is still writing bindings, so it works on scene references
// alone and not on what Init stores.
void SlotContainerService::DisableSlotsFeature() {
    SetShown(_slotLobbyAnimator.Get(), false);
    SetShown(_controlsAnimator.Get(), false);
}

void SlotContainerService::PlayTap() {
    if (audio_ != nullptr) {
        audio_->PlaySound(Framework::AudioItem::ButtonTap);
    }
}

void SlotContainerService::SetHandsActive(bool active, float delay) {
    if (postTutorial_ != nullptr) {
        postTutorial_->SetHandsActive(active, delay);
    }
}

int SlotContainerService::SlotsUnlockState() const {
    // Without the unlock feature the slots count as seen: the lobby is there.
    return featuresUnlock_ != nullptr
               ? static_cast<int>(featuresUnlock_->CheckStep(FeaturesUnlockSteps::SlotsUnlock))
               : static_cast<int>(FeatureUnlockStepStates::Seen);
}

// The mini game takes the lobby's place when the server's configuration says so or while slots are
// still locked. Without an unlock service the state reads as Seen, which leaves the configuration
// to decide.
bool SlotContainerService::IsForced() const {
    return _forcedMiniGame || SlotsUnlockState() == static_cast<int>(FeatureUnlockStepStates::Off);
}

void SlotContainerService::OnOpenButton() {
    PlayTap();
    // While the tutorial is active and at step 2 or lower, the press makes its sound but opens
    // nothing.
    if (postTutorial_ != nullptr && postTutorial_->IsActiveNow() && postTutorial_->CurrentStep() <= 2) {
        return;
    }
    // Locked slots (Off) lead straight to the mini game; Active and Seen both lead to the lobby.
    if (SlotsUnlockState() != static_cast<int>(FeatureUnlockStepStates::Off)) {
        SetSlotLobbyActive(true);
    } else {
        PlayMiniGame();
    }
}

void SlotContainerService::SetMiniGameCloseButtonShown(bool shown) {
    SetShown(_miniGameCloseButton.Get(), shown);
}

void SlotContainerService::OnMiniGameStateChanged(MiniGameState state) {
    // Read once before the switch: SetSlotLobbyActive can move SlotsUnlock to Seen, after which
    // IsForced could give another answer than the one the lobby was set by.
    const bool forced = IsForced();
    switch (state) {
        case MiniGameState::Forced:
            SetMiniGameCloseButtonShown(SlotsUnlockState() ==
                                        static_cast<int>(FeatureUnlockStepStates::Seen));
            // A waiting flow that names a slot game goes straight to loading it, past the lobby,
            // the controls and the tutorial step below.
            if (waitingFlows_ != nullptr && waitingFlows_->IsSlotActiveNow()) {
                PlaySlotGame(static_cast<Api::SlotGameId>(waitingFlows_->SlotGameId()));
                return;
            }
            SetSlotLobbyActive(!forced);
            // Must follow SetSlotLobbyActive. With a forced mini game that call either returns
            // early or reports the lobby as closed, yet the bingo screen has to treat the mini
            // game as an open lobby too.
            if (bingoViewModel_ != nullptr) {
                bingoViewModel_->SetSlotLobbyOpen(true);
            }
            if (forced) {
                SetMiniGameActive(true);
            }
            SetSlotLobbyControlsActive(false);
            if (postTutorial_ != nullptr && postTutorial_->IsActiveNow()) {
                postTutorial_->TrySetStep(3);
            }
            return;
        case MiniGameState::GetReadyForBingo:
            // The mini game hears of the coming bingo only while it is open; the lobby controls
            // are locked either way.
            if (_isMiniGameActive) {
                _miniGameStateChanged->Raise(MiniGameState::GetReadyForBingo);
                SetMiniGameCloseButtonShown(false);
            }
            SetSlotLobbyControlsActive(false);
            return;
        case MiniGameState::Optional:
            SetMiniGameCloseButtonShown(true);
            SetSlotLobbyControlsActive(true);
            return;
        default:
            // With the lobby closed, SetSlotLobbyActive(false) below returns early and reports
            // nothing, so the engine is answered from here. With the lobby open, that call takes
            // care of the answer itself.
            if (!_isActive) {
                ReportAnimationsFinished(true);
            } else if (!_isMiniGameActive && postTutorial_ != nullptr && postTutorial_->IsActiveNow() &&
                       (collections_ == nullptr || !collections_->HasCollectionPrizes())) {
                postTutorial_->TrySetStep(4);
            }
            SetMiniGameCloseButtonShown(false);
            // Before the lobby is closed, so that SetSlotLobbyActive no longer finds a running
            // mini game and, unless a slot game is loaded, reaches the branch that reports to the
            // engine.
            SetMiniGameActive(false);
            SetSlotLobbyActive(false);
            SetSlotLobbyControlsActive(false);
            return;
    }
}

// Reports on the next frame, after the state change in progress has run through. The callback
// holds weak pointers, so a pending report does not keep the services alive. With lobbyClosed the
// bingo screen learns first that the lobby is shut, then the engine is told.
void SlotContainerService::ReportAnimationsFinished(bool lobbyClosed) {
    std::weak_ptr<Framework::IMiniGameContainerService> weakEngine = roundEngine_;
    std::weak_ptr<BingoClient::IBingoViewModel> weakBingo = bingoViewModel_;
    _subscriptions->Add(
        Rx::Observable<>::NextFrame().Subscribe([weakEngine, weakBingo, lobbyClosed](Rx::Unit) {
            if (auto bingo = weakBingo.lock(); bingo != nullptr && lobbyClosed) {
                bingo->SetSlotLobbyOpen(false);
            }
            if (auto engine = weakEngine.lock()) {
                engine->MiniGameAnimationsFinished();
            }
        }));
}

void SlotContainerService::SetSlotLobbyControlsActive(bool active) {
    if (_areControlsActive == active) {
        return;
    }
    _areControlsActive = active;
    UpdateSlotLobbyControls();
}

// Opens or closes the lobby and settles whatever is running in it. A call that changes nothing
// returns at once, so listeners, analytics and the engine's report are tied to real changes.
void SlotContainerService::SetSlotLobbyActive(bool active) {
    if (_isActive == active) {
        return;
    }
    if (active) {
        SetHandsActive(false, 0);
        // Remembers that the hands were taken away here. _isActive cannot serve for this, because
        // CloseMiniGame's timer sets it to true without taking the hands.
        _isLobbyActive = true;
    } else if (_isLobbyActive) {
        SetHandsActive(true, 0.5f);
        _isLobbyActive = false;
    }
    if (bingoViewModel_ != nullptr) {
        bingoViewModel_->SetSlotLobbyOpen(active);
    }
    // Replaces a CloseMiniGame timer that may still be pending; its callback would otherwise write
    // _isActive and the panel over the state set here.
    _delayedAnimation->Set(Rx::Disposable());
    _isActive = active;
    UpdateSlotLobbyControls();
    // The unlock step is marked Seen when the lobby opens while the step is Active, and also on
    // opening or closing while the SlotsScroll step is Active.
    if (featuresUnlock_ != nullptr &&
        ((active && SlotsUnlockState() == static_cast<int>(FeatureUnlockStepStates::Active)) ||
         featuresUnlock_->CheckStep(FeaturesUnlockSteps::SlotsScroll) == FeatureUnlockStepStates::Active)) {
        featuresUnlock_->SetStepState(FeaturesUnlockSteps::SlotsUnlock, FeatureUnlockStepStates::Seen);
        SetShown(_featureUnlockHint.Get(), false);
    }
    // Done before the branches below: a load still under way has no game that could answer
    // forceClose_, so it is dropped and the close continues as if no game had been started.
    if (!active && _slotGameLoading) {
        CancelGameLoad();
    }
    // Decides who answers the round engine. Opening, or closing with nothing running, reports on
    // the next frame. A loaded game is asked to close, and OnGameCloseAnimationFinished reports
    // once it has. A running mini game receives the Disabled state and no report is made here.
    if (active) {
        ReportAnimationsFinished(false);
    } else if (_slotGameLoaded) {
        forceClose_->Raise();
    } else if (_isMiniGameActive) {
        SetMiniGameActive(false);
    } else {
        ReportAnimationsFinished(false);
    }
    SetSlotLobbyInputActive(active);
    SetSlotLobbyPanelActive(active);
    onStateChanged_->Raise(active);
    Framework::AnalyticsEvent::SendLimited(
        LobbyAnalyticsLimit,
        active ? Framework::AnalyticsHook::slot_room_open : Framework::AnalyticsHook::slot_room_closed,
        Framework::AnalyticsData{{"location", std::string("round")}});
}

// The hands are on exactly when the mini game is off, and come back with a delay of 1 on closing.
// _isMiniGameActive is set before the event is raised, so a listener that asks the container sees
// the new state.
void SlotContainerService::SetMiniGameActive(bool active) {
    if (_isMiniGameActive == active) {
        return;
    }
    SetHandsActive(!active, active ? 0 : 1);
    _isMiniGameActive = active;
    _miniGameStateChanged->Raise(active ? MiniGameState::Forced : MiniGameState::Disabled);
}

// The lobby gives way visually but _isActive is left alone, so a lobby that was open still counts
// as open. The controls come last because they depend on _isMiniGameActive.
void SlotContainerService::PlayMiniGame() {
    SetSlotLobbyInputActive(false);
    SetSlotLobbyPanelActive(false);
    SetMiniGameActive(true);
    UpdateSlotLobbyControls();
}

// The mini game gets _miniGameCloseDelay seconds to leave the screen before the lobby returns. The
// timer sits in _delayedAnimation so that SetSlotLobbyActive can cancel it.
void SlotContainerService::CloseMiniGame() {
    SetMiniGameActive(false);
    _delayedAnimation->Set(
        Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(_miniGameCloseDelay))
            .Subscribe([this](std::int64_t) {
                // The unlock state is read when the timer fires, not when the button was pressed.
                // If it is Off, the player goes back to the cards with input and panel off and
                // _isActive false; otherwise the lobby is back. _isActive is written directly
                // here, so onStateChanged_ is not raised.
                const bool lobby = SlotsUnlockState() != static_cast<int>(FeatureUnlockStepStates::Off);
                SetSlotLobbyInputActive(lobby);
                SetSlotLobbyPanelActive(lobby);
                UpdateSlotLobbyControls();
                _isActive = lobby;
                Log::Debug(Core::Format("CloseMiniGame() Delayed AnimSubscribe _isActive={0}",
                                        _isActive ? "True" : "False"));
            }));
}

// Derives buttons and animator from the flags and changes none of them, so it can be repeated
// freely and has to run after a flag it reads has changed.
void SlotContainerService::UpdateSlotLobbyControls() {
    for (Engine::Button* button : {_backToCardsButton.Get(), _playSlotsGameButton.Get()}) {
        if (button != nullptr) {
            button->SetInteractable(_areControlsActive);
        }
    }
    SetShown(_slotLobbyCloseButton.Get(), _isActive && _areControlsActive);
    if (Engine::Animator* controls = _controlsAnimator.Get()) {
        // The controls give way to a loaded game or a running mini game. For example, with active
        // controls and neither of those, an open lobby selects LobbyOpenControlsState and a closed
        // one LobbyClosedControlsState; once _isMiniGameActive is true the animator gets 0.
        const bool shown = _areControlsActive && !_slotGameLoaded && !_isMiniGameActive;
        controls->SetInteger(StateParameter,
                             shown ? (_isActive ? LobbyOpenControlsState : LobbyClosedControlsState) : 0);
    }
}

void SlotContainerService::SetSlotLobbyInputActive(bool active) {
    Engine::CanvasGroup* group = _inputCanvasGroup.Get();
    if (group != nullptr && group->Interactable() != active) {
        group->SetInteractable(active);
    }
}

// Moves the panel alone; input is switched separately, which lets OnGameClosed show the panel
// while presses are still ignored. Opening the panel also gives PlayUnlockScroll its chance to
// run.
void SlotContainerService::SetSlotLobbyPanelActive(bool active) {
    if (Engine::Animator* lobby = _slotLobbyAnimator.Get()) {
        lobby->SetInteger(StateParameter, active ? 1 : 0);
    }
    if (active) {
        PlayUnlockScroll();
    }
}

// Marks the game as on screen. The overload with an id creates and initializes the game but does
// not set _slotGameLoaded; until this call, closing the lobby does not raise forceClose_.
void SlotContainerService::OnGameLoaded() {
    _slotGameLoaded = true;
    // Read before the button is hidden below, so that OnGameCloseAnimationFinished can restore
    // what the round state had chosen.
    if (Engine::Button* close = _miniGameCloseButton.Get()) {
        _miniGameCloseShownBeforeGame = close->Object().ActiveSelf();
    }
    SetMiniGameCloseButtonShown(false);
    SetSlotLobbyInputActive(false);
    SetSlotLobbyPanelActive(false);
    UpdateSlotLobbyControls();
}

void SlotContainerService::OnGameCloseAnimationFinished() {
    if (!_slotGameLoaded) {
        return;
    }
    // Cleared first, so a repeated call stops at the guard above and UpdateSlotLobbyControls below
    // can show the controls again.
    _slotGameLoaded = false;
    if (Slots::ABaseSlotGameService* game = _activeInstance.Get()) {
        // Dispose goes before Destroy, while the component still exists; the reference is emptied
        // afterwards so that the container's own Dispose finds no game to dispose again.
        game->Dispose();
        game->Object().Destroy();
    }
    _activeInstance = {};
    if (Engine::Transform* root = _slotGameRootTransform.Get()) {
        root->Object().SetActive(false);
    }
    // If the round closed the lobby while the game was up, lobby and close button stay hidden.
    if (_isActive) {
        SetSlotLobbyInputActive(true);
        SetSlotLobbyPanelActive(true);
        SetMiniGameCloseButtonShown(_miniGameCloseShownBeforeGame);
    }
    UpdateSlotLobbyControls();
    roundEngine_->MiniGameAnimationsFinished();
    SetPlayedGame(nullptr);
}

// Brings back the panel as the game starts to leave. Input and controls follow in
// OnGameCloseAnimationFinished, so the lobby cannot be pressed under a game that is still closing.
void SlotContainerService::OnGameClosed() {
    if (_isActive) {
        SetSlotLobbyPanelActive(true);
    }
}

// Makes a game the played one and copies its reel strips into plain vectors. Null means no game:
// it empties the reels, and the getters below then answer with an empty list or 0.
void SlotContainerService::SetPlayedGame(std::shared_ptr<Api::SlotGameConfig> config) {
    _slotGameConfig = std::move(config);
    Reels_.clear();
    if (_slotGameConfig == nullptr) {
        return;
    }
    for (const Api::SlotReel& reel : _slotGameConfig->reels()) {
        Reels_.emplace_back(reel.reel_symbols().begin(), reel.reel_symbols().end());
    }
}

std::vector<int> SlotContainerService::BetsPerLine() const {
    if (_slotGameConfig == nullptr) {
        return {};
    }
    return {_slotGameConfig->bets_per_line().begin(), _slotGameConfig->bets_per_line().end()};
}

// Reads the played game's configuration, whose free spins state ApplySpin replaces with that of
// the reply. The three getters below work the same way.
int SlotContainerService::FreeSpinsLeft() const {
    return _slotGameConfig != nullptr ? _slotGameConfig->free_spins_state().free_spins_left() : 0;
}

int SlotContainerService::FreeSpinsDone() const {
    return _slotGameConfig != nullptr ? _slotGameConfig->free_spins_state().free_spins_done() : 0;
}

int SlotContainerService::FreeSpinsWinnings() const {
    return _slotGameConfig != nullptr ? _slotGameConfig->free_spins_state().free_spins_winnings() : 0;
}

int SlotContainerService::FreeSpinsBetPerLine() const {
    return _slotGameConfig != nullptr ? _slotGameConfig->free_spins_state().free_spins_bet_per_line() : 0;
}

// Returns false with nothing changed if there is no inventory or a paid spin costs more than the
// player has. Otherwise it puts the inventory on hold, which FinalizeSpin lifts. A free spin is
// not charged, whatever coinAmount says.
bool SlotContainerService::PayForSpin(int coinAmount, bool isFreeSpin) {
    if (inventory_ == nullptr || (!isFreeSpin && !inventory_->IsEnoughCoins(coinAmount))) {
        return false;
    }
    inventory_->UpdateHoldStateChange(true);
    if (!isFreeSpin) {
        inventory_->SinkCurrency(Api::Coins, coinAmount);
    }
    // Taken after the stake is gone, so a later rise above it is payout. With 1000 coins and a
    // stake of 100 the recorded balance is 900; for a free spin it stays 1000.
    _paidBalance = inventory_->Coins().Value();
    if (flyingTokens_ != nullptr) {
        flyingTokens_->SetStartValues();
    }
    return true;
}

Rx::Observable<Rx::Unit> SlotContainerService::Spin(int betPerLineIndex) {
    // The index picks an entry of bets_per_line, so with 3 bets 0 to 2 are accepted. A refusal
    // arrives through the observable's error, like a failed request, and not as an exception from
    // the call.
    if (_slotGameConfig == nullptr || slotApi_ == nullptr || betPerLineIndex < 0 ||
        betPerLineIndex >= _slotGameConfig->bets_per_line_size()) {
        return Rx::Observable<>::Throw<Rx::Unit>(std::logic_error("No slot game is played at that bet"));
    }
    std::weak_ptr<int> alive = lifetime_;
    const Api::SlotGameId id = _slotGameConfig->id();
    return slotApi_->Spin(id, _slotGameConfig->bets_per_line(betPerLineIndex))
        .Select([this, alive](const std::shared_ptr<Api::SlotGameSpinResponse>& reply) {
            // The game may have been closed or the container disposed while the request was on its
            // way. The reply is then not applied, but the caller still gets its value.
            if (!alive.expired() && reply != nullptr && _slotGameConfig != nullptr) {
                ApplySpin(*reply);
            }
            return Rx::Unit{};
        })
        .Catch([this, alive](std::exception_ptr error) {
            // Gone, the container shows no pop-up: the failure is only logged.
            return MiniGame::EndFailedSpin("slot game", error, alive.expired() ? nullptr : popUps_.get(),
                                           Framework::GenericErrorPopupId::SomethingWentWrong, {"SlotSpin"})
                .SelectMany([](Rx::Unit) {
                    return Rx::Observable<>::Throw<Rx::Unit>(
                        SlotClient::SpinRequestErrorException("SlotSpin"));
                });
        });
}

// Publishes a spin's result: stops, outcomes, XP, then free spins. The stops and outcomes are
// filled before the XP notification, so its subscribers already read this spin's values.
void SlotContainerService::ApplySpin(const Api::SlotGameSpinResponse& reply) {
    ReelStops_.assign(reply.reel_stops().begin(), reply.reel_stops().end());
    Outcomes_.clear();
    bool freeSpinsOutcome = false;
    for (const Api::SlotOutcome& outcome : reply.outcomes()) {
        Outcomes_.push_back(std::make_shared<const SlotOutcomeAdapter>(outcome));
        freeSpinsOutcome = freeSpinsOutcome || outcome.type() == Api::SlotOutcomeType::free_spins;
    }
    // Notifies even if the XP equals the previous spin's; a plain assignment could pass unnoticed.
    _xpReward->SetValueAndForceNotify(reply.xp());
    const Api::SlotFreeSpinsState& before = _slotGameConfig->free_spins_state();
    // Has to be worked out before the state is overwritten below, since `before` refers into that
    // same configuration. With 3 spins done and 5 left, a free spins outcome and a reply with 14
    // left give 9. With none done yet the result is 0, so the spin that starts the free spins does
    // not count as a re-spin.
    FreeSpinsReSpins_ = before.free_spins_done() > 0 && freeSpinsOutcome
                            ? reply.free_spins_state().free_spins_left() - before.free_spins_left()
                            : 0;
    *_slotGameConfig->mutable_free_spins_state() = reply.free_spins_state();
    SendSpinAnalytics();
    const Api::SlotFreeSpinsState& after = reply.free_spins_state();
    Log::Debug(Core::Format("FreeSpinsState = {0} / {1} = {2} ({3})", after.free_spins_done(),
                            after.free_spins_left(), after.free_spins_winnings(), FreeSpinsReSpins_));
}

// Measures how much of the win the balance already contains. With 900 recorded after payment and
// 1100 now, 200 are in; a balance below the recorded one counts as 0. The counter is then held
// with RetainCoins until FinalizePayoutRoll releases it.
void SlotContainerService::StartPayoutRoll() {
    _payoutInBalance = 0;
    if (_paidBalance && inventory_ != nullptr) {
        _payoutInBalance = std::max<std::int64_t>(0, inventory_->Coins().Value() - *_paidBalance);
    }
    if (flyingTokens_ != nullptr) {
        flyingTokens_->SetStartValues();
        flyingTokens_->RetainCoins();
    }
}

void SlotContainerService::RollPayout(int coinAmount) {
    // The counter starts from the balance, which may already hold part of the payout: that part is not
    // counted again.
    const std::int64_t held = std::min<std::int64_t>(std::max(coinAmount, 0), _payoutInBalance);
    // Uses up the part already in the balance across several calls. With 200 in, a roll of 150
    // grants nothing and leaves 50; a following roll of 100 takes those 50 and grants the other
    // 50. A negative amount grants nothing.
    _payoutInBalance -= held;
    if (flyingTokens_ != nullptr && coinAmount > held) {
        flyingTokens_->GrantCoins(static_cast<int>(coinAmount - held));
    }
}

// Credits the part of the win that the balance does not yet hold. Meant for one call per payout:
// it clears _paidBalance, and without that the full coinAmount is credited.
void SlotContainerService::FinalizePayoutRoll(int coinAmount) {
    if (inventory_ != nullptr) {
        std::int64_t credit = coinAmount;
        if (_paidBalance) {
            credit = SlotClient::UncreditedWin(*_paidBalance, coinAmount, inventory_->Coins().Value());
        }
        if (credit > 0) {
            inventory_->SourceCurrency(Api::Coins, credit);
        }
    }
    _paidBalance.reset();
    _payoutInBalance = 0;
    // Released after the credit, so the counter goes straight to the credited balance.
    if (flyingTokens_ != nullptr) {
        flyingTokens_->ReleaseCoins();
    }
}

// Lifts the hold that PayForSpin placed and then refreshes the inventory, in that order. Without
// an inventory it completes at once with one value, so a caller waiting on it still goes on.
Rx::Observable<Rx::Unit> SlotContainerService::FinalizeSpin() {
    if (inventory_ == nullptr) {
        return Rx::Observable<>::ReturnUnit();
    }
    _paidBalance.reset();
    inventory_->UpdateHoldStateChange(false);
    return inventory_->UpdateInventory(false);
}

// Returns a pointer into _slotGameSettingsMap, or null for an unknown game after logging it;
// callers have to test it.
const SlotGameSetting* SlotContainerService::FindSetting(Api::SlotGameId id) const {
    const auto found = _slotGameSettingsMap.find(id);
    if (found == _slotGameSettingsMap.end()) {
        Log::Error("Can't find settings for slot game: id=" + GameName(id));
        return nullptr;
    }
    return &found->second;
}

// A game missing from the configuration counts as disabled here, while GetSlotGameUnlockLevel
// gives it level 1.
bool SlotContainerService::IsSlotGameActive(Api::SlotGameId id) const {
    const auto found = _slotGameConfigsMap.find(id);
    return found != _slotGameConfigsMap.end() && found->second->slot_enabled();
}

int SlotContainerService::GetSlotGameUnlockLevel(Api::SlotGameId id) const {
    const auto found = _slotGameConfigsMap.find(id);
    return found != _slotGameConfigsMap.end() ? found->second->level_unlock() : 1;
}

// Checks the setting, the address and the configuration before it touches anything, so a refused
// game leaves the lobby as it was.
void SlotContainerService::PlaySlotGame(Api::SlotGameId id) {
    const SlotGameSetting* setting = FindSetting(id);
    if (setting == nullptr) {
        return;
    }
    if (setting->URL.empty()) {
        Log::Error("Slot game prefab is not set: id=" + GameName(id));
        return;
    }
    if (_slotGameConfigsMap.find(id) == _slotGameConfigsMap.end()) {
        Log::Error("Can't find backend config for slot game: id=" + GameName(id));
        return;
    }
    SetSlotLobbyInputActive(false);
    SetSlotLobbyPanelActive(false);
    // Set before loading starts, because the new game may read its reels and bets as soon as
    // Initialize runs.
    SetPlayedGame(_slotGameConfigsMap[id]);
    if (Engine::Transform* root = _slotGameRootTransform.Get()) {
        root->Object().SetActive(true);
    }
    // Raised before the load is subscribed to: a load that completes at once runs EndGameLoad
    // inside Subscribe, and a flag set afterwards would stay up.
    _slotGameLoading = true;
    SetShown(_slotGameLoadingSign.Get(), true);
    std::weak_ptr<int> alive = lifetime_;
    // Setting _gameLoad also drops the subscription of an earlier load, so two games cannot both
    // arrive.
    _gameLoad->Set(Framework::AssetLoadingHelper::LoadSceneObject(setting->URL)
                       .Subscribe(
                           [this, alive, id](const std::shared_ptr<Engine::SceneTemplate>& asset) {
                               if (!alive.expired()) {
                                   OnGameLoaded(id, asset);
                               }
                           },
                           [this, alive, id](const std::exception_ptr& error) {
                               if (!alive.expired()) {
                                   OnGameLoadFailed(id, Core::ExceptionMessage(error));
                               }
                           }));
    UpdateSlotLobbyControls();
}

// Turns the loaded package into a running game. Each way this can fail ends in OnGameLoadFailed,
// which hides the root again and drops the played game.
void SlotContainerService::OnGameLoaded(Api::SlotGameId id,
                                        const std::shared_ptr<Engine::SceneTemplate>& asset) {
    EndGameLoad();
    Engine::Transform* root = _slotGameRootTransform.Get();
    if (asset == nullptr || instantiator_ == nullptr || root == nullptr) {
        OnGameLoadFailed(id, "nothing to instantiate it with");
        return;
    }
    // The game is the package's component of the solo engine, whichever game's class it is.
    try {
        (void)instantiator_->InstantiateTemplate(*asset, &root->Object());
    } catch (const std::exception& error) {
        OnGameLoadFailed(id, error.what());
        return;
    }
    // The new object is taken to be the root's last child, so nothing else may be added under the
    // root between instantiation and this lookup.
    const std::vector<Engine::SceneObject*> children = root->Object().Children();
    Engine::SceneObject* object = children.empty() ? nullptr : children.back();
    Slots::ABaseSlotGameService* game =
        object != nullptr ? object->GetComponent<Slots::ABaseSlotGameService>() : nullptr;
    if (game == nullptr) {
        // No reference to this object is kept, so unless destroyed here it would remain under the
        // root and show up beside the next game.
        if (object != nullptr) {
            object->Destroy();
        }
        OnGameLoadFailed(id, "its package holds no slot game");
        return;
    }
    // Stored before Initialize, so that if the game calls back into the container during it, the
    // container already knows its instance.
    _activeInstance = Engine::Ref<Slots::ABaseSlotGameService>(game);
    game->Initialize();
}

// The player sees why nothing opened and has the lobby back, not an empty window.
void SlotContainerService::OnGameLoadFailed(Api::SlotGameId id, const std::string& reason) {
    Log::Error("Can't load slot game: id=" + GameName(id) + ": " + reason);
    EndGameLoad();
    if (Engine::Transform* root = _slotGameRootTransform.Get()) {
        root->Object().SetActive(false);
    }
    Reels_.clear();
    _slotGameConfig = nullptr;
    // The lobby comes back only if it was open. A game started by a waiting flow with the lobby
    // closed leaves it closed.
    if (_isActive) {
        SetSlotLobbyInputActive(true);
        SetSlotLobbyPanelActive(true);
    }
    UpdateSlotLobbyControls();
    if (popUps_ != nullptr) {
        _subscriptions->Add(
            popUps_->ShowErrorPopUp(DownloadErrorText, nullptr, DownloadErrorTitle, "OK", false)
                .Subscribe([](Rx::Unit) {}));
    }
}

void SlotContainerService::EndGameLoad() {
    _slotGameLoading = false;
    SetShown(_slotGameLoadingSign.Get(), false);
}

// Drops the load's subscription so that neither of its callbacks runs. Unlike a failed load it
// shows no pop-up and does not bring back the lobby, since the caller is just closing it.
void SlotContainerService::CancelGameLoad() {
    _gameLoad->Set(Rx::Disposable());
    EndGameLoad();
    if (Engine::Transform* root = _slotGameRootTransform.Get()) {
        root->Object().SetActive(false);
    }
    SetPlayedGame(nullptr);
}

// An unknown game also answers true, besides the error that FindSetting logs.
bool SlotContainerService::IsSlotNeedManualDownload(Api::SlotGameId id) const {
    const SlotGameSetting* setting = FindSetting(id);
    return setting == nullptr || setting->NeedManualDownload;
}

// Answers from the mini game API and not from _isMiniGameActive, which tells whether the mini game
// is open at the moment.
bool SlotContainerService::IsMiniGameActive() const {
    return miniGameApi_->IsMiniGameEnabled();
}

// Starts a download on request. Clearing NeedManualDownload takes back the mark left by a final
// failure, which also set the tries to 0, so the attempts begin anew. Without an address only the
// mark is cleared.
void SlotContainerService::PreloadSlot(Api::SlotGameId id) {
    const auto found = _slotGameSettingsMap.find(id);
    if (found == _slotGameSettingsMap.end()) {
        Log::Error("Can't find settings for slot game: id=" + GameName(id));
        return;
    }
    found->second.NeedManualDownload = false;
    if (!found->second.URL.empty()) {
        PreloadSlot(id, found->second.URL);
    }
}

// Runs again on level changes, so it skips games without an address, above the player's level,
// already tried, or left to a manual download.
void SlotContainerService::PreloadSlots(int level) {
    for (auto& [id, setting] : _slotGameSettingsMap) {
        const auto config = _slotGameConfigsMap.find(id);
        if (setting.URL.empty() || config == _slotGameConfigsMap.end() ||
            level < config->second->level_unlock() || setting.DownloadTries > 0 ||
            setting.NeedManualDownload) {
            continue;
        }
        // Counted before the size is asked for, so that another level change in the meantime does
        // not start the same game twice. The query uses up one try: the first download from here
        // is try 2, whereas after a final failure a manual one starts at try 1.
        ++setting.DownloadTries;
        std::weak_ptr<int> alive = lifetime_;
        const Api::SlotGameId game = id;
        const std::string url = setting.URL;
        Framework::AssetLoadingHelper::GetDownloadSize(url).Completed(
            [this, alive, game, url](const Engine::AssetHandle<std::int64_t>& size) {
                if (alive.expired()) {
                    return;
                }
                // The preload starts only for a known size other than 0; with 0 bytes to fetch no
                // download handle is created either.
                const std::shared_ptr<std::int64_t> bytes = size.Result();
                if (size.Status() == Engine::AsyncOperationStatus::Succeeded && bytes != nullptr &&
                    *bytes != 0) {
                    PreloadSlot(game, url);
                }
            });
    }
}

void SlotContainerService::PreloadSlot(Api::SlotGameId id, const std::string& url) {
    SlotGameSetting& setting = _slotGameSettingsMap[id];
    // A fresh handle for this attempt replaces the last one in the setting. Whoever shows progress
    // has to ask TryGetDownloadHandle again after a retry, since the old object is no longer
    // updated.
    auto download = std::make_shared<SlotDownloadHandle>();
    setting.DownloadOperation = download;
    ++setting.DownloadTries;
    std::weak_ptr<int> alive = lifetime_;
    Engine::OperationHandle operation = Framework::AssetLoadingHelper::PreloadAsset(url, true);
    // The handle's progress follows the download's, frame by frame, for the lobby icon's bar.
    auto following = std::make_shared<Rx::Disposable>();
    *following = Rx::Observable<>::EveryUpdate().Subscribe([operation, download](std::int64_t) {
        if (!download->isDone) {
            download->progress = operation.PercentComplete();
        }
    });
    _subscriptions->Add(*following);
    operation.Completed([this, alive, id, url, download, following](const Engine::OperationHandle& done) {
        // Stopped before the checks below, so the per-frame follower ends with the operation
        // whatever its result, even if the container is gone.
        following->Dispose();
        if (alive.expired()) {
            return;
        }
        if (done.Status() != Engine::AsyncOperationStatus::Failed) {
            download->Complete();
            return;
        }
        Framework::AssetLoadingHelper::ReleaseHandle(done);
        // Looked up again by id, because the reference taken when the download started belongs to
        // a call that has long returned.
        SlotGameSetting& failed = _slotGameSettingsMap[id];
        // Another attempt follows after DownloadRetrySeconds while the count is below
        // DownloadAttempts. The timer belongs to _subscriptions, so Dispose also ends a pending
        // retry.
        if (failed.DownloadTries < DownloadAttempts) {
            _subscriptions->Add(Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(DownloadRetrySeconds))
                                    .Subscribe([this, alive, id, url](std::int64_t) {
                                        if (!alive.expired()) {
                                            PreloadSlot(id, url);
                                        }
                                    }));
            return;
        }
        // The mark keeps PreloadSlots from picking the game up again now that its tries are back
        // at 0; the zero gives the next manual request its attempts.
        failed.NeedManualDownload = true;
        failed.DownloadTries = 0;
        if (popUps_ != nullptr) {
            _subscriptions->Add(
                popUps_->ShowErrorPopUp(DownloadErrorText, nullptr, DownloadErrorTitle, "OK", false)
                    .Subscribe([](Rx::Unit) {}));
        }
    });
}

// True means the game is known and has an address, not that a download exists: the handle is null
// until a preload has started, so callers test both.
bool SlotContainerService::TryGetDownloadHandle(Api::SlotGameId id,
                                                std::shared_ptr<SlotDownloadHandle>& handle) {
    handle = nullptr;
    const SlotGameSetting* setting = FindSetting(id);
    if (setting == nullptr) {
        return false;
    }
    if (setting->URL.empty()) {
        Log::Error("Slot game prefab is not set: id=" + GameName(id));
        return false;
    }
    handle = setting->DownloadOperation;
    return true;
}

// This getter and those below pass the round engine's answers through, so the mini game can treat
// the slot container as its round container without knowing of the engine.
Core::DateTime SlotContainerService::RoundStartTime() const {
    return roundEngine_->RoundStartTime();
}

bool SlotContainerService::IsRoundStarted() const {
    return roundEngine_->IsRoundStarted();
}

bool SlotContainerService::IsLiveShow() const {
    return roundEngine_->IsLiveShow();
}

Rx::ReadOnlyReactiveProperty<int> SlotContainerService::BingoLeft() const {
    return roundEngine_->BingoLeft();
}

Rx::ReadOnlyReactiveProperty<bool> SlotContainerService::IsRoundFinishRoutineInProgress() const {
    return roundEngine_->IsRoundFinishRoutineInProgress();
}

// Passes the report on at once, whereas ReportAnimationsFinished waits for the next frame.
void SlotContainerService::MiniGameAnimationsFinished() {
    roundEngine_->MiniGameAnimationsFinished();
}

void SlotContainerService::SendSpinAnalytics() {
    if (player_ == nullptr) {
        return;
    }
    Framework::ClientPlayerData* data = player_->ClientPlayerData();
    if (data == nullptr) {
        return;
    }
    // Tested before the counter goes up, so the funnel event belongs to the very first mini game
    // round of a player who has not finished a bingo round either. After the increment the test
    // could not succeed.
    if (data->BingoRoundsPlayed == 0 && data->MinigameRoundsPlayed == 0) {
        Framework::AnalyticsEvent::Send(Framework::AnalyticsHook::funnel_first_round_minigame_played);
    }
    ++data->MinigameRoundsPlayed;
    player_->SaveClientPlayerData();
}

// The container has no round timer of its own to switch, so the call is only logged.
void SlotContainerService::SetRoundTimerActive(bool active) {
    Log::Debug(Core::Format("SlotContainerService.SetRoundTimerActive({0})", active ? "True" : "False"));
}

}  // namespace Tovak::Application
