/*
 * Moves the bubble to a world position, writes the level into its label and plays the clip found
 * on its own object. An unset label or a missing animation skips that step alone.
 */
#include "room/contracts/views/InfoBubbleView.h"

#include "platform/core/CompositeFormat.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"

namespace Tovak::Application {

void InfoBubbleView::OnCreate() {
    _animation = Object().GetComponent<Engine::Animation>();
}

void InfoBubbleView::Show(Engine::Vector3 worldPosition, int unlockLevel) {
    Object().Transform().SetPosition(worldPosition);
    if (Engine::Label* label = _infoLabel.Get()) {
        // Level 12 gives "Reach level 12 to unlock".
        label->SetText(Core::Format("Reach level {0} to unlock", unlockLevel));
    }
    if (Engine::Animation* animation = _animation.Get()) {
        static_cast<void>(animation->Play());
    }
}

}  // namespace Tovak::Application
