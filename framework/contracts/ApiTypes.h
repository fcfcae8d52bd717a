#pragma once

// Forward declarations of the wire types that the contracts name; the generated headers stay out of ours.
namespace Tovak::Api {
enum CollectionItemRarity : int;
enum ItemId : int;
enum UnlockableType : int;
class CRMPopup;
class FTUE;
class PlayerState;
class UnlockableContentItem;
}  // namespace Tovak::Api
