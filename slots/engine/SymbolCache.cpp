/*
 * Wraps the view pool of a single symbol and copes with a symbol that has no prefab. The
 * constructor settles whether a pool exists, and the other methods branch on that.
 */
#include "slots/engine/SymbolCache.h"

#include "framework/logging/Log.h"
#include "slots/contracts/ISymbolSettings.h"

namespace Tovak::SlotClient {

using Framework::Log;

SymbolCache::SymbolCache(const ISymbolSettings& symbolSetting, int symbolIndex,
                         ISymbolViewPoolFactory& factory, Engine::Transform* poolRoot)
    : _factory(factory), _symbolSetting(symbolSetting) {
    // With a null prefab _symbolPool stays null: SpawnSymbol then returns null and
    // ResizeSymbolPool does nothing.
    if (symbolSetting.Prefab() != nullptr) {
        _symbolPool = factory.CreatePool(symbolSetting, symbolIndex, poolRoot);
    }
}

std::shared_ptr<ISlotSymbolView> SymbolCache::SpawnSymbol() {
    return _symbolPool ? _symbolPool->Spawn() : nullptr;
}

void SymbolCache::DespawnSymbol(const std::shared_ptr<ISlotSymbolView>& symbol) {
    if (!symbol) {
        Log::Error("Can't despawn null");
        return;
    }
    if (_symbolPool) {
        _symbolPool->Despawn(symbol);
        return;
    }
    Log::Error("Despawning symbol for non existent pool: code=" + _symbolSetting.Code());
    // This cache could not have spawned the view itself, so the factory disposes of it.
    _factory.Destroy(symbol);
}

void SymbolCache::ResizeSymbolPool(int poolSize) {
    if (_symbolPool) {
        _symbolPool->Resize(poolSize);
    }
}

}  // namespace Tovak::SlotClient
