/*
 * Shows and hides the rules panel through its object's active flag, choosing the button's label at
 * each showing if there is one.
 */
#include "liveops/views/goldenball/GoldenBallDropInfoPopup.h"

#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Views {

void GoldenBallDropInfoPopup::Show(bool firstLaunch) {
    Object().SetActive(true);
    if (_buttonText) {
        _buttonText->SetText(firstLaunch ? _firstLaunchButtonLabel : _nextLaunchButtonLabel);
    }
}

void GoldenBallDropInfoPopup::Hide() {
    Object().SetActive(false);
}

}  // namespace Tovak::Views
