#pragma once

#include <optional>

namespace Tovak::Api {

enum EventType : int;
enum ItemId : int;

// What each kind of timed event is: whether it has stages, whether card items or collections fill it,
// whether it has an item of its own with a name and a picture, and which card-cell item it places. The five
// kinds are basic_event (1) to bingo_quest_event (5); for any other value every test answers false (and
// GetCollectableItemId none), and IsKnown tells the caller so that it can log the value.
namespace EventTypeExtensions {

// One of the five kinds.
bool IsKnown(EventType type);
// Staged, item collection, animal quest and bingo quest.
bool IsStaged(EventType type);
// Item collection, animal quest and bingo quest.
bool IsCollectable(EventType type);
// Item collection and bingo quest.
bool IsItemCollectable(EventType type);
// EventItem for item collection and bingo quest, AnimalQuestItem for animal quest; none for the others.
std::optional<ItemId> GetCollectableItemId(EventType type);

}  // namespace EventTypeExtensions
}  // namespace Tovak::Api
