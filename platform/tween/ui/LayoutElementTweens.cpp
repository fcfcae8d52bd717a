#include "platform/tween/ui/LayoutElementTweens.h"

#include "platform/engine/ui/layout/LayoutElement.h"
#include "platform/tween/Tweens.h"

namespace Tovak::Tween {

// The tween reaches the element through a pointer that is only used while it lives: a tween checks its
// target before every step.
Tweener DOPreferredSize(Engine::LayoutElement& element, Engine::Vector2 end, float duration, bool snapping) {
    Engine::LayoutElement* e = &element;
    return To([e] { return Engine::Vector2(e->PreferredWidth(), e->PreferredHeight()); },
              [e](Engine::Vector2 value) {
                  e->SetPreferredWidth(value.x);
                  e->SetPreferredHeight(value.y);
              },
              end, duration)
        .SetTarget(element)
        .SetSnapping(snapping);
}

}  // namespace Tovak::Tween
