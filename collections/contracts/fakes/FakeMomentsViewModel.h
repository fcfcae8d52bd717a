#pragma once

#include <exception>
#include <string>
#include <vector>

#include "collections/contracts/IMomentsViewModel.h"

namespace Tovak::Collections {

// Records the calls and answers at once: the null object bound until the feature lands.
class FakeMomentsViewModel final : public IMomentsViewModel {
public:
    Rx::Observable<Rx::Unit> UpdateMomentsStatus() override {
        calls.emplace_back("UpdateMomentsStatus");
        return Answer(updateMomentsStatusFailure);
    }

    // Set, the stream fails with it.
    std::exception_ptr updateMomentsStatusFailure;
    // The members called, by name, in order.
    std::vector<std::string> calls;

private:
    // A failure when one is set, else one value and completion at once.
    static Rx::Observable<Rx::Unit> Answer(const std::exception_ptr& failure) {
        return failure ? Rx::Observable<>::Throw(failure) : Rx::Observable<>::ReturnUnit();
    }
};

}  // namespace Tovak::Collections
