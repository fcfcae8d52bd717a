/*
 * Turns a drag over one row's paper into a tear, with vibration and sound that follow it, and asks
 * the view model to reveal the row when the drag ends at half way or further. Bind sets the row,
 * and its resting look is drawn a frame later. A reply opens the row, plays and collects a win and
 * may report the card as completed; without a reply the paper closes and the row can be dragged
 * again. All rows share one static pointer to the row being dragged, so only one tears at a time.
 */
#include "liveops/views/pulltab/PullTabRowItemView.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "economy/contracts/popups/RewardView.h"
#include "framework/contracts/AudioItem.h"
#include "framework/contracts/IAudioService.h"
#include "framework/haptics/IHapticService.h"
#include "liveops/contracts/IPullTabPartyViewModel.h"
#include "liveops/views/pulltab/PullTabBoneController.h"
#include "liveops/views/pulltab/PullTabPartyPopupView.h"
#include "platform/core/FrameLoop.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioSource.h"
#include "protocol/api/PullTabRowRevealResponse.pb.h"
#include "protocol/common/PullTabCard.pb.h"
#include "protocol/common/RewardItem.pb.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Views {
namespace {

std::vector<Api::RewardItem> SymbolsOf(const Api::PullTabRow& row) {
    return {row.symbols().begin(), row.symbols().end()};
}

double Now() {
    return Core::FrameLoop::Main().Time();
}

// A continuous vibration is updated at most this often, in seconds.
constexpr double HapticUpdateInterval = 1.0 / 30.0;
// A drag's progress must move this far before the vibration or the clip follows it.
constexpr float FollowedDelta = 0.02F;
// Backing off this far stops the vibration.
constexpr float BackedOffDelta = 0.01F;
// How fast the clip's pitch moves to its target, per second.
constexpr float PitchSpeed = 6;

}  // namespace

// Not owning. It is set when a drag is accepted and cleared by ReleaseActiveDrag, which the
// destructor reaches through OnDisabled, so it does not outlive its row.
PullTabRowItemView* PullTabRowItemView::activeDraggingRow_ = nullptr;

PullTabRowItemView::PullTabRowItemView(std::shared_ptr<Application::IPullTabPartyViewModel> viewModel,
                                       std::unique_ptr<PullTabDragHandler> dragHandler,
                                       PullTabBoneController& rotator)
    : viewModel_(std::move(viewModel)), dragHandler_(std::move(dragHandler)), rotator_(rotator) {
    // The connections go through the member, since the parameter is empty after the move.
    began_ = dragHandler_->DragBegan().Connect([this](const DragBeginData& data) { OnDragBegan(data); });
    progressed_ = dragHandler_->DragProgressed().Connect(
        [this](const DragProgressData& data) { OnDragProgressed(data); });
    ended_ = dragHandler_->DragEnded().Connect([this](const DragEndData& data) { OnDragEnded(data); });
}

// OnDisabled comes first, to free the shared drag pointer and silence the row while its members
// still exist. Killing the liveness token then makes late callbacks return before they touch this
// object.
PullTabRowItemView::~PullTabRowItemView() {
    OnDisabled();
    collect_.Dispose();
    rowRevealSubscription_.Dispose();
    userRevealSubscription_.Dispose();
    alive_.Kill();
    cardCompletedWithWin_.OnCompleted();
}

// Each of the three may be null; every use checks for it, and the row still tears and reveals
// without them.
void PullTabRowItemView::Init(std::shared_ptr<Framework::IHapticService> hapticService,
                              std::shared_ptr<Framework::IAudioService> audioService,
                              std::shared_ptr<Engine::Resources> resources) {
    hapticService_ = std::move(hapticService);
    audioService_ = std::move(audioService);
    resources_ = std::move(resources);
}

// A clip given here is kept: PrepareTearAudio loads one from the resources only when there is
// none.
void PullTabRowItemView::SetTearAudio(Engine::AudioSource* source, std::shared_ptr<Engine::AudioClip> clip) {
    tearAudioSource_ = source;
    tearAudioClip_ = std::move(clip);
}

