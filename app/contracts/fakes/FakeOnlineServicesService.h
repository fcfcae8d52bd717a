#pragma once

#include "app/contracts/IOnlineServicesService.h"

namespace Tovak::Application {

// Counts the starts and answers each with `result` (done at once unless a test puts a stream there).
class FakeOnlineServicesService final : public IOnlineServicesService {
public:
    Rx::Observable<Rx::Unit> InitializeOnlineServices() override {
        ++calls;
        return result;
    }

    int calls = 0;
    Rx::Observable<Rx::Unit> result = Rx::Observable<>::ReturnUnit();
};

}  // namespace Tovak::Application
