#pragma once

#include <memory>

namespace Tovak::SlotClient {

class ISlotSymbolView;
class ISymbolSettings;

// What a reel view needs from its game.
class ISlotReelService {
public:
    virtual ~ISlotReelService() = default;

    // The strip position a reel shows before the first spin.
    virtual int GetInitialReelPosition(int reelIndex) = 0;
    // An instance from the symbol's pool; none for a negative index and for a symbol without a template.
    virtual std::shared_ptr<ISlotSymbolView> SpawnSymbol(int symbolIndex) = 0;
    // Back to the pool of the view's own symbol.
    virtual void DespawnSymbol(const std::shared_ptr<ISlotSymbolView>& symbolView) = 0;
    // Null for an index outside the list.
    virtual const ISymbolSettings* GetSettingsForSymbol(int symbolIndex) const = 0;
    // A random non-blank symbol's index; −1 when there is none.
    virtual int GetRandomSymbolCache() = 0;
};

}  // namespace Tovak::SlotClient
