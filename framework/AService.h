#pragma once

#include <memory>

#include "framework/ADisposableService.h"
#include "framework/contracts/IGenericPopUpViewModel.h"
#include "platform/di/Declarations.h"

namespace Tovak::Framework {

// A plain service that reports failures to the player through the generic pop-ups, which the container
// injects after construction and before Initialize. A subclass with an injection method of its own names
// this class as its level's base, so that both methods run, this one first:
//     using Level = Di::Level<Sub, AService>;
//     using Injection = Di::Method<&Sub::Init>;
class AService : public ADisposableService {
public:
    void Inject(std::shared_ptr<IGenericPopUpViewModel> genericPopUpViewModel) {
        GenericPopUpViewModel = std::move(genericPopUpViewModel);
    }
    using Level = Di::Level<AService>;
    using Injection = Di::Method<&AService::Inject>;

    std::shared_ptr<IGenericPopUpViewModel> GenericPopUpViewModel;

protected:
    AService() = default;
};

}  // namespace Tovak::Framework
