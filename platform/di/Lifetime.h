#pragma once

#include "platform/core/IDisposable.h"

namespace Tovak::Di {

// The lifetime contracts of the container. A class bound under them (BindInterfacesTo adds the ones it
// implements) is built when its context starts and follows the context: initialised in binding order
// (execution order first), ticked every frame, disposed in reverse order when the context ends.

class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

using Core::IDisposable;

}  // namespace Tovak::Di
