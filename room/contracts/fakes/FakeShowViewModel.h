#pragma once

#include "room/contracts/IShowViewModel.h"

namespace Tovak::Room {

// The null object bound until the feature lands.
class FakeShowViewModel final : public IShowViewModel {};

}  // namespace Tovak::Room
