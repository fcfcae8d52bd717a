#pragma once

#include <memory>

#include "slots/contracts/ISymbolCache.h"
#include "slots/engine/ISymbolViewPool.h"

namespace Tovak::SlotClient {

// The pool of one symbol's views; a symbol without a template has none.
class SymbolCache final : public ISymbolCache {
public:
    SymbolCache(const ISymbolSettings& symbolSetting, int symbolIndex, ISymbolViewPoolFactory& factory,
                Engine::Transform* poolRoot);

    bool IsSymbolAvailable() const override { return _symbolPool != nullptr; }
    std::shared_ptr<ISlotSymbolView> SpawnSymbol() override;
    // None given, or no pool to go back to, is logged; an instance without a pool is destroyed.
    void DespawnSymbol(const std::shared_ptr<ISlotSymbolView>& symbol) override;
    void ResizeSymbolPool(int poolSize) override;

private:
    ISymbolViewPoolFactory& _factory;
    const ISymbolSettings& _symbolSetting;
    std::unique_ptr<ISymbolViewPool> _symbolPool;
};

}  // namespace Tovak::SlotClient
