/*
 * Routes spawning and despawning of symbol views to a per-symbol cache chosen by index. Build must
 * run first: it fills the caches, the code map and the random list together, so that an index
 * means the same symbol in each. Spawn takes the index from the caller, while Despawn reads it
 * from the view.
 */
#include "slots/engine/SymbolCaches.h"

#include <algorithm>
#include <cctype>

#include "framework/logging/Log.h"
#include "platform/core/Random.h"
#include "slots/contracts/ISlotSymbolView.h"
#include "slots/contracts/ISymbolSettings.h"
#include "slots/contracts/ParsedSymbol.h"
#include "slots/engine/ISymbolViewPool.h"

namespace Tovak::SlotClient {

using Framework::Log;

void SymbolCaches::Build(const Settings& settings, ISymbolViewPoolFactory& factory,
                         const std::function<Engine::Transform*(int)>& poolRoot,
                         const std::function<bool(const ISymbolSettings&)>& validForRandom) {
    _factory = &factory;
    _codeToIndex.clear();
    _randomPool.clear();
    // Clearing before the resize drops the old caches; a resize alone would leave them in place at
    // indices that are skipped this time.
    _caches.clear();
    // Rejected settings keep a null slot, so positions never shift. Settings with codes A, blank,
    // A, B fill slots 0 and 3 and map A to 0 and B to 3.
    _caches.resize(settings.size());
    for (std::size_t i = 0; i < settings.size(); ++i) {
        const std::shared_ptr<ISymbolSettings>& setting = settings[i];
        // The null test comes first and guards the Code() calls. An empty code counts as blank
        // too, because all_of is true for an empty range.
        const bool blankCode =
            setting == nullptr || std::all_of(setting->Code().begin(), setting->Code().end(),
                                              [](unsigned char c) { return std::isspace(c) != 0; });
        if (blankCode) {
            Log::Error("Invalid symbol setting: index=" + std::to_string(i));
            continue;
        }
        if (_codeToIndex.contains(setting->Code())) {
            Log::Error("Duplicate setting: symbol=" + setting->Code());
            continue;
        }
        const int index = static_cast<int>(i);
        if (validForRandom(*setting)) {
            _randomPool.push_back(index);
        }
        _codeToIndex.emplace(setting->Code(), index);
        // The cache keeps a reference to the setting and no share in its ownership, so the setting
        // must outlive it.
        _caches[i] = std::make_unique<SymbolCache>(*setting, index, factory, poolRoot(index));
    }
}

std::vector<const ISymbolSettings*> SymbolCaches::Usable(const Settings& settings) const {
    std::vector<const ISymbolSettings*> usable;
    usable.reserve(settings.size());
    for (std::size_t i = 0; i < settings.size(); ++i) {
        // The bounds test covers a list longer than the one last built; the result has the length
        // of the list passed in.
        usable.push_back(i < _caches.size() && _caches[i] ? settings[i].get() : nullptr);
    }
    return usable;
}

std::shared_ptr<ISlotSymbolView> SymbolCaches::Spawn(int symbolIndex) {
    if (symbolIndex < 0 || symbolIndex >= static_cast<int>(_caches.size()) ||
        !_caches[static_cast<std::size_t>(symbolIndex)]) {
        return nullptr;
    }
    return _caches[static_cast<std::size_t>(symbolIndex)]->SpawnSymbol();
}

void SymbolCaches::Despawn(const std::shared_ptr<ISlotSymbolView>& symbolView) {
    if (!symbolView) {
        Log::Error("Can't despawn null");
        return;
    }
    const int index = symbolView->Index();
    if (index < 0 || index >= static_cast<int>(_caches.size()) || !_caches[static_cast<std::size_t>(index)]) {
        Log::Error("Despawning symbol for non existent pool: index=" + std::to_string(index));
        // _factory is null until Build has run; the view is then only logged.
        if (_factory != nullptr) {
            _factory->Destroy(symbolView);
        }
        return;
    }
    _caches[static_cast<std::size_t>(index)]->DespawnSymbol(symbolView);
}

int SymbolCaches::Random() const {
    if (_randomPool.empty()) {
        return ParsedSymbol::BlankSymbolIndex;
    }
    // The pick is a position in _randomPool, not a symbol index: with the list {0, 3}, pick 1
    // returns symbol 3.
    const int pick = Core::Random::Shared().Next(static_cast<int>(_randomPool.size()));
    return _randomPool[static_cast<std::size_t>(pick)];
}

}  // namespace Tovak::SlotClient
