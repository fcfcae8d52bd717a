#pragma once

#include "economy/contracts/IStoreViewModel.h"

namespace Tovak::Economy {

// The null object bound until the feature lands.
class FakeStoreViewModel final : public IStoreViewModel {};

}  // namespace Tovak::Economy
