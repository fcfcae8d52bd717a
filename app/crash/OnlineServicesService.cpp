/*
 * Wraps the engine's start in a stream that ends the same way on success and on failure, so a
 * caller can wait for it without handling errors. The outcome itself is visible only in the log.
 */
#include "app/crash/OnlineServicesService.h"

#include <utility>

#include "app/crash/IEngineOnlineServices.h"
#include "framework/logging/Log.h"
#include "platform/core/ExceptionText.h"

namespace Tovak::Application {

OnlineServicesService::OnlineServicesService(std::shared_ptr<IEngineOnlineServices> services)
    : services_(std::move(services)), _environmentName(EnvironmentName) {}

Rx::Observable<Rx::Unit> OnlineServicesService::InitializeOnlineServices() {
    // The lambda takes copies instead of this, so the returned stream stays usable after the
    // service is gone.
    std::shared_ptr<IEngineOnlineServices> services = services_;
    const std::string environmentName = _environmentName;
    // Nothing starts until someone subscribes, and each subscription starts the engine's services
    // again.
    return Rx::Observable<>::Create<Rx::Unit>([services, environmentName](Rx::Observer<Rx::Unit> observer) {
        OnlineServicesOptions options;
        options.environmentName = environmentName;
        return services->Initialize(options).Subscribe(
            [](Rx::Unit) {},
            [observer](std::exception_ptr error) {
                Framework::Log::Error("Online services failed to initialize: " +
                                      Core::ExceptionMessage(error));
                // The error is turned into a normal value and completion; passing it on would end
                // the caller's sequence.
                observer.OnNext(Rx::Unit());
                observer.OnCompleted();
            },
            [observer] {
                Framework::Log::Info("Online services initialized");
                observer.OnNext(Rx::Unit());
                observer.OnCompleted();
            });
    });
}

}  // namespace Tovak::Application
