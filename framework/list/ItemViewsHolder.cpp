/*
 * Creates a row from its template and keeps the row's size fitter off except between
 * MarkForRebuild and UnmarkForRebuild, which surround a measurement.
 */
#include "framework/list/ItemViewsHolder.h"

#include "platform/engine/scene/Instantiate.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Framework {

void ItemViewsHolder::Init(const Engine::RectTransform& rootPrefab, Engine::RectTransform& parent,
                           int itemIndex) {
    Engine::SceneObject& copy = Engine::Instantiate(rootPrefab.Object(), parent.Object());
    copy.SetActive(true);
    root_ = static_cast<Engine::RectTransform*>(&copy.Transform());
    ItemIndex = itemIndex;
    // Runs after root_ is set, because CollectViews looks for its parts through Root().
    CollectViews();
}

// An override that does not call this one leaves sizeFitter_ empty, and the two rebuild methods
// then do nothing.
void ItemViewsHolder::CollectViews() {
    if (Engine::RectTransform* root = Root()) {
        sizeFitter_ = root->Object().GetComponent<Engine::ContentSizeFitter>();
    }
    if (Engine::ContentSizeFitter* fitter = sizeFitter_.Get()) {
        fitter->SetEnabled(false);
    }
}

void ItemViewsHolder::MarkForRebuild() {
    if (Engine::ContentSizeFitter* fitter = sizeFitter_.Get()) {
        fitter->SetEnabled(true);
    }
}

void ItemViewsHolder::UnmarkForRebuild() {
    if (Engine::ContentSizeFitter* fitter = sizeFitter_.Get()) {
        fitter->SetEnabled(false);
    }
}

}  // namespace Tovak::Framework
