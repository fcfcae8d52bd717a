/*
 * Runs a two-reel mini game in a bingo room, from opening and closing to paying out a spin.
 * Container states and the navigation buttons set _isActive, and the animator follows it at once
 * or, while a spin runs, when EndSpin is reached. A press on the spin button goes through
 * CheckButtonClickType to a single spin or a series; both call StartSpin and then the chain in
 * Spin: server result, reel landing, win display, get-ready panel. _isAnimationInProgress locks
 * the game meanwhile, so a spin has to finish through EndSpin, directly or by way of StopSpin.
 */
#include "slots/minigame/MiniGameService.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "app/contracts/IPlayerProfileViewModel.h"
#include "bingo/contracts/IGameViewModel.h"
#include "collections/contracts/ICollectionsService.h"
#include "economy/contracts/ICrmTriggerService.h"
#include "economy/contracts/IStoreViewModel.h"
#include "framework/analytics/AnalyticsDataKeys.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/api/HttpApiErrorException.h"
#include "framework/contracts/AudioItem.h"
#include "framework/contracts/GenericErrorPopupId.h"
#include "framework/contracts/IAudioService.h"
#include "framework/contracts/IGenericPopUpViewModel.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/contracts/IMiniGameContainerService.h"
#include "framework/contracts/ITransparentLoadingScreenViewModel.h"
#include "framework/flyingtokens/IFlyingTokenViewModel.h"
#include "framework/images/IImageViewModel.h"
#include "framework/logging/Log.h"
#include "framework/time/DateTimeHelper.h"
#include "framework/utils/NumericUtils.h"
#include "net/IMiniGameApiService.h"
#include "net/MiniGameConfiguration.h"
#include "onboarding/contracts/MiniGameGuideSteps.h"
#include "platform/core/CompositeFormat.h"
#include "platform/core/Random.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/AText.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/rx/Exceptions.h"
#include "protocol/api/MiniGameResponse.pb.h"
#include "protocol/common/enums.pb.h"
#include "slots/contracts/ISlotLimitService.h"
#include "slots/minigame/FailedSpin.h"
#include "slots/minigame/MiniGameReelData.h"
#include "slots/minigame/NextRoundAnnouncement.h"
#include "slots/minigame/ReelItemView.h"
#include "slots/minigame/ReelView.h"

