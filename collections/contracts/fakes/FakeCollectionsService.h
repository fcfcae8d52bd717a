#pragma once

#include <exception>
#include <string>
#include <vector>

#include "collections/contracts/ICollectionsService.h"

namespace Tovak::Collections {

// Records the calls and answers at once: the null object bound until the feature lands.
class FakeCollectionsService final : public ICollectionsService {
public:
    Rx::Observable<Rx::Unit> FetchConfig() override {
        calls.emplace_back("FetchConfig");
        return Answer(fetchConfigFailure);
    }

    // Set, the stream fails with it.
    std::exception_ptr fetchConfigFailure;
    // The members called, by name, in order.
    std::vector<std::string> calls;

private:
    // A failure when one is set, else one value and completion at once.
    static Rx::Observable<Rx::Unit> Answer(const std::exception_ptr& failure) {
        return failure ? Rx::Observable<>::Throw(failure) : Rx::Observable<>::ReturnUnit();
    }
};

}  // namespace Tovak::Collections
