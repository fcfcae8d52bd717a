#pragma once

#include <optional>
#include <string>

#include "apps/vandrel-play/probes/ProbeScope.h"
#include "platform/engine/math/Vector2.h"

namespace Tovak::Play {

// The collections as a player meets them: the hot round's start show over the cards and the animal it lands
// on a cell, the caught animal's reward pop-up and its collect, the top bar's collection bar counting the
// animal in its slot; in the lobby the bottom bar's COLLECTIONS, the album with its rarity tabs, a completed
// set's VIEW and the look-up pop-up it opens.
class CollectionsProbe {
public:
    explicit CollectionsProbe(ProbeScope scope);

    // The start show plays a clip with its animals shown.
    bool StartShowPlaying() const;
    // The show is over: no clip, no animal left in it.
    bool StartShowOver() const;
    // An animal lies on the card's cell.
    bool PetOnCell(int cardIndex, int cellIndex) const;

    // The caught animal's reward ("YOU CAUGHT") is open, and its item.
    bool CatchRewardOpen() const;
    std::string CatchRewardItem() const;
    // Its collect button, once shown.
    std::optional<Engine::Vector2> CatchRewardCollect() const;

    // The animal flies to the top bar's collection bar now.
    bool TopBarFlying() const;
    // The slot of the animal in the bar counts this many; -1 without the slot.
    int TopBarCount(const std::string& itemId) const;

    std::optional<Engine::Vector2> BottomBarCollections() const;
    // The album is open with its first sets shown, and the rarity tab that is on (-1 while closed).
    bool AlbumShown() const;
    int AlbumRarity() const;
    std::optional<Engine::Vector2> AlbumSilverTab() const;
    std::optional<Engine::Vector2> AlbumClose() const;
    // A completed set's VIEW in the album's rows, while its row lies in the list's view.
    std::optional<Engine::Vector2> AlbumLookupButton() const;
    // An animal's place in the album's rows, while its row lies in the list's view (the pick of a wild egg).
    std::optional<Engine::Vector2> AlbumAnimal() const;
    bool LookupOpen() const;
    std::optional<Engine::Vector2> LookupClose() const;
    // The incubator's introduction, which the album's incubator opens by itself once the eggs unlock.
    bool EggsIntroOpen() const;
    std::optional<Engine::Vector2> EggsIntroClose() const;

private:
    ProbeScope scope_;
};

}  // namespace Tovak::Play
