/*
 * On each axis the base fitter runs first and the listener's rect is marked afterwards, so the
 * listener measures the new size; without a listener this is a plain fitter.
 */
#include "lobby/contracts/views/DependentLayoutItem.h"

#include "platform/engine/ui/layout/LayoutRebuilder.h"

namespace Tovak::Application {

void DependentLayoutItem::SetLayoutHorizontal() {
    ContentSizeFitter::SetLayoutHorizontal();
    if (layoutListener) {
        Engine::LayoutRebuilder::MarkLayoutForRebuild(*layoutListener);
    }
}

void DependentLayoutItem::SetLayoutVertical() {
    ContentSizeFitter::SetLayoutVertical();
    if (layoutListener) {
        Engine::LayoutRebuilder::MarkLayoutForRebuild(*layoutListener);
    }
}

}  // namespace Tovak::Application
