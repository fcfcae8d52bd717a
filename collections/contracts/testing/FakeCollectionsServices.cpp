/*
 * Carries out the longer methods of the collections, cell and moments fakes. Commands append a
 * line to calls and, with few exceptions, change nothing else, so later lookups still answer what
 * the test put in the public fields. Lookups read those fields and answer an unknown id with a
 * fallback instead of failing. Most streams are built from the fields at the moment of the call;
 * the loading of a collection's art is put off until each subscription.
 */
#include "collections/contracts/testing/FakeCollectionsServices.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "protocol/api/MomentsAlbumResponse.pb.h"
#include "protocol/api/MomentsAlbumsResponse.pb.h"
#include "protocol/api/MomentsCardsHistoryResponse.pb.h"
#include "protocol/common/Collection.pb.h"
#include "protocol/common/Round.pb.h"

namespace Tovak::Application {

void FakeCollectionsService::RoundChanged(const Api::Round& round, const Prizes& prizes,
                                          bool roundInProgress) {
    // Replaces what an earlier round or ball left, so a test that wants those prizes must read
    // them before the next call. Of the round, only the id reaches the log.
    lastPrizes = prizes;
    calls->push_back(
        fmt::format("RoundChanged({}, {} prizes, {})", round.round_id(), prizes.size(), roundInProgress));
}

void FakeCollectionsService::BallCalled(const Prizes& prizes) {
    lastPrizes = prizes;
    calls->push_back(fmt::format("BallCalled({} prizes)", prizes.size()));
}

void FakeCollectionsService::UpdateCards(bool anyCollectionItemsOnCards) {
    // fmt writes a bool as "true" or "false", which is the form a test has to expect in the line.
    calls->push_back(fmt::format("UpdateCards({})", anyCollectionItemsOnCards));
}

void FakeCollectionsService::AddCollectedCountForItemId(const std::string& collectionItemId,
                                                        Api::CollectionItemRarity rarity, bool midRound) {
    // Logged only: the items held in collections keep their counts, so a lookup after this call
    // gives the same item as before.
    calls->push_back(fmt::format("AddCollectedCountForItemId({}, {}, {})", collectionItemId,
                                 static_cast<int>(rarity), midRound));
}

void FakeCollectionsService::AddSeenStateForItemId(const std::string& collectionItemId,
                                                   Api::CollectionItemRarity rarity) {
    calls->push_back(
        fmt::format("AddSeenStateForItemId({}, {})", collectionItemId, static_cast<int>(rarity)));
}

void FakeCollectionsService::PrepareForCollectionAnimation(const std::string& collectionItemId,
                                                           Engine::Transform*) {
    // The cell is neither read nor logged, so a test may pass null for it.
    calls->push_back("PrepareForCollectionAnimation(" + collectionItemId + ")");
}

void FakeCollectionsService::SetSwipeLock(bool locked) {
    // Also changes state, so IsSwipeLocked gives the new value to code that asks after this call.
    isSwipeLocked = locked;
    calls->push_back(fmt::format("SetSwipeLock({})", locked));
}

void FakeCollectionsService::TryStartTutorial(int step) {
    calls->push_back(fmt::format("TryStartTutorial({})", step));
}

Rx::Observable<std::shared_ptr<const Api::Collection>> FakeCollectionsService::GetCollectionById(
    const std::string& collectionId) {
    calls->push_back("GetCollectionById(" + collectionId + ")");
    const auto found = collections.find(collectionId);
    // An unknown id yields a null pointer as the stream's value, not an empty or failed stream, so
    // subscribers still get their one value. The search is done at the call; a collection added
    // afterwards is not seen by a stream already handed out.
    return Rx::Observable<>::Return(found != collections.end() ? found->second
                                                               : std::shared_ptr<const Api::Collection>());
}

void FakeCollectionsService::RemoveCollectionSet(const std::string& collectionId,
                                                 Api::CollectionItemRarity rarity) {
    // The set is not taken out of collections or entries; a test that needs it gone must remove it
    // itself.
    calls->push_back(fmt::format("RemoveCollectionSet({}, {})", collectionId, static_cast<int>(rarity)));
}

Api::CollectionItemRarity FakeCollectionsService::GetCollectionPrizeRarity(
    const std::string& collectionItemId) const {
    const auto found = prizeRarities.find(collectionItemId);
    return found != prizeRarities.end() ? found->second : Api::rarity_plain;
}

Rx::Observable<std::vector<CollectionEntry>> FakeCollectionsService::FetchCollections(int lastIndex) {
    calls->push_back(fmt::format("FetchCollections({})", lastIndex));
    std::vector<CollectionEntry> after;
    for (const CollectionEntry& entry : entries) {
        // Compares the entry's own ListIndex, not its position in the vector, and leaves out
        // entries without a collection. With indexes 0, 1 and 2, a lastIndex of 0 gives entries 1
        // and 2, while -1 gives all three.
        if (entry.Collection && entry.ListIndex > lastIndex) {
            after.push_back(entry);
        }
    }
    return Rx::Observable<>::Return(std::move(after));
}

std::shared_ptr<const Api::Collection> FakeCollectionsService::FindCollectionByItemId(
    const std::string& itemId) const {
    // The map is walked in order of collection id, so an item listed in two collections is found
    // in the one whose id sorts first. This searches collections, not entries: a collection put
    // only in entries is not found.
    for (const auto& [id, collection] : collections) {
        if (collection == nullptr) {
            continue;
        }
        for (const Api::CollectionItem& item : collection->items()) {
            if (item.collection_item_id() == itemId) {
                return collection;
            }
        }
    }
    return nullptr;
}

std::string FakeCollectionsService::FindCollectionIdByItemId(const std::string& itemId) const {
    const std::shared_ptr<const Api::Collection> collection = FindCollectionByItemId(itemId);
    // An item in no collection gives an empty string.
    return collection ? collection->collection_id() : std::string();
}

std::shared_ptr<const Api::CollectionItem> FakeCollectionsService::FindItemByItemId(
    const std::string& itemId) const {
    const std::shared_ptr<const Api::Collection> collection = FindCollectionByItemId(itemId);
    if (collection == nullptr) {
        return nullptr;
    }
    for (const Api::CollectionItem& item : collection->items()) {
        if (item.collection_item_id() == itemId) {
            // The pointer shares ownership of the whole collection while pointing at one item
            // inside it. The item thus stays valid for as long as the caller keeps the pointer,
            // even if the test drops the collection from the map.
            return {collection, &item};
        }
    }
    return nullptr;
}

bool FakeCollectionsService::IsPetNew(const std::string& itemId, Api::CollectionItemRarity) const {
    // The rarity is ignored: an id listed in newPets is new in each rarity.
    return std::find(newPets.begin(), newPets.end(), itemId) != newPets.end();
}

Rx::Observable<std::shared_ptr<const CollectionSpriteCollectionItemData>>
FakeCollectionsService::LoadCollectionData(const std::string& collectionId, bool immediately) {
    using Data = std::shared_ptr<const CollectionSpriteCollectionItemData>;
    // Defer runs this body at each subscription, so the log line, the failure count and the fields
    // are taken then, and a stream that nobody subscribes to leaves no trace. The fake must
    // outlive the stream, as the body uses it through a bare pointer.
    return Rx::Observable<>::Defer([this, collectionId, immediately]() -> Rx::Observable<Data> {
        calls->push_back(fmt::format("LoadCollectionData({}, {})", collectionId, immediately));
        // Checked before holding, so a load can fail even while holdCollectionData is set. With a
        // count of 2, the first two subscriptions fail and the third goes on, whichever ids they
        // ask for; a retry that subscribes again uses up one failure each time.
        if (collectionDataFailures > 0) {
            --collectionDataFailures;
            return Rx::Observable<>::Throw<Data>(std::runtime_error("load failed"));
        }
        if (holdCollectionData) {
            Rx::Subject<Data> held;
            // A second held load of the same id replaces the subject kept here, and the first can
            // then no longer be answered through the map.
            heldCollectionData[collectionId] = held;
            return held;
        }
        const auto listed = collectionDataById.find(collectionId);
        // An id listed with a null pointer yields null; collectionData stands in only for ids that
        // are not listed.
        return Rx::Observable<>::Return(listed != collectionDataById.end() ? listed->second : collectionData);
    });
}

void FakeCellTransformRequester::AddCards(const CardList& given) {
    // Replaces the cards of an earlier call instead of adding to them; the logged count is that of
    // this call alone.
    cards = given;
    calls->push_back(fmt::format("AddCards({})", given.size()));
}

void FakeCellTransformRequester::AddMethod(CellLookup lookup, Core::LivenessToken owner) {
    getCell = std::move(lookup);
    // The parameter hides the field of the same name, hence this->. The token is kept for the test
    // to look at; GetCell does not consult it.
    this->owner = std::move(owner);
    calls->emplace_back("AddMethod");
}

Rx::Observable<Rx::Unit> FakeMomentsViewModel::UpdateMomentsStatus() {
    calls->emplace_back("UpdateMomentsStatus");
    // The line is logged before the failure is considered, so a failing update is counted in calls
    // too. The failure is not used up: each call fails until the test clears updateFailure.
    return updateFailure ? Rx::Observable<>::Throw(updateFailure) : Rx::Observable<>::ReturnUnit();
}

Api::MomentsSet* FakeMomentsViewModel::GetSet(const std::string& setId) const {
    // Without an album the answer is null, the same as a caller must expect when no set can be
    // given.
    return album ? album->GetSetById(setId) : nullptr;
}

Api::MomentsCard* FakeMomentsViewModel::GetCard(const std::string& setId, const std::string& cardId) const {
    Api::MomentsSet* set = GetSet(setId);
    // GetCardById takes the set by reference, so a missing set has to be answered with null before
    // it is reached.
    return set ? MomentsAlbum::GetCardById(*set, cardId) : nullptr;
}

Rx::Observable<std::shared_ptr<Api::MomentsCardsHistoryResponse>> FakeMomentsViewModel::GetHistory(
    const std::string& from) {
    calls->push_back("GetHistory(" + from + ")");
    auto page = historyPages.find(from);
    // An unknown key yields a null page as a value, so the subscriber is still called and must
    // handle null.
    return Rx::Observable<>::Return(
        page != historyPages.end() ? page->second : std::shared_ptr<Api::MomentsCardsHistoryResponse>());
}

}  // namespace Tovak::Application
