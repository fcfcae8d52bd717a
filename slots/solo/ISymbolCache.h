#pragma once

namespace Tovak::Slots {

class SymbolView;

// The two pools of one symbol: its reel views and its win animations; either is absent without a template.
class ISymbolCache {
public:
    virtual ~ISymbolCache() = default;

    virtual bool IsSymbolAvailable() const = 0;
    virtual bool IsSymbolAnimationAvailable() const = 0;
    // A view from the pool; null when the pool is absent.
    virtual SymbolView* SpawnSymbol() = 0;
    virtual SymbolView* SpawnSymbolAnimation() = 0;
    virtual void DespawnSymbol(SymbolView* symbolView) = 0;
    virtual void DespawnSymbolAnimation(SymbolView* symbolView) = 0;
    // Nothing when the pool is absent.
    virtual void ResizeSymbolPool(int poolSize) = 0;
    virtual void ResizeSymbolAnimationPool(int poolSize) = 0;
};

}  // namespace Tovak::Slots
