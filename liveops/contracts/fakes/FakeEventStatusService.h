#pragma once

#include <exception>
#include <string>
#include <vector>

#include "liveops/contracts/IEventStatusService.h"
#include "protocol/api.pb.h"

namespace Tovak::LiveOps {

// Records the calls and answers at once: the null object bound until the feature lands.
class FakeEventStatusService final : public IEventStatusService {
public:
    const Api::EventsStatusResponse* EventStatus() const override { return nullptr; }
    Core::Event<const Api::EventsStatusResponse&>& EventStatusChanged() override {
        return eventStatusChanged;
    }
    Rx::Observable<Rx::Unit> UpdateEventStatus() override {
        calls.emplace_back("UpdateEventStatus");
        return Answer(updateEventStatusFailure);
    }

    Core::Event<const Api::EventsStatusResponse&> eventStatusChanged;
    // Set, the stream fails with it.
    std::exception_ptr updateEventStatusFailure;
    // The members called, by name, in order.
    std::vector<std::string> calls;

private:
    // A failure when one is set, else one value and completion at once.
    static Rx::Observable<Rx::Unit> Answer(const std::exception_ptr& failure) {
        return failure ? Rx::Observable<>::Throw(failure) : Rx::Observable<>::ReturnUnit();
    }
};

}  // namespace Tovak::LiveOps