float PullTabRowItemView::Progress() const {
    return rotator_.Config().Progress;
}

void PullTabRowItemView::SetRotatorProgress(float progress) {
    rotator_.SetProgress(progress);
}

void PullTabRowItemView::Bind(const std::string& cardId, const Api::PullTabRow& row) {
    // A reply still on its way belongs to the earlier row; delivered after this, it would open the
    // new one.
    userRevealSubscription_.Dispose();
    userRevealSubscription_ = Rx::Disposable();
    revealRegistered_ = false;
    cardId_ = cardId;
    currentRow_ = row;
    UpdateState();
    if (rewardView_ != nullptr) {
        rewardView_->SetPayout(SymbolsOf(currentRow_));
    }
}

// Dragging is switched at once, but the look waits for the next frame. The callback reads the row
// as it is then, and disposing the earlier subscription means two binds in one frame draw once.
void PullTabRowItemView::UpdateState() {
    canReveal_ = !currentRow_.is_open();
    dragHandler_->SetEnabled(canReveal_);
    rowRevealSubscription_.Dispose();
    const Core::LivenessToken alive = alive_.Token();
    rowRevealSubscription_ = Rx::Observable<>::NextFrame().Subscribe([this, alive](const Rx::Unit&) {
        if (!alive.IsAlive()) {
            return;
        }
        // A bound row has no payout to go by, so the win is worked out from its symbols. An open
        // row without a win is fully torn but shows no effect.
        const bool won = currentRow_.is_open() && viewModel_->IsWinningCombination(SymbolsOf(currentRow_));
        showsCompletedWin_ = won;
        if (won) {
            completeVfx_.ShowCompletedState();
        } else {
            completeVfx_.ResetState();
        }
        SetRotatorProgress(currentRow_.is_open() ? 1.0F : 0.0F);
    });
}

// Starts the wait afresh at the drag's beginning and at each progress, so it runs out only when
// the drag stands still for DragTimeoutDuration. The paper then closes and other rows can be
// dragged.
void PullTabRowItemView::RestartTimeout() {
    dragTimeoutDisposable_.Dispose();
    const Core::LivenessToken alive = alive_.Token();
    dragTimeoutDisposable_ =
        Rx::Observable<>::Timer(DragTimeoutDuration).Subscribe([this, alive](std::int64_t) {
            if (!alive.IsAlive() || activeDraggingRow_ != this) {
                return;
            }
            StopContinuousHaptic();
            StopTearAudio();
            dragHandler_->CancelActiveDrag();
            SetRotatorProgress(0);
            ReleaseActiveDrag();
        });
}

void PullTabRowItemView::ReleaseActiveDrag() {
    // Only the holder clears the pointer; otherwise disabling an idle row would end another row's
    // hold on the drag.
    if (activeDraggingRow_ == this) {
        activeDraggingRow_ = nullptr;
    }
    dragTimeoutDisposable_.Dispose();
    dragTimeoutDisposable_ = Rx::Disposable();
}

void PullTabRowItemView::OnDisabled() {
    // Must be asked before ReleaseActiveDrag clears the pointer, or the handler's drag would not
    // be cancelled.
    if (activeDraggingRow_ == this) {
        dragHandler_->CancelActiveDrag();
    }
    ReleaseActiveDrag();
    StopTearAudio();
    tearAudioPaused_ = false;
    StopContinuousHaptic();
}

void PullTabRowItemView::StopContinuousHaptic() {
    if (isContinuousHapticActive_ && hapticService_ != nullptr) {
        hapticService_->StopContinuousVibration();
    }
    // Cleared even without a service, because UpdateTearSound reads this flag too.
    isContinuousHapticActive_ = false;
}

void PullTabRowItemView::StopTearAudio() {
    if (Engine::AudioSource* source = tearAudioSource_.Get()) {
        // UpdateTearSound bends the pitch, so it is put back for the next play.
        source->SetPitch(1);
        source->Stop();
    }
}