namespace Tovak::MiniGame {

namespace {

using Framework::Log;
using Framework::MiniGameState;

// The server code of a spend the balance does not cover.
constexpr int NotEnoughMoneyCode = 10;

// The stored exception is thrown again because that is how its type can be tested. The pointer
// must hold an exception: rethrowing an empty one is undefined. Another exception type, or an HTTP
// error with no server error attached, counts as no match.
bool IsServerCode(const std::exception_ptr& error, int code) {
    try {
        std::rethrow_exception(error);
    } catch (const Framework::HttpApiErrorException& httpError) {
        return httpError.ApiServerError() && httpError.ApiServerError()->code == code;
    } catch (...) {
        return false;
    }
}

// One value once the stream ends, whether it gave one or completed empty (a refresh that failed quietly).
Rx::Observable<Rx::Unit> Ended(const Rx::Observable<Rx::Unit>& stream) {
    // Concat moves on only after a normal completion, so an error still reaches the subscriber.
    // When the stream does give a value, First takes it and the extra unit is not used.
    return stream.Concat(Rx::Observable<>::ReturnUnit()).First();
}

// Scene references may be unset, so null is accepted and callers can pass the result of Get()
// straight in.
void SetInteractable(Engine::Button* button, bool interactable) {
    if (button != nullptr) {
        button->SetInteractable(interactable);
    }
}

void SetText(Engine::AText* text, std::string value) {
    if (text != nullptr) {
        text->SetText(std::move(value));
    }
}

}  // namespace

// The Optional parameters may arrive empty, so audio_, store_, profile_ and the like are tested
// before a call. container_, inventory_ and miniGameApi_ are dereferenced without a test and have
// to be bound.
void MiniGameService::Init(Container container, std::shared_ptr<Framework::IInventoryViewModel> inventory,
                           std::shared_ptr<Net::IMiniGameApiService> miniGameApi,
                           std::shared_ptr<Framework::IGenericPopUpViewModel> popUps,
                           Di::Optional<Application::ICrmTriggerService> crm,
                           Di::Optional<Framework::IAudioService> audio,
                           Di::Optional<Framework::ITransparentLoadingScreenViewModel> loadingScreen,
                           Di::Optional<Framework::IFlyingTokenViewModel> flyingTokens,
                           Di::Optional<Framework::IImageViewModel> images,
                           Di::Optional<Application::IPlayerProfileViewModel> profile,
                           Di::Optional<Application::IStoreViewModel> store,
                           Di::Optional<Application::IPostTutorialService> postTutorial,
                           Di::Optional<Application::ICollectionsService> collections,
                           Di::Optional<SlotClient::ISlotLimitService> slotLimit,
                           Di::Optional<BingoClient::IGameViewModel> gameViewModel) {
    container_ = std::move(container);
    inventory_ = std::move(inventory);
    miniGameApi_ = std::move(miniGameApi);
    popUps_ = std::move(popUps);
    crm_ = std::move(crm);
    audio_ = std::move(audio);
    loadingScreen_ = std::move(loadingScreen);
    flyingTokens_ = std::move(flyingTokens);
    images_ = std::move(images);
    profile_ = std::move(profile);
    store_ = std::move(store);
    postTutorial_ = std::move(postTutorial);
    collections_ = std::move(collections);
    slotLimit_ = std::move(slotLimit);
    // Without the slot container nothing counts the series: the mini game keeps its own counter.
    if (slotLimit_ == nullptr) {
        slotLimit_ = std::make_shared<SlotClient::SlotLimitCounter>();
    }
    gameViewModel_ = std::move(gameViewModel);
}

// Init has to run first, because the API service and the container are connected to here. The
// handlers capture this, so they are kept in _subscriptions and _connections, where Dispose can
// drop them.
void MiniGameService::Initialize() {
    AMonoService::Initialize();
    if (Engine::SceneObject* broken = _miniGameBroken.Get()) {
        broken->SetActive(false);
    }
    if (Engine::Button* stop = _spinStopButton.Get()) {
        _subscriptions->Add(stop->OnClickAsObservable().Subscribe([this](Rx::Unit) {
            PlayTap();
            DisableAutoSpin();
        }));
    }
    if (Engine::Button* back = _backToCardsButton.Get()) {
        _subscriptions->Add(back->OnClickAsObservable().Subscribe([this](Rx::Unit) {
            SetMiniGameActive(false);
            PlayTap();
        }));
    }
    if (Engine::Button* play = _playMiniGameButton.Get()) {
        _subscriptions->Add(play->OnClickAsObservable().Subscribe([this](Rx::Unit) {
            SetMiniGameActive(true);
            PlayTap();
        }));
    }
    _connections->push_back(miniGameApi_->MiniGameConfigReceived().Connect(
        [this](const std::shared_ptr<const Net::MiniGameConfiguration>& config) {
            OnMiniGameConfigReceived(config);
        }));
    _connections->push_back(container_->MiniGameStateChanged().Connect(
        [this](MiniGameState state) { OnMiniGameStateChanged(state); }));
    if (store_ != nullptr) {
        _connections->push_back(
            store_->OnOpen().Connect([this](Framework::StoreType, bool) { DisableAutoSpin(); }));
    }
    if (gameViewModel_ != nullptr) {
        _connections->push_back(gameViewModel_->ConnectionLost().Connect([this] { ResetSpinLimit(); }));
    }
    if (profile_ != nullptr) {
        // ProfileOpened holds a single callback, so the earlier one is saved and called first from
        // the new one. Without this chain its owner would stop hearing about the profile.
        _previousProfileOpened = profile_->ProfileOpened();
        profile_->SetProfileOpened([this, previous = _previousProfileOpened](bool opened) {
            if (previous) {
                previous(opened);
            }
            if (opened) {
                DisableAutoSpin();
            }
        });
    }
    // EndSpin has to come before the next spin starts. It clears the lock and carries out a close
    // that was held back, and OnSpinButtonHold then sees the current _isActive. In the opposite
    // order it would unlock the spin just started.
    _onAutoSpin = [this] {
        EndSpin();
        OnSpinButtonHold();
    };
    // The game starts closed, with presses on the spin button ignored until
    // UpdateMiniGameStateInternal opens it.
    SetAnimatorState(0);
    SetSpinButtonActive(false);
    if (Engine::Button* stop = _spinStopButton.Get()) {
        stop->Object().SetActive(false);
    }
}

// Events are cut off first so that none can start new work during the teardown. The profile gets
// its former callback back, since the one set in Initialize would call into a dead service.
// Disposing _spinDisposable drops a spin in flight without calling its end callback.
void MiniGameService::Dispose() {
    _connections->clear();
    if (profile_ != nullptr) {
        profile_->SetProfileOpened(_previousProfileOpened);
    }
    _subscriptions->Dispose();
    _announcementUpdateDisposable->Dispose();
    _holdClickDisposable->Dispose();
    _spinDisposable->Dispose();
    _getReadyDisposable->Dispose();
    _answers->Dispose();
    _onAutoSpin = nullptr;
    AMonoService::Dispose();
}

void MiniGameService::PlayTap() {
    if (audio_ != nullptr) {
        audio_->PlaySound(Framework::AudioItem::ButtonTap);
    }
}

void MiniGameService::OnMiniGameConfigReceived(
    const std::shared_ptr<const Net::MiniGameConfiguration>& config) {
    // Stored before the reels are filled, because the cell callbacks below read their entries from
    // _config. A null configuration switches the broken panel on and leaves the reels and the bet
    // text as they were.
    _config = config;
    if (Engine::SceneObject* broken = _miniGameBroken.Get()) {
        broken->SetActive(_config == nullptr);
    }
    if (_config == nullptr) {
        return;
    }
    // The limit is set before the label at the end of this method, which reads AutoSpinLeft from
    // it.
    slotLimit_->SetupSpinLimit(_config->AutoSpinCount);
    SetText(_betText.Get(), Framework::NumericUtils::CreditFormat(static_cast<float>(_config->Bet)));
    if (ReelView* reel = _multiplierReelView.Get()) {
        reel->SetReelItems(static_cast<int>(_config->MultiplierReelDatas.size()),
                           [this](ReelItemView& cell, int index) { SetMultiplierReelItemView(cell, index); });
    }
    if (ReelView* reel = _rewardReelView.Get()) {
        reel->SetReelItems(static_cast<int>(_config->RewardReelDatas.size()),
                           [this](ReelItemView& cell, int index) { SetRewardReelItemView(cell, index); });
    }
    SetSpinLeftText(slotLimit_->AutoSpinLeft());
}

void MiniGameService::SetMultiplierReelItemView(ReelItemView& cell, int index) {
    // at() throws for an index outside the configuration; the reel is given the size of this same
    // list as its item count.
    const Net::MultiplierReelData& entry = _config->MultiplierReelDatas.at(static_cast<std::size_t>(index));
    cell.SetMultiplier(entry.MultiplierRaw, ParseVisualType(entry.ReelVisualTypeRaw));
}

void MiniGameService::SetRewardReelItemView(ReelItemView& cell, int index) {
    const Net::RewardReelData& entry = _config->RewardReelDatas.at(static_cast<std::size_t>(index));
    // With no image service the cell gets a null icon, while its amount and visual type are still
    // set.
    cell.SetReward(images_ != nullptr ? images_->GetItemIcon(ParseReward(entry.RewardRaw)) : nullptr,
                   entry.Amount, ParseVisualType(entry.ReelVisualTypeRaw));
}

// Maps the container's state to the two flags. Optional only unlocks the navigation buttons and
// leaves opening to the player, Forced opens the game and locks them, and GetReadyForBingo ends a
// series but keeps the game open for its panel.
void MiniGameService::OnMiniGameStateChanged(MiniGameState state) {
    switch (state) {
        case MiniGameState::GetReadyForBingo:
            SetMiniGameControlsActive(false);
            DisableAutoSpin();
            ShowGetReadyPanel();
            return;
        case MiniGameState::Optional:
            SetMiniGameControlsActive(true);
            return;
        case MiniGameState::Forced:
            SetMiniGameActive(true);
            SetMiniGameControlsActive(false);
            if (postTutorial_ != nullptr) {
                Application::MiniGameGuideSteps(postTutorial_, collections_)
                    .OnMiniGameStateChanged(state, true);
            }
            return;
        default:
            // _isActive is read before it is cleared below. A closed game has nothing to play, so
            // it reports on the next frame; an open one reports from UpdateMiniGameStateInternal
            // once it really closes.
            if (!_isActive) {
                ReportAnimationsFinished(1, 0);
            } else if (postTutorial_ != nullptr) {
                Application::MiniGameGuideSteps(postTutorial_, collections_)
                    .OnMiniGameStateChanged(state, true);
            }
            SetMiniGameActive(false);
            SetMiniGameControlsActive(false);
            DisableAutoSpin();
            return;
    }
}

// Tells the container that the closing animation is over, after a number of frames and then, if
// given, some seconds: (1, 0) waits one frame, (1, 1) one frame plus one second. The weak pointer
// keeps a waiting timer from extending the container's life.
void MiniGameService::ReportAnimationsFinished(int frames, double seconds) {
    std::weak_ptr<Framework::IMiniGameContainerService> weak = container_;
    auto report = [weak](auto) {
        if (auto container = weak.lock()) {
            container->MiniGameAnimationsFinished();
        }
    };
    if (seconds > 0) {
        _answers->Add(Rx::Observable<>::TimerFrame(frames)
                          .SelectMany([seconds](std::int64_t) {
                              return Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(seconds));
                          })
                          .Subscribe(report));
    } else {
        _answers->Add(Rx::Observable<>::TimerFrame(frames).Subscribe(report));
    }
}

