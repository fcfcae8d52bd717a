#pragma once

#include "economy/contracts/IChainOfferViewModel.h"

namespace Tovak::Economy {

// The null object bound until the feature lands.
class FakeChainOfferViewModel final : public IChainOfferViewModel {};

}  // namespace Tovak::Economy
