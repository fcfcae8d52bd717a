#include "protocol/EggExtensions.h"

#include <google/protobuf/descriptor.h>

#include <cstdint>
#include <stdexcept>
#include <string>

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
    const google::protobuf::EnumValueDescriptor* value = ItemId_descriptor()->FindValueByNumber(item);
    throw std::domain_error("Not implemented egg rarity type: " +
                            (value != nullptr ? value->name() : std::to_string(item)));
}

}  // namespace Tovak::Api::EggExtensions
