#pragma once

#include <memory>
#include <string>

namespace Tovak::Di {
class ISceneTemplate;
}  // namespace Tovak::Di

namespace Tovak::Engine {
class Transform;
}  // namespace Tovak::Engine

namespace Tovak::Slots {

class SymbolView;

// The reusable instances of one template (a symbol's view or its win animation): made under the pool's root
// with default position and rotation, named after the symbol's code, marked despawned and given its hash.
class ISymbolViewPool {
public:
    virtual ~ISymbolViewPool() = default;

    virtual SymbolView* Spawn() = 0;
    virtual void Despawn(SymbolView& symbolView) = 0;
    // Makes or destroys idle instances until that many are idle.
    virtual void Resize(int poolSize) = 0;
};

// Makes the pools (initial size 0, no maximum, growth by one); the solo reel views supply it.
class ISymbolViewPoolFactory {
public:
    virtual ~ISymbolViewPoolFactory() = default;

    virtual std::unique_ptr<ISymbolViewPool> CreatePool(const std::shared_ptr<Di::ISceneTemplate>& prefab,
                                                        int symbolHash, const std::string& code,
                                                        Engine::Transform* poolRoot) = 0;
    // Destroys an instance that has no pool to go back to.
    virtual void Destroy(SymbolView& symbolView) = 0;
};

}  // namespace Tovak::Slots
