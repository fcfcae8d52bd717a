#pragma once

#include <memory>

#include "framework/contracts/ShowGameModel.h"

namespace Tovak::Api {
class Game;
}  // namespace Tovak::Api

namespace Tovak::Application {

// The client's record of one room of the games list, field by field. The schedule is shared with the reply
// that `owner` keeps alive, not copied; none when the room came without one.
Framework::ShowGameModel MakeShowGameModel(const std::shared_ptr<const void>& owner, const Api::Game& game);

}  // namespace Tovak::Application
