/*
 * Shows the player's experience, level and avatar in the top bar. Amounts arrive through
 * SetAmount, which may animate the bar, or SetInitialAmount, which does not; both go through
 * SetXp. The threshold and level are read from the inventory view model at each call, while the
 * avatar is refreshed separately by UpdatePlayerImage.
 */
#include "lobby/contracts/views/PlayerLevelView.h"

#include <string>
#include <utility>

#include "framework/utils/NumericUtils.h"
#include "lobby/contracts/views/TextFit.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/tween/Tweens.h"

namespace Tovak::Application {

// Must run before any amount is set, since SetXp uses the inventory view model without a null
// check.
void PlayerLevelView::Init(std::shared_ptr<IPlayerViewModel> playerViewModel,
                           std::shared_ptr<Framework::IInventoryViewModel> inventoryViewModel) {
    _playerViewModel = std::move(playerViewModel);
    _inventoryViewModel = std::move(inventoryViewModel);
}

void PlayerLevelView::OnStart() {
    HudFlyingTokenTargetView::OnStart();
    // Busy until an experience is shown; the bar's owner may have shown one before this start.
    if (_loader && !_xpShown) {
        _loader->SetActive(true);
    }
}

void PlayerLevelView::OnDestroy() {
    if (_progressSlider) {
        // The bar's tween holds a plain pointer to the slider, so it must not outlive this view.
        Tween::Kill(*_progressSlider);
    }
    HudFlyingTokenTargetView::OnDestroy();
}

void PlayerLevelView::SetAmount(std::int64_t amount) {
    HudFlyingTokenTargetView::SetAmount(amount);
    SetXp(static_cast<int>(amount), true);
}

void PlayerLevelView::SetInitialAmount(int xp) {
    SetXp(xp, false);
    if (_loader) {
        _loader->SetActive(true);
    }
}

void PlayerLevelView::SetXp(int value, bool animate) {
    _xpShown = true;
    if (_loader) {
        _loader->SetActive(false);
    }
    const int threshold = _inventoryViewModel->XpThreshold();
    if (_levelOnBarText) {
        // The label's size is kept from the first call, so each fit starts from the same size and
        // not from one that an earlier fit left.
        if (barFontSize_ <= 0) {
            barFontSize_ = _levelOnBarText->FontSize();
        }
        _levelOnBarText->SetText(Framework::NumericUtils::CreditFormat(static_cast<float>(value)) + " / " +
                                 Framework::NumericUtils::CreditFormat(static_cast<float>(threshold)));
        FitToWidth(*_levelOnBarText, barFontSize_);
    }
    if (Engine::Slider* slider = _progressSlider.Get()) {
        // No threshold yet reads as an empty bar rather than a division by zero.
        const float ratio = threshold > 0 ? static_cast<float>(value) / static_cast<float>(threshold) : 0.0f;
        // A tween still running would overwrite the value set below.
        Tween::Kill(*slider);
        // Only growth is animated. With a threshold of 200, going from 50 to 150 slides the bar
        // from 0.25 to 0.75, while a fall to 20 sets 0.1 at once.
        if (animate && ratio > slider->Value()) {
            Tween::To([slider] { return slider->Value(); }, [slider](float v) { slider->SetValue(v); }, ratio,
                      BarTweenDuration)
                .SetEase(Tween::Ease::InOutSine)
                .SetTarget(*slider);
        } else {
            slider->SetValue(ratio);
        }
    }
    if (_levelText) {
        _levelText->SetText(std::to_string(_inventoryViewModel->Level().Value()));
    }
}

void PlayerLevelView::UpdatePlayerImage() {
    if (!_avatar) {
        return;
    }
    _avatar->SetFrame(_playerViewModel->ProfileFrame(), _playerViewModel->UnlockableProfileFrame());
    // Without a profile image the icon already shown stays in place; the frame is updated either
    // way.
    if (auto image = _playerViewModel->ProfileImage()) {
        _avatar->SetIcon(std::move(image));
    }
}

}  // namespace Tovak::Application
