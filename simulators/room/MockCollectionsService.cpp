/*
 * Serves collection requests from local assets and fixed answers. FetchConfig and
 * LoadCollectionData load through AssetLoadingHelper, item lookups give the same zodiac data for
 * any id, and the notifications are only traced. The queries for collections and prize items
 * return streams that never emit, so a chain waiting on one stays pending until it is disposed.
 */
#include "simulators/room/MockCollectionsService.h"

#include "framework/Config.h"
#include "framework/assets/AssetLoadingHelper.h"
#include "framework/logging/Log.h"
#include "protocol/common/Collection.pb.h"
#include "protocol/common/Round.pb.h"
#include "simulators/room/AMockSlotGameContainerService.h"

namespace Tovak::SlotClient {

using Application::CollectionSpriteCollectionItemData;
using Application::CollectionSpriteCollectionsData;
using Framework::AssetLoadingHelper;

// Defer makes each attempt start from the top, so a retry raises onInitComplete_ again as well as
// loading again. A failed load does not reach the subscriber; it only delays the unit by the retry
// delay and another attempt.
Rx::Observable<Rx::Unit> MockCollectionsService::FetchConfig() {
    const Core::LivenessToken alive = liveness_.Token();
    return Rx::Observable<>::Defer([this, alive]() -> Rx::Observable<Rx::Unit> {
               // A retry that comes after the mock ended stops here.
               if (!alive) {
                   // Completes instead of failing, because an error here would make Retry
                   // subscribe again without end.
                   return Rx::Observable<>::Empty<Rx::Unit>();
               }
               // Raised before the load begins, so a handler cannot rely on this attempt's data
               // being in generalData_.
               onInitComplete_.Raise();
               return AssetLoadingHelper::LoadAsset<CollectionSpriteCollectionsData>(GeneralDataAddress)
                   .Select([this, alive](const std::shared_ptr<CollectionSpriteCollectionsData>& data) {
                       // The load may finish after the mock is gone. The token is tested before
                       // the member is written, and the unit is emitted either way.
                       if (alive) {
                           generalData_ = data;
                       }
                       return Rx::Unit{};
                   });
           })
        .Retry(Rx::RetryRule::Forever, Framework::Config::HttpApiRequestRetryDelay);
}

void MockCollectionsService::BallCalled(const Prizes& /*prizes*/) {
    Framework::Log::WhoCalledMe(CallerClass);
}

void MockCollectionsService::UpdateCards(bool /*anyCollectionItemsOnCards*/) {
    Framework::Log::WhoCalledMe(CallerClass);
}

void MockCollectionsService::AddCollectedCountForItemId(const std::string& /*collectionItemId*/,
                                                        Api::CollectionItemRarity /*rarity*/,
                                                        bool /*midRound*/) {
    Framework::Log::WhoCalledMe(CallerClass);
}

void MockCollectionsService::AddSeenStateForItemId(const std::string& /*collectionItemId*/,
                                                   Api::CollectionItemRarity /*rarity*/) {
    Framework::Log::WhoCalledMe(CallerClass);
}

void MockCollectionsService::PrepareForCollectionAnimation(const std::string& /*collectionItemId*/,
                                                           Engine::Transform* /*cell*/) {
    Framework::Log::WhoCalledMe(CallerClass);
}

void MockCollectionsService::SetSwipeLock(bool /*locked*/) {
    Framework::Log::WhoCalledMe(CallerClass);
}

void MockCollectionsService::TryStartTutorial(int /*step*/) {
    Framework::Log::WhoCalledMe(CallerClass);
}

// Gives neither a value nor a completion, so callers must not wait on it for their next step.
Rx::Observable<std::shared_ptr<const Api::Collection>> MockCollectionsService::GetCollectionById(
    const std::string& /*collectionId*/) {
    return Rx::Observable<>::Never<std::shared_ptr<const Api::Collection>>();
}

// The id "zodiac" becomes the address "Collections/zodiac". The asset check runs on the call
// itself, not on subscription.
Rx::Observable<std::shared_ptr<const CollectionSpriteCollectionItemData>>
MockCollectionsService::LoadCollectionData(const std::string& collectionId, bool /*immediately*/) {
    const std::string address = "Collections/" + collectionId;
    if (!AssetLoadingHelper::AssetExists(address)) {
        // A missing asset is reported as one null value, so subscribers must test the pointer
        // before using it.
        return Rx::Observable<>::Return(std::shared_ptr<const CollectionSpriteCollectionItemData>());
    }
    return AssetLoadingHelper::LoadAsset<CollectionSpriteCollectionItemData>(address).Select(
        [](const std::shared_ptr<CollectionSpriteCollectionItemData>& data) {
            // Only adds const to the type; the result shares ownership of the loaded asset and
            // copies no data.
            return std::shared_ptr<const CollectionSpriteCollectionItemData>(data);
        });
}

// Uses the slot simulator's own constant, so passing this answer to LoadCollectionData asks for
// the zodiac asset.
std::string MockCollectionsService::FindCollectionIdByItemId(const std::string& /*itemId*/) const {
    return AMockSlotGameContainerService::CollectionId;
}

// Does not return null, even for an unknown id. Each call builds a new object, so compare items by
// id and not by pointer.
std::shared_ptr<const Api::CollectionItem> MockCollectionsService::FindItemByItemId(
    const std::string& /*itemId*/) const {
    auto item = std::make_shared<Api::CollectionItem>();
    item->set_name("Zodiac pisces");
    item->set_collection_item_id("zodiac_pisces");
    // Each add_item_rarities call appends an entry, so the item lists silver first and then gold.
    item->add_item_rarities()->set_rarity(Api::rarity_silver);
    item->add_item_rarities()->set_rarity(Api::rarity_gold);
    return item;
}

Rx::Observable<MockCollectionsService::PrizeItems> MockCollectionsService::FetchCollectionPrizeItems() {
    return Rx::Observable<>::Never<PrizeItems>();
}

Rx::Observable<std::vector<Application::CollectionEntry>> MockCollectionsService::FetchCollections(
    int /*lastIndex*/) {
    return Rx::Observable<>::Never<std::vector<Application::CollectionEntry>>();
}

void MockCollectionsService::RemoveCollectionSet(const std::string& /*collectionId*/,
                                                 Api::CollectionItemRarity /*rarity*/) {
    Framework::Log::WhoCalledMe(CallerClass);
}

void MockCollectionsService::StartShowView() {
    Framework::Log::WhoCalledMe(CallerClass);
}

// The answer is fixed and does not follow from the rarities that FindItemByItemId lists.
Api::CollectionItemRarity MockCollectionsService::GetCollectionPrizeRarity(
    const std::string& /*itemId*/) const {
    return Api::rarity_plain;
}

}  // namespace Tovak::SlotClient
