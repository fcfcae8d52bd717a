#pragma once

#include <memory>
#include <string>
#include <vector>

#include "collections/contracts/ICellTransformRequester.h"
#include "collections/contracts/ICollectionsService.h"
#include "collections/contracts/IEggsViewModel.h"
#include "framework/AService.h"
#include "framework/flyingtokens/IFlyingTokenViewModel.h"
#include "platform/core/CallerName.h"
#include "platform/di/Declarations.h"

namespace Tovak::Mock {

// The collections of the test scenes, with no server: the feature off and nothing held. The configuration
// fetch completes at once; the item and collection operations log their names; the prize, collection and
// page fetches give a stream that never emits; the lookups give none; loading a collection's art refuses at
// the call (std::logic_error "... is not implemented"). Its running flag is made at initialisation.
class MockCollectionsService final : public Application::ICollectionsService, public Di::IInitializable {
public:
    using Interfaces = Di::Interfaces<Application::ICollectionsService>;
    static constexpr Core::ClassTag CallerClass{"MockCollectionsService"};

    void Initialize() override { running_ = Rx::ReactiveProperty<bool>(false); }

    Core::Event<>& OnInitComplete() override { return onInitComplete_; }
    Core::Event<>& CardsBought() override { return cardsBought_; }
    Core::Event<const PrizeItems&, bool>& HotRoundStarted() override { return hotRoundStarted_; }
    Core::Event<>& ItemLandedToCard() override { return itemLandedToCard_; }
    Core::Event<int>& TutorialStepTriggered() override { return tutorialStepTriggered_; }
    Core::Event<const std::string&>& ItemDaubed() override { return itemDaubed_; }
    bool IsFeatureEnabled() const override { return false; }
    bool IsSwipeLocked() const override { return false; }
    Rx::ReadOnlyReactiveProperty<bool> IsCollectionsRunning() const override { return running_; }
    Rx::Observable<PrizeItems> FetchCollectionPrizeItems() override;
    Api::CollectionItemRarity GetCollectionPrizeRarity(const std::string& itemId) const override;
    Engine::Transform* GetCollectionPrizeCellTransform(const std::string&) const override { return nullptr; }
    bool HasCollectionPrizes() const override { return false; }
    // Absent: an empty list.
    const std::vector<Application::CollectionEntry>& Collections() const override { return collections_; }
    std::shared_ptr<const Application::CollectionSpriteCollectionsData> GeneralData() const override {
        return nullptr;
    }
    int CollectionsPerPage() const override { return 0; }
    int UnlockLevel() const override { return 0; }
    Rx::Observable<Rx::Unit> FetchConfig() override { return Rx::Observable<>::ReturnUnit(); }
    Rx::Observable<std::vector<Application::CollectionEntry>> FetchCollections(int lastIndex) override;
    Rx::Observable<std::shared_ptr<const Api::Collection>> GetCollectionById(
        const std::string& collectionId) override;
    std::string FindCollectionIdByItemId(const std::string&) const override { return {}; }
    std::shared_ptr<const Api::Collection> FindCollectionByItemId(const std::string&) const override {
        return nullptr;
    }
    std::shared_ptr<const Api::CollectionItem> FindItemByItemId(const std::string&) const override {
        return nullptr;
    }
    void AddSeenStateForItemId(const std::string& itemId, Api::CollectionItemRarity rarity) override;
    void AddCollectedCountForItemId(const std::string& itemId, Api::CollectionItemRarity rarity,
                                    bool midRound) override;
    void RemoveCollectionSet(const std::string& collectionId, Api::CollectionItemRarity rarity) override;
    void PrepareForCollectionAnimation(const std::string& itemId, Engine::Transform* cell) override;
    void TryStartTutorial(int step) override;
    void SetSwipeLock(bool locked) override;
    void StartShowView() override;
    void RoundChanged(const Api::Round&, const Prizes&, bool) override {}
    void UpdateCards(bool updated) override;
    void BallCalled(const Prizes& prizes) override;
    Rx::Observable<std::shared_ptr<const Application::CollectionSpriteCollectionItemData>> LoadCollectionData(
        const std::string& collectionId, bool immediately) override;
    bool IsPetNew(const std::string&, Api::CollectionItemRarity) const override { return false; }

private:
    Core::Event<> onInitComplete_;
    Core::Event<> cardsBought_;
    Core::Event<const PrizeItems&, bool> hotRoundStarted_;
    Core::Event<> itemLandedToCard_;
    Core::Event<int> tutorialStepTriggered_;
    Core::Event<const std::string&> itemDaubed_;
    Rx::ReactiveProperty<bool> running_{false};
    std::vector<Application::CollectionEntry> collections_;
};

// The eggs of the test scenes: no egg and nothing in progress, the introduction unseen, the top bar's icon
// hidden; every operation refuses at the call.
class MockEggService final : public Framework::AService, public Application::IEggsViewModel {
public:
    using Interfaces = Di::Interfaces<Application::IEggsViewModel>;

