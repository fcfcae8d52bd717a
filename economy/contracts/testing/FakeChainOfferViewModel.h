#pragma once

#include "economy/contracts/IChainOfferViewModel.h"

namespace Tovak::Application {

// The null object bound until the feature lands.
class FakeChainOfferViewModel final : public IChainOfferViewModel {};

}  // namespace Tovak::Application