// The early return makes repeated states harmless: the controls are updated only when the flag
// changes.
void MiniGameService::SetMiniGameControlsActive(bool active) {
    if (_areControlsActive == active) {
        return;
    }
    _areControlsActive = active;
    UpdateMiniGameControls();
}

void MiniGameService::SetMiniGameActive(bool active) {
    if (_isActive == active) {
        return;
    }
    _isActive = active;
    if (!active) {
        // Leaving the game gives up the counted series, so the next one starts from a full count.
        ResetSpinLimit();
    }
    UpdateMiniGameControls();
    // During a spin only the flag changes. The animator is left alone so that the reels can land
    // and the prize can be shown, and EndSpin applies the change afterwards.
    if (_config != nullptr && !_isAnimationInProgress) {
        UpdateMiniGameStateInternal();
    }
}

// Has to be called after a change to _areControlsActive, _isActive, _isAnimationInProgress or
// _isGetReady, since the buttons do not follow these flags by themselves. The close button depends
// on the animation lock alone.
void MiniGameService::UpdateMiniGameControls() {
    SetInteractable(_closeButton.Get(), !_isAnimationInProgress);
    const bool usable = _areControlsActive && !_isAnimationInProgress && !_isGetReady;
    SetInteractable(_backToCardsButton.Get(), usable);
    SetInteractable(_playMiniGameButton.Get(), usable);
    Engine::Animator* controls = _controlsAnimator.Get();
    if (miniGameApi_->IsMiniGameEnabled() && controls != nullptr && controls->Object().ActiveInHierarchy()) {
        // Locked controls give 0 whatever the game shows. Unlocked ones give 1 while it is open,
        // offering the way back to the cards, and 2 while it is closed, offering the way in.
        controls->SetInteger(StateParameter, !_areControlsActive ? 0 : (_isActive ? 1 : 2));
    }
}

