#pragma once

#include "room/contracts/NullRoomServices.h"

namespace Tovak::Application {

// The null show, bound where the show service is not composed.
class FakeShowService final : public NullShowViewModel {};

}  // namespace Tovak::Application
