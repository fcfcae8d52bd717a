#pragma once

#include "partners/contracts/IPartnersViewModel.h"

namespace Tovak::Application {

// An event a test sets; also the null object bound until the feature lands, with no event running.
class FakePartnersViewModel final : public IPartnersViewModel {
public:
    bool HasPartnersEnded() const override { return hasPartnersEnded; }

    bool hasPartnersEnded = true;
};

}  // namespace Tovak::Application
