/*
 * Sorts event types into overlapping groups by comparing their numbers, and maps the collectable
 * kinds to the item they place.
 */
#include "protocol/EventTypeExtensions.h"

#include "protocol/common.pb.h"

namespace Tovak::Api::EventTypeExtensions {

bool IsKnown(EventType type) {
    return type >= basic_event && type <= bingo_quest_event;
}

bool IsStaged(EventType type) {
    // The range tests rely on the order of the enumeration: basic, staged, then the collectable
    // kinds. A kind numbered past bingo_quest_event fails them until the upper bounds are moved.
    return type >= staged_event && type <= bingo_quest_event;
}

bool IsCollectable(EventType type) {
    return type >= item_collection_event && type <= bingo_quest_event;
}

bool IsItemCollectable(EventType type) {
    return type == item_collection_event || type == bingo_quest_event;
}

std::optional<ItemId> GetCollectableItemId(EventType type) {
    switch (type) {
        case item_collection_event:
        case bingo_quest_event:
            return EventItem;
        case animal_quest_event:
            return AnimalQuestItem;
        default:
            return std::nullopt;
    }
}

}  // namespace Tovak::Api::EventTypeExtensions
