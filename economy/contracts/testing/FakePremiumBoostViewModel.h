#pragma once

#include "economy/contracts/IPremiumBoostViewModel.h"

namespace Tovak::Application {

// The null object bound until the feature lands.
class FakePremiumBoostViewModel final : public IPremiumBoostViewModel {};

}  // namespace Tovak::Application
