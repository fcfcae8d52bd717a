/*
 * Adds a winner as a fresh copy of a template under the grid and remembers the copy in _winners,
 * which Clear empties again.
 */
#include "bingo/views/winners/TopWinners.h"

#include "bingo/views/winners/HostWinnerItemView.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::BingoClient {

namespace {

// The name colour's low level of the winners' lists.
constexpr int LowLevelPlayer = 5;

}  // namespace

void TopWinners::AddItem(const Api::BingoCall& call) {
    // Template, grid and instantiator are all needed; if one is missing, the call is ignored.
    if (!_instantiator || !_topWinnerTemplate || !_grid) {
        return;
    }
    std::shared_ptr<Di::ISceneObject> made =
        _instantiator->InstantiateTemplate(*_topWinnerTemplate, _grid.Get());
    Engine::SceneObject* object = Engine::SceneObject::From(made.get());
    TopWinnerView* entry = object ? object->GetComponent<TopWinnerView>() : nullptr;
    if (!entry) {
        return;
    }
    // Recorded so that Clear can find and destroy it later.
    _winners->emplace_back(object);
    // Activated explicitly, so the entry shows even if the template is kept inactive.
    object->SetActive(true);
    entry->SetEnabled(true);
    entry->SetData(call, LowLevelPlayer);
}

void TopWinners::Clear() {
    while (!_winners->empty()) {
        // The reference is copied before the pop, so the object can still be reached. Entries
        // already gone are simply dropped from the list.
        Engine::Ref<Engine::SceneObject> object = _winners->back();
        _winners->pop_back();
        if (object) {
            object->SetActive(false);
            object->Destroy();
        }
    }
}

}  // namespace Tovak::BingoClient
