#pragma once

#include <functional>

#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace Tovak::Application {

// The store's catalogue and the platform store, for the loading phase and the services that refresh the
// catalogue.
class IStoreService {
public:
    virtual ~IStoreService() = default;

    // Starts the platform store with the catalogue's real-money items; the callback, when given, always
    // gets the outcome (false when the catalogue is not loaded; true at once when the store already runs).
    virtual void InitializeStore(std::function<void(bool)> resultCallback) = 0;
    // Fetches the catalogue and then the store's own list (three tries, 6 s each, 1 s apart); completes
    // normally when it gives up.
    virtual Rx::Observable<Rx::Unit> GetCatalogItems() = 0;
};

}  // namespace Tovak::Application
