/*
 * Gives scene services one shared way to receive three services. The constructor takes no
 * arguments, so a derived object starts with null pointers, and Init, which Injection names, fills
 * them in one call.
 */
#pragma once

#include <memory>

#include "framework/AService.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/contracts/ILoadingScreenService.h"
#include "framework/contracts/ITransparentLoadingScreenService.h"
#include "platform/di/Declarations.h"

namespace Tovak::Application {

// The base of a scene's services: the navigator and both loading screens, injected after construction.
class ASceneService : public Framework::AService {
public:
    // Takes each pointer by value and moves it into its field, so ownership is shared without an
    // extra reference count. A second call would replace all three.
    void Init(std::shared_ptr<Framework::IApplicationService> applicationService,
              std::shared_ptr<Framework::ITransparentLoadingScreenService> transparentLoadingScreenService,
              std::shared_ptr<Framework::ILoadingScreenService> loadingScreenService) {
        ApplicationService = std::move(applicationService);
        TransparentLoadingScreenService = std::move(transparentLoadingScreenService);
        LoadingScreenService = std::move(loadingScreenService);
    }
    using Level = Di::Level<ASceneService, Framework::AService>;
    using Injection = Di::Method<&ASceneService::Init>;

    // Null until Init has run, so a derived constructor must not dereference these three.
    std::shared_ptr<Framework::IApplicationService> ApplicationService;
    std::shared_ptr<Framework::ITransparentLoadingScreenService> TransparentLoadingScreenService;
    std::shared_ptr<Framework::ILoadingScreenService> LoadingScreenService;

protected:
    ASceneService() = default;
};

}  // namespace Tovak::Application
