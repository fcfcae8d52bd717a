/*
 * Stores the hand-set layout values and, when SetProperty reports a change, asks the rebuilder to
 * lay out again.
 */
#include "platform/engine/ui/layout/LayoutElement.h"

#include "platform/engine/ui/SetProperty.h"
#include "platform/engine/ui/layout/LayoutRebuilder.h"

namespace Tovak::Engine {

void LayoutElement::SetIgnoreLayout(bool ignore) {
    if (SetProperty(ignoreLayout_, ignore)) {
        SetDirty();
    }
}

void LayoutElement::SetLayoutPriority(int priority) {
    if (SetProperty(layoutPriority_, priority)) {
        SetDirty();
    }
}

void LayoutElement::Set(float& field, float value) {
    if (SetProperty(field, value)) {
        SetDirty();
    }
}

void LayoutElement::SetDirty() {
    // Enabled state is not asked, so OnDisable still gets its rebuild; before creation or after
    // destruction nothing is requested.
    if (IsCreated() && !IsDestroyed()) {
        LayoutRebuilder::MarkLayoutForRebuildOf(*this);
    }
}

}  // namespace Tovak::Engine
