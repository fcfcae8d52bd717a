#pragma once

#include "bingo/views/cells/CardCellPetAnimation.h"
#include "platform/di/Declarations.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::BingoClient {

// The base of a card's cell: the object shown for a daub, and how the cell shows it.
class ASimpleCardCellView : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> _daubObject;
    using Level = Di::Level<ASimpleCardCellView>;
    using References = Engine::References<&ASimpleCardCellView::_daubObject>;

    virtual void SetDaub(bool active) = 0;
};

}  // namespace Tovak::BingoClient