void PullTabRowItemView::PrepareTearAudio() {
    if (tearAudioClip_ == nullptr && resources_ != nullptr) {
        tearAudioClip_ = resources_->Load<Engine::AudioClip>(TearAudioClipPath);
    }
    Engine::AudioSource* source = tearAudioSource_.Get();
    if (tearAudioClip_ != nullptr && source != nullptr) {
        source->SetLoop(false);
        source->SetPlayOnAwake(false);
        source->SetSpatialBlend(0);
        source->SetVolume(1);
        source->SetPitch(1);
        source->SetDopplerLevel(0);
        source->SetClip(tearAudioClip_);
    }
    // A length of 0 marks that there is no clip or no source, and UpdateTearSound then does
    // nothing.
    tearAudioClipLength_ = tearAudioClip_ != nullptr && source != nullptr ? tearAudioClip_->Length() : 0;
}

// Maps the speed, in progress per second, to 0 to 1: 2.5 gives 0.5, 5 and above give 1, and a
// backward drag gives 0.
float PullTabRowItemView::SpeedShare() const {
    return std::clamp(currentDragSpeed_, 0.0F, 5.0F) / 5.0F;
}

void PullTabRowItemView::UpdateHaptics(float progress, bool forward, float delta) {
    const double now = Now();
    // Events at the same time keep the earlier speed, which avoids dividing by zero.
    if (now - lastDragTime_ > 0) {
        currentDragSpeed_ = static_cast<float>(delta / (now - lastDragTime_));
    }
    const float share = SpeedShare();
    // Squaring keeps slow drags faint: a share of 0.5 gives 0.1 + 0.7 * 0.25 = 0.275, and a full
    // share gives 0.8. The calls below raise the low end to 0.2 at the start and 0.25 in updates.
    const float intensity = 0.1F + 0.7F * std::min(1.0F, share * share);
    // Happens once per drag. The flag stays set when backing off stops the vibration, so moving
    // forward again does not restart it. Without continuous vibration a single pulse stands in for
    // it.
    if (progress > 0 && !hasTriggeredHaptic_ && forward) {
        hasTriggeredHaptic_ = true;
        if (hapticService_ != nullptr && hapticService_->SupportsContinuousVibration()) {
            isContinuousHapticActive_ = true;
            hapticService_->StartContinuousVibration(std::max(0.2F, intensity));
            lastHapticUpdateTime_ = now;
            lastHapticProgress_ = progress;
        } else if (hapticService_ != nullptr) {
            hapticService_->Vibrate();
        }
    }
    if (isContinuousHapticActive_) {
        if (std::abs(delta) > FollowedDelta && forward &&
            now - lastHapticUpdateTime_ >= HapticUpdateInterval) {
            hapticService_->UpdateContinuousVibration(std::min(1.0F, std::max(0.25F, intensity)));
            lastHapticUpdateTime_ = now;
            lastHapticProgress_ = progress;
        } else if (delta < -BackedOffDelta && !forward) {
            StopContinuousHaptic();
        }
    }
    lastDragTime_ = now;
}

void PullTabRowItemView::UpdateTearSound(bool forward, float delta) {
    Engine::AudioSource* source = tearAudioSource_.Get();
    // The clip is steered only while the continuous vibration runs; otherwise it plays on as
    // OnDragBegan started it.
    if (!isContinuousHapticActive_ || tearAudioClipLength_ <= 0 || source == nullptr) {
        return;
    }
    if (std::abs(delta) > FollowedDelta && forward) {
        // A paused clip goes on from where it halted. One that is neither paused nor playing has
        // run out, as it does not loop, and starts again.
        if (tearAudioPaused_) {
            source->UnPause();
            tearAudioPaused_ = false;
        } else if (!source->IsPlaying()) {
            source->Play();
        }
        // The pitch aims between 0.2 and 2: a share of 0.5 gives 0.2 + 1.8 * 0.5 = 1.1. It moves
        // at most PitchSpeed times the frame time, 0.1 per frame at 60 frames a second, so uneven
        // drags do not make it jump.
        const float target = 0.2F + 1.8F * std::min(1.0F, SpeedShare());
        const float step = PitchSpeed * static_cast<float>(Core::FrameLoop::Main().DeltaTime());
        const float pitch = source->Pitch();
        source->SetPitch(pitch + std::clamp(target - pitch, -step, step));
        return;
    }
    // Reached when the paper moves back or by no more than FollowedDelta, so the tearing sound
    // halts with the finger.
    if (source->IsPlaying() && !tearAudioPaused_) {
        source->Pause();
        tearAudioPaused_ = true;
    }
    source->SetPitch(1);
}

