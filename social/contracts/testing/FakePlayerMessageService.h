#pragma once

#include "social/contracts/IPlayerMessageService.h"

namespace Tovak::Application {

// The null object bound until the feature lands.
class FakePlayerMessageService final : public IPlayerMessageService {};

}  // namespace Tovak::Application
