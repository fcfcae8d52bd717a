#pragma once

#include "partners/contracts/IPartnersViewModel.h"

namespace Tovak::Application {

// Bound until the partners event is built: no event is running.
class NullPartnersViewModel final : public IPartnersViewModel {
public:
    bool HasPartnersEnded() const override { return true; }
    Rx::Observable<Rx::Unit> GetEventData() override { return Rx::Observable<>::ReturnUnit(); }
};

}  // namespace Tovak::Application
