#pragma once

#include <exception>
#include <string>
#include <vector>

#include "economy/contracts/IStoreService.h"

namespace Tovak::Application {

// Records the calls and answers at once: the null object bound until the feature lands.
class FakeStoreService final : public IStoreService {
public:
    Rx::Observable<Rx::Unit> GetCatalogItems() override {
        calls.emplace_back("GetCatalogItems");
        return Answer(getCatalogItemsFailure);
    }
    void InitializeStore(std::function<void(bool)> onResult) override {
        calls.emplace_back("InitializeStore");
        if (onResult) {
            onResult(storeInitialized);
        }
    }

    // Set, the stream fails with it.
    std::exception_ptr getCatalogItemsFailure;
    bool storeInitialized = false;
    // The members called, by name, in order.
    std::vector<std::string> calls;

private:
    // A failure when one is set, else one value and completion at once.
    static Rx::Observable<Rx::Unit> Answer(const std::exception_ptr& failure) {
        return failure ? Rx::Observable<>::Throw(failure) : Rx::Observable<>::ReturnUnit();
    }
};

}  // namespace Tovak::Application
