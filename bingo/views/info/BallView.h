#pragma once

#include <memory>

#include "platform/di/Declarations.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/WorldText.h"

namespace Tovak::Engine {
class Sprite;
}  // namespace Tovak::Engine

namespace Tovak::BingoClient {

// One called ball: its column's look and its number.
class BallView : public Engine::Component {
public:
    Engine::Ref<Engine::SpriteRenderer> _sprite;
    Engine::Ref<Engine::WorldText> _numberText;
    using Level = Di::Level<BallView>;
    using References = Engine::References<&BallView::_sprite, &BallView::_numberText>;

    // Names the object "BingoBall_<number>" and shows the sprite with the number on it.
    void SetData(int number, std::shared_ptr<Engine::Sprite> sprite);
};

}  // namespace Tovak::BingoClient
