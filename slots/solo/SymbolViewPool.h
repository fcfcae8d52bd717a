#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/scene/Ref.h"
#include "slots/solo/ISymbolViewPool.h"

namespace Tovak::Di {
class Instantiator;
}  // namespace Tovak::Di

namespace Tovak::Slots {

// The instances of one template, copied under the pool's root (through the container's instantiator when
// there is one, so that they are injected) and reused once returned; initial size 0, no maximum, growth by
// one. Main thread only.
class SymbolViewPool final : public ISymbolViewPool {
public:
    SymbolViewPool(std::shared_ptr<Di::ISceneTemplate> prefab, int symbolHash, std::string code,
                   Engine::Transform* poolRoot, const Di::Instantiator* instantiator);
    // Destroys the idle instances the scene has not destroyed already.
    ~SymbolViewPool() override;
    SymbolViewPool(const SymbolViewPool&) = delete;
    SymbolViewPool& operator=(const SymbolViewPool&) = delete;

    SymbolView* Spawn() override;
    // A view already returned is left alone.
    void Despawn(SymbolView& symbolView) override;
    void Resize(int poolSize) override;
    int IdleCount() const { return static_cast<int>(_idle.size()); }

private:
    std::shared_ptr<SymbolView> Create();

    std::shared_ptr<Di::ISceneTemplate> _prefab;
    int _symbolHash;
    std::string _code;
    Engine::Ref<Engine::Transform> _root;
    const Di::Instantiator* _instantiator;
    std::vector<std::shared_ptr<SymbolView>> _made;
    std::vector<SymbolView*> _idle;
};

// Makes SymbolViewPools; an instance without a pool is destroyed with its object.
class SymbolViewPoolFactory final : public ISymbolViewPoolFactory {
public:
    explicit SymbolViewPoolFactory(std::shared_ptr<Di::Instantiator> instantiator = nullptr)
        : _instantiator(std::move(instantiator)) {}

    std::unique_ptr<ISymbolViewPool> CreatePool(const std::shared_ptr<Di::ISceneTemplate>& prefab,
                                                int symbolHash, const std::string& code,
                                                Engine::Transform* poolRoot) override;
    void Destroy(SymbolView& symbolView) override;

private:
    std::shared_ptr<Di::Instantiator> _instantiator;
};

}  // namespace Tovak::Slots
