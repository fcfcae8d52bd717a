#pragma once

#include "platform/di/Declarations.h"
#include "platform/engine/scene/Component.h"
#include "slots/contracts/solo/ISymbolSettings.h"

namespace Tovak::Slots {

// One symbol (or its win animation) on a solo game's reel. Its instances come from its symbol's pools, which
// give it the symbol's hash and mark it spawned or despawned.
class SymbolView : public Engine::Component {
public:
    using Level = Di::Level<SymbolView>;

    int SymbolHash() const { return _symbolHash; }
    bool IsDespawned() const { return _isDespawned; }

    void SetSymbolHash(int symbolHash) { _symbolHash = symbolHash; }
    void SetDespawned(bool isDespawned) { _isDespawned = isDespawned; }

private:
    int _symbolHash = ParsedSymbol::BlankSymbolHash;
    bool _isDespawned = true;
};

}  // namespace Tovak::Slots
