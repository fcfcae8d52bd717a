#pragma once

#include <memory>

namespace Tovak::Engine {
class Transform;
}  // namespace Tovak::Engine

namespace Tovak::SlotClient {

class ISlotSymbolView;
class ISymbolSettings;

// The view instances of one symbol: made from its template as children of the pool root, named after the
// symbol's code and given its index; reused once returned.
class ISymbolViewPool {
public:
    virtual ~ISymbolViewPool() = default;

    virtual std::shared_ptr<ISlotSymbolView> Spawn() = 0;
    virtual void Despawn(const std::shared_ptr<ISlotSymbolView>& symbol) = 0;
    // Makes or destroys idle instances until that many are idle.
    virtual void Resize(int poolSize) = 0;
};

// Makes the pools, through the container's instantiator, with initial size 0, no maximum and growth by
// one; the reels' symbol view supplies it.
class ISymbolViewPoolFactory {
public:
    virtual ~ISymbolViewPoolFactory() = default;

    virtual std::unique_ptr<ISymbolViewPool> CreatePool(const ISymbolSettings& setting, int symbolIndex,
                                                        Engine::Transform* poolRoot) = 0;
    // Destroys an instance that has no pool to go back to.
    virtual void Destroy(const std::shared_ptr<ISlotSymbolView>& symbol) = 0;
};

}  // namespace Tovak::SlotClient
