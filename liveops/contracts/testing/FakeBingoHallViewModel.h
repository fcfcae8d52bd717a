#pragma once

#include <exception>
#include <string>
#include <vector>

#include "liveops/contracts/IBingoHallViewModel.h"

namespace Tovak::Application {

// Records the calls and answers at once: the null object bound until the feature lands.
class FakeBingoHallViewModel final : public IBingoHallViewModel {
public:
    Rx::Observable<Rx::Unit> LinkBingoHall() override {
        calls.emplace_back("LinkBingoHall");
        return Answer(linkBingoHallFailure);
    }
    bool Enabled() const override { return enabled; }

    bool enabled = false;
    // Set, the stream fails with it.
    std::exception_ptr linkBingoHallFailure;
    // The members called, by name, in order.
    std::vector<std::string> calls;

private:
    // A failure when one is set, else one value and completion at once.
    static Rx::Observable<Rx::Unit> Answer(const std::exception_ptr& failure) {
        return failure ? Rx::Observable<>::Throw(failure) : Rx::Observable<>::ReturnUnit();
    }
};

}  // namespace Tovak::Application
