/*
 * Creates up to two view pools for one symbol and routes resizing and returned views to them. A
 * missing prefab leaves its pool null, which makes spawning return null and resizing do nothing.
 * The setting and the factory are held by reference, so both must outlive the cache.
 */
#include "slots/solo/SymbolCache.h"

#include "framework/logging/Log.h"
#include "slots/contracts/solo/ISymbolSettings.h"

namespace Tovak::Slots {

using Framework::Log;

SymbolCache::SymbolCache(const ISymbolSettings& symbolSetting, int symbolHash,
                         ISymbolViewPoolFactory& factory, Engine::Transform* symbolPoolRoot,
                         Engine::Transform* animationPoolRoot)
    : _symbolSetting(symbolSetting), _symbolHash(symbolHash), _factory(factory) {
    if (const auto prefab = symbolSetting.Prefab()) {
        _symbolPool = factory.CreatePool(prefab, symbolHash, symbolSetting.Code(), symbolPoolRoot);
    }
    if (const auto animationPrefab = symbolSetting.AnimationPrefab()) {
        _animationPool =
            factory.CreatePool(animationPrefab, symbolHash, symbolSetting.Code(), animationPoolRoot);
    }
}

void SymbolCache::Resize(ISymbolViewPool* pool, int poolSize) {
    if (pool != nullptr) {
        pool->Resize(poolSize);
    }
}

void SymbolCache::Despawn(ISymbolViewPool* pool, SymbolView* symbolView) {
    if (symbolView == nullptr) {
        Log::Error("Can't despawn null");
        return;
    }
    if (pool != nullptr) {
        pool->Despawn(*symbolView);
        return;
    }
    // No pool can take the view back, so the factory that makes the pools destroys it instead.
    Log::Error("Despawning symbol for non existent pool: code=" + _symbolSetting.Code());
    _factory.Destroy(*symbolView);
}

}  // namespace Tovak::Slots
