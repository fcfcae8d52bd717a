/*
 * Keeps a catalogue of animal collections in memory, serves it page by page and lets the player
 * catch items during bingo rounds. In hot rounds the round parts place a fox or an owl on each
 * card; marking that cell once its number is called raises the item's count and hands a bonus to
 * RewardArea, with a second bonus when the rarity's set is complete. Collecting the set's bonus
 * comes back through OnBonusCollected and takes one copy of each counted item. The state sits in
 * Held under the state's mutex: methods ending in Locked leave the locking to their caller, the
 * other public accessors lock for themselves.
 */
#include "backend/areas/CollectionsArea.h"

#include <algorithm>
#include <mutex>
#include <set>
#include <utility>

#include "backend/BackendReplies.h"
#include "backend/BackendRoutes.h"
#include "backend/BackendState.h"
#include "backend/areas/RewardArea.h"
#include "protocol/WireEncoding.h"
#include "protocol/api/CollectionRequest.pb.h"
#include "protocol/api/CollectionResponse.pb.h"
#include "protocol/common/BonusReward.pb.h"
#include "protocol/common/Card.pb.h"
#include "protocol/common/RoundRules.pb.h"

namespace Tovak::Backend {

namespace {

struct Animal {
    const char* id;
    const char* name;
};

void AddReward(google::protobuf::RepeatedPtrField<Api::RewardItem>& rewards, Api::ItemId item, int amount) {
    Api::RewardItem& reward = *rewards.Add();
    reward.set_item_id(item);
    reward.set_amount(amount);
}

// Builds a collection with nothing collected: each item gets an entry with its own reward for each
// of three rarities, and the collection gets a set reward per rarity plus one for the whole.
Api::Collection MakeCollection(const std::string& id, const std::string& name,
                               const std::vector<Animal>& animals) {
    Api::Collection collection;
    collection.set_collection_id(id);
    collection.set_name(name);
    for (const Animal& animal : animals) {
        Api::CollectionItem& item = *collection.add_items();
        item.set_collection_item_id(animal.id);
        item.set_name(animal.name);
        // The entries are added plain, silver, gold, so index 1 is silver; Catalogue relies on
        // that position.
        for (Api::CollectionItemRarity rarity : {Api::rarity_plain, Api::rarity_silver, Api::rarity_gold}) {
            Api::ItemRarity& entry = *item.add_item_rarities();
            entry.set_rarity(rarity);
            // The enum's number scales the amount: a rarity numbered 1 gives 50 × 2 = 100 credits.
            AddReward(*entry.mutable_reward(), Api::BingoCredits, 50 * (static_cast<int>(rarity) + 1));
        }
    }
    for (Api::CollectionItemRarity rarity : {Api::rarity_plain, Api::rarity_silver, Api::rarity_gold}) {
        Api::CollectionData& data = *collection.add_collection_data();
        data.set_rarity(rarity);
        // Scaled the same way: a rarity numbered 1 gives 2000 credits and 20 coins for the set.
        AddReward(*data.mutable_reward(), Api::BingoCredits, 1000 * (static_cast<int>(rarity) + 1));
        AddReward(*data.mutable_reward(), Api::Coins, 10 * (static_cast<int>(rarity) + 1));
    }
    AddReward(*collection.mutable_collection_reward(), Api::BingoCredits, 1000);
    return collection;
}

// The order here is the order of the pages. Item ids must be unique across all collections,
// because FindItem searches by item id alone and stops at the first match.
std::vector<Api::Collection> Catalogue() {
    std::vector<Api::Collection> all;
    all.push_back(
        MakeCollection("savanna", "Savanna",
                       {{"lion", "Lion"}, {"zebra", "Zebra"}, {"giraffe", "Giraffe"}, {"hippo", "Hippo"}}));
    // The silver set has been completed; it comes first, where the album shows it on opening.
    for (Api::CollectionItem& item : *all.back().mutable_items()) {
        item.mutable_item_rarities(1)->set_collected_count(1);
        item.mutable_item_rarities(1)->set_seen_times(2);
        item.set_seen(true);
    }
    // The flag has to agree with the counts above: without it the next silver catch in this
    // collection would find the set complete and pay its bonus.
    all.back().mutable_collection_data(1)->set_is_collected(true);
    all.push_back(MakeCollection("forest", "Forest Friends",
                                 {{"fox", "Fox"},
                                  {"owl", "Owl"},
                                  {"deer", "Deer"},
                                  {"bear", "Bear"},
                                  {"wolf", "Wolf"},
                                  {"hare", "Hare"},
                                  {"lynx", "Lynx"},
                                  {"boar", "Boar"},
                                  {"mole", "Mole"},
                                  {"acorn", "Golden Acorn"}}));
    // Index 9 is the acorn, the last of the ten, so the set needs only the other nine. Reordering
    // the list would exclude another animal.
    all.back().mutable_items(9)->set_set_completion_excluded(true);
    all.push_back(MakeCollection("ocean", "Ocean Deep",
                                 {{"dolphin", "Dolphin"},
                                  {"whale", "Whale"},
                                  {"shark", "Shark"},
                                  {"turtle", "Turtle"},
                                  {"octopus", "Octopus"},
                                  {"crab", "Crab"},
                                  {"seahorse", "Seahorse"},
                                  {"jellyfish", "Jellyfish"},
                                  {"ray", "Ray"},
                                  {"orca", "Orca"},
                                  {"starfish", "Starfish"},
                                  {"kraken", "Kraken"}}));
    all.push_back(MakeCollection("farm", "Farmyard",
                                 {{"cow", "Cow"}, {"pig", "Pig"}, {"hen", "Hen"}, {"goat", "Goat"}}));
    all.push_back(
        MakeCollection("jungle", "Jungle",
                       {{"tiger", "Tiger"}, {"parrot", "Parrot"}, {"monkey", "Monkey"}, {"sloth", "Sloth"}}));
    all.push_back(MakeCollection(
        "arctic", "Arctic",
        {{"seal", "Seal"}, {"penguin", "Penguin"}, {"walrus", "Walrus"}, {"puffin", "Puffin"}}));
    all.push_back(MakeCollection(
        "desert", "Desert",
        {{"camel", "Camel"}, {"scorpion", "Scorpion"}, {"fennec", "Fennec"}, {"lizard", "Lizard"}}));
    all.push_back(
        MakeCollection("wetland", "Wetland",
                       {{"frog", "Frog"}, {"heron", "Heron"}, {"otter", "Otter"}, {"beaver", "Beaver"}}));
    all.push_back(
        MakeCollection("mountain", "Mountain",
                       {{"ibex", "Ibex"}, {"eagle", "Eagle"}, {"yak", "Yak"}, {"marmot", "Marmot"}}));
    return all;
}

// The pointer leads into the item itself, so changes through it change the stored catalogue. It is
// null when the item has no entry of that rarity.
Api::ItemRarity* RarityOf(Api::CollectionItem& item, Api::CollectionItemRarity rarity) {
    for (Api::ItemRarity& entry : *item.mutable_item_rarities()) {
        if (entry.rarity() == rarity) {
            return &entry;
        }
    }
    return nullptr;
}

}  // namespace

// The collections are filled once and the list is never resized afterwards, so pointers from the
// finders stay valid while a catch is booked. The set of caught keys stops a cell from paying
// twice; the catches list holds the keys in order for the record.
struct CollectionsArea::Held {
    std::vector<Api::Collection> collections = Catalogue();
    bool hot = false;
    std::set<std::string> caught;
    std::vector<std::string> catches;

