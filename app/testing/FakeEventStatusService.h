#pragma once

#include <exception>
#include <memory>

#include "net/IEventStatusService.h"
#include "protocol/api/EventsStatusResponse.pb.h"

namespace Tovak::Application::Testing {

// Counts the refreshes; each answers at once, or fails with the failure set. The cached status is the one
// the test set.
class FakeEventStatusService final : public Net::IEventStatusService {
public:
    std::shared_ptr<const Api::EventsStatusResponse> EventStatus() const override { return status; }
    Core::Event<const Api::EventsStatusResponse&>& EventStatusChanged() override { return changed; }
    Rx::Observable<Rx::Unit> UpdateEventStatus() override {
        ++updates;
        return failure ? Rx::Observable<>::Throw(failure) : Rx::Observable<>::ReturnUnit();
    }

    Core::Event<const Api::EventsStatusResponse&> changed;
    std::exception_ptr failure;
    std::shared_ptr<const Api::EventsStatusResponse> status;
    int updates = 0;
};

}  // namespace Tovak::Application::Testing
