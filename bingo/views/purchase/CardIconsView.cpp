/*
 * Shows a package as a number written to the animator and as sprites set on the icons. SetPackage
 * works out both, and ShownCount reads the number back from the animator, so no second copy is
 * kept. SetCardType repaints the buddy's icons too, so SetPackage has to come after it when a
 * buddy is active.
 */
#include "bingo/views/purchase/CardIconsView.h"

#include <algorithm>

#include "platform/engine/animation/AnimatorStateInfo.h"

namespace Tovak::BingoClient {

void CardIconsView::SetPackage(int cardsCount, int buddyCardMultiplier) {
    int count = cardsCount;
    if (buddyCardMultiplier > 1) {
        count = cardsCount * buddyCardMultiplier;
        const int last = std::min(count, static_cast<int>(_cardIcons.size()));
        // With 3 cards and a multiplier of 2, count is 6 and icons 3 to 5 take the buddy's sprite.
        // The bounds keep the index inside the list.
        for (int icon = std::max(cardsCount, 0); icon < last; ++icon) {
            if (_cardIcons[icon]) {
                _cardIcons[icon]->SetSprite(_bingoBuddyIcon);
            }
        }
        _wasBuddyActivated = true;
    } else if (_wasBuddyActivated) {
        // The buddy's sprites would otherwise stay on the icons.
        UpdateIcons();
        _wasBuddyActivated = false;
    }
    if (_animator) {
        _animator->SetInteger("state", count);
    }
}

void CardIconsView::SetCardType(bool isSpeedBingo) {
    _isSpeedBingo = isSpeedBingo;
    UpdateIcons();
}

void CardIconsView::UpdateIcons() {
    for (const Engine::Ref<Engine::SpriteRenderer>& icon : _cardIcons) {
        if (icon) {
            icon->SetSprite(_isSpeedBingo ? _threeByThreeIcon : _sixBySixIcon);
        }
    }
}

void CardIconsView::SkipCurrentClip() {
    if (!_animator || !_animator->IsInitialized()) {
        return;
    }
    // The transition to the new count's state is taken in the next update; take it now, then jump.
    _animator->Update(0);
    // A normalized time of 1 is the clip's end.
    _animator->Play(_animator->GetCurrentAnimatorStateInfo(0).fullPathHash, 0, 1);
    _animator->Update(0);
}

int CardIconsView::ShownCount() const {
    return _animator ? _animator->GetInteger("state") : 0;
}

}  // namespace Tovak::BingoClient