// Brings the animator in line with _isActive and does the work of opening or closing only when the
// two differ, so it can be called after every spin.
void MiniGameService::UpdateMiniGameStateInternal() {
    Engine::Animator* animator = _animator.Get();
    // Any state but 0 counts as open, so the win and get-ready states are not restarted: 3 with
    // _isActive true returns, 3 with _isActive false closes. Without an animator the value is
    // taken from _isActive itself and the method returns.
    const int shown = animator != nullptr ? animator->GetInteger(StateParameter) : (_isActive ? 1 : 0);
    if ((shown != 0) == _isActive) {
        return;
    }
    if (_isActive) {
        // The first text arrives one second after opening and then once a second, until closing
        // replaces this subscription with an empty one.
        _announcementUpdateDisposable->Set(
            Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(1), Core::TimeSpan::FromSeconds(1))
                .Subscribe([this](std::int64_t) { UpdateAnnouncements(); }));
        SetAnimatorState(1);
        SetSpinButtonActive(true);
        return;
    }
    _announcementUpdateDisposable->Set(Rx::Disposable());
    // Cleared only here, so after the get-ready call no further spin of a series starts until the
    // game has closed.
    _isGetReady = false;
    // The extra second leaves the closing animation time to play before the container moves on.
    ReportAnimationsFinished(1, 1);
    SetAnimatorState(0);
    SetSpinButtonActive(false);
}

