#pragma once

#include <memory>

namespace Tovak::SlotClient {

class ISlotSymbolView;

// The pool of view instances of one symbol.
class ISymbolCache {
public:
    virtual ~ISymbolCache() = default;

    // The symbol has a pool, that is a template.
    virtual bool IsSymbolAvailable() const = 0;
    // A ready view, or none when the symbol has no pool.
    virtual std::shared_ptr<ISlotSymbolView> SpawnSymbol() = 0;
    virtual void DespawnSymbol(const std::shared_ptr<ISlotSymbolView>& symbol) = 0;
    // Grows or shrinks the pool to that many idle instances.
    virtual void ResizeSymbolPool(int poolSize) = 0;
};

}  // namespace Tovak::SlotClient
