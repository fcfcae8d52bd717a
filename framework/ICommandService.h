#pragma once

#include <memory>

#include "platform/di/Instantiator.h"

namespace Tovak::Framework {

// Builds command objects with their dependencies injected from the context that bound the service.
class ICommandService {
public:
    virtual ~ICommandService() = default;

    // A new T on every call, built through the container's instantiator.
    template <class T>
    std::shared_ptr<T> Create() const {
        return Builder().Instantiate<T>();
    }

protected:
    virtual const Di::Instantiator& Builder() const = 0;
};

}  // namespace Tovak::Framework
