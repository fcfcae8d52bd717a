#pragma once

#include <memory>
#include <string>
#include <vector>

#include "collections/contracts/ICollectionsService.h"
#include "platform/core/CallerName.h"
#include "platform/core/Liveness.h"
#include "platform/di/Declarations.h"
#include "platform/di/Lifetime.h"

namespace Tovak::Api {
class CollectionItem;
}  // namespace Tovak::Api

namespace Tovak::SlotClient {

// The collections of a stand-alone slot-room scene, from the scene's assets alone: the configuration is
// the general art "Collections/GeneralData" (fetched again every retry delay until it loads, as long as the
// mock lives), a collection's art is "Collections/<id>", every item belongs to "zodiac", and the rest only
// logs its name or answers nothing: a stream that never emits.
class MockCollectionsService final : public Application::ICollectionsService,
                                     public Di::IInitializable,
                                     public Di::IDisposable {
public:
    static constexpr Core::ClassTag CallerClass{"MockCollectionsService"};
    static constexpr const char* GeneralDataAddress = "Collections/GeneralData";
    using Interfaces = Di::Interfaces<Application::ICollectionsService>;

    void Initialize() override {}
    // Ends the fetch's retries.
    void Dispose() override { liveness_.Kill(); }

    // When subscribed: raises OnInitComplete, loads the general art and keeps it, then yields once. A
    // failed load is tried again, OnInitComplete first, after the retry delay, for as long as the mock
    // lives; once it is gone the stream completes without a value.
    Rx::Observable<Rx::Unit> FetchConfig() override;
    void RoundChanged(const Api::Round& /*round*/, const Prizes& /*prizes*/,
                      bool /*roundInProgress*/) override {}
    void BallCalled(const Prizes& prizes) override;
    bool HasCollectionPrizes() const override { return false; }
    void UpdateCards(bool anyCollectionItemsOnCards) override;
    Rx::ReadOnlyReactiveProperty<bool> IsCollectionsRunning() const override { return _isCollectionRunning; }
    void AddCollectedCountForItemId(const std::string& collectionItemId, Api::CollectionItemRarity rarity,
                                    bool midRound) override;
    void AddSeenStateForItemId(const std::string& collectionItemId,
                               Api::CollectionItemRarity rarity) override;
    Core::Event<const std::string&>& ItemDaubed() override { return itemDaubed_; }
    Core::Event<>& ItemLandedToCard() override { return itemLandedToCard_; }
    void PrepareForCollectionAnimation(const std::string& collectionItemId, Engine::Transform* cell) override;
    void SetSwipeLock(bool locked) override;
    bool IsSwipeLocked() const override { return false; }
    void TryStartTutorial(int step) override;
    Core::Event<int>& TutorialStepTriggered() override { return tutorialStepTriggered_; }
    // Never emits.
    Rx::Observable<std::shared_ptr<const Api::Collection>> GetCollectionById(
        const std::string& collectionId) override;
    // The asset "Collections/<id>" when the assets know it; else none at once.
    Rx::Observable<std::shared_ptr<const Application::CollectionSpriteCollectionItemData>> LoadCollectionData(
        const std::string& collectionId, bool immediately) override;
    std::shared_ptr<const Application::CollectionSpriteCollectionsData> GeneralData() const override {
        return generalData_;
    }

    bool IsFeatureEnabled() const override { return true; }
    Core::Event<>& OnInitComplete() override { return onInitComplete_; }
    // "zodiac", whatever the id.
    std::string FindCollectionIdByItemId(const std::string& itemId) const override;
    // A new "Zodiac pisces" item (silver, then gold), whatever the id.
    std::shared_ptr<const Api::CollectionItem> FindItemByItemId(const std::string& itemId) const override;
    Api::CollectionItemRarity GetCollectionPrizeRarity(const std::string& itemId) const override;
    bool IsPetNew(const std::string& /*itemId*/, Api::CollectionItemRarity /*rarity*/) const override {
        return false;
    }

    // The rest of the collections a slot room never asks for: nothing, or a stream that never emits.
    Core::Event<>& CardsBought() override { return cardsBought_; }
    Core::Event<const PrizeItems&, bool>& HotRoundStarted() override { return hotRoundStarted_; }
    Rx::Observable<PrizeItems> FetchCollectionPrizeItems() override;
    Engine::Transform* GetCollectionPrizeCellTransform(
        const std::string& /*collectionItemId*/) const override {
        return nullptr;
    }
    const std::vector<Application::CollectionEntry>& Collections() const override { return collections_; }
    int CollectionsPerPage() const override { return 0; }
    int UnlockLevel() const override { return 0; }
    Rx::Observable<std::vector<Application::CollectionEntry>> FetchCollections(int lastIndex) override;
    std::shared_ptr<const Api::Collection> FindCollectionByItemId(
        const std::string& /*itemId*/) const override {
        return nullptr;
    }
    void RemoveCollectionSet(const std::string& collectionId, Api::CollectionItemRarity rarity) override;
    void StartShowView() override;

private:
    std::shared_ptr<const Application::CollectionSpriteCollectionsData> generalData_;
    Rx::ReactiveProperty<bool> _isCollectionRunning{false};
    Core::Event<> onInitComplete_;
    Core::Event<const std::string&> itemDaubed_;
    Core::Event<> itemLandedToCard_;
    Core::Event<int> tutorialStepTriggered_;
    Core::Event<> cardsBought_;
    Core::Event<const PrizeItems&, bool> hotRoundStarted_;
    std::vector<Application::CollectionEntry> collections_;
    Core::Liveness liveness_;
};

}  // namespace Tovak::SlotClient
