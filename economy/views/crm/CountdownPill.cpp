/*
 * Copies whether the text on this object is filled onto the pill's active state.
 */
#include "economy/views/crm/CountdownPill.h"

#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/AText.h"

namespace Tovak::Application::Views {

void CountdownPill::OnLateUpdate() {
    Engine::SceneObject* pill = _pill.Get();
    const Engine::AText* countdown = Object().GetComponent<Engine::AText>();
    if (pill == nullptr || countdown == nullptr) {
        return;
    }
    const bool shown = !countdown->Text().empty();
    // SetActive is called only on a change, not on each late update.
    if (pill->ActiveSelf() != shown) {
        pill->SetActive(shown);
    }
}

}  // namespace Tovak::Application::Views
