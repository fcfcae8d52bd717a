/*
 * Drives one row of the track. SetData stores the milestone's index, writes the texts and resets
 * the bar, SetProgress then chooses the look, and AnimateProgress moves the bar alone, so a caller
 * that animates to a full bar still needs SetProgress for the reached look. Parts that are not
 * wired are skipped.
 */
#include "liveops/views/bingohall/BingoHallTrackItemView.h"

#include <utility>

#include "framework/contracts/AudioItem.h"
#include "framework/contracts/IAudioService.h"
#include "platform/tween/Ease.h"
#include "platform/tween/ui/GraphicTweens.h"

namespace Tovak::Views {

void BingoHallTrackItemView::OnCreate() {
    Framework::ADisposableView::OnCreate();
    animator_ = Object().GetComponent<Engine::Animator>();
}

void BingoHallTrackItemView::OnStart() {
    Framework::ADisposableView::OnStart();
    if (_claimButton) {
        DisposeOnDestroy().Add(_claimButton->OnClickAsObservable().Subscribe([this] {
            if (AudioService != nullptr) {
                AudioService->PlaySound(Framework::AudioItem::ButtonTap);
            }
            // The index is read at the moment of the tap, so a row given new data raises the new
            // milestone.
            claimMilestone_->Raise(milestoneIndex_);
        }));
    }
}

void BingoHallTrackItemView::SetData(std::int32_t index, const std::string& thresholdText,
                                     const std::string& rewardsText) {
    milestoneIndex_ = index;
    for (Engine::Label* label : {_thresholdText.Get(), _thresholdTextReached.Get()}) {
        if (label != nullptr) {
            label->SetText(thresholdText);
        }
    }
    if (_rewardText) {
        _rewardText->SetText(rewardsText);
    }
    SetProgress(0, false);
}

void BingoHallTrackItemView::SetProgress(float value, bool claimed) {
    // SetProgress may run before OnCreate has looked up the animator, so it is fetched here when
    // missing.
    if (!animator_) {
        animator_ = Object().GetComponent<Engine::Animator>();
    }
    if (_progressImage) {
        _progressImage->SetFillAmount(value);
    }
    // Claimed takes precedence over the value: the button goes away even with a full bar. The
    // reached look below depends on the value alone.
    if (claimed) {
        if (animator_) {
            animator_->SetTrigger(RewardClaimedTrigger);
        }
        if (_claimButton) {
            _claimButton->Object().SetActive(false);
        }
    } else if (value >= 1) {
        if (animator_) {
            animator_->SetTrigger(RewardReadyTrigger);
        }
        if (_claimButton) {
            _claimButton->Object().SetActive(true);
        }
    }
    if (_reachedState) {
        _reachedState->SetActive(value >= 1);
    }
    // Reached, the threshold shows on the reached look's pill instead.
    if (_thresholdText) {
        _thresholdText->Object().SetActive(value < 1);
    }
}

Rx::Observable<Rx::Unit> BingoHallTrackItemView::AnimateProgress(float value, float duration) {
    if (!_progressImage) {
        // Without a bar it yields at once, so a caller waiting for the animation still goes on.
        return Rx::Observable<>::ReturnUnit();
    }
    return Tween::DOFillAmount(*_progressImage, value, duration)
        .SetEase(Tween::Ease::OutSine)
        .OnCompleteAsObservable();
}

void BingoHallTrackItemView::SetIcon(std::shared_ptr<Engine::Texture> icon) {
    // A null icon keeps the picture already shown.
    if (_iconImage && icon != nullptr) {
        _iconImage->SetTexture(std::move(icon));
    }
}

float BingoHallTrackItemView::Progress() const {
    return _progressImage ? _progressImage->FillAmount() : 0.0f;
}

}  // namespace Tovak::Views
