/*
 * Writes a place, as an ordinal and as a plain number, and its ball count to whichever labels are
 * set.
 */
#include "economy/views/round/PlaceRewardLabelView.h"

#include <string>

#include "framework/utils/NumericUtils.h"
#include "platform/core/CompositeFormat.h"

namespace Tovak::Application::Views {

void PlaceRewardLabelView::SetData(int place, int ballCount, bool hasJackpot) {
    const std::string balls = Core::Format("in {0} balls", ballCount);
    if (_placeText) {
        _placeText->SetText(Framework::NumericUtils::Ordinal(place));
    }
    // One call label gets the text and the other is emptied, so repeated calls leave no stale
    // line.
    if (_callText) {
        _callText->SetText(hasJackpot ? std::string() : balls);
    }
    if (_jackpotCallText) {
        _jackpotCallText->SetText(hasJackpot ? balls : std::string());
    }
    if (_coinPlaceText) {
        _coinPlaceText->SetText(std::to_string(place));
    }
}

}  // namespace Tovak::Application::Views
