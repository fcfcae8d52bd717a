#pragma once

#include <memory>
#include <string>
#include <vector>

#include "collections/contracts/CollectionCellPrize.h"
#include "collections/contracts/CollectionSpriteCollectionItemData.h"
#include "collections/contracts/CollectionSpriteCollectionsData.h"
#include "platform/core/Event.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Unit.h"

namespace Tovak::Api {
class Collection;
class Round;
enum CollectionItemRarity : int;
}  // namespace Tovak::Api

namespace Tovak::Engine {
class Transform;
}  // namespace Tovak::Engine

namespace Tovak::Application {

// The collection items won on card cells during a round.
class ICollectionsService {
public:
    using Prizes = std::vector<CollectionCellPrize>;

    virtual ~ICollectionsService() = default;

    // Loads the collections' information; a failure is logged and the stream completes.
    virtual Rx::Observable<Rx::Unit> FetchConfig() = 0;
    // The round changed: its rules and the cards' collection prizes.
    virtual void RoundChanged(const Api::Round& round, const Prizes& prizes, bool roundInProgress) = 0;
    virtual void BallCalled(const Prizes& prizes) = 0;
    virtual bool HasCollectionPrizes() const = 0;
    virtual void UpdateCards(bool anyCollectionItemsOnCards) = 0;
    virtual Rx::ReadOnlyReactiveProperty<bool> IsCollectionsRunning() const = 0;
    virtual void AddCollectedCountForItemId(const std::string& collectionItemId,
                                            Api::CollectionItemRarity rarity, bool midRound) = 0;
    // Records that the player saw the item without collecting it.
    virtual void AddSeenStateForItemId(const std::string& collectionItemId,
                                       Api::CollectionItemRarity rarity) = 0;
    // A collection item id.
    virtual Core::Event<const std::string&>& ItemDaubed() = 0;
    virtual Core::Event<>& ItemLandedToCard() = 0;
    virtual void PrepareForCollectionAnimation(const std::string& collectionItemId,
                                               Engine::Transform* cell) = 0;
    virtual void SetSwipeLock(bool locked) = 0;
    virtual bool IsSwipeLocked() const = 0;
    virtual void TryStartTutorial(int step) = 0;
    virtual Core::Event<int>& TutorialStepTriggered() = 0;
    // One collection; null for an empty id.
    virtual Rx::Observable<std::shared_ptr<const Api::Collection>> GetCollectionById(
        const std::string& collectionId) = 0;
    // The art of one collection, null when the collection has none; a failed load ends with its error. Each
    // subscription loads anew.
    virtual Rx::Observable<std::shared_ptr<const CollectionSpriteCollectionItemData>> LoadCollectionData(
        const std::string& collectionId, bool immediately) = 0;
    // The art every collection shares (the unknown card, the pets and materials by rarity); null until
    // loaded.
    virtual std::shared_ptr<const CollectionSpriteCollectionsData> GeneralData() const = 0;
};

}  // namespace Tovak::Application
