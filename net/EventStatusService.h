#pragma once

#include <memory>
#include <optional>

#include "framework/AService.h"
#include "framework/contracts/IHttpApiRequestService.h"
#include "net/IApplicationApiService.h"
#include "net/IEventStatusService.h"
#include "platform/core/TimeSpan.h"

namespace Tovak::Net {

// Keeps the last events-status reply. A request in flight is shared by every caller and cancelled when all
// of them leave; after a successful reply the server is not asked again for MinUpdateInterval, measured on
// the unscaled frame clock (a wall clock set back would stop the refreshes for the gap). A failure leaves
// the cache as it was, so the next call asks at once.
class EventStatusService final : public Framework::AService, public IEventStatusService {
public:
    static constexpr double MinUpdateIntervalSeconds = 5;

    void Init(std::shared_ptr<IApplicationApiService> applicationApiService) {
        applicationApiService_ = std::move(applicationApiService);
    }

    std::shared_ptr<const Api::EventsStatusResponse> EventStatus() const override {
        return cachedEventStatus_;
    }
    Core::Event<const Api::EventsStatusResponse&>& EventStatusChanged() override {
        return eventStatusChanged_;
    }
    Rx::Observable<Rx::Unit> UpdateEventStatus() override;

private:
    std::shared_ptr<IApplicationApiService> applicationApiService_;
    std::shared_ptr<const Api::EventsStatusResponse> cachedEventStatus_;
    std::optional<Rx::Observable<Rx::Unit>> inflightUpdate_;
    // Unscaled frame time of the last reply; none before the first.
    std::optional<Core::TimeSpan> lastFetched_;
    Core::Event<const Api::EventsStatusResponse&> eventStatusChanged_;
};

}  // namespace Tovak::Net
