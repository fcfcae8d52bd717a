#include "protocol/EggExtensions.h"

#include <cstdint>
#include <stdexcept>
#include <string>

#include "protocol/ItemIdExtensions.h"
#include "protocol/api.pb.h"

namespace Tovak::Api::EggExtensions {

CollectionItemRarity GetRarity(const Egg& egg) {
    const int item = egg.rarity_type();
    // The three incubator eggs are consecutive from EggsPlain in rarity order; compared unsigned,
    // anything below EggsPlain falls out too.
    const std::uint32_t offset = static_cast<std::uint32_t>(item) - static_cast<std::uint32_t>(EggsPlain);
    if (offset < 3U) {
        return static_cast<CollectionItemRarity>(offset);
    }
    throw std::domain_error("Not implemented egg rarity type: " + ItemIdExtensions::ToText(static_cast<ItemId>(item)));
}

}  // namespace Tovak::Api::EggExtensions
