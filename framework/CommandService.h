/*
 * Holds the container's instantiator and lends it out through the Builder override, while its
 * lifetime begins and ends with the base service's Initialize and Dispose.
 */
#pragma once

#include <memory>

#include "framework/ADisposableService.h"
#include "framework/ICommandService.h"
#include "platform/di/Declarations.h"

namespace Tovak::Framework {

// The command factory of the session context.
class CommandService final : public ADisposableService, public ICommandService {
public:
    using Interfaces = Di::Interfaces<ICommandService>;
    using Dependencies = Di::Dependencies<Di::Instantiator>;
    explicit CommandService(std::shared_ptr<Di::Instantiator> instantiator)
        : instantiator_(std::move(instantiator)) {}

protected:
    // Dereferenced unchecked, so the constructor must be given a non-null instantiator.
    const Di::Instantiator& Builder() const override { return *instantiator_; }

private:
    std::shared_ptr<Di::Instantiator> instantiator_;
};

}  // namespace Tovak::Framework
