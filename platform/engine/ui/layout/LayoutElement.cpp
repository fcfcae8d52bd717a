#include "platform/engine/ui/layout/LayoutElement.h"

#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/layout/LayoutRebuilder.h"

namespace Tovak::Engine {

void LayoutElement::SetIgnoreLayout(bool ignore) {
    if (ignoreLayout_ != ignore) {
        ignoreLayout_ = ignore;
        SetDirty();
    }
}

void LayoutElement::SetLayoutPriority(int priority) {
    if (layoutPriority_ != priority) {
        layoutPriority_ = priority;
        SetDirty();
    }
}

void LayoutElement::Set(float& field, float value) {
    if (field != value) {
        field = value;
        SetDirty();
    }
}

void LayoutElement::SetDirty() {
    if (!IsCreated() || IsDestroyed()) {
        return;
    }
    if (auto* rect = dynamic_cast<RectTransform*>(&GetTransform())) {
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
    }
}

}  // namespace Tovak::Engine
