#pragma once

#include <string>
#include <vector>

#include "economy/contracts/ISpecialOfferViewModel.h"

namespace Tovak::Economy {

// Records the calls and answers at once: the null object bound until the feature lands.
class FakeSpecialOfferViewModel final : public ISpecialOfferViewModel {
public:
    void SetOffer(std::string offerId) override { calls.push_back("SetOffer " + offerId); }

    // The members called, by name, in order.
    std::vector<std::string> calls;
};

}  // namespace Tovak::Economy
