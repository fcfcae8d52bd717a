#include "collections/contracts/testing/FakeCollectionsServices.h"

#include <fmt/format.h>

#include <stdexcept>

#include "protocol/common.pb.h"

namespace Tovak::Application {

void FakeCollectionsService::RoundChanged(const Api::Round& round, const Prizes& prizes,
                                          bool roundInProgress) {
    lastPrizes = prizes;
    calls->push_back(
        fmt::format("RoundChanged({}, {} prizes, {})", round.round_id(), prizes.size(), roundInProgress));
}

void FakeCollectionsService::BallCalled(const Prizes& prizes) {
    lastPrizes = prizes;
    calls->push_back(fmt::format("BallCalled({} prizes)", prizes.size()));
}

void FakeCollectionsService::UpdateCards(bool anyCollectionItemsOnCards) {
    calls->push_back(fmt::format("UpdateCards({})", anyCollectionItemsOnCards));
}

void FakeCollectionsService::AddCollectedCountForItemId(const std::string& collectionItemId,
                                                        Api::CollectionItemRarity rarity, bool midRound) {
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
    calls->push_back("PrepareForCollectionAnimation(" + collectionItemId + ")");
}

void FakeCollectionsService::SetSwipeLock(bool locked) {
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
    return Rx::Observable<>::Return(found != collections.end() ? found->second
                                                               : std::shared_ptr<const Api::Collection>());
}

Rx::Observable<std::shared_ptr<const CollectionSpriteCollectionItemData>>
FakeCollectionsService::LoadCollectionData(const std::string& collectionId, bool immediately) {
    using Data = std::shared_ptr<const CollectionSpriteCollectionItemData>;
    return Rx::Observable<>::Defer([this, collectionId, immediately]() -> Rx::Observable<Data> {
        calls->push_back(fmt::format("LoadCollectionData({}, {})", collectionId, immediately));
        if (collectionDataFailures > 0) {
            --collectionDataFailures;
            return Rx::Observable<>::Throw<Data>(std::runtime_error("load failed"));
        }
        return Rx::Observable<>::Return(collectionData);
    });
}

void FakeCellTransformRequester::AddCards(
    const std::vector<std::shared_ptr<BingoClient::ICardViewModel>>& cards) {
    calls->push_back(fmt::format("AddCards({})", cards.size()));
}

void FakeCellTransformRequester::AddMethod(CellLookup lookup) {
    getCell = std::move(lookup);
    calls->emplace_back("AddMethod");
}

Rx::Observable<Rx::Unit> FakeMomentsViewModel::UpdateMomentsStatus() {
    calls->emplace_back("UpdateMomentsStatus");
    return updateFailure ? Rx::Observable<>::Throw(updateFailure) : Rx::Observable<>::ReturnUnit();
}

}  // namespace Tovak::Application