void MiniGameService::UpdateAnnouncements() {
    // The round's start time is the server's: the seconds read the server-corrected clock.
    SetAnnouncement(NextRoundAnnouncement(*container_, Framework::DateTimeHelper::UtcServerTime()));
}

// Both labels get the text, since the broken panel may be showing in place of the game.
void MiniGameService::SetAnnouncement(const std::string& text) {
    SetText(_announcementText.Get(), text);
    SetText(_miniGameBrokenAnnouncementText.Get(), text);
}

void MiniGameService::SetSpinLeftText(int left) {
    // The count shows only while a series of auto spins runs: a single tap spends no spin of the series.
    SetText(_spinLeftText.Get(), Core::Format("spins left {0}", left));
    if (Engine::AText* text = _spinLeftText.Get()) {
        text->Object().SetActive(_autoSpin);
    }
}

void MiniGameService::ResetSpinLimit() {
    slotLimit_->Reset();
    SetSpinLeftText(slotLimit_->AutoSpinLeft());
}

void MiniGameService::SetAnimatorState(int state) {
    if (Engine::Animator* animator = _animator.Get()) {
        animator->SetInteger(StateParameter, state);
    }
}

// The flag is kept beside the button's own state because presses arrive through
// MiniGameSpinButtonPress, not through a click of the button, and have to be refused here as well.
void MiniGameService::SetSpinButtonActive(bool active) {
    _spinButtonInteractable = active;
    SetInteractable(_spinButton.Get(), active);
}

void MiniGameService::CalculateHoldTime() {
    if (!_spinButtonInteractable) {
        return;
    }
    // Setting the serial disposable drops the timer of an earlier press, so at most one hold is
    // being timed.
    _holdClickDisposable->Set(
        Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(ButtonHoldTime)).Subscribe([this](std::int64_t) {
            CheckButtonClickType(true);
        }));
}

// Called from the hold timer with true and from the release with false; whichever comes first
// decides. Released after 0.3 seconds, the press is a tap and the timer is dropped. Held for the
// full second, it starts a series, and the later release returns at the first test because
// _autoSpin is set.
void MiniGameService::CheckButtonClickType(bool autoSpin) {
    if (_autoSpin || !_spinButtonInteractable) {
        return;
    }
    PlayTap();
    if (_isAnimationInProgress || _config == nullptr) {
        return;
    }
    if (inventory_->IsEnoughCoins(_config->Bet)) {
        // StopSpin clears _autoSpin and hides the stop button, so it has to come before the lines
        // that start a series; after them it would end the series at once.
        if (slotLimit_->AutoSpinAvailable()) {
            StopSpin();
        }
        if (autoSpin) {
            _autoSpin = true;
            if (Engine::Button* stop = _spinStopButton.Get()) {
                stop->Object().SetActive(true);
            }
            OnSpinButtonHold();
        } else {
            OnSpinButtonClick();
        }
    }
    // Without this a tap would be followed by its own hold timer, which could turn it into a
    // series.
    _holdClickDisposable->Set(Rx::Disposable());
}

void MiniGameService::OnSpinButtonClick() {
    // The bet leaves the shown balance before the server answers. Both the win display and the
    // failure path refresh the inventory, which replaces this local figure.
    inventory_->SinkCurrency(Api::Coins, _config->Bet);
    StartSpin();
    Spin([this] { EndSpin(); });
}

// Starts one spin of a series and is called again by _onAutoSpin after each, so the conditions are
// tested afresh every time. This is where a series stopped by DisableAutoSpin ends: the running
// spin finishes and the next call returns.
void MiniGameService::OnSpinButtonHold() {
    if (!_autoSpin || _config == nullptr || !inventory_->IsEnoughCoins(_config->Bet) || !_isActive ||
        _isGetReady) {
        return;
    }
    if (slotLimit_->AutoSpinAvailable()) {
        slotLimit_->AddSpinToCount();
        SetSpinLeftText(slotLimit_->AutoSpinLeft());
        inventory_->SinkCurrency(Api::Coins, _config->Bet);
        StartSpin();
        Spin(_onAutoSpin);
    } else {
        Log::Debug("#autoSpin Stoped");
        // The series is used up: the counter is reset and the button goes back to single taps.
        StopSpin();
    }
}

// Has to run before Spin, so that the lock is in place when the result arrives and a second press
// cannot take another bet.
void MiniGameService::StartSpin() {
    SetSpinButtonActive(false);
    _isAnimationInProgress = true;
    UpdateMiniGameControls();
}