    Core::Event<const Api::Egg&>& OnEggOpeningStarted() override { return onEggOpeningStarted_; }
    Core::Event<>& OnEggReadyToOpen() override { return onEggReadyToOpen_; }
    Core::Event<const std::string&>& OnEggOpened() override { return onEggOpened_; }
    Core::Event<>& OnEggsUpdated() override { return onEggsUpdated_; }
    bool HasEggToOpen() const override { return false; }
    bool HasAnyEggInProgress() const override { return false; }
    bool IsIncubatorTutorialSeen() override { return false; }
    // Absent: a flag that stays false.
    Rx::ReadOnlyReactiveProperty<bool> TopHudIconVisible() override { return topHudIconVisible_; }
    // Absent: no eggs, no configuration.
    std::shared_ptr<const EggList> Eggs() const override { return nullptr; }
    std::shared_ptr<const Api::EggFeatureConfig> Config() const override { return nullptr; }
    Rx::Observable<Rx::Unit> UpdateStatus() override;
    Rx::Observable<Rx::Unit> ShowPendingEggs() override;
    Rx::Observable<std::shared_ptr<const Api::Egg>> InstantOpenEgg(const std::string& eggId) override;
    Rx::Observable<std::shared_ptr<const Api::Egg>> StartIncubating(const std::string& eggId) override;
    Rx::Observable<Rx::Unit> OpenEgg(const std::string& eggId) override;
    Rx::Observable<Rx::Unit> DismissEgg(const std::string& eggId) override;
    int GetSpeedUpPrice(const Api::Egg& egg) const override;
    void ShowTopHudIcon(bool visible) override;

private:
    Core::Event<const Api::Egg&> onEggOpeningStarted_;
    Core::Event<> onEggReadyToOpen_;
    Core::Event<const std::string&> onEggOpened_;
    Core::Event<> onEggsUpdated_;
    Rx::ReactiveProperty<bool> topHudIconVisible_{false};
};

// Flying tokens that fly nowhere: a volley completes at once and shows nothing (nothing is credited); the
// rest does nothing, without a log line.
class MockFlyingTokenService final : public Framework::IFlyingTokenViewModel {
public:
    using Interfaces = Di::Interfaces<Framework::IFlyingTokenViewModel, Framework::ITutorialFakeCoins>;

    void RetainCoins() override {}
    void ReleaseCoins() override {}
    void SetStartValues() override {}
    Rx::Observable<Rx::Unit> SendItemTokenVolley(Api::ItemId, Engine::Vector2, int, int, float, float, float,
                                                 float, float) override {
        return Rx::Observable<>::ReturnUnit();
    }
    void SendCollectionItemToken(const std::string&, Api::CollectionItemRarity, Engine::Vector2,
                                 Engine::Vector2) override {}
    void SpeedUp(float) override {}
    void GrantCoins(int) override {}
    void SetAnimationTarget(Api::ItemId, Engine::SceneObject&) override {}
};

// The round's cells for the prize animations of the test scenes: nothing is kept, no cell is found; adding
// cards or a lookup logs its name.
class MockCellTransformRequester final : public Application::ICellTransformRequester {
public:
    using Interfaces = Di::Interfaces<Application::ICellTransformRequester>;
    static constexpr Core::ClassTag CallerClass{"MockCellTransformRequester"};

    void AddMethod(CellLookup getCell, Core::LivenessToken owner) override;
    void AddCards(const CardList& cards) override;
    // Absent: an empty list.
    const CardList& Cards() const override { return cards_; }
    Engine::Transform* GetCell(int, int) const override { return nullptr; }

private:
    CardList cards_;
};

}  // namespace Tovak::Mock
