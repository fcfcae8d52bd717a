#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/BackendArea.h"

namespace Tovak::Api {
class PlayerEggsResponse;
enum CollectionItemRarity : int;
enum ItemId : int;
}  // namespace Tovak::Api

namespace Tovak::Backend {

class BackendState;
class CollectionsArea;
class RewardArea;

// The player's egg incubator, on the area's own clock (`SetClock`, milliseconds since 1970; the system's
// clock until then): GET "/eggs/get_config" (on, from level 5) and "/eggs/list"; POST
// "/eggs/start_incubation" (the end time on this clock, in the exact ISO form; refused while another egg is
// in progress), "/eggs/open" (refused before that end), "/eggs/instant_open" (priced here on this clock, paid
// from the player's credits or refused) and "/eggs/dismiss_unallocated_egg" (unallocated eggs only). Four
// slots, no eggs at start. An opened egg queues a `collection_item_egg_reward` with an animal of its rarity
// drawn from the seed, and collecting that counts the animal in the collections area. A wild egg's collect
// names the animal picked: the server checks it (an animal the collections hold; the reward then queues a
// `collection_item_wild_egg_reward` of the wild egg's rarity) and refuses anything else with code 12.
class EggsArea : public BackendArea {
public:
    static constexpr int Slots = 4;
    static constexpr int UnlockLevel = 5;
    // Refusals, as the server's error codes.
    static constexpr int AnotherIncubatingCode = 10;
    static constexpr int NotReadyCode = 11;
    static constexpr int BadWildEggPickCode = 12;
    static constexpr int NotEnoughCreditsCode = 13;
    static constexpr int NoSuchEggCode = 14;

    EggsArea(BackendState& state, RewardArea& rewards, CollectionsArea& collections);
    ~EggsArea() override;
    void Install(BackendRoutes& routes) override;

    void SetClock(std::function<std::int64_t()> nowUnixMilliseconds);
    // An egg of the kind (EggsPlain, EggsSilver or EggsGold) into the first free slot, or aside when the four
    // are taken; with a time, already incubating and ready that many seconds from now. Returns its id.
    std::string GiveEgg(Api::ItemId kind, std::optional<int> incubatingForSeconds = std::nullopt);
    // A `wild_egg_reward` of the rarity pending for the player. Returns its id.
    std::string AddWildEggReward(Api::CollectionItemRarity rarity);
    // The next requests to the path ("/eggs/open") answer 500 and change nothing.
    void FailNext(const std::string& path, int count = 1);
    // The next instant open is applied (paid, egg gone, reward queued) and its reply held unanswered.
    void HoldNextInstantOpenReply();

    // What "/eggs/list" answers now.
    Api::PlayerEggsResponse Lists() const;

private:
    struct Held;

    BackendState& state_;
    RewardArea& rewards_;
    CollectionsArea& collections_;
    std::unique_ptr<Held> held_;
};

}  // namespace Tovak::Backend
