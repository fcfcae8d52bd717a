#pragma once

#include "economy/contracts/IPurchaseService.h"

namespace Tovak::Application {

// The null object bound until the feature lands.
class FakePurchaseService final : public IPurchaseService {};

}  // namespace Tovak::Application
