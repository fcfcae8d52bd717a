#pragma once

#include "collections/contracts/IEggsViewModel.h"

namespace Tovak::Application {

// The null object bound until the feature lands.
class FakeEggsViewModel final : public IEggsViewModel {};

}  // namespace Tovak::Application
