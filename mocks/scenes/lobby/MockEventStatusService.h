#pragma once

#include <memory>

#include "net/IEventStatusService.h"
#include "platform/di/Declarations.h"

namespace Tovak::Mock {

// A canned events status: the partners event with 1000 tokens ending 150 minutes from now, the golden ball
// with 500 and the pull-tab party with 200, both active. UpdateEventStatus builds it afresh (the end again
// 150 minutes ahead), raises EventStatusChanged and answers at once; construction raises nothing.
class MockEventStatusService final : public Net::IEventStatusService {
public:
    using Interfaces = Di::Interfaces<Net::IEventStatusService>;

    MockEventStatusService();

    std::shared_ptr<const Api::EventsStatusResponse> EventStatus() const override { return status_; }
    Core::Event<const Api::EventsStatusResponse&>& EventStatusChanged() override { return eventStatusChanged_; }
    Rx::Observable<Rx::Unit> UpdateEventStatus() override;

private:
    std::shared_ptr<const Api::EventsStatusResponse> status_;
    Core::Event<const Api::EventsStatusResponse&> eventStatusChanged_;
};

}  // namespace Tovak::Mock
