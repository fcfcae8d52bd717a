#pragma once

namespace Tovak::Api {

class Egg;
enum CollectionItemRarity : int;

// What the client reads from an egg beyond its fields.
namespace EggExtensions {

// The rarity of the collection item that an incubator egg holds, from the egg's item:
// EggsPlain, EggsSilver and EggsGold give rarity_plain, rarity_silver and rarity_gold. Any other
// item, wild and pre-hatched eggs included, throws std::domain_error
// "Not implemented egg rarity type: {0}" with the item's name, or its number when ItemId has no
// name for it.
CollectionItemRarity GetRarity(const Egg& egg);

}  // namespace EggExtensions
}  // namespace Tovak::Api
