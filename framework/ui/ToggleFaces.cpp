/*
 * Makes the two faces follow the toggle, calling SetActive only on a face that differs, so frames
 * without a change set nothing.
 */
#include "framework/ui/ToggleFaces.h"

#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/widgets/Toggle.h"

namespace Tovak::Framework {

void ToggleFaces::Apply() {
    if (!toggle) {
        return;
    }
    const bool on = toggle->IsOn();
    if (onFace && onFace->ActiveSelf() != on) {
        onFace->SetActive(on);
    }
    if (offFace && offFace->ActiveSelf() == on) {
        offFace->SetActive(!on);
    }
}

}  // namespace Tovak::Framework
