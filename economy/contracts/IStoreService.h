#pragma once

#include <functional>

#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace Tovak::Application {

// The store's catalogue and the platform store.
class IStoreService {
public:
    virtual ~IStoreService() = default;
    // Fetches the catalogue (three tries, 6 s each, 1 s apart); completes normally when it gives up.
    virtual Rx::Observable<Rx::Unit> GetCatalogItems() = 0;

    // Starts the platform store with the catalogue's real-money items; the callback, when given, gets the
    // outcome.
    virtual void InitializeStore(std::function<void(bool)> onResult) = 0;
};

}  // namespace Tovak::Application
