#pragma once

#include <type_traits>

#include "platform/di/Container.h"

namespace Tovak::Di {

// Binds the class under the interface, one instance for the context, unless something is bound to the
// interface already: a feature's own binding stays, and the default (a null object, mostly) steps aside.
template <class Default, class Contract>
void BindUnlessBound(Container& container) {
    static_assert(!std::is_abstract_v<Default>, "A default answers every member of its interface");
    if (!container.HasBinding<Contract>()) {
        container.Bind<Contract>().template To<Default>().AsSingle();
    }
}

}  // namespace Tovak::Di
