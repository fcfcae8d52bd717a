#pragma once

#include "app/contracts/Features.h"

namespace Tovak::Application::Views {

// The live room's views as a feature of the game: the templates of the chat's mute questions, the gifts and
// the leagues; the leagues' parts of the overlay scene (the league icon's flying copy and the root of the
// league rows' pools), which its session installer binds.
Feature RoomViewsFeature();

}  // namespace Tovak::Application::Views
