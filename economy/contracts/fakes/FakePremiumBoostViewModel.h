#pragma once

#include "economy/contracts/IPremiumBoostViewModel.h"

namespace Tovak::Economy {

// The null object bound until the feature lands.
class FakePremiumBoostViewModel final : public IPremiumBoostViewModel {};

}  // namespace Tovak::Economy
