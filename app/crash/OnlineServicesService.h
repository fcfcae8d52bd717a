#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/contracts/IOnlineServicesService.h"
#include "framework/ADisposableService.h"
#include "platform/di/Declarations.h"

namespace Tovak::Application {

class IEngineOnlineServices;

// Starts the engine's online services under the environment "production". The start's end, success or
// failure, is logged and fired once; a failure goes no further, so the loading phase goes on.
class OnlineServicesService final : public Framework::ADisposableService, public IOnlineServicesService {
public:
    static constexpr std::string_view EnvironmentName = "production";

    using Interfaces = Di::Interfaces<IOnlineServicesService>;
    using Dependencies = Di::Dependencies<IEngineOnlineServices>;

    explicit OnlineServicesService(std::shared_ptr<IEngineOnlineServices> services);

    Rx::Observable<Rx::Unit> InitializeOnlineServices() override;

private:
    std::shared_ptr<IEngineOnlineServices> services_;
    std::string _environmentName;
};

}  // namespace Tovak::Application
