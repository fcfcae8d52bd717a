/*
 * Turns a list of symbol settings into lookups by code and by hash, and reel strips written as
 * codes into parsed cells. Build must run first, since it fills the caches, the code map and the
 * random choices that the other methods read. Bad settings and codes are logged and passed over,
 * not thrown.
 */
#include "slots/solo/SymbolTable.h"

#include <algorithm>
#include <cctype>

#include "framework/logging/Log.h"
#include "platform/core/Random.h"

namespace Tovak::Slots {

using Framework::Log;

namespace {

bool IsBlankCode(const std::string& code) {
    // An empty code counts as blank too, as all_of is true for an empty range. The unsigned char
    // parameter matters: isspace is undefined for negative values.
    return std::all_of(code.begin(), code.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

void SymbolTable::Build(Settings settings, ISymbolViewPoolFactory& factory, const PoolRoot& poolRoot,
                        const ValidForRandom& validForRandom) {
    // The caches go before the settings are replaced, because each cache refers to its setting.
    _caches.clear();
    _codeToHash.clear();
    _randomHashes.clear();
    _settings = std::move(settings);
    _caches.resize(_settings.size());
    for (std::size_t index = 0; index < _settings.size(); ++index) {
        const ISymbolSettings* setting = _settings[index].get();
        if (setting == nullptr || IsBlankCode(setting->Code())) {
            Log::Error("Invalid symbol setting: index=" + std::to_string(index));
            continue;
        }
        // The hash is the position in the list, and skipped entries keep their slot as a null
        // cache. With codes A, empty, B the hashes are 0 and 2, and Cache(1) returns null.
        const int hash = static_cast<int>(index);
        // The first setting with a code wins; a later duplicate gets neither a cache nor a random
        // entry.
        if (!_codeToHash.emplace(setting->Code(), hash).second) {
            Log::Error("Duplicate setting: symbol=" + setting->Code());
            continue;
        }
        if (validForRandom(*setting)) {
            _randomHashes.push_back(hash);
        }
        _caches[index] = std::make_unique<SymbolCache>(*setting, hash, factory, poolRoot(hash, false),
                                                       poolRoot(hash, true));
    }
}

SymbolCache* SymbolTable::Cache(int symbolHash) const {
    if (symbolHash < 0 || static_cast<std::size_t>(symbolHash) >= _caches.size()) {
        return nullptr;
    }
    return _caches[static_cast<std::size_t>(symbolHash)].get();
}

const ISymbolSettings* SymbolTable::Setting(int symbolHash) const {
    const SymbolCache* cache = Cache(symbolHash);
    return cache != nullptr ? &cache->Setting() : nullptr;
}

int SymbolTable::RandomHash() const {
    if (_randomHashes.empty()) {
        return ParsedSymbol::BlankSymbolHash;
    }
    const int pick = Core::Random::Shared().Next(static_cast<int>(_randomHashes.size()));
    return _randomHashes[static_cast<std::size_t>(pick)];
}

int SymbolTable::SizeOf(int symbolHash) const {
    const ISymbolSettings* setting = Setting(symbolHash);
    return setting != nullptr ? setting->Size() : 1;
}

std::vector<ParsedSymbol> SymbolTable::ParseReel(int reelIndex, const std::vector<std::string>& codes) const {
    std::vector<ParsedSymbol> strip;
    strip.reserve(codes.size());
    for (std::size_t cell = 0; cell < codes.size(); ++cell) {
        const auto known = _codeToHash.find(codes[cell]);
        if (known == _codeToHash.end()) {
            Log::Error("Unknown symbol code " + codes[cell] + " on reel " + std::to_string(reelIndex));
            // A blank cell takes the unknown symbol's place so that the later cells keep their
            // positions on the strip.
            strip.push_back(ParsedSymbol::BlankSymbol());
            continue;
        }
        ParsedSymbol parsed{known->second, 0};
        const int size = SizeOf(parsed.Hash);
        if (cell > 0 && size > 1) {
            const ParsedSymbol previous = strip.back();
            if (previous.Hash == parsed.Hash) {
                // The pivot is the cell's place within a tall symbol and starts again once the
                // symbol is complete: four cells in a row of a size 3 symbol get 0, 1, 2, 0.
                parsed.Pivot = previous.Pivot + 1 < size ? previous.Pivot + 1 : 0;
            } else if (previous.Hash >= 0 && previous.Pivot < SizeOf(previous.Hash) - 1) {
                Log::Error("Reel" + std::to_string(reelIndex) + " on position=" + std::to_string(cell) +
                           " contains " + codes[cell - 1] + " incorrect stack less then " +
                           std::to_string(SizeOf(previous.Hash)));
            }
        }
        strip.push_back(parsed);
    }
    return strip;
}

}  // namespace Tovak::Slots
