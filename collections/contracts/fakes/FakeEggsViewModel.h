#pragma once

#include "collections/contracts/IEggsViewModel.h"

namespace Tovak::Collections {

// The null object bound until the feature lands.
class FakeEggsViewModel final : public IEggsViewModel {};

}  // namespace Tovak::Collections
