/*
 * Fills one ball of the strip; a ball is refilled with each reuse, so name, sprite and number are
 * all written anew every time.
 */
#include "bingo/views/info/BallView.h"

#include <string>

#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::BingoClient {

void BallView::SetData(int number, std::shared_ptr<Engine::Sprite> sprite) {
    Object().SetName("BingoBall_" + std::to_string(number));
    if (_sprite) {
        _sprite->SetSprite(std::move(sprite));
    }
    if (_numberText) {
        _numberText->SetText(std::to_string(number));
    }
}

}  // namespace Tovak::BingoClient
