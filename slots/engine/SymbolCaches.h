#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "slots/engine/SymbolCache.h"

namespace Tovak::Engine {
class Transform;
}  // namespace Tovak::Engine

namespace Tovak::SlotClient {

class ISlotSymbolView;
class ISymbolSettings;
class ISymbolViewPoolFactory;

// A slot's symbol pools, one per usable setting (a symbol's index is its place among the settings), the map
// from code to index, and the symbols a random fill may draw. Main thread only.
class SymbolCaches {
public:
    using Settings = std::vector<std::shared_ptr<ISymbolSettings>>;

    // Skips, with "Invalid symbol setting: index={0}" or "Duplicate setting: symbol={0}" logged, a missing
    // setting, a blank code and a code named before; every pool is made under poolRoot(index).
    void Build(const Settings& settings, ISymbolViewPoolFactory& factory,
               const std::function<Engine::Transform*(int)>& poolRoot,
               const std::function<bool(const ISymbolSettings&)>& validForRandom);
    // The settings with null where no pool was made, for parsing strips.
    std::vector<const ISymbolSettings*> Usable(const Settings& settings) const;
    const std::unordered_map<std::string, int>& CodeToIndex() const { return _codeToIndex; }

    // None for an index without a pool.
    std::shared_ptr<ISlotSymbolView> Spawn(int symbolIndex);
    // None given, or no pool to go back to, is logged; an instance without a pool is destroyed.
    void Despawn(const std::shared_ptr<ISlotSymbolView>& symbolView);
    // A uniformly drawn symbol of the random list; the blank index when it is empty.
    int Random() const;

private:
    ISymbolViewPoolFactory* _factory = nullptr;
    std::unordered_map<std::string, int> _codeToIndex;
    std::vector<std::unique_ptr<SymbolCache>> _caches;
    std::vector<int> _randomPool;
};

}  // namespace Tovak::SlotClient
