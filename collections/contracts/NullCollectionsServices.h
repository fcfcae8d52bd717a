#pragma once

#include "collections/contracts/ICellTransformRequester.h"
#include "collections/contracts/ICollectionsService.h"
#include "collections/contracts/IEggsViewModel.h"
#include "collections/contracts/IMomentsAlbumLoader.h"
#include "collections/contracts/IMomentsShadowService.h"
#include "collections/contracts/IMomentsViewModel.h"

namespace Tovak::Application {

// Bound until collections are built: nothing is collected, streams complete at once (a collection and its
// art arrive as null), questions answer false, and there is no general art.
class NullCollectionsService final : public ICollectionsService {
public:
    Rx::Observable<Rx::Unit> FetchConfig() override { return Rx::Observable<>::ReturnUnit(); }
    void RoundChanged(const Api::Round&, const Prizes&, bool) override {}
    void BallCalled(const Prizes&) override {}
    bool HasCollectionPrizes() const override { return false; }
    void UpdateCards(bool) override {}
    Rx::ReadOnlyReactiveProperty<bool> IsCollectionsRunning() const override { return running_; }
    void AddCollectedCountForItemId(const std::string&, Api::CollectionItemRarity, bool) override {}
    void AddSeenStateForItemId(const std::string&, Api::CollectionItemRarity) override {}
    Core::Event<const std::string&>& ItemDaubed() override { return itemDaubed_; }
    Core::Event<>& ItemLandedToCard() override { return itemLandedToCard_; }
    void PrepareForCollectionAnimation(const std::string&, Engine::Transform*) override {}
    void SetSwipeLock(bool) override {}
    bool IsSwipeLocked() const override { return false; }
    void TryStartTutorial(int) override {}
    Core::Event<int>& TutorialStepTriggered() override { return tutorialStepTriggered_; }
    Rx::Observable<std::shared_ptr<const Api::Collection>> GetCollectionById(const std::string&) override {
        return Rx::Observable<>::Return(std::shared_ptr<const Api::Collection>());
    }
    Rx::Observable<std::shared_ptr<const CollectionSpriteCollectionItemData>> LoadCollectionData(
        const std::string&, bool) override {
        return Rx::Observable<>::Return(std::shared_ptr<const CollectionSpriteCollectionItemData>());
    }
    std::shared_ptr<const CollectionSpriteCollectionsData> GeneralData() const override { return nullptr; }

private:
    Rx::ReactiveProperty<bool> running_{false};
    Core::Event<const std::string&> itemDaubed_;
    Core::Event<> itemLandedToCard_;
    Core::Event<int> tutorialStepTriggered_;
};

class NullCellTransformRequester final : public ICellTransformRequester {
public:
    void AddCards(const std::vector<std::shared_ptr<BingoClient::ICardViewModel>>&) override {}
    void AddMethod(CellLookup) override {}
};

class NullMomentsViewModel final : public IMomentsViewModel {
public:
    Rx::Observable<Rx::Unit> UpdateMomentsStatus() override { return Rx::Observable<>::ReturnUnit(); }
    bool MomentsAvailableForPlayer() const override { return false; }
    Rx::ReadOnlyReactiveProperty<Core::DateTime> AlbumEndTime() const override { return albumEndTime_; }
    Rx::ReadOnlyReactiveProperty<bool> HasUnseenCards() const override { return hasUnseenCards_; }
    const Api::MomentsAlbumResponse* Album() const override { return nullptr; }
    Rx::ReadOnlyReactiveProperty<bool> MomentsEnabled() const override { return momentsEnabled_; }
    Rx::Observable<Rx::Unit> FetchAlbumData() override { return Rx::Observable<>::ReturnUnit(); }
    Rx::Observable<Rx::Unit> FetchIfEmptyAlbumData() override { return Rx::Observable<>::ReturnUnit(); }

private:
    Rx::ReactiveProperty<Core::DateTime> albumEndTime_{Core::DateTime()};
    Rx::ReactiveProperty<bool> hasUnseenCards_{false};
    Rx::ReactiveProperty<bool> momentsEnabled_{false};
};

class NullEggsViewModel final : public IEggsViewModel {
public:
    Rx::Observable<Rx::Unit> ShowPendingEggs() override { return Rx::Observable<>::ReturnUnit(); }
    Rx::Observable<Rx::Unit> UpdateStatus() override { return Rx::Observable<>::ReturnUnit(); }
    bool HasEggToOpen() const override { return false; }
    Core::Event<>& OnEggReadyToOpen() override { return onEggReadyToOpen_; }
    Core::Event<const std::string&>& OnEggOpened() override { return onEggOpened_; }

private:
    Core::Event<> onEggReadyToOpen_;
    Core::Event<const std::string&> onEggOpened_;
};

class NullMomentsAlbumLoader final : public IMomentsAlbumLoader {
public:
    void Open(const std::string&) override {}
};

class NullMomentsShadowService final : public IMomentsShadowService {
public:
    void LogIntroPackShow() override {}
    void LogShadowPackShownAndOpened(const Api::PackReward&, const Api::MomentsPackPurchaseRewardData*,
                                     bool) override {}
};

}  // namespace Tovak::Application
