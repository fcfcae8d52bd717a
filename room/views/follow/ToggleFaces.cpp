#include "room/views/follow/ToggleFaces.h"

#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/widgets/Toggle.h"

namespace Tovak::Application::Views {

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

}  // namespace Tovak::Application::Views
