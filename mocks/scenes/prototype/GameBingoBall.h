#pragma once

#include <memory>
#include <vector>
#include "platform/di/Declarations.h"

#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"

namespace Tovak::Mock {

// A prototype ball: before its first frame, a random number 0 to 99 and a random sprite of its list.
class GameBingoBall : public Engine::Component {
public:
    Engine::Ref<Engine::Label> _text;
    Engine::Ref<Engine::Image> _ball;
    std::vector<std::shared_ptr<Engine::Sprite>> _sprites;
    using Level = Di::Level<GameBingoBall>;
    using References = Engine::References<&GameBingoBall::_text, &GameBingoBall::_ball>;

protected:
    void OnStart() override;
};

}  // namespace Tovak::Mock
