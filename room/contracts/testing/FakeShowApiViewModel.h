#pragma once

#include "room/contracts/IShowApiViewModel.h"

namespace Tovak::Application {

// The null object bound until the feature lands.
class FakeShowApiViewModel final : public IShowApiViewModel {};

}  // namespace Tovak::Application
