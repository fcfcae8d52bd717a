#pragma once

#include <memory>
#include <string>
#include <vector>

#include "collections/contracts/CollectionCellPrize.h"
#include "collections/contracts/CollectionEntry.h"
#include "collections/contracts/CollectionSpriteCollectionItemData.h"
#include "collections/contracts/CollectionSpriteCollectionsData.h"
#include "platform/core/Event.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Unit.h"

namespace Tovak::Api {
class Collection;
class CollectionItem;
class Round;
enum CollectionItemRarity : int;
}  // namespace Tovak::Api

namespace Tovak::Engine {
class Transform;
}  // namespace Tovak::Engine

namespace Tovak::Application {

// The player's animal collections: the table the album pages through, the seen and collected counts, the
// three-step tutorial, and the hot round's animals on card cells.
class ICollectionsService {
public:
    using Prizes = std::vector<CollectionCellPrize>;
    using PrizeItems = std::vector<CollectionPrizeItem>;

    virtual ~ICollectionsService() = default;

    // The configuration has been applied and the feature is enabled.
    virtual Core::Event<>& OnInitComplete() = 0;
    // The first ball of a hot round with collection prizes on the player's cards.
    virtual Core::Event<>& CardsBought() = 0;
    // The round's animals; hasCards asks for the full show with the flight to the cards.
    virtual Core::Event<const PrizeItems&, bool>& HotRoundStarted() = 0;
    virtual Core::Event<>& ItemLandedToCard() = 0;
    virtual Core::Event<int>& TutorialStepTriggered() = 0;
    // A collection item id caught during the round.
    virtual Core::Event<const std::string&>& ItemDaubed() = 0;
    virtual bool IsFeatureEnabled() const = 0;
    virtual bool IsSwipeLocked() const = 0;
    virtual Rx::ReadOnlyReactiveProperty<bool> IsCollectionsRunning() const = 0;
    // The prizes' items, loading missing collections first; a missing item gives an empty element.
    virtual Rx::Observable<PrizeItems> FetchCollectionPrizeItems() = 0;
    // Plain when there is no such prize.
    virtual Api::CollectionItemRarity GetCollectionPrizeRarity(const std::string& collectionItemId) const = 0;
    // The prize's landing cell; null when it has none or the cell is gone.
    virtual Engine::Transform* GetCollectionPrizeCellTransform(const std::string& collectionItemId) const = 0;
    virtual bool HasCollectionPrizes() const = 0;
    // Every collection id the server named, in the order it named them.
    virtual const std::vector<CollectionEntry>& Collections() const = 0;
    // The art every collection shares; null until loaded.
    virtual std::shared_ptr<const CollectionSpriteCollectionsData> GeneralData() const = 0;
    virtual int CollectionsPerPage() const = 0;
    virtual int UnlockLevel() const = 0;
    // Loads the configuration, the first page and the general art; a failure is logged and the stream
    // completes.
    virtual Rx::Observable<Rx::Unit> FetchConfig() = 0;
    // The loaded collections after lastIndex in album order, paging the next ones in when few are left.
    virtual Rx::Observable<std::vector<CollectionEntry>> FetchCollections(int lastIndex) = 0;
    // One collection; null for an empty id or one the server did not send.
    virtual Rx::Observable<std::shared_ptr<const Api::Collection>> GetCollectionById(
        const std::string& collectionId) = 0;
    // Empty when no loaded collection holds the item.
    virtual std::string FindCollectionIdByItemId(const std::string& itemId) const = 0;
    virtual std::shared_ptr<const Api::Collection> FindCollectionByItemId(
        const std::string& itemId) const = 0;
    virtual std::shared_ptr<const Api::CollectionItem> FindItemByItemId(const std::string& itemId) const = 0;
    // Records that the player saw the item without collecting it.
    virtual void AddSeenStateForItemId(const std::string& collectionItemId,
                                       Api::CollectionItemRarity rarity) = 0;
    virtual void AddCollectedCountForItemId(const std::string& collectionItemId,
                                            Api::CollectionItemRarity rarity, bool midRound) = 0;
    // Uses up one of each item of a completed set of the rarity.
    virtual void RemoveCollectionSet(const std::string& collectionId, Api::CollectionItemRarity rarity) = 0;
    // The card view's prize cell on which the item lands; the item is the loaded one of that id.
    virtual void PrepareForCollectionAnimation(const std::string& collectionItemId,
                                               Engine::Transform* cellTransform) = 0;
    virtual void TryStartTutorial(int step) = 0;
    virtual void SetSwipeLock(bool locked) = 0;
    // The start animation's animals have landed.
    virtual void StartShowView() = 0;
    // The round changed: its rules and the cards' collection prizes.
    virtual void RoundChanged(const Api::Round& round, const Prizes& prizes, bool roundInProgress) = 0;
    virtual void UpdateCards(bool anyCollectionItemsOnCards) = 0;
    virtual void BallCalled(const Prizes& prizes) = 0;
    // The art of one collection, null when the collection has none; a failed load ends with its error. Each
    // subscription loads anew.
    virtual Rx::Observable<std::shared_ptr<const CollectionSpriteCollectionItemData>> LoadCollectionData(
        const std::string& collectionId, bool immediately) = 0;
    // Whether a caught animal is new to the player.
    virtual bool IsPetNew(const std::string& itemId, Api::CollectionItemRarity rarity) const = 0;
};

}  // namespace Tovak::Application
