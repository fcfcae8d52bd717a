/*
 * Reuses the views of one symbol. Create copies the template, prepares the copy and keeps shared
 * ownership of it in _made, while _idle holds plain pointers to the views waiting for use. Spawn
 * takes a view from _idle or makes one, and Despawn puts it back reset and hidden. The despawned
 * mark tells whether a view is in the pool, so it has to change together with _idle.
 */
#include "slots/solo/SymbolViewPool.h"

#include <algorithm>
#include <stdexcept>

#include "platform/di/ISceneObject.h"
#include "platform/di/Instantiator.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "slots/solo/SymbolView.h"

namespace Tovak::Slots {

namespace {

// Back at the pool's origin, unrotated and unscaled.
void ResetPlacement(SymbolView& view) {
    Engine::Transform& transform = view.Object().Transform();
    transform.SetLocalPosition(Engine::Vector3());
    transform.SetLocalRotation(Engine::Quaternion::Identity());
    transform.SetLocalScale(Engine::Vector3(1, 1, 1));
}

}  // namespace

SymbolViewPool::SymbolViewPool(std::shared_ptr<Di::ISceneTemplate> prefab, int symbolHash, std::string code,
                               Engine::Transform* poolRoot, const Di::Instantiator* instantiator)
    : _prefab(std::move(prefab)),
      _symbolHash(symbolHash),
      _code(std::move(code)),
      _root(poolRoot),
      _instantiator(instantiator) {}

SymbolViewPool::~SymbolViewPool() {
    // Spawned views are not in this list, so their scene objects are left alone; the pool only
    // drops its share in them.
    for (SymbolView* view : _idle) {
        if (!view->IsDestroyed()) {
            view->Object().Destroy();
        }
    }
}

std::shared_ptr<SymbolView> SymbolViewPool::Create() {
    Engine::SceneObject* parent = _root ? &_root->Object() : nullptr;
    std::shared_ptr<SymbolView> view;
    if (_instantiator != nullptr) {
        view = _instantiator->InstantiateComponent<SymbolView>(*_prefab, parent);
    } else {
        const std::shared_ptr<Di::ISceneObject> copy = _prefab->Instantiate(parent, {});
        for (const Di::Injectable& component : copy->Components()) {
            // The first SymbolView found on the copy is the one the pool tracks.
            if (auto found = component.As<SymbolView>()) {
                view = std::move(found);
                break;
            }
        }
    }
    if (view == nullptr) {
        throw std::logic_error("The template of symbol '" + _code + "' has no SymbolView");
    }
    view->Object().SetName(_code);
    view->SetSymbolHash(_symbolHash);
    // Stays set until Spawn clears it, so a view made ahead by Resize counts as pooled.
    view->SetDespawned(true);
    ResetPlacement(*view);
    _made.push_back(view);
    return view;
}

SymbolView* SymbolViewPool::Spawn() {
    SymbolView* view = nullptr;
    if (_idle.empty()) {
        view = Create().get();
    } else {
        // Last in, first out: when A and then B are returned, B is spawned first.
        view = _idle.back();
        _idle.pop_back();
    }
    view->Object().SetActive(true);
    view->SetDespawned(false);
    return view;
}

void SymbolViewPool::Despawn(SymbolView& symbolView) {
    // A second return would put the same pointer in _idle twice, and two later spawns would share
    // one view.
    if (symbolView.IsDespawned()) {
        return;
    }
    symbolView.SetDespawned(true);
    ResetPlacement(symbolView);
    symbolView.Object().SetActive(false);
    _idle.push_back(&symbolView);
}

void SymbolViewPool::Resize(int poolSize) {
    // A negative size counts as 0; cast without the clamp, -1 would become a huge target.
    const auto target = static_cast<std::size_t>(std::max(poolSize, 0));
    // Spawned views are not counted: with 3 spawned and 2 idle, Resize(2) changes nothing.
    while (_idle.size() < target) {
        SymbolView* view = Create().get();
        view->Object().SetActive(false);
        _idle.push_back(view);
    }
    while (_idle.size() > target) {
        SymbolView* view = _idle.back();
        _idle.pop_back();
        std::erase_if(_made, [view](const std::shared_ptr<SymbolView>& made) { return made.get() == view; });
        view->Object().Destroy();
    }
}

std::unique_ptr<ISymbolViewPool> SymbolViewPoolFactory::CreatePool(
    const std::shared_ptr<Di::ISceneTemplate>& prefab, int symbolHash, const std::string& code,
    Engine::Transform* poolRoot) {
    // The pool gets a plain pointer, so the instantiator must outlive the pools made here.
    return std::make_unique<SymbolViewPool>(prefab, symbolHash, code, poolRoot, _instantiator.get());
}

void SymbolViewPoolFactory::Destroy(SymbolView& symbolView) {
    if (!symbolView.IsDestroyed()) {
        symbolView.Object().Destroy();
    }
}

}  // namespace Tovak::Slots
