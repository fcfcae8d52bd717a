#pragma once

#include <memory>

#include "slots/solo/ISymbolCache.h"
#include "slots/solo/ISymbolViewPool.h"

namespace Tovak::Slots {

class ISymbolSettings;

// A symbol's setting, its hash and its two pools: views of its Prefab under the symbol root, views of its
// AnimationPrefab under the animation root.
class SymbolCache final : public ISymbolCache {
public:
    SymbolCache(const ISymbolSettings& symbolSetting, int symbolHash, ISymbolViewPoolFactory& factory,
                Engine::Transform* symbolPoolRoot, Engine::Transform* animationPoolRoot);

    const ISymbolSettings& Setting() const { return _symbolSetting; }
    int SymbolHash() const { return _symbolHash; }

    bool IsSymbolAvailable() const override { return _symbolPool != nullptr; }
    bool IsSymbolAnimationAvailable() const override { return _animationPool != nullptr; }
    SymbolView* SpawnSymbol() override { return Spawn(_symbolPool.get()); }
    SymbolView* SpawnSymbolAnimation() override { return Spawn(_animationPool.get()); }
    // Null is logged; a view without a pool to go back to is logged and destroyed.
    void DespawnSymbol(SymbolView* symbolView) override { Despawn(_symbolPool.get(), symbolView); }
    void DespawnSymbolAnimation(SymbolView* symbolView) override {
        Despawn(_animationPool.get(), symbolView);
    }
    void ResizeSymbolPool(int poolSize) override { Resize(_symbolPool.get(), poolSize); }
    void ResizeSymbolAnimationPool(int poolSize) override { Resize(_animationPool.get(), poolSize); }

private:
    static SymbolView* Spawn(ISymbolViewPool* pool) { return pool != nullptr ? pool->Spawn() : nullptr; }
    static void Resize(ISymbolViewPool* pool, int poolSize);
    void Despawn(ISymbolViewPool* pool, SymbolView* symbolView);

    const ISymbolSettings& _symbolSetting;
    int _symbolHash;
    ISymbolViewPoolFactory& _factory;
    std::unique_ptr<ISymbolViewPool> _symbolPool;
    std::unique_ptr<ISymbolViewPool> _animationPool;
};

}  // namespace Tovak::Slots
