/*
 * Shows a ball's number and picture on whichever of its two widgets are set.
 */
#include "apps/vandrel-host/views/info/HostBallView.h"

#include <string>

#include "platform/engine/scene/SceneObject.h"

namespace Tovak::HostApplication::Views {

void HostBallView::SetData(int ballNumber, std::shared_ptr<Engine::Sprite> sprite) {
    // Kept as well as shown: the overload taking another ball reads these two fields when the
    // strip shifts.
    _ballNumber = ballNumber;
    _ballSprite = std::move(sprite);
    Object().SetName("BingoBall_" + std::to_string(ballNumber));
    if (Engine::Image* image = _sprite.Get()) {
        image->SetSprite(_ballSprite);
    }
    if (Engine::AText* text = _numberText.Get()) {
        text->SetText(std::to_string(ballNumber));
    }
}

}  // namespace Tovak::HostApplication::Views