// The lock is cleared before the two updates because both depend on it. If the game was left
// during the spin, the animator still shows 1 while _isActive is false, and the close happens
// here.
void MiniGameService::EndSpin() {
    _isAnimationInProgress = false;
    SetSpinButtonActive(true);
    UpdateMiniGameStateInternal();
    UpdateMiniGameControls();
}

// Ends the series and the current spin together: counter, lock, stop button and flag.
// DisableAutoSpin is the milder form, which lets a running spin finish and keeps the count.
void MiniGameService::StopSpin() {
    ResetSpinLimit();
    EndSpin();
    if (Engine::Button* stop = _spinStopButton.Get()) {
        stop->Object().SetActive(false);
    }
    _autoSpin = false;
    // ResetSpinLimit has already written the number, but the label's visibility follows _autoSpin,
    // so it is set again now that the flag is false.
    SetSpinLeftText(slotLimit_->AutoSpinLeft());
}

void MiniGameService::DisableAutoSpin() {
    PlayTap();
    _autoSpin = false;
    SetSpinLeftText(slotLimit_->AutoSpinLeft());
    if (Engine::Button* stop = _spinStopButton.Get()) {
        stop->Object().SetActive(false);
    }
}

// Each step starts when the one before it has given its value, and First ends the chain after one
// pass. An error from any step skips the rest and goes to OnSpinFailed, in which case onSpinEnd is
// not called.
void MiniGameService::Spin(std::function<void()> onSpinEnd) {
    _spinDisposable->Set(Rx::Disposable());
    _spinDisposable->Set(miniGameApi_->SpinMiniGame()
                             .SelectMany([this](const std::shared_ptr<Api::MiniGameResponse>& response) {
                                 return SpinMiniGameResponse(response);
                             })
                             .SelectMany([this](Rx::Unit) { return ApplyWinnings(); })
                             .SelectMany([this](Rx::Unit) { return DisplayGetReadyPanel(); })
                             .First()
                             .Subscribe(
                                 [onSpinEnd = std::move(onSpinEnd)](Rx::Unit) {
                                     if (onSpinEnd) {
                                         onSpinEnd();
                                     }
                                 },
                                 [this](std::exception_ptr error) { OnSpinFailed(error); }, [] {}));
}

Rx::Observable<Rx::Unit> MiniGameService::SpinMiniGameResponse(
    const std::shared_ptr<Api::MiniGameResponse>& response) {
    // A missing response becomes slot -1, so the range test below rejects it together with real
    // bad slots. With 8 multipliers the valid slots are 0 to 7.
    const int multiplierSlot = response != nullptr ? response->multiplier_win_slot() : -1;
    const int rewardSlot = response != nullptr ? response->reward_winning_slot() : -1;
    const auto multipliers = static_cast<int>(_config->MultiplierReelDatas.size());
    const auto rewards = static_cast<int>(_config->RewardReelDatas.size());
    if (multiplierSlot < 0 || multiplierSlot >= multipliers || rewardSlot < 0 || rewardSlot >= rewards) {
        return Rx::Observable<>::Throw<Rx::Unit>(MiniGameErrorException(
            Core::Format("Incorrect spin result. Multiplier: {0}, Reward: {1}", multiplierSlot, rewardSlot)));
    }
    _multiplierWon = &_config->MultiplierReelDatas[static_cast<std::size_t>(multiplierSlot)];
    _rewardWon = &_config->RewardReelDatas[static_cast<std::size_t>(rewardSlot)];
    // From here on the result is known to be valid, so the trigger and the analytics are not sent
    // for a rejected spin.
    if (crm_ != nullptr) {
        crm_->TriggerCrmPopup(Api::minigame_played);
    }
    container_->SendSpinAnalytics();
    Framework::AnalyticsData data;
    data.Set("reel_1_result", ParseMultiplier(_multiplierWon->MultiplierRaw));
    data.Set("reel_2_amount", _rewardWon->Amount);
    data.Set("reel_2_result", Api::ItemId_Name(ParseReward(_rewardWon->RewardRaw)));
    data.Set("auto_spins", _autoSpin);
    Framework::AnalyticsEvent::Send(Framework::AnalyticsHook::mini_game_played, data,
                                    {std::string(Framework::AnalyticsDataKeys::RoundId),
                                     std::string(Framework::AnalyticsDataKeys::CoinsBalance)});
    Log::Debug(Core::Format("Spin reward: {0} - {1} - {2}", _multiplierWon->MultiplierRaw,
                            _rewardWon->RewardRaw, _rewardWon->Amount));
    if (audio_ != nullptr) {
        audio_->PlaySound(Framework::AudioItem::ReelSpin);
    }
    // The multiplier reel turns for 1 to 2 seconds and the reward reel for 0.5 to 1 second longer,
    // so the reward always lands last. For example, 1.4 and an extra 0.7 give 1.4 and 2.1.
    const float first = Core::Random::Shared().Range(1.0f, 2.0f);
    const float second = first + Core::Random::Shared().Range(0.5f, 1.0f);
    std::vector<Rx::Observable<Rx::Unit>> landings;
    if (ReelView* reel = _multiplierReelView.Get()) {
        landings.push_back(reel->Spin(multiplierSlot, first));
    }
    if (ReelView* reel = _rewardReelView.Get()) {
        landings.push_back(reel->Spin(rewardSlot, second));
    }
    // With neither reel in the scene there is nothing to wait for, and the winnings follow at
    // once.
    if (landings.empty()) {
        return Rx::Observable<>::ReturnUnit();
    }
    return Rx::Observable<>::WhenAll(std::move(landings));
}

