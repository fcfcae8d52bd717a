/*
 * Runs the type-erased function that Of stored, and does nothing for a default-made Injectable or
 * a null object.
 */
#include "platform/di/Injectable.h"

namespace Tovak::Di {

void Injectable::InjectFrom(Container& container) const {
    if (inject_ == nullptr || !object_) {
        return;
    }
    container.CheckUsable();
    const Detail::BuildFrame frame(nullptr, nullptr, type_, TypeId(), container);
    inject_(object_.get(), container, owner_);
}

}  // namespace Tovak::Di
