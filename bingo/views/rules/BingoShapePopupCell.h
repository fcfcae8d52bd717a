#pragma once

#include "platform/engine/math/Color.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/ui/AText.h"

namespace Tovak::BingoClient {

// One cell of a rules card: its number in white on a daub, black otherwise.
class BingoShapePopupCell : public Engine::Component {
public:
    Engine::Ref<Engine::AText> _number;
    Engine::Ref<Engine::SceneObject> _daubed;
    Engine::Color NumberColorDaubed = Engine::Color::FromBytes(255, 255, 255, 255);
    Engine::Color NumberColorDefault = Engine::Color::FromBytes(0, 0, 0, 255);
    using Level = Di::Level<BingoShapePopupCell>;
    using References = Engine::References<&BingoShapePopupCell::_number, &BingoShapePopupCell::_daubed>;

    void Initialize(bool isDaubed);
};

}  // namespace Tovak::BingoClient
