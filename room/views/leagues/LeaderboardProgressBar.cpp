/*
 * Turns plain score numbers into a bar's three looks. SetValue fills the texts and the slider and
 * picks the normal or the last look; SetFuture switches both off and shows a start score instead.
 * Both set all three state objects, so either may follow the other.
 */
#include "room/views/leagues/LeaderboardProgressBar.h"

#include "framework/utils/NumericUtils.h"
#include "framework/utils/SceneObjectExtensions.h"
#include "platform/core/CompositeFormat.h"

namespace Tovak::Application::Views {
namespace {

std::string Credits(int amount) {
    return Framework::NumericUtils::CreditFormat(static_cast<float>(amount));
}

}  // namespace

float LeaderboardProgressBar::Fraction(int current, int start, int target) {
    if (target <= start) {
        return 1.0f;
    }
    // With start 1000 and target 3000, a current of 2000 gives 1000 / 2000 = 0.5. The result is
    // not clamped here.
    return static_cast<float>(static_cast<double>(current - start) / static_cast<double>(target - start));
}

void LeaderboardProgressBar::SetValue(int current, int start, int target, bool isLast) {
    if (_progressText) {
        _progressText->SetText(Credits(current) + " / " + Credits(target));
    }
    if (_progressTextOnLast) {
        _progressTextOnLast->SetText(Credits(current));
    }
    if (_progressBarSlider) {
        _progressBarSlider->SetValue(Fraction(current, start, target));
    }
    Framework::SafeSetActive(_normalState, !isLast);
    Framework::SafeSetActive(_lastState, isLast);
    Framework::SafeSetActive(_futureState, false);
}

void LeaderboardProgressBar::SetFuture(int start) {
    Framework::SafeSetActive(_normalState, false);
    Framework::SafeSetActive(_lastState, false);
    // A start of 0 or less leaves all three states hidden.
    Framework::SafeSetActive(_futureState, start > 0);
    if (_startScoreText) {
        _startScoreText->SetText(Core::Format(_startScoreTextFormat, Credits(start)));
    }
}

}  // namespace Tovak::Application::Views
