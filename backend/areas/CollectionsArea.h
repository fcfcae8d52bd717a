#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "backend/BackendArea.h"

namespace Tovak::Api {
class Collection;
class CollectionResponse;
enum CollectionItemRarity : int;
}  // namespace Tovak::Api

namespace Tovak::Backend {

class BackendState;
class RewardArea;

// The player's animal collections: POST "collections/get-paginated" answers the nine collections in pages of
// three (the key of the next page in `last_evaluated_key`, empty on the last), or one by `collection_id`;
// the feature is on from level 5. "savanna", first, has a collected silver set, "forest" ten items (the
// "acorn" left out of its sets), "ocean" twelve (the "kraken" a secret animal); "mountain" is the one the
// client has no art for.
//
// Hot rounds (off at start, `SetHotRounds`): the rounds' rules are hot and name the animals, and every card
// dealt carries one on a cell (a silver fox on cell 8 of even cards, a plain owl on cell 16 of odd ones:
// clear of the timed events' item cells, so that both show). The daub of such a cell once its number is
// called counts a catch (once per card and cell): the animal's count goes up and a `collection_item_reward`
// (multiplier 2, XP multiplier 2.5) is queued in the reward area; when the catch completes a rarity's set, a
// `collection_reward` follows. Collecting a set reward spends the set: every counted item's count of that
// rarity goes down by one.
class CollectionsArea : public BackendArea {
public:
    static constexpr int PageSize = 3;
    static constexpr int UnlockLevel = 5;
    static constexpr int FoxCell = 8;
    static constexpr int OwlCell = 16;
    static constexpr int CatchMultiplier = 2;
    static constexpr float CatchXpMultiplier = 2.5f;
    // What a catch pays before the multipliers: bingo credits and experience.
    static constexpr int CatchCredits = 50;
    static constexpr int CatchXp = 20;

    CollectionsArea(BackendState& state, RewardArea& rewards);
    ~CollectionsArea() override;
    void Install(BackendRoutes& routes) override;

    void SetHotRounds(bool hot);
    // Sets the server's count of the item's rarity (a test's way to a nearly complete set).
    void SetCollectedCount(const std::string& itemId, Api::CollectionItemRarity rarity, int count);
    // The server's copy of a collection; an empty one for an unknown id.
    Api::Collection Collection(const std::string& collectionId) const;
    // The catches counted so far, as "card-1:6".
    std::vector<std::string> Catches() const;

    // For another area's handler, under the state's lock: an animal drawn from the seed among those the
    // client has art for, as its collection's id and its own; whether the collection holds the animal in the
    // rarity; one
    // more of the animal's rarity collected.
    std::pair<std::string, std::string> DrawItemLocked();
    bool HoldsLocked(const std::string& collectionId, const std::string& itemId,
                     Api::CollectionItemRarity rarity) const;
    void CountCollectedLocked(const std::string& itemId, Api::CollectionItemRarity rarity);
    // The page "collections/get-paginated" answers for that key or collection id.
    Api::CollectionResponse PageLocked(const std::string& key, const std::string& collectionId) const;

private:
    struct Held;

    BackendState& state_;
    RewardArea& rewards_;
    std::unique_ptr<Held> held_;
};

}  // namespace Tovak::Backend