void PullTabRowItemView::OnDragBegan(const DragBeginData&) {
    // Refuses an open row, one whose reveal is under way, and any row while another is being
    // dragged.
    if (!canReveal_ || (activeDraggingRow_ != nullptr && activeDraggingRow_ != this)) {
        dragHandler_->CancelActiveDrag();
        return;
    }
    activeDraggingRow_ = this;
    RestartTimeout();
    hasTriggeredHaptic_ = false;
    isContinuousHapticActive_ = false;
    // From 0, the first progress counts in full as forward movement.
    lastHapticProgress_ = 0;
    lastDragTime_ = Now();
    currentDragSpeed_ = 0;
    if (audioService_ != nullptr) {
        audioService_->PlaySound(Framework::AudioItem::PullTabTearingStart);
    }
    PrepareTearAudio();
    if (Engine::AudioSource* source = tearAudioSource_.Get();
        source != nullptr && tearAudioClip_ != nullptr) {
        // Rewinds and clears the pause an earlier drag may have left, so each drag's sound starts
        // from the beginning.
        source->Stop();
        source->SetTime(0);
        tearAudioPaused_ = false;
        source->Play();
    }
}

void PullTabRowItemView::OnDragProgressed(const DragProgressData& data) {
    if (!canReveal_ || activeDraggingRow_ != this) {
        return;
    }
    RestartTimeout();
    rotator_.SetProgress(data.Progress);
    // Taken before UpdateHaptics, which moves lastHapticProgress_, so that vibration and sound
    // judge the same step.
    const float delta = data.Progress - lastHapticProgress_;
    const bool forward = delta > 0;
    UpdateHaptics(data.Progress, forward, delta);
    UpdateTearSound(forward, delta);
}

void PullTabRowItemView::OnDragEnded(const DragEndData& data) {
    // Done before any return below, so other rows can be dragged however this drag ends.
    ReleaseActiveDrag();
    StopContinuousHaptic();
    Engine::AudioSource* source = tearAudioSource_.Get();
    if (source != nullptr) {
        source->SetPitch(1);
    }
    if (!canReveal_) {
        StopTearAudio();
        return;
    }
    // A drag let go at 0.49 closes again and asks for nothing; one at 0.5 tears through and is
    // sent.
    if (data.FinalProgress < 0.5F) {
        SetRotatorProgress(0);
        if (source != nullptr) {
            source->SetTime(0);
        }
        StopTearAudio();
        return;
    }
    if (audioService_ != nullptr) {
        audioService_->PlaySound(Framework::AudioItem::PullTabTearingComplete);
    }
    if (hapticService_ != nullptr && hapticService_->IsHapticAvailable()) {
        hapticService_->PlayCompletionVibration(1.0F);
    }
    SetRotatorProgress(1);
    StopTearAudio();
    // Switched off before the request, so the row cannot be sent twice while the reply is awaited.
    // OnRevealUnanswered switches it on again.
    dragHandler_->SetEnabled(false);
    canReveal_ = false;
    const bool practice = cardId_ == viewModel_->OnboardingCardId();
    auto reveal = practice ? viewModel_->RevealOnboardingRow(cardId_, currentRow_.row_index())
                           : viewModel_->RevealRow(cardId_, currentRow_.row_index());
    const Core::LivenessToken alive = alive_.Token();
    // Shared because the callbacks can run after this function has returned. It lets completion
    // tell a stream that replied from one that ended with nothing; a null reply counts as nothing.
    auto answered = std::make_shared<bool>(false);
    // Stays false while Subscribe runs. A reply that comes during it opens the row and raises the
    // events, but OnRowRevealComplete skips the effect, the collecting and the jackpot pop-up.
    revealRegistered_ = false;
    Rx::Disposable subscription = reveal.Subscribe(
        [this, alive, answered](const Application::IPullTabPartyViewModel::RevealReply& reply) {
            if (alive.IsAlive() && reply != nullptr) {
                *answered = true;
                OnRowRevealComplete(*reply);
            }
        },
        [this, alive](std::exception_ptr) {
            if (alive.IsAlive()) {
                OnRevealUnanswered();
            }
        },
        [this, alive, answered] {
            if (alive.IsAlive() && !*answered) {
                OnRevealUnanswered();
            }
        });
    // A reply given during the subscription (the practice card's) found no registered request.
    if (!*answered) {
        userRevealSubscription_ = std::move(subscription);
        revealRegistered_ = true;
    }
}

