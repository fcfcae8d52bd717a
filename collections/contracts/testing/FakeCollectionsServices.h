#pragma once

#include <exception>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "collections/contracts/ICellTransformRequester.h"
#include "collections/contracts/ICollectionsService.h"
#include "collections/contracts/IMomentsViewModel.h"

namespace Tovak::Application {

// Each records its calls as lines in calls, which a test may share with other fakes:
// "RoundChanged(round-1, 2 prizes, false)", "BallCalled(2 prizes)", "UpdateCards(true)",
// "AddCollectedCountForItemId(pet-1, 1, true)", "AddSeenStateForItemId(pet-1, 1)", "SetSwipeLock(true)",
// "TryStartTutorial(2)", "AddCards(2)", "UpdateMomentsStatus", "LoadCollectionData(set-1, true)" (at each
// subscription). Streams complete at once.
class FakeCollectionsService final : public ICollectionsService {
public:
    Rx::Observable<Rx::Unit> FetchConfig() override {
        calls->emplace_back("FetchConfig");
        return Rx::Observable<>::ReturnUnit();
    }
    void RoundChanged(const Api::Round& round, const Prizes& prizes, bool roundInProgress) override;
    void BallCalled(const Prizes& prizes) override;
    bool HasCollectionPrizes() const override { return hasCollectionPrizes; }
    void UpdateCards(bool anyCollectionItemsOnCards) override;
    Rx::ReadOnlyReactiveProperty<bool> IsCollectionsRunning() const override { return isCollectionsRunning; }
    void AddCollectedCountForItemId(const std::string& collectionItemId, Api::CollectionItemRarity rarity,
                                    bool midRound) override;
    void AddSeenStateForItemId(const std::string& collectionItemId,
                               Api::CollectionItemRarity rarity) override;
    Core::Event<const std::string&>& ItemDaubed() override { return itemDaubed; }
    Core::Event<>& ItemLandedToCard() override { return itemLandedToCard; }
    void PrepareForCollectionAnimation(const std::string& collectionItemId, Engine::Transform* cell) override;
    void SetSwipeLock(bool locked) override;
    bool IsSwipeLocked() const override { return isSwipeLocked; }
    void TryStartTutorial(int step) override;
    Core::Event<int>& TutorialStepTriggered() override { return tutorialStepTriggered; }
    Rx::Observable<std::shared_ptr<const Api::Collection>> GetCollectionById(
        const std::string& collectionId) override;
    Rx::Observable<std::shared_ptr<const CollectionSpriteCollectionItemData>> LoadCollectionData(
        const std::string& collectionId, bool immediately) override;
    std::shared_ptr<const CollectionSpriteCollectionsData> GeneralData() const override {
        return generalData;
    }

    bool hasCollectionPrizes = false;
    bool isSwipeLocked = false;
    Rx::ReactiveProperty<bool> isCollectionsRunning{false};
    Core::Event<const std::string&> itemDaubed;
    Core::Event<> itemLandedToCard;
    Core::Event<int> tutorialStepTriggered;
    std::shared_ptr<const CollectionSpriteCollectionsData> generalData;
    // What GetCollectionById answers by id; null for any other.
    std::map<std::string, std::shared_ptr<const Api::Collection>> collections;
    // The first loads of a collection's art fail with "load failed"; later ones give collectionData.
    int collectionDataFailures = 0;
    std::shared_ptr<const CollectionSpriteCollectionItemData> collectionData;
    // The prizes of the last RoundChanged or BallCalled.
    Prizes lastPrizes;
    std::shared_ptr<std::vector<std::string>> calls = std::make_shared<std::vector<std::string>>();
};

class FakeCellTransformRequester final : public ICellTransformRequester {
public:
    void AddCards(const std::vector<std::shared_ptr<BingoClient::ICardViewModel>>& cards) override;
    void AddMethod(CellLookup getCell) override;

    CellLookup getCell;
    std::shared_ptr<std::vector<std::string>> calls = std::make_shared<std::vector<std::string>>();
};

class FakeMomentsViewModel final : public IMomentsViewModel {
public:
    Rx::Observable<Rx::Unit> UpdateMomentsStatus() override;
    bool MomentsAvailableForPlayer() const override { return momentsAvailableForPlayer; }
    Rx::ReadOnlyReactiveProperty<Core::DateTime> AlbumEndTime() const override { return albumEndTime; }
    Rx::ReadOnlyReactiveProperty<bool> HasUnseenCards() const override { return hasUnseenCards; }
    const Api::MomentsAlbumResponse* Album() const override { return album; }
    Rx::ReadOnlyReactiveProperty<bool> MomentsEnabled() const override { return momentsEnabled; }
    Rx::Observable<Rx::Unit> FetchAlbumData() override {
        calls->emplace_back("FetchAlbumData");
        return Rx::Observable<>::ReturnUnit();
    }
    Rx::Observable<Rx::Unit> FetchIfEmptyAlbumData() override {
        calls->emplace_back("FetchIfEmptyAlbumData");
        return Rx::Observable<>::ReturnUnit();
    }

    bool momentsAvailableForPlayer = false;
    Rx::ReactiveProperty<bool> hasUnseenCards{false};
    Rx::ReactiveProperty<bool> momentsEnabled{false};
    // Not owned; none until a test sets one.
    const Api::MomentsAlbumResponse* album = nullptr;
    // Set, UpdateMomentsStatus fails with it.
    std::exception_ptr updateFailure;
    Rx::ReactiveProperty<Core::DateTime> albumEndTime{Core::DateTime()};
    std::shared_ptr<std::vector<std::string>> calls = std::make_shared<std::vector<std::string>>();
};

}  // namespace Tovak::Application
