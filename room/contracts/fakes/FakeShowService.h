#pragma once

#include "room/contracts/IShowService.h"

namespace Tovak::Application {

// The null object bound until the feature lands.
class FakeShowService final : public IShowService {};

}  // namespace Tovak::Application
