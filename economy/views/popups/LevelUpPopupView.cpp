/*
 * Shows the old level first and swaps in the new one when the animation's event arrives. The
 * payout, extended by the rewards of the unlocked content, goes to the unlock panel first, and
 * only what the panel does not represent reaches the base class. Collecting keeps that order.
 */
#include "economy/views/popups/LevelUpPopupView.h"

#include "platform/core/CompositeFormat.h"
#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/scene/SceneObject.h"
#include "protocol/RewardItemListExtensions.h"
#include "protocol/common/RewardItem.pb.h"
#include "protocol/common/UnlockableContentItem.pb.h"

namespace Tovak::Application::Views {

void LevelUpPopupView::SetLevelFromTo(int fromLevel, int toLevel) {
    if (_playerLevelText) {
        _playerLevelText->SetText(Core::Format("{0}", fromLevel));
    }
    // Only stored here: going from 4 to 5, the label reads "4" until UpdateXpAnimationEvent writes
    // "5", so this has to run before the animation reaches its event.
    _toLevel = Core::Format("{0}", toLevel);
}

void LevelUpPopupView::UpdateXpAnimationEvent() {
    if (AudioService != nullptr) {
        AudioService->PlaySound(Framework::AudioItem::LevelUpDing);
    }
    if (_playerLevelText) {
        _playerLevelText->SetText(_toLevel);
    }
}

bool LevelUpPopupView::OnAnimationEvent(const Engine::AnimationEvent& event) {
    if (event.functionName != XpAnimationEvent) {
        return false;
    }
    UpdateXpAnimationEvent();
    return true;
}

void LevelUpPopupView::SetPayout(const std::vector<Api::RewardItem>& payout,
                                 const std::vector<Api::UnlockableContentItem>& unlockedItems) {
    const std::vector<Api::RewardItem> items =
        Api::RewardItemListExtensions::AddUnlockableRewardsIfAny(payout, unlockedItems);
    std::vector<Api::RewardItem> main = items;
    if (UnlockableRewardView* panel = _unlockContentPanel.Get()) {
        // SetUnlockedItem hides the panel and resets its pictures, then SetPayout settles its
        // final visibility, so the two cannot trade places.
        panel->SetUnlockedItem(unlockedItems);
        panel->SetPayout(items);
        main = panel->GetUnrepresentedRewards(items);
    }
    // Read after the panel has settled: the title shows when the panel is hidden or absent.
    if (_secondaryRewardsTitle) {
        _secondaryRewardsTitle->SetActive(!_unlockContentPanel || !_unlockContentPanel->Object().ActiveSelf());
    }
    BonusRewardPopUpView::SetPayout(main);
}

Rx::Observable<Rx::Unit> LevelUpPopupView::PlayCollectAnimation() {
    // Without a panel a finished unit stands in, so the remaining rewards start at once.
    Rx::Observable<Rx::Unit> panel =
        _unlockContentPanel ? _unlockContentPanel->Collect() : Rx::Observable<>::ReturnUnit();
    // The unlocked content flies first, then the rest.
    return panel.Concat(Rx::Observable<>::Defer([this] { return BonusRewardPopUpView::PlayCollectAnimation(); }));
}

}  // namespace Tovak::Application::Views
