#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "slots/contracts/solo/ISymbolSettings.h"
#include "slots/solo/SymbolCache.h"

namespace Tovak::Slots {

// A solo game's symbol table, built once at its start: the map from code to hash (a symbol's hash is its
// place in the symbol list), a cache per usable symbol, the hashes random fill may draw, and the strips
// parsed against it. Main thread only.
class SymbolTable {
public:
    using Settings = std::vector<std::shared_ptr<ISymbolSettings>>;
    // The root of a symbol's pool, or of its animation pool.
    using PoolRoot = std::function<Engine::Transform*(int symbolHash, bool isAnimation)>;
    using ValidForRandom = std::function<bool(const ISymbolSettings&)>;

    // Skips a missing setting or a blank code ("Invalid symbol setting: index={0}") and a code named before
    // ("Duplicate setting: symbol={0}"), logged; a skipped index is never a hash.
    void Build(Settings settings, ISymbolViewPoolFactory& factory, const PoolRoot& poolRoot,
               const ValidForRandom& validForRandom);

    const std::unordered_map<std::string, int>& CodeToHash() const { return _codeToHash; }
    // Null for a negative hash, one past the list, or a skipped entry.
    SymbolCache* Cache(int symbolHash) const;
    const ISymbolSettings* Setting(int symbolHash) const;
    // A uniform pick among the random-fill hashes; the blank hash when there is none.
    int RandomHash() const;

    // One strip of codes: an unknown code is logged and read blank; a run of a stacked symbol is cut into
    // stacks of its size; a stack cut short by another stacked symbol is logged, and parsing goes on.
    std::vector<ParsedSymbol> ParseReel(int reelIndex, const std::vector<std::string>& codes) const;

private:
    int SizeOf(int symbolHash) const;

    Settings _settings;
    std::unordered_map<std::string, int> _codeToHash;
    std::vector<std::unique_ptr<SymbolCache>> _caches;
    std::vector<int> _randomHashes;
};

}  // namespace Tovak::Slots
