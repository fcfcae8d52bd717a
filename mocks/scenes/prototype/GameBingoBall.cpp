/*
 * Gives the ball its look once, at start, drawing number and sprite separately, so neither follows
 * from the other.
 */
#include "mocks/scenes/prototype/GameBingoBall.h"

#include <string>

#include "platform/core/Random.h"

namespace Tovak::Mock {

void GameBingoBall::OnStart() {
    if (_text) {
        _text->SetText(std::to_string(Core::Random::Shared().Next(0, 100)));
    }
    // An empty list leaves no valid index, so the image keeps its sprite.
    if (_ball && !_sprites.empty()) {
        _ball->SetSprite(_sprites[static_cast<std::size_t>(
            Core::Random::Shared().Next(static_cast<int>(_sprites.size())))]);
    }
}

}  // namespace Tovak::Mock
