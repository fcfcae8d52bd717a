#pragma once

#include <string>

#include "platform/di/Declarations.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/WorldText.h"

namespace Tovak::BingoClient {

// One later bingo of the regular stream: the player's name and place floating up.
class BingoCallRegularView : public Engine::Component {
public:
    Engine::Ref<Engine::WorldText> _nameText;
    Engine::Ref<Engine::WorldText> _placeText;
    Engine::Ref<Engine::Animator> _animator;
    using Level = Di::Level<BingoCallRegularView>;
    using References = Engine::References<&BingoCallRegularView::_nameText, &BingoCallRegularView::_placeText,
                                          &BingoCallRegularView::_animator>;

    // The name is shown as typed: markup in it is escaped.
    void SetData(const std::string& playerName, int place, float speed);
};

}  // namespace Tovak::BingoClient
