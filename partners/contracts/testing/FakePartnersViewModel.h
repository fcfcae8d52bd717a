#pragma once

#include "partners/contracts/IPartnersViewModel.h"

namespace Tovak::Application {

// An event a test sets; also the null object bound until the feature lands, with no event running.
class FakePartnersViewModel final : public IPartnersViewModel {
public:
    bool HasPartnersEnded() const override { return hasPartnersEnded; }
    Rx::Observable<Rx::Unit> GetEventData() override {
        ++eventDataRequests;
        return eventData;
    }

    bool hasPartnersEnded = true;
    // What GetEventData answers, and how often it was asked.
    Rx::Observable<Rx::Unit> eventData = Rx::Observable<>::ReturnUnit();
    int eventDataRequests = 0;
};

}  // namespace Tovak::Application
