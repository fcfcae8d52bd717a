#pragma once

namespace Tovak::Di {

class Container;

// Composes a context: one call that binds, one line per binding.
class IInstaller {
public:
    virtual ~IInstaller() = default;
    virtual void InstallBindings(Container& container) = 0;
};

}  // namespace Tovak::Di
