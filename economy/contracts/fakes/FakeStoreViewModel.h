#pragma once

#include "economy/contracts/IStoreViewModel.h"

namespace Tovak::Application {

// The null object bound until the feature lands.
class FakeStoreViewModel final : public IStoreViewModel {};

}  // namespace Tovak::Application
