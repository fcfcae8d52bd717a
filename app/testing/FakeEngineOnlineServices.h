#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "app/crash/IEngineOnlineServices.h"

namespace Tovak::Application {

// Records the options of every start and succeeds, or fails with `failure` when one is set.
class FakeEngineOnlineServices final : public IEngineOnlineServices {
public:
    Rx::Observable<Rx::Unit> Initialize(const OnlineServicesOptions& options) override {
        environmentNames.push_back(options.environmentName);
        if (!failure.empty()) {
            return Rx::Observable<>::Throw(std::runtime_error(failure));
        }
        return Rx::Observable<>::ReturnUnit();
    }

    std::vector<std::string> environmentNames;
    std::string failure;
};

}  // namespace Tovak::Application
