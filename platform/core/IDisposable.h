#pragma once

namespace Tovak::Core {

// Something that holds a resource (a subscription, a timer, a service's connections) until it is
// disposed. The one disposable contract of streams and the container.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    // Releases the resource; a second call does nothing.
    virtual void Dispose() = 0;
};

}  // namespace Tovak::Core
