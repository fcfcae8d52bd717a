#pragma once

#include "app/contracts/IOnlineServicesService.h"

namespace Tovak::Application {

// Counts the starts; each emits once and completes at once, as a start that ended.
class FakeOnlineServicesService final : public IOnlineServicesService {
public:
    Rx::Observable<Rx::Unit> InitializeOnlineServices() override {
        ++starts;
        return Rx::Observable<>::ReturnUnit();
    }

    int starts = 0;
};

}  // namespace Tovak::Application
