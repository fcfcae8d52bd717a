#pragma once

#include "social/contracts/IPlayerMessageService.h"

namespace Tovak::Social {

// The null object bound until the feature lands.
class FakePlayerMessageService final : public IPlayerMessageService {};

}  // namespace Tovak::Social