    Api::Collection* Find(const std::string& id) {
        for (Api::Collection& collection : collections) {
            if (collection.collection_id() == id) {
                return &collection;
            }
        }
        return nullptr;
    }
    // The owner is written only when the item is found, so callers start it at null.
    Api::CollectionItem* FindItem(const std::string& itemId, Api::Collection** owner) {
        for (Api::Collection& collection : collections) {
            for (Api::CollectionItem& item : *collection.mutable_items()) {
                if (item.collection_item_id() == itemId) {
                    *owner = &collection;
                    return &item;
                }
            }
        }
        return nullptr;
    }
    Api::CollectionResponse Page(const std::string& key, const std::string& collectionId) const {
        Api::CollectionResponse response;
        Api::CollectionConfig& config = *response.mutable_collections_config();
        config.set_enabled(true);
        config.set_unlock_level(UnlockLevel);
        // Every response lists all ids, whichever page or single collection was asked for.
        for (const Api::Collection& collection : collections) {
            response.add_all_collection_ids(collection.collection_id());
        }
        // A collection id takes precedence over the page key. An unknown one gives an enabled
        // config with no collections, and no next key is set either way.
        if (!collectionId.empty()) {
            for (const Api::Collection& collection : collections) {
                if (collection.collection_id() == collectionId) {
                    *config.add_collections() = collection;
                }
            }
            return response;
        }
        // The key names the page: "" the first, "page-2" the second, ...
        std::size_t page = 0;
        if (key.starts_with("page-")) {
            // Keys count from 1 and pages from 0: "page-3" gives page 2. Text without a number
            // reads as 0, which the max lifts to 1, so it gives the first page.
            page = static_cast<std::size_t>(std::max(1, std::atoi(key.c_str() + 5)) - 1);
        }
        // A page past the end starts beyond the size, so the loop doesn't run and the reply has no
        // collections and no next key.
        const std::size_t first = page * PageSize;
        for (std::size_t i = first; i < std::min(collections.size(), first + PageSize); ++i) {
            *config.add_collections() = collections[i];
        }
        if (first + PageSize < collections.size()) {
            // Page 0 is the first, so its successor is "page-2", hence the 2. The last page sets
            // no key, which is how the client learns that there is no more.
            response.set_last_evaluated_key("page-" + std::to_string(page + 2));
        }
        return response;
    }
};

CollectionsArea::CollectionsArea(BackendState& state, RewardArea& rewards)
    : state_(state), rewards_(rewards), held_(std::make_unique<Held>()) {}

// Defined here, after Held, because unique_ptr needs the complete type to delete it.
CollectionsArea::~CollectionsArea() = default;

void CollectionsArea::Install(BackendRoutes& routes) {
    routes.Answer("/collections/get-paginated", [this](const BackendRequest& request) {
        Api::CollectionRequest asked;
        request.recorded.ParseBody(asked);
        return Reply(PageLocked(asked.last_evaluated_key(), asked.collection_id()));
    });
    // Three parts are registered: one for the round's rules, one for each card and one for a
    // marked cell. The first two act only in hot rounds; the third goes by the prizes on the card,
    // so a card dealt while hot still pays after hot rounds are switched off.
    state_.AddRoundPart(
        [this](const std::string&, Api::RoundRules& rules) {
            if (!held_->hot) {
                return;
            }
            rules.set_is_hot(true);
            rules.set_is_hot_chance(true);
            Api::Collection* owner = nullptr;
            for (const char* id : {"fox", "owl"}) {
                // The rules get copies, which show the counts as they stood when the round was
                // made.
                if (Api::CollectionItem* item = held_->FindItem(id, &owner)) {
                    *rules.add_collection_items() = *item;
                }
            }
        },
        [this](Api::Card& card) {
            if (!held_->hot) {
                return;
            }
            // Cards with an even index carry a silver fox, those with an odd index a plain owl:
            // cards 0 and 2 the fox, 1 and 3 the owl.
            const bool fox = card.index() % 2 == 0;
            Api::CellPrize& prize = *card.mutable_card_features()->add_cell_prizes();
            prize.set_cell_index(fox ? FoxCell : OwlCell);
            prize.set_collection_item_id(fox ? "fox" : "owl");
            prize.set_collection_item_rarity(fox ? Api::rarity_silver : Api::rarity_plain);
            prize.set_collection_id("forest");
        },
        [this](const Api::Card& card, int cellIndex, const std::vector<int>& called) {
            if (cellIndex < 0 || cellIndex >= card.cells_size()) {
                return;
            }
            const int number = card.cells(cellIndex);
            // A cell whose number hasn't been called catches nothing and isn't remembered, so it
            // can still be caught once the number comes.
            if (std::find(called.begin(), called.end(), number) == called.end()) {
                return;
            }
            for (const Api::CellPrize& prize : card.card_features().cell_prizes()) {
                // Prizes on other cells, or without a collection item, are not catches and are
                // passed over.
                if (prize.cell_index() != cellIndex || prize.collection_item_id().empty()) {
                    continue;
                }
                const std::string key = card.card_id() + ":" + std::to_string(cellIndex);
                // The insert fails when the key is already there, so marking the same cell of a
                // card again neither counts nor pays a second time.
                if (!held_->caught.insert(key).second) {
                    return;
                }
                Api::Collection* collection = nullptr;
                Api::CollectionItem* item = held_->FindItem(prize.collection_item_id(), &collection);
                Api::ItemRarity* entry = item ? RarityOf(*item, prize.collection_item_rarity()) : nullptr;
                if (entry == nullptr) {
                    return;
                }
                held_->catches.push_back(key);
                // Read before the count goes up; afterwards it could no longer be zero and no
                // catch would be the first.
                const bool newbie = entry->collected_count() == 0;
                entry->set_collected_count(entry->collected_count() + 1);
                Api::BonusReward caught;
                caught.set_type(Api::collection_item_reward);
                AddReward(*caught.mutable_payout(), Api::BingoCredits, CatchCredits * CatchMultiplier);
                // The product is worked out in float and cut toward zero: 15 XP at a multiplier of
                // 1.5 would give 22.
                AddReward(*caught.mutable_payout(), Api::Xp,
                          static_cast<int>(static_cast<float>(CatchXp) * CatchXpMultiplier));
                Api::CollectionItemRewardData& data = *caught.mutable_collection_item_reward_data();
                data.set_collection_item_id(item->collection_item_id());
                data.set_multiplier(CatchMultiplier);
                data.set_xp_multiplier(CatchXpMultiplier);
                data.set_rarity(prize.collection_item_rarity());
                data.set_is_newbie(newbie);
                data.set_collection_id(collection->collection_id());
                rewards_.AddBonusRewardLocked(caught);
                // The set of the rarity completes with its last counted item.
                const bool complete =
                    std::all_of(collection->items().begin(), collection->items().end(),
                                [&](const Api::CollectionItem& each) {
                                    // An excluded item passes whether held or not, so a missing
                                    // acorn doesn't hold up the forest set.
                                    if (each.set_completion_excluded()) {
                                        return true;
                                    }
                                    for (const Api::ItemRarity& held : each.item_rarities()) {
                                        if (held.rarity() == prize.collection_item_rarity()) {
                                            // The counts already include this catch. With the
                                            // other eight counted forest animals held in silver,
                                            // catching the silver fox completes the set.
                                            return held.collected_count() > 0;
                                        }
                                    }
                                    return false;
                                });
                for (Api::CollectionData& set : *collection->mutable_collection_data()) {
                    // The collected flag makes each rarity's set pay once; further catches in a
                    // complete set bring only their own bonus.
                    if (complete && set.rarity() == prize.collection_item_rarity() && !set.is_collected()) {
                        set.set_is_collected(true);
                        Api::BonusReward done;
                        done.set_type(Api::collection_reward);
                        *done.mutable_payout() = set.reward();
                        done.mutable_collection_reward_data()->set_collection_id(collection->collection_id());
                        done.mutable_collection_reward_data()->set_rarity(set.rarity());
                        // Added after the catch's own bonus, so the item is handed over before the
                        // set it completes.
                        rewards_.AddBonusRewardLocked(done);
                    }
                }
                // One cell gives at most one catch, even if several prizes name it.
                return;
            }
        });
    // Handing in a set costs one copy of each counted item in that rarity: a count of 2 falls to
    // 1, so duplicates are kept. Excluded items keep their count, and one already at zero stays
    // there.
    rewards_.OnBonusCollected([this](const Api::BonusReward& reward) {
        if (reward.type() != Api::collection_reward) {
            return;
        }
        Api::Collection* collection = held_->Find(reward.collection_reward_data().collection_id());
        if (collection == nullptr) {
            return;
        }
        for (Api::CollectionItem& item : *collection->mutable_items()) {
            Api::ItemRarity* entry = RarityOf(item, reward.collection_reward_data().rarity());
            if (!item.set_completion_excluded() && entry != nullptr && entry->collected_count() > 0) {
                entry->set_collected_count(entry->collected_count() - 1);
            }
        }
    });
}

// Takes effect from the next rules and cards made; cards already dealt keep their prizes.
void CollectionsArea::SetHotRounds(bool hot) {
    std::lock_guard lock(state_.mutex);
    held_->hot = hot;
}

// Only the count is written: no bonus is added and no set is marked collected. Completion is
// looked at on the next catch, so a test can set all but one animal and then catch the last. An
// unknown item or rarity changes nothing.
void CollectionsArea::SetCollectedCount(const std::string& itemId, Api::CollectionItemRarity rarity,
                                        int count) {
    std::lock_guard lock(state_.mutex);
    Api::Collection* owner = nullptr;
    if (Api::CollectionItem* item = held_->FindItem(itemId, &owner)) {
        if (Api::ItemRarity* entry = RarityOf(*item, rarity)) {
            entry->set_collected_count(count);
        }
    }
}

Api::CollectionResponse CollectionsArea::PageLocked(const std::string& key,
                                                    const std::string& collectionId) const {
    return held_->Page(key, collectionId);
}

// Returns a copy taken under the lock, or an empty collection when the id is unknown.
Api::Collection CollectionsArea::Collection(const std::string& collectionId) const {
    std::lock_guard lock(state_.mutex);
    const Api::Collection* found = held_->Find(collectionId);
    return found ? *found : Api::Collection();
}

std::vector<std::string> CollectionsArea::Catches() const {
    std::lock_guard lock(state_.mutex);
    return held_->catches;
}

// Draws among items, not collections, so a large collection comes up more often: ocean has 12 of
// the 46 candidates, farm 4. Mountain is left out, so its animals never come from this draw. The
// pair is the collection id, then the item id.
std::pair<std::string, std::string> CollectionsArea::DrawItemLocked() {
    std::vector<std::pair<std::string, std::string>> animals;
    for (const Api::Collection& collection : held_->collections) {
        if (collection.collection_id() == "mountain") {
            continue;
        }
        for (const Api::CollectionItem& item : collection.items()) {
            animals.emplace_back(collection.collection_id(), item.collection_item_id());
        }
    }
    // Guards the modulo below against a size of zero.
    if (animals.empty()) {
        return {};
    }
    return animals[static_cast<std::size_t>(state_.random() % animals.size())];
}

// Tells whether the catalogue has the item in that collection and rarity, not whether the player
// has collected it: a count of zero still gives true. An item that belongs to another collection
// gives false.
bool CollectionsArea::HoldsLocked(const std::string& collectionId, const std::string& itemId,
                                  Api::CollectionItemRarity rarity) const {
    Api::Collection* collection = held_->Find(collectionId);
    if (collection == nullptr) {
        return false;
    }
    for (Api::CollectionItem& item : *collection->mutable_items()) {
        if (item.collection_item_id() == itemId) {
            return RarityOf(item, rarity) != nullptr;
        }
    }
    return false;
}

// Raises the count for an item won outside a card. It adds no bonus and doesn't check the set, so
// whoever calls it has to grant any reward itself.
void CollectionsArea::CountCollectedLocked(const std::string& itemId, Api::CollectionItemRarity rarity) {
    Api::Collection* owner = nullptr;
    if (Api::CollectionItem* item = held_->FindItem(itemId, &owner)) {
        if (Api::ItemRarity* entry = RarityOf(*item, rarity)) {
            entry->set_collected_count(entry->collected_count() + 1);
        }
    }
}

}  // namespace Tovak::Backend