// Plays the win in two stages, first the cells' animations, then the flying tokens with the
// inventory refresh. It relies on SpinMiniGameResponse having set _multiplierWon and _rewardWon.
Rx::Observable<Rx::Unit> MiniGameService::ApplyWinnings() {
    ReelView* multiplierReel = _multiplierReelView.Get();
    ReelView* rewardReel = _rewardReelView.Get();
    ReelItemView* multiplierCell =
        multiplierReel != nullptr ? multiplierReel->GetZeroReelItemView() : nullptr;
    ReelItemView* rewardCell = rewardReel != nullptr ? rewardReel->GetZeroReelItemView() : nullptr;
    if (audio_ != nullptr) {
        audio_->PlaySound(Framework::AudioItem::MinigameReward, 1.4f);
    }
    SetAnimatorState(4);
    std::vector<Rx::Observable<Rx::Unit>> shows;
    if (multiplierCell != nullptr) {
        shows.push_back(Ended(multiplierCell->PlayLeftAnimation()));
    }
    if (rewardCell != nullptr) {
        shows.push_back(Ended(rewardCell->PlayRightAnimation()));
    }
    // Keeps the win state up for at least WinAnimationDuration, even when the cells' animations
    // are shorter or absent.
    shows.push_back(
        Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(WinAnimationDuration)).AsUnitObservable());
    const Api::ItemId item = ParseReward(_rewardWon->RewardRaw);
    // A reward of 50 with a multiplier of 3 sends 150. Item and amount are worked out now and
    // captured by value, so the later stage does not go back to the winning entries.
    const int amount = _rewardWon->Amount * ParseMultiplier(_multiplierWon->MultiplierRaw);
    auto reset = [this, multiplierCell, rewardCell] {
        if (multiplierCell != nullptr) {
            multiplierCell->ResetAnimation();
        }
        if (rewardCell != nullptr) {
            rewardCell->ResetAnimation();
        }
        SetAnimatorState(1);
    };
    return Rx::Observable<>::WhenAll(std::move(shows))
        .SelectMany([this, item, amount](Rx::Unit) {
            std::vector<Rx::Observable<Rx::Unit>> endings;
            if (flyingTokens_ != nullptr) {
                flyingTokens_->SetStartValues();
                // The tokens start from a screen position, so the world point is projected through
                // the main camera. Without a camera the world coordinates are used as they are,
                // and without an origin the start is (0, 0).
                Engine::Vector2 from{};
                if (Engine::Transform* origin = _flyingTokenFrom.Get()) {
                    const Engine::Vector3 point = origin->Position();
                    const Engine::World* world = Object().World();
                    const Engine::Camera* camera = world != nullptr ? Engine::Camera::Main(*world) : nullptr;
                    const Engine::Vector3 screen =
                        camera != nullptr ? camera->WorldToScreenPoint(point) : point;
                    from = {screen.x, screen.y};
                }
                endings.push_back(
                    Ended(flyingTokens_->SendItemTokenVolley(item, from, amount, 0, 0.4f, 0.1f, 0, 0, 0)));
            }
            // Runs alongside the tokens, and the stage ends when both are done.
            endings.push_back(Ended(inventory_->UpdateInventory(false)));
            return Rx::Observable<>::WhenAll(std::move(endings));
        })
        .First()
        .Do([reset](Rx::Unit) { reset(); })
        .Catch([reset](std::exception_ptr error) {
            reset();
            Log::Error("The mini game's win display failed: " + Rx::ErrorMessage(error));
            return Rx::Observable<>::ReturnUnit();
        });
}