void PullTabRowItemView::OnRevealUnanswered() {
    revealRegistered_ = false;
    // A failure after the reply must not close a row that is already open.
    if (currentRow_.is_open()) {
        return;
    }
    canReveal_ = true;
    dragHandler_->SetEnabled(true);
    SetRotatorProgress(0);
}

void PullTabRowItemView::OnRowRevealComplete(const Api::PullTabRowRevealResponse& response) {
    // An empty payout is no win: only a first item that is something counts.
    const bool won = !response.payout().empty() && response.payout(0).item_id() != Api::None;
    // Set before revealed_ is raised, so subscribers get the row open and with the reply's
    // symbols.
    currentRow_.set_is_open(true);
    if (response.has_row()) {
        *currentRow_.mutable_symbols() = response.row().symbols();
    }
    if (revealRegistered_ && won) {
        ++completeAnimationsPlayed_;
        showsCompletedWin_ = true;
        completeVfx_.Play();
        if (audioService_ != nullptr) {
            audioService_->PlaySound(Framework::AudioItem::PullTabSymbolReveal);
        }
        // Looked for in the row's symbols, after the reply's have replaced them, while the pop-up
        // is given the payout. A jackpot is left to the pop-up and not collected here.
        const bool jackpot =
            std::any_of(currentRow_.symbols().begin(), currentRow_.symbols().end(),
                        [](const Api::RewardItem& symbol) { return symbol.item_id() == Api::Jackpot; });
        if (jackpot) {
            if (popup_ != nullptr) {
                popup_->ShowRewardPopup({response.payout().begin(), response.payout().end()}, std::nullopt);
            }
        } else {
            CollectReward();
        }
    }
    revealRegistered_ = false;
    // The row is announced before its card's completion, so listeners hear of the last row first.
    revealed_.OnNext(currentRow_);
    CheckCardCompleted(won);
}

void PullTabRowItemView::CollectReward() {
    if (rewardView_ == nullptr) {
        return;
    }
    // The reward view shows the symbols the reply left on the row.
    rewardView_->SetPayout(SymbolsOf(currentRow_));
    const auto& dynamic = rewardView_->DynamicViews();
    if (dynamic.empty()) {
        return;
    }
    collect_.Dispose();
    // Only the first dynamic view is collected. The subscription is held in the member so that a
    // new collect or the destructor can end it, and the counter counts collects started, not
    // finished.
    collect_ = dynamic.front()->Collect().Subscribe([](const Rx::Unit&) {});
    ++rewardsCollected_;
}

// Relies on the view model having dropped the card by the time the reply arrives; a card still
// listed raises nothing. The flag passed on tells of the row just opened, not of the card's
// earlier rows.
void PullTabRowItemView::CheckCardCompleted(bool won) {
    // The service drops a card from its active cards once all its rows are open.
    if (viewModel_->ActiveCards().Find(cardId_) == nullptr) {
        cardCompletedWithWin_.OnNext(won);
    }
}

}  // namespace Tovak::Views
