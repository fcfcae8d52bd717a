/*
 * Keeps the player's animal collections on the client and ties them to the bingo round.
 * FetchConfig fills the table with the known ids and the first collections; pages and single sets
 * are fetched later and stored in the same table. Prizes from a round are kept by animal id,
 * joined with their collection items once these are loaded, and announced through events. Seen and
 * collected counts are changed in place on the stored objects. Asynchronous callbacks check a
 * liveness token before they touch the service, and Dispose kills that token.
 */
#include "collections/CollectionsService.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "bingo/contracts/ICardViewModel.h"
#include "framework/assets/AssetLoadingHelper.h"
#include "framework/contracts/IKeyValueStorage.h"
#include "framework/images/IImageService.h"
#include "framework/logging/Log.h"
#include "net/ICollectionApiService.h"
#include "platform/core/CompositeFormat.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "protocol/api/CollectionResponse.pb.h"
#include "protocol/common/CardFeatures.pb.h"
#include "protocol/common/CellPrize.pb.h"
#include "protocol/common/Round.pb.h"

namespace Tovak::Application {

namespace {

using Framework::AssetLoadingHelper;
using Framework::Log;

// Returns a pointer into the item itself, or null when the item has no entry for the rarity.
// TrySetCollected and IsPetNew read null as none collected.
const Api::ItemRarity* RarityEntry(const Api::CollectionItem& item, Api::CollectionItemRarity rarity) {
    for (const Api::ItemRarity& entry : item.item_rarities()) {
        if (entry.rarity() == rarity) {
            return &entry;
        }
    }
    return nullptr;
}

// The same search for changing an entry in place. It adds no entry, so a count for a rarity the
// item does not list changes nothing.
Api::ItemRarity* WritableRarityEntry(Api::CollectionItem& item, Api::CollectionItemRarity rarity) {
    for (Api::ItemRarity& entry : *item.mutable_item_rarities()) {
        if (entry.rarity() == rarity) {
            return &entry;
        }
    }
    return nullptr;
}

// For log lines, where a missing cell has to be printable too.
std::string TransformName(Engine::Transform* transform) {
    return transform != nullptr ? transform->Object().Name() : std::string("null");
}

}  // namespace

CollectionsService::CollectionsService(std::shared_ptr<Net::ICollectionApiService> collectionApiService,
                                       std::shared_ptr<Framework::IKeyValueStorage> keyValueStorage,
                                       std::shared_ptr<ICellTransformRequester> cellTransformRequester,
                                       std::shared_ptr<Framework::IImageService> imageService)
    : collectionApiService_(std::move(collectionApiService)),
      keyValueStorage_(std::move(keyValueStorage)),
      cellTransformRequester_(std::move(cellTransformRequester)),
      imageService_(std::move(imageService)) {}

CollectionsService::~CollectionsService() = default;

// Starts with the feature off. Until ApplyConfig turns it on, RoundChanged and BallCalled store
// the prizes and then stop.
void CollectionsService::Initialize() {
    AService::Initialize();
    isFeatureEnabled_ = false;
    isCollectionRunning_.SetValue(false);
}

void CollectionsService::Dispose() {
    // The token dies before the fetches are let go, so a callback that runs during the clean-up
    // finds it dead and leaves the service alone.
    alive_.Kill();
    collectionFetches_.clear();
    AService::Dispose();
}

// Names for the log. A value outside the three known rarities is written as its number, so a new
// one from the server stays readable.
std::string CollectionsService::RarityName(Api::CollectionItemRarity rarity) {
    switch (rarity) {
        case Api::rarity_plain:
            return "RarityPlain";
        case Api::rarity_silver:
            return "RaritySilver";
        case Api::rarity_gold:
            return "RarityGold";
        default:
            return std::to_string(static_cast<int>(rarity));
    }
}

// The table.

CollectionEntry* CollectionsService::FindEntry(const std::string& collectionId) {
    // An entry may be found whose Collection is still null: its id is known but its content has
    // not arrived. Callers that need the content check for that separately.
    for (CollectionEntry& entry : collections_) {
        if (entry.Id == collectionId) {
            return &entry;
        }
    }
    return nullptr;
}

// Removing the const is valid because Store creates the object as a non-const Collection. A change
// made through this pointer is seen by everyone who holds the same object, including views that
// got it as const.
std::shared_ptr<Api::Collection> CollectionsService::Writable(const CollectionEntry& entry) {
    return std::const_pointer_cast<Api::Collection>(entry.Collection);
}

int CollectionsService::HighestListIndex() const {
    // With nothing loaded the result stays -1, so the next place is 0. Entries without content are
    // passed over, since their ListIndex of 0 is just a placeholder.
    int highest = -1;
    for (const CollectionEntry& entry : collections_) {
        if (entry.Collection) {
            highest = std::max(highest, entry.ListIndex);
        }
    }
    return highest;
}

// Replaces the content as a whole, along with any counts added locally to the old object. Callers
// that must keep those counts skip collections already held, as ApplyPage does.
void CollectionsService::Store(const Api::Collection& collection, int listIndex) {
    CollectionEntry* entry = FindEntry(collection.collection_id());
    if (entry == nullptr) {
        entry = &collections_.emplace_back();
        entry->Id = collection.collection_id();
    }
    // A new object: a view holding the one it replaces keeps that one.
    entry->Collection = std::make_shared<Api::Collection>(collection);
    entry->ListIndex = listIndex;
}

// Loads the tutorial progress, then requests the configuration, applies it and loads the general
// art, in that order. A failure at any step of the request chain is logged and turned into an
// empty stream, so a subscriber sees it complete without a value and gets no error.
Rx::Observable<Rx::Unit> CollectionsService::FetchConfig() {
    collectionUserData_ = keyValueStorage_->Load<CollectionUserData>(TutorialKey);
    // A first start has nothing saved and takes the defaults: the tutorial is wanted and the last
    // step shown is 0.
    if (!collectionUserData_) {
        collectionUserData_ = CollectionUserData();
    }
    const Core::LivenessToken alive = alive_.Token();
    return collectionApiService_->RequestCollectionsInfo("", "")
        .Select([this, alive](const std::shared_ptr<Api::CollectionResponse>& response) {
            // Thrown inside the stream, this arrives in the Catch below like any other failure.
            if (!response) {
                throw std::runtime_error("no collections response");
            }
            if (alive) {
                ApplyConfig(*response);
            }
            return Rx::Unit();
        })
        .SelectMany([this, alive](const Rx::Unit&) {
            // Runs after the configuration is applied, so an art failure leaves the collections
            // enabled but without general art.
            return alive ? LoadGeneralData() : Rx::Observable<>::ReturnUnit();
        })
        .Catch([](std::exception_ptr error) {
            Log::Error("[CollectionsService] FetchConfig failed", std::move(error));
            return Rx::Observable<>::Empty<Rx::Unit>();
        });
}

// Works in two passes: first every listed id gets an empty entry, then the collections sent along
// fill theirs. With ids a, b, c and content for b alone, the table holds a, b, c, and only b has
// content, at place 0.
void CollectionsService::ApplyConfig(const Api::CollectionResponse& response) {
    for (const std::string& id : response.all_collection_ids()) {
        // A repeated id would enter the collection twice; it is skipped and the rest applied.
        if (FindEntry(id) != nullptr) {
            Log::Error("[CollectionsService] FetchConfig: collection id " + id + " listed twice, skipped");
            continue;
        }
        collections_.push_back(CollectionEntry{id, nullptr, 0});
    }
    const Api::CollectionConfig& config = response.collections_config();
    unlockLevel_ = config.unlock_level();
    isFeatureEnabled_ = config.enabled();
    int index = 0;
    for (const Api::Collection& collection : config.collections()) {
        // Places follow the answer's order from 0, which may differ from the order of the ids in
        // the table.
        Store(collection, index++);
    }
    lastFetchedCollectionKey_ = response.last_evaluated_key();
    Log::Info(Core::Format("#collection enabled={0}, unlockLevel={1}", isFeatureEnabled_ ? "True" : "False",
                           unlockLevel_));
    // Raised last, so listeners already find the table, the unlock level and the page key in
    // place.
    if (isFeatureEnabled_) {
        onInitComplete_.Raise();
    }
}

Rx::Observable<Rx::Unit> CollectionsService::LoadGeneralData() {
    // A missing asset becomes an error in the stream and is not thrown at the caller;
    // FetchConfig's Catch takes it.
    if (!AssetLoadingHelper::AssetExists(GeneralDataKey)) {
        return Rx::Observable<>::Throw<Rx::Unit>(
            std::runtime_error(std::string("no asset ") + GeneralDataKey));
    }
    const Core::LivenessToken alive = alive_.Token();
    return AssetLoadingHelper::LoadAsset<CollectionSpriteCollectionsData>(GeneralDataKey)
        .Select([this, alive](const std::shared_ptr<CollectionSpriteCollectionsData>& data) {
            if (alive) {
                generalData_ = data;
            }
            return Rx::Unit();
        });
}

// Gives the loaded collections placed after lastIndex, and asks the server for one more page when
// few are left. Pass the place of the last collection shown, or -1 to start at the beginning.
Rx::Observable<std::vector<CollectionEntry>> CollectionsService::FetchCollections(int lastIndex) {
    std::vector<CollectionEntry> cached;
    for (const CollectionEntry& entry : collections_) {
        if (entry.Collection && entry.ListIndex > lastIndex) {
            cached.push_back(entry);
        }
    }
    // The table is in the order of the ids, while the album goes by ListIndex.
    std::stable_sort(cached.begin(), cached.end(),
                     [](const CollectionEntry& left, const CollectionEntry& right) {
                         return left.ListIndex < right.ListIndex;
                     });
    // Four or more held collections are enough for an answer without a request. With places 0 to 6
    // loaded, a lastIndex of 2 leaves 3, 4, 5 and 6 and returns at once, while a lastIndex of 3
    // leaves three and fetches a page.
    if (cached.size() > 3 || allCollectionsFetched_) {
        return Rx::Observable<>::Return(std::move(cached));
    }
    const Core::LivenessToken alive = alive_.Token();
    return collectionApiService_->RequestCollectionsInfo(lastFetchedCollectionKey_, "")
        .Select([this, alive, lastIndex, cached](const std::shared_ptr<Api::CollectionResponse>& response) {
            if (!response) {
                throw std::runtime_error("no collections response");
            }
            // If the service ended meanwhile, the caller still gets what was held at the time of
            // the call.
            return alive ? ApplyPage(*response, lastIndex, cached) : cached;
        });
}

std::vector<CollectionEntry> CollectionsService::ApplyPage(const Api::CollectionResponse& response,
                                                           int lastIndex,
                                                           std::vector<CollectionEntry> cached) {
    // Every collection of a page is one the first answer named; a stranger fails the page, before anything
    // of it is kept.
    for (const Api::Collection& collection : response.collections_config().collections()) {
        if (FindEntry(collection.collection_id()) == nullptr) {
            throw std::runtime_error("collection " + collection.collection_id() +
                                     " is not among the collection ids");
        }
    }
    // New collections go after the highest place held, so that a collection fetched by id meanwhile keeps
    // its own place.
    int next = std::max(lastIndex, HighestListIndex()) + 1;
    for (const Api::Collection& collection : response.collections_config().collections()) {
        // A collection already held keeps its object, and with it the counts added on this device
        // and its place. It is not added to the result a second time either.
        if (FindEntry(collection.collection_id())->Collection) {
            continue;
        }
        Store(collection, next++);
        // The stored entry is copied, so the result shares the table's object and shows later
        // count changes.
        cached.push_back(*FindEntry(collection.collection_id()));
    }
    lastFetchedCollectionKey_ = response.last_evaluated_key();
    // A page without a key is the last one. From then on FetchCollections answers from the table
    // alone, however few are left.
    allCollectionsFetched_ = lastFetchedCollectionKey_.empty();
    return cached;
}

// Answers null for an empty id and the held object for a loaded set. For the rest it returns a
// stream that starts a request on subscription, or joins the one already running for that id.
Rx::Observable<std::shared_ptr<const Api::Collection>> CollectionsService::GetCollectionById(
    const std::string& collectionId) {
    using Result = std::shared_ptr<const Api::Collection>;
    if (collectionId.empty()) {
        return Rx::Observable<>::Return(Result());
    }
    if (CollectionEntry* entry = FindEntry(collectionId); entry != nullptr && entry->Collection) {
        return Rx::Observable<>::Return(Result(entry->Collection));
    }
    const Core::LivenessToken alive = alive_.Token();
    return Rx::Observable<>::Create<Result>(
        [this, alive, collectionId](const Rx::Observer<Result>& observer) {
            // Subscription can come long after the call, so the token is checked again here before
            // the service is used.
            if (!alive) {
                observer.OnNext(Result());
                observer.OnCompleted();
                return Rx::Disposable();
            }
            // Two answers for one set would each replace the entry, the later one dropping what was counted
            // on the first: a second caller waits on the request in flight.
            std::shared_ptr<CollectionFetch>& fetch = collectionFetches_[collectionId];
            const bool start = fetch == nullptr;
            if (start) {
                fetch = std::make_shared<CollectionFetch>();
            }
            // A copy of the pointer, because the request may answer while it is being started.
            // That erases the map entry and would leave the reference above dangling.
            const std::shared_ptr<CollectionFetch> held = fetch;
            // Subscribed before the request starts, so an immediate answer still reaches this
            // observer.
            Rx::Disposable subscription = held->Answer.Subscribe(observer);
            if (start) {
                StartCollectionFetch(collectionId, held);
            }
            return subscription;
        });
}

void CollectionsService::StartCollectionFetch(const std::string& collectionId,
                                              const std::shared_ptr<CollectionFetch>& fetch) {
    using Result = std::shared_ptr<const Api::Collection>;
    const Core::LivenessToken alive = alive_.Token();
    // The callbacks hold the fetch weakly. The fetch owns the request and the request owns the
    // callbacks, so a strong pointer here would keep all three alive in a ring.
    const std::weak_ptr<CollectionFetch> weak = fetch;
    // The service holds the request, so a caller that leaves early does not cancel the catches it carries.
    fetch->Request =
        collectionApiService_->RequestCollectionsInfo("", collectionId)
            .Subscribe(
                [this, alive, collectionId, weak](const std::shared_ptr<Api::CollectionResponse>& response) {
                    // This strong pointer keeps the fetch alive through the callback, after
                    // EndCollectionFetch has dropped the map's hold on it.
                    const std::shared_ptr<CollectionFetch> fetch = weak.lock();
                    if (!alive || !fetch) {
                        return;
                    }
                    // Taken off the map before anyone is answered, so a listener that asks again
                    // does not join a finished request.
                    EndCollectionFetch(collectionId, fetch);
                    if (!response) {
                        fetch->Answer.OnError(
                            std::make_exception_ptr(std::runtime_error("no collections response")));
                        return;
                    }
                    // Content first, then the waiting catches, then the answer: subscribers
                    // receive the set with those catches already counted.
                    ApplyCollection(*response);
                    for (const std::shared_ptr<PendingCatch>& caught : fetch->Catches) {
                        // The same catch object waits in several fetches, and Counted makes sure
                        // it is added once. If sets A and B are in flight and A arrives without
                        // the animal, the catch stays open, and B counts it if it holds it.
                        if (!caught->Counted && FindItemByItemId(caught->ItemId) != nullptr) {
                            caught->Counted = true;
                            // Passed as not mid-round because the daub event, if due, was raised
                            // when the catch came in; here just the count is missing.
                            AddCollectedCountForItemId(caught->ItemId, caught->Rarity, false);
                        }
                    }
                    const CollectionEntry* entry = FindEntry(collectionId);
                    // The answer is null if the id has no entry, or if its entry still has no
                    // content.
                    fetch->Answer.EmitAndComplete(entry != nullptr ? entry->Collection : Result());
                },
                [this, alive, collectionId, weak](std::exception_ptr error) {
                    const std::shared_ptr<CollectionFetch> fetch = weak.lock();
                    if (!alive || !fetch) {
                        return;
                    }
                    // A failed fetch takes its waiting catches with it; those that also wait in
                    // another fetch can still be counted there.
                    EndCollectionFetch(collectionId, fetch);
                    fetch->Answer.OnError(std::move(error));
                },
                [this, alive, collectionId, weak] {
                    // An answer that ends without a response ends its callers too.
                    if (const std::shared_ptr<CollectionFetch> fetch = weak.lock(); alive && fetch) {
                        EndCollectionFetch(collectionId, fetch);
                        fetch->Answer.OnCompleted();
                    }
                });
}

void CollectionsService::EndCollectionFetch(const std::string& collectionId,
                                            const std::shared_ptr<CollectionFetch>& fetch) {
    const auto found = collectionFetches_.find(collectionId);
    // Compares the fetch as well as the id, so a late end of an old request cannot remove a newer
    // one for the same set.
    if (found != collectionFetches_.end() && found->second == fetch) {
        collectionFetches_.erase(found);
    }
}

// Unlike ApplyPage, this accepts ids not yet in the table and overwrites content already held.
// With 4 as the highest place, the collections of the answer get 5, 6 and so on.
void CollectionsService::ApplyCollection(const Api::CollectionResponse& response) {
    int next = HighestListIndex() + 1;
    for (const Api::Collection& collection : response.collections_config().collections()) {
        Store(collection, next++);
    }
}

// Lookups by item id.

std::shared_ptr<const Api::Collection> CollectionsService::FindCollectionByItemId(
    const std::string& itemId) const {
    // Searches the loaded collections alone, so null can also mean that the animal's set has not
    // been fetched. Should two sets hold the same item id, the first in the table wins.
    for (const CollectionEntry& entry : collections_) {
        if (!entry.Collection) {
            continue;
        }
        for (const Api::CollectionItem& item : entry.Collection->items()) {
            if (item.collection_item_id() == itemId) {
                return entry.Collection;
            }
        }
    }
    return nullptr;
}

std::shared_ptr<const Api::CollectionItem> CollectionsService::FindItemByItemId(
    const std::string& itemId) const {
    const std::shared_ptr<const Api::Collection> collection = FindCollectionByItemId(itemId);
    if (!collection) {
        return nullptr;
    }
    for (const Api::CollectionItem& item : collection->items()) {
        if (item.collection_item_id() == itemId) {
            // Shares the collection's ownership: the item lives as long as its collection.
            return std::shared_ptr<const Api::CollectionItem>(collection, &item);
        }
    }
    return nullptr;
}

// An empty id stands for an animal whose collection is not loaded.
std::string CollectionsService::FindCollectionIdByItemId(const std::string& itemId) const {
    const std::shared_ptr<const Api::Collection> collection = FindCollectionByItemId(itemId);
    return collection ? collection->collection_id() : std::string();
}

// Finds the item for changing in place. The owner argument may be null; when given, it is written
// only on a find, so callers set it to null beforehand.
Api::CollectionItem* CollectionsService::FindWritableItem(const std::string& itemId,
                                                          CollectionEntry** owner) {
    for (CollectionEntry& entry : collections_) {
        if (!entry.Collection) {
            continue;
        }
        for (Api::CollectionItem& item : *Writable(entry)->mutable_items()) {
            if (item.collection_item_id() == itemId) {
                if (owner != nullptr) {
                    *owner = &entry;
                }
                return &item;
            }
        }
    }
    return nullptr;
}

Rx::Observable<std::shared_ptr<const CollectionSpriteCollectionItemData>>
CollectionsService::LoadCollectionData(const std::string& collectionId, bool) {
    using Result = std::shared_ptr<const CollectionSpriteCollectionItemData>;
    const std::string key = CollectionKeyPrefix + collectionId;
    // Deferred, so the check for the asset happens at each subscription and not when the method is
    // called. A collection without art gives null, not an error.
    return Rx::Observable<>::Defer([key]() -> Rx::Observable<Result> {
        if (!AssetLoadingHelper::AssetExists(key)) {
            return Rx::Observable<>::Return(Result());
        }
        return AssetLoadingHelper::LoadAsset<CollectionSpriteCollectionItemData>(key).Select(
            [](const std::shared_ptr<CollectionSpriteCollectionItemData>& data) { return Result(data); });
    });
}

// Seen and collected counts.

void CollectionsService::AddSeenStateForItemId(const std::string& itemId, Api::CollectionItemRarity rarity) {
    // Stays empty in the log line when the animal or its rarity entry is not found and nothing was
    // counted.
    std::string count;
    if (Api::CollectionItem* item = FindWritableItem(itemId, nullptr)) {
        if (Api::ItemRarity* entry = WritableRarityEntry(*item, rarity)) {
            entry->set_seen_times(entry->seen_times() + 1);
            count = std::to_string(entry->seen_times());
        }
    }
    Log::Info(Core::Format("[CollectionsService] AddSeenStateForItemId({0}, {1}): {2}", itemId,
                           RarityName(rarity), count));
}

// Adds one catch to the animal's count and then checks whether that completes the set. An animal
// whose set is not loaded has its catch left with the fetches in flight.
void CollectionsService::AddCollectedCountForItemId(const std::string& itemId,
                                                    Api::CollectionItemRarity rarity, bool midRound) {
    // Raised before the lookup, so listeners hear of the daub even when the set is not loaded.
    if (midRound) {
        itemDaubed_.Raise(itemId);
    }
    CollectionEntry* owner = nullptr;
    Api::CollectionItem* item = FindWritableItem(itemId, &owner);
    if (item == nullptr) {
        // The set may be on its way: the answers of the fetches in flight carry it without this catch (the
        // server counts it later), so the first of them that holds the animal counts it.
        if (!collectionFetches_.empty()) {
            // One object shared by all the fetches, so that the first to count it marks it for the
            // others.
            auto caught = std::make_shared<PendingCatch>(PendingCatch{itemId, rarity});
            for (auto& [id, fetch] : collectionFetches_) {
                fetch->Catches.push_back(caught);
            }
        }
        Log::Info(Core::Format("[CollectionsService] AddCollectedCountForItemId({0}, {1}): not loaded, {2}",
                               itemId, RarityName(rarity),
                               collectionFetches_.empty() ? "dropped" : "counted when its set arrives"));
        return;
    }
    std::string count;
    if (Api::ItemRarity* entry = WritableRarityEntry(*item, rarity)) {
        entry->set_collected_count(entry->collected_count() + 1);
        count = std::to_string(entry->collected_count());
    }
    Log::Info(Core::Format("[CollectionsService] AddCollectedCountForItemId({0}, {1}): {2}", itemId,
                           RarityName(rarity), count));
    // Runs after the count is raised, as the animal just caught may be the last one missing.
    TrySetCollected(*owner, rarity);
}

// Marks the set collected in one rarity when each animal that counts has at least one catch in it.
// Counts of 1, 2 and 0 leave it open, unless the animal with 0 is excluded from completion. It
// sets the mark and does not take it back.
void CollectionsService::TrySetCollected(CollectionEntry& entry, Api::CollectionItemRarity rarity) {
    const std::shared_ptr<Api::Collection> collection = Writable(entry);
    for (const Api::CollectionItem& item : collection->items()) {
        if (item.set_completion_excluded()) {
            continue;
        }
        const Api::ItemRarity* held = RarityEntry(item, rarity);
        if (held == nullptr || held->collected_count() <= 0) {
            return;
        }
    }
    for (Api::CollectionData& data : *collection->mutable_collection_data()) {
        if (data.rarity() == rarity) {
            data.set_is_collected(true);
            return;
        }
    }
}

// Takes one catch of the rarity from each animal that counts towards the set: counts of 2, 1 and 3
// become 1, 0 and 2. Excluded animals keep theirs, and a set without content is left alone.
void CollectionsService::RemoveCollectionSet(const std::string& collectionId,
                                             Api::CollectionItemRarity rarity) {
    CollectionEntry* entry = FindEntry(collectionId);
    if (entry == nullptr || !entry->Collection) {
        return;
    }
    for (Api::CollectionItem& item : *Writable(*entry)->mutable_items()) {
        if (item.set_completion_excluded()) {
            continue;
        }
        if (Api::ItemRarity* held = WritableRarityEntry(item, rarity)) {
            held->set_collected_count(held->collected_count() - 1);
        }
    }
}

// True while no catch of this rarity is counted, with a missing rarity entry read as zero. It is
// false when the animal's set is not loaded, and for a collection marked collected as a whole.
bool CollectionsService::IsPetNew(const std::string& itemId, Api::CollectionItemRarity rarity) const {
    const std::shared_ptr<const Api::Collection> collection = FindCollectionByItemId(itemId);
    const std::shared_ptr<const Api::CollectionItem> item = FindItemByItemId(itemId);
    if (!collection || !item || collection->is_collected()) {
        return false;
    }
    const Api::ItemRarity* entry = RarityEntry(*item, rarity);
    return entry == nullptr || entry->collected_count() <= 0;
}

// The tutorial.

void CollectionsService::TryStartTutorial(int step) {
    // Steps only move forward, and a step may be skipped. After step 1, another call with 1 does
    // nothing, while 2 or 3 is shown. Before FetchConfig has loaded the progress, calls have no
    // effect.
    if (!collectionUserData_ || !collectionUserData_->IsNeedToShowTutorial ||
        collectionUserData_->LastStepShowed >= step) {
        return;
    }
    tutorialStepTriggered_.Raise(step);
    // Step 3 ends the tutorial; with the flag saved as false, later calls stop at the check above.
    if (step == 3) {
        collectionUserData_->IsNeedToShowTutorial = false;
    }
    collectionUserData_->LastStepShowed = step;
    SaveUserData();
}

void CollectionsService::SaveUserData() {
    keyValueStorage_->Store(TutorialKey, collectionUserData_);
}

// The round's prizes.

void CollectionsService::UpdateCollectionPrize(const std::string& collectionItemId,
                                               std::optional<CollectionCellPrize> cellPrize,
                                               std::optional<std::shared_ptr<const Api::CollectionItem>> item,
                                               std::optional<Engine::Transform*> cellTransform) {
    // Creates the prize if the id is new. An argument left as nullopt keeps its field, so the
    // cell, the item and the transform can arrive at different times. A given null is a value and
    // overwrites what was stored.
    CollectionPrize& prize = collectionPrizes_[collectionItemId];
    if (cellPrize) {
        prize.CellPrize = cellPrize->Prize;
        prize.IsBuddy = cellPrize->IsBuddy;
    }
    if (item) {
        prize.Item = *item;
    }
    if (cellTransform) {
        prize.CellTransform = Engine::Ref<Engine::Transform>(*cellTransform);
    }
}

// With clear set, the prizes start afresh for a round; without it they are merged. Since the key
// is the animal's id, two cells with the same animal make one prize, and the later cell is the one
// kept.
void CollectionsService::UpdateCollectionPrizes(const Prizes& prizes, bool clear) {
    if (clear) {
        collectionPrizes_.clear();
    }
    for (const CollectionCellPrize& prize : prizes) {
        if (prize.Prize) {
            UpdateCollectionPrize(prize.Prize->collection_item_id(), prize, std::nullopt, std::nullopt);
        }
    }
}

// Takes over a round's prizes and rules, and for a hot round loads the sets its prizes need before
// announcing it. The prizes are stored even when the feature is off.
void CollectionsService::RoundChanged(const Api::Round& round, const Prizes& prizes, bool roundInProgress) {
    UpdateCollectionPrizes(prizes, true);
    // The same round can be reported again. Its seen list is then kept, so an animal is not
    // counted as seen twice in one round.
    if (round.round_id() != seenRoundId_) {
        seenThisRound_.clear();
        seenRoundId_ = round.round_id();
    }
    if (round.round_id().empty() || !isFeatureEnabled_) {
        return;
    }
    isHotRound_ = round.round_rules().is_hot();
    isCollectionRunning_.SetValue(round.round_rules().is_hot_chance());
    if (!isHotRound_) {
        return;
    }
    // Set before the subscription below, because loaded sets can answer at once and the callback
    // reads this field.
    isRoundInProgress_ = roundInProgress;
    const bool hasCards = prizes.empty();
    const Core::LivenessToken alive = alive_.Token();
    // The subscription is tied to the service's lifetime; without that holder the download is not
    // started.
    if (DisposeWithService) {
        DisposeWithService->Add(DownloadDependencies().Subscribe(
            [this, alive, hasCards](const Rx::Unit&) {
                // Reads the field and not the argument: the round may have begun, or another may
                // have come, while the sets were loading.
                if (alive && isRoundInProgress_) {
                    OnHotRoundStarted(hasCards);
                }
            },
            [](std::exception_ptr error) {
                Log::Error("[CollectionsService] RoundChanged: loading the prizes' collections failed",
                           std::move(error));
            }));
    }
}

// Merges the prizes on each ball, but the start of play is announced once: the flag set below
// stops later balls at this check.
void CollectionsService::BallCalled(const Prizes& prizes) {
    UpdateCollectionPrizes(prizes, false);
    if (!isFeatureEnabled_ || !isHotRound_ || isRoundInProgress_) {
        return;
    }
    isRoundInProgress_ = true;
    if (prizes.empty()) {
        OnHotRoundStarted(false);
        return;
    }
    // The cells are looked up before the event, so its listeners can already ask for each prize's
    // place on screen.
    SetCellOnStart();
    cardsBought_.Raise();
}

// Announces a hot round again when cards bearing collection animals come in while it is running.
void CollectionsService::UpdateCards(bool anyCollectionItemsOnCards) {
    if (isRoundInProgress_ && isHotRound_ && anyCollectionItemsOnCards) {
        OnHotRoundStarted(true);
    }
}

// Gives one item per prize, including those whose Item is still null, so the list is as long as
// the set of prizes.
ICollectionsService::PrizeItems CollectionsService::CurrentPrizeItems() const {
    PrizeItems items;
    for (const auto& [id, prize] : collectionPrizes_) {
        items.push_back(CollectionPrizeItem{prize.Item, prize.IsBuddy});
    }
    return items;
}

// Prizes whose item has not loaded are left out here, unlike in CurrentPrizeItems. With none
// loaded the event still goes out with an empty list, but no sighting is counted.
void CollectionsService::OnHotRoundStarted(bool hasCards) {
    PrizeItems items;
    for (const auto& [id, prize] : collectionPrizes_) {
        if (prize.Item) {
            items.push_back(CollectionPrizeItem{prize.Item, prize.IsBuddy});
        }
    }
    hotRoundStarted_.Raise(items, hasCards);
    if (!items.empty()) {
        CountSightings();
    }
}

void CollectionsService::CountSightings() {
    // Copied first: a sighting's log line may reach code that changes the prizes.
    std::vector<std::pair<std::string, Api::CollectionItemRarity>> sightings;
    for (const auto& [id, prize] : collectionPrizes_) {
        // The order of the two tests matters: a prize without its cell data is not marked as seen,
        // so it can still be counted later in the round. insert reports true the first time alone,
        // so a second call in the same round adds nothing.
        if (prize.CellPrize && seenThisRound_.insert(id).second) {
            sightings.emplace_back(prize.CellPrize->collection_item_id(),
                                   prize.CellPrize->collection_item_rarity());
        }
    }
    for (const auto& [id, rarity] : sightings) {
        AddSeenStateForItemId(id, rarity);
    }
}

// Finds the screen cell of each prize on the player's own cards; buddy cards are passed over. A
// later card with the same animal replaces the cell found on an earlier one.
void CollectionsService::SetCellOnStart() {
    std::vector<std::shared_ptr<BingoClient::ICardViewModel>> cards;
    for (const std::shared_ptr<BingoClient::ICardViewModel>& card : cellTransformRequester_->Cards()) {
        if (card && !card->IsBuddy()) {
            cards.push_back(card);
        }
    }
    Log::Info(Core::Format("#collections cardsCount={0}", static_cast<int>(cards.size())));
    for (const std::shared_ptr<BingoClient::ICardViewModel>& card : cards) {
        for (const Api::CellPrize& prize : card->CardFeatures().cell_prizes()) {
            // Prizes of other kinds carry no animal id and are skipped. The first one with an id
            // is the card's collection prize, and the search of that card ends there.
            if (prize.collection_item_id().empty()) {
                continue;
            }
            const auto found = collectionPrizes_.find(prize.collection_item_id());
            if (found != collectionPrizes_.end()) {
                Engine::Transform* cell = cellTransformRequester_->GetCell(card->Index(), prize.cell_index());
                found->second.CellTransform = Engine::Ref<Engine::Transform>(cell);
                Log::Info(Core::Format("#collections cardIndex={0} cellTransform={1}", card->Index(),
                                       TransformName(cell)));
            }
            break;
        }
    }
}

// Refreshes the prize's item and cell ahead of the animation and leaves its cell data, and so its
// rarity, as they were. The item is null when its set is not loaded.
void CollectionsService::PrepareForCollectionAnimation(const std::string& collectionItemId,
                                                       Engine::Transform* cellTransform) {
    UpdateCollectionPrize(collectionItemId, std::nullopt, FindItemByItemId(collectionItemId), cellTransform);
    Log::Info("PrepareForCollectionAnimation: collectionItemId=" + collectionItemId +
              " cellTransform=" + TransformName(cellTransform));
}

// The landing event goes out in any case. The token's icon and the sightings wait until every
// prize has its item; one missing item stops both.
void CollectionsService::StartShowView() {
    Log::Info("#collections StartShowView");
    itemLandedToCard_.Raise();
    for (const auto& [id, prize] : collectionPrizes_) {
        if (!prize.Item) {
            return;
        }
    }
    ChangePetFlyingTokenRarity();
    CountSightings();
}

// One icon stands for all the prizes, so it takes the smallest rarity value among them, or plain
// when no prize has cell data. Before the general art is loaded the icon stays as it was.
void CollectionsService::ChangePetFlyingTokenRarity() {
    std::optional<Api::CollectionItemRarity> lowest;
    for (const auto& [id, prize] : collectionPrizes_) {
        if (prize.CellPrize && (!lowest || prize.CellPrize->collection_item_rarity() < *lowest)) {
            lowest = prize.CellPrize->collection_item_rarity();
        }
    }
    if (generalData_ && imageService_) {
        imageService_->SetItemIcon(Api::AnimalQuestItem,
                                   generalData_->GetPetIcon(lowest.value_or(Api::rarity_plain)));
    }
}

Rx::Observable<ICollectionsService::PrizeItems> CollectionsService::FetchCollectionPrizeItems() {
    // True for an empty map as well, so a round without prizes gets an empty list at once.
    const bool complete = std::all_of(collectionPrizes_.begin(), collectionPrizes_.end(),
                                      [](const auto& entry) { return entry.second.Item != nullptr; });
    if (complete) {
        return Rx::Observable<>::Return(CurrentPrizeItems());
    }
    // Built once and kept for later calls. Defer makes that work: each subscription downloads for
    // the prizes held at that moment, not for those of the first call.
    if (!downloadDependenciesObservable_) {
        const Core::LivenessToken alive = alive_.Token();
        downloadDependenciesObservable_ =
            Rx::Observable<>::Defer([this, alive]() {
                return alive ? DownloadDependencies() : Rx::Observable<>::ReturnUnit();
            }).Select([this, alive](const Rx::Unit&) { return alive ? CurrentPrizeItems() : PrizeItems(); });
    }
    return *downloadDependenciesObservable_;
}

Rx::Observable<Rx::Unit> CollectionsService::DownloadDependencies() {
    // A set, so that three missing animals from two collections cause two downloads. Prizes that
    // already have their item need none.
    std::set<std::string> ids;
    for (const auto& [id, prize] : collectionPrizes_) {
        if (!prize.Item && prize.CellPrize) {
            ids.insert(prize.CellPrize->collection_id());
        }
    }
    if (ids.empty()) {
        return Rx::Observable<>::ReturnUnit();
    }
    std::vector<Rx::Observable<Rx::Unit>> downloads;
    for (const std::string& id : ids) {
        downloads.push_back(DownloadDependencies(id));
    }
    return Rx::Observable<>::WhenAll(std::move(downloads));
}

// Fetches one collection, fills in the items of its prizes and then preloads its art.
Rx::Observable<Rx::Unit> CollectionsService::DownloadDependencies(const std::string& collectionId) {
    if (collectionId.empty()) {
        return Rx::Observable<>::ReturnUnit();
    }
    const Core::LivenessToken alive = alive_.Token();
    return GetCollectionById(collectionId)
        .Select([this, alive, collectionId](const std::shared_ptr<const Api::Collection>& collection) {
            if (alive && collection) {
                // The prizes are walked when the answer arrives, so one added during the request
                // is filled in too, and one removed meanwhile does not come back.
                for (auto& [id, prize] : collectionPrizes_) {
                    if (!prize.CellPrize || prize.CellPrize->collection_id() != collectionId) {
                        continue;
                    }
                    for (const Api::CollectionItem& item : collection->items()) {
                        if (item.collection_item_id() == prize.CellPrize->collection_item_id()) {
                            // Points at the item but shares ownership of the collection, so the
                            // item stays valid even if the table replaces that collection.
                            prize.Item = std::shared_ptr<const Api::CollectionItem>(collection, &item);
                            break;
                        }
                    }
                }
            }
            return Rx::Unit();
        })
        .SelectMany([this, collectionId](const Rx::Unit&) { return TryPreloadBundle(collectionId); });
}

Rx::Observable<Rx::Unit> CollectionsService::TryPreloadBundle(const std::string& collectionId) {
    const std::string key = CollectionKeyPrefix + collectionId;
    // A collection without art completes normally, so it does not fail the download of the other
    // prizes.
    if (!AssetLoadingHelper::AssetExists(key)) {
        return Rx::Observable<>::ReturnUnit();
    }
    return AssetLoadingHelper::PreloadAsset(key, true).ToObservable();
}

Api::CollectionItemRarity CollectionsService::GetCollectionPrizeRarity(
    const std::string& collectionItemId) const {
    const auto found = collectionPrizes_.find(collectionItemId);
    // An unknown animal, or a prize without cell data yet, counts as plain.
    return found != collectionPrizes_.end() && found->second.CellPrize
               ? found->second.CellPrize->collection_item_rarity()
               : Api::rarity_plain;
}

Engine::Transform* CollectionsService::GetCollectionPrizeCellTransform(
    const std::string& collectionItemId) const {
    const auto found = collectionPrizes_.find(collectionItemId);
    // Null for an animal that is not among the prizes; a known prize can give null too, when its
    // cell was not found.
    return found != collectionPrizes_.end() ? found->second.CellTransform.Get() : nullptr;
}

}  // namespace Tovak::Application
