#pragma once

#include "platform/engine/scene/Ref.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/layout/ContentSizeFitter.h"

namespace Tovak::Framework {

// The views of one row of a recycling list: a copy of the row template and the parts a subclass finds in
// it. A holder shows one item at a time (ItemIndex) and is reused for another once its row leaves the view.
class ItemViewsHolder {
public:
    virtual ~ItemViewsHolder() = default;

    // Makes the row: a copy of the template under the parent, activated, then CollectViews.
    void Init(const Engine::RectTransform& rootPrefab, Engine::RectTransform& parent, int itemIndex);

    // The row's root; reads null once the row is destroyed.
    Engine::RectTransform* Root() const { return root_.Get(); }
    int ItemIndex = -1;
    // Set by the list while the row waits to be measured.
    bool MeasurePending = false;

    // Finds the row's parts. The base takes the root's size fitter and switches it off: it runs only while
    // the list measures the row.
    virtual void CollectViews();
    // Before and after the list measures the row's size from its content.
    virtual void MarkForRebuild();
    virtual void UnmarkForRebuild();
    // Before the row is destroyed: release what it holds.
    virtual void OnBeforeDestroy() {}

protected:
    Engine::Ref<Engine::ContentSizeFitter> sizeFitter_;

private:
    Engine::Ref<Engine::RectTransform> root_;
};

}  // namespace Tovak::Framework