// Does nothing unless the get-ready call has come in, so the spin chain can always pass through
// it. Otherwise it shows the panel and gives its value after GetReadyDuration.
Rx::Observable<Rx::Unit> MiniGameService::DisplayGetReadyPanel() {
    if (!_isActive || !_isGetReady) {
        return Rx::Observable<>::ReturnUnit();
    }
    UpdateMiniGameControls();
    StopSpin();
    if (!container_->IsLiveShow() && audio_ != nullptr) {
        std::weak_ptr<Framework::IAudioService> weakAudio = audio_;
        // The voice runs beside the panel's timer and does not lengthen it. The weak pointer lets
        // the audio service go away during the 0.8 seconds.
        _answers->Add(
            Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(0.8)).Subscribe([weakAudio](std::int64_t) {
                if (auto audio = weakAudio.lock()) {
                    audio->PlayVoiceSequence({Framework::AudioItem::VOGet, Framework::AudioItem::VOReady,
                                              Framework::AudioItem::VOFor, Framework::AudioItem::VOBingo});
                }
            }));
    }
    // These two lines have to follow StopSpin, which enables the spin button again through
    // EndSpin.
    SetAnimatorState(3);
    SetSpinButtonActive(false);
    return Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(GetReadyDuration)).AsUnitObservable();
}

void MiniGameService::ShowGetReadyPanel() {
    if (!_isActive || _config == nullptr) {
        return;
    }
    // Set before the test for a running spin: in that case the flag is all that is needed, since
    // the chain in Spin shows the panel after the winnings. With no spin running it is shown right
    // away.
    _isGetReady = true;
    if (_isAnimationInProgress) {
        return;
    }
    _isAnimationInProgress = true;
    _getReadyDisposable->Set(DisplayGetReadyPanel().First().Subscribe([this](Rx::Unit) {
        _isAnimationInProgress = false;
        UpdateMiniGameStateInternal();
    }));
}

// Both branches refresh the inventory, as the bet was already taken from the local balance, and
// end in StopSpin, so a failure also ends a series.
void MiniGameService::OnSpinFailed(const std::exception_ptr& error) {
    if (IsServerCode(error, NotEnoughMoneyCode)) {
        if (loadingScreen_ != nullptr) {
            loadingScreen_->SetLoadingScreenActive(true);
        }
        // Takes the place of the failed spin's subscription. Ended lets the loading screen go even
        // if the refresh completes without a value.
        _spinDisposable->Set(Ended(inventory_->UpdateInventory(false)).Subscribe([this](Rx::Unit) {
            if (loadingScreen_ != nullptr) {
                loadingScreen_->SetLoadingScreenActive(false);
            }
            inventory_->IsEnoughCoins(_config->Bet);
            StopSpin();
        }));
        return;
    }
    // The refresh goes to _answers so that it runs on its own; StopSpin waits only for the stream
    // of EndFailedSpin.
    _answers->Add(inventory_->UpdateInventory(false).Subscribe([](Rx::Unit) {}));
    _spinDisposable->Set(
        EndFailedSpin("mini game", error, popUps_.get(), Framework::GenericErrorPopupId::MiniGameError, {})
            .Subscribe([this](Rx::Unit) { StopSpin(); }));
}

// Starts timing on the press itself, because a click would be known only at the release, too late
// to measure a hold.
void MiniGameSpinButtonPress::OnPointerDown(Engine::PointerEventData& /*eventData*/) {
    if (MiniGameService* service = _service.Get()) {
        service->CalculateHoldTime();
    }
}

// Passes false for a tap. After a hold that has started a series, the service ignores this call.
void MiniGameSpinButtonPress::OnPointerUp(Engine::PointerEventData& /*eventData*/) {
    if (MiniGameService* service = _service.Get()) {
        service->CheckButtonClickType(false);
    }
}

}  // namespace Tovak::MiniGame
