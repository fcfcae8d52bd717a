#pragma once

#include "app/crash/IEngineOnlineServices.h"

namespace Tovak::Application {

// This machine has no engine online services to reach: every start succeeds at once.
class LocalEngineOnlineServices final : public IEngineOnlineServices {
public:
    Rx::Observable<Rx::Unit> Initialize(const OnlineServicesOptions& /*options*/) override {
        return Rx::Observable<>::ReturnUnit();
    }
};

}  // namespace Tovak::Application
