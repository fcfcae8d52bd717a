/*
 * Polls the covers and controls at each late update and raises an event only where an answer
 * differs from the stored one, so a steady scene raises nothing.
 */
#include "slots/minigame/CardsPlaceCover.h"

#include <algorithm>
#include <vector>

#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Application {

namespace {

bool AnyShown(const std::vector<Engine::Ref<Engine::SceneObject>>& objects) {
    return std::any_of(objects.begin(), objects.end(), [](const Engine::Ref<Engine::SceneObject>& ref) {
        const Engine::SceneObject* object = ref.Get();
        return object != nullptr && object->ActiveInHierarchy();
    });
}

}  // namespace

void CardsPlaceCover::OnLateUpdate() {
    const bool headingWanted = AnyShown(_covers);
    // A shown cover of either list counts, so going from a plain cover to a headed one drops the
    // heading but leaves the backdrop up.
    const bool covered = headingWanted || AnyShown(_headedCovers);
    if (covered != covered_) {
        // Stored before the raise, so a listener that asks IsCovered gets the new answer.
        covered_ = covered;
        if (Engine::SceneObject* backdrop = _backdrop.Get()) {
            backdrop->SetActive(covered);
        }
        coveredChanged_->Raise(covered);
    }
    if (headingWanted != headingWanted_) {
        headingWanted_ = headingWanted;
        headingChanged_->Raise(headingWanted);
    }
    const bool controlsShown = AnyShown(_controls);
    if (controlsShown != controlsShown_) {
        controlsShown_ = controlsShown;
        controlsShownChanged_->Raise(controlsShown);
    }
}

}  // namespace Tovak::Application
