#pragma once

#include "platform/di/Declarations.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Api {
enum ItemId : int;
}  // namespace Tovak::Api

namespace Tovak::BingoClient {

// The egg a card can win: plain, silver or gold.
class EggBingoView : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> _eggPlainObject;
    Engine::Ref<Engine::SceneObject> _eggSilverObject;
    Engine::Ref<Engine::SceneObject> _eggGoldObject;
    using Level = Di::Level<EggBingoView>;
    using References = Engine::References<&EggBingoView::_eggPlainObject, &EggBingoView::_eggSilverObject,
                                          &EggBingoView::_eggGoldObject>;

    // None shows no egg; an item that is no egg logs an error and shows none.
    void SetEgg(Api::ItemId item);
    void ClearState();
};

}  // namespace Tovak::BingoClient
