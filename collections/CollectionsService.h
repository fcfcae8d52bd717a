#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "collections/CollectionUserData.h"
#include "collections/contracts/ICellTransformRequester.h"
#include "collections/contracts/ICollectionsService.h"
#include "framework/AService.h"
#include "platform/core/Liveness.h"
#include "platform/di/Declarations.h"
#include "platform/engine/scene/Ref.h"
#include "platform/rx/Subject.h"

namespace Tovak::Api {
class CellPrize;
class CollectionResponse;
}  // namespace Tovak::Api

namespace Tovak::Engine {
class Transform;
}  // namespace Tovak::Engine

namespace Tovak::Framework {
class IImageService;
class IKeyValueStorage;
}  // namespace Tovak::Framework

namespace Tovak::Net {
class ICollectionApiService;
}  // namespace Tovak::Net

namespace Tovak::Application {

// The one owner of the player's animal collections on the client: the table of collections the server
// names (loaded page by page, or one by one on demand), the seen and collected counts of the loaded copies
// (the server keeps its own; the next fetch brings them), the three-step tutorial, and the hot round's
// animals on card cells. Main thread only; everything it starts ends with it.
class CollectionsService : public Framework::AService, public ICollectionsService {
public:
    static constexpr int PageSize = 4;
    static constexpr const char* TutorialKey = "NeedToShowCollectionTutorial";
    static constexpr const char* GeneralDataKey = "Collections/GeneralData";
    static constexpr const char* CollectionKeyPrefix = "Collections/";

    // One prize of the current round, by collection item id.
    struct CollectionPrize {
        std::shared_ptr<const Api::CellPrize> CellPrize;
        // The prize lies on a card the bingo buddy plays.
        bool IsBuddy = false;
        // The loaded catalogue item; none until its collection is loaded.
        std::shared_ptr<const Api::CollectionItem> Item;
        // The cell the animal lands on; reads none once that cell is gone.
        Engine::Ref<Engine::Transform> CellTransform;
    };

    using Interfaces = Di::Interfaces<ICollectionsService>;
    using Dependencies = Di::Dependencies<Net::ICollectionApiService, Framework::IKeyValueStorage,
                                          ICellTransformRequester, Framework::IImageService>;

    CollectionsService(std::shared_ptr<Net::ICollectionApiService> collectionApiService,
                       std::shared_ptr<Framework::IKeyValueStorage> keyValueStorage,
                       std::shared_ptr<ICellTransformRequester> cellTransformRequester,
                       std::shared_ptr<Framework::IImageService> imageService);
    ~CollectionsService() override;

    void Initialize() override;
    void Dispose() override;

    Core::Event<>& OnInitComplete() override { return onInitComplete_; }
    Core::Event<>& CardsBought() override { return cardsBought_; }
    Core::Event<const PrizeItems&, bool>& HotRoundStarted() override { return hotRoundStarted_; }
    Core::Event<>& ItemLandedToCard() override { return itemLandedToCard_; }
    Core::Event<int>& TutorialStepTriggered() override { return tutorialStepTriggered_; }
    Core::Event<const std::string&>& ItemDaubed() override { return itemDaubed_; }
    bool IsFeatureEnabled() const override { return isFeatureEnabled_; }
    bool IsSwipeLocked() const override { return isSwipeLocked_; }
    Rx::ReadOnlyReactiveProperty<bool> IsCollectionsRunning() const override { return isCollectionRunning_; }
    Rx::Observable<PrizeItems> FetchCollectionPrizeItems() override;
    Api::CollectionItemRarity GetCollectionPrizeRarity(const std::string& collectionItemId) const override;
    Engine::Transform* GetCollectionPrizeCellTransform(const std::string& collectionItemId) const override;
    bool HasCollectionPrizes() const override { return !collectionPrizes_.empty(); }
    const std::vector<CollectionEntry>& Collections() const override { return collections_; }
    std::shared_ptr<const CollectionSpriteCollectionsData> GeneralData() const override {
        return generalData_;
    }
    int CollectionsPerPage() const override { return PageSize; }
    int UnlockLevel() const override { return unlockLevel_; }
    Rx::Observable<Rx::Unit> FetchConfig() override;
    Rx::Observable<std::vector<CollectionEntry>> FetchCollections(int lastIndex) override;
    Rx::Observable<std::shared_ptr<const Api::Collection>> GetCollectionById(
        const std::string& collectionId) override;
    std::string FindCollectionIdByItemId(const std::string& itemId) const override;
    std::shared_ptr<const Api::Collection> FindCollectionByItemId(const std::string& itemId) const override;
    std::shared_ptr<const Api::CollectionItem> FindItemByItemId(const std::string& itemId) const override;
    void AddSeenStateForItemId(const std::string& collectionItemId,
                               Api::CollectionItemRarity rarity) override;
    void AddCollectedCountForItemId(const std::string& collectionItemId, Api::CollectionItemRarity rarity,
                                    bool midRound) override;
    void RemoveCollectionSet(const std::string& collectionId, Api::CollectionItemRarity rarity) override;
    void PrepareForCollectionAnimation(const std::string& collectionItemId,
                                       Engine::Transform* cellTransform) override;
    void TryStartTutorial(int step) override;
    void SetSwipeLock(bool locked) override { isSwipeLocked_ = locked; }
    void StartShowView() override;
    void RoundChanged(const Api::Round& round, const Prizes& prizes, bool roundInProgress) override;
    void UpdateCards(bool anyCollectionItemsOnCards) override;
    void BallCalled(const Prizes& prizes) override;
    Rx::Observable<std::shared_ptr<const CollectionSpriteCollectionItemData>> LoadCollectionData(
        const std::string& collectionId, bool immediately) override;
    bool IsPetNew(const std::string& itemId, Api::CollectionItemRarity rarity) const override;

    // A paged fetch returned an empty paging key: every collection has been paged in.
    bool AllCollectionsFetched() const { return allCollectionsFetched_; }
    // The round's prizes by collection item id, in the order of their ids.
    const std::map<std::string, CollectionPrize>& CollectionPrizesMap() const { return collectionPrizes_; }
    // The tutorial progress; none before FetchConfig loaded it.
    const std::optional<CollectionUserData>& UserData() const { return collectionUserData_; }
    // "RarityPlain", "RaritySilver", "RarityGold" (the number for another value).
    static std::string RarityName(Api::CollectionItemRarity rarity);

private:
    CollectionEntry* FindEntry(const std::string& collectionId);
    // The table's collection, writable: the service made every collection it holds.
    static std::shared_ptr<Api::Collection> Writable(const CollectionEntry& entry);
    Api::CollectionItem* FindWritableItem(const std::string& itemId, CollectionEntry** owner);
    int HighestListIndex() const;
    // Stores the collection under its id with the given place, entering the id when the table lacks it.
    void Store(const Api::Collection& collection, int listIndex);
    void ApplyConfig(const Api::CollectionResponse& response);
    std::vector<CollectionEntry> ApplyPage(const Api::CollectionResponse& response, int lastIndex,
                                           std::vector<CollectionEntry> cached);
    void ApplyCollection(const Api::CollectionResponse& response);
    // A catch of an animal not loaded yet: it counts when a set fetched at that time arrives with it.
    struct PendingCatch {
        std::string ItemId;
        Api::CollectionItemRarity Rarity;
        bool Counted = false;
    };
    // One fetch of a collection by id: every caller of that id meanwhile waits on its answer.
    struct CollectionFetch {
        Rx::Subject<std::shared_ptr<const Api::Collection>> Answer;
        Rx::Disposable Request;
        std::vector<std::shared_ptr<PendingCatch>> Catches;
    };
    void StartCollectionFetch(const std::string& collectionId, const std::shared_ptr<CollectionFetch>& fetch);
    void EndCollectionFetch(const std::string& collectionId, const std::shared_ptr<CollectionFetch>& fetch);
    Rx::Observable<Rx::Unit> LoadGeneralData();
    void TrySetCollected(CollectionEntry& entry, Api::CollectionItemRarity rarity);

    // Finds or makes the prize's entry and overwrites the parts given.
    void UpdateCollectionPrize(const std::string& collectionItemId,
                               std::optional<CollectionCellPrize> cellPrize,
                               std::optional<std::shared_ptr<const Api::CollectionItem>> item,
                               std::optional<Engine::Transform*> cellTransform);
    void UpdateCollectionPrizes(const Prizes& prizes, bool clear);
    void OnHotRoundStarted(bool hasCards);
    void SetCellOnStart();
    void ChangePetFlyingTokenRarity();
    // A sighting for every prize with a cell prize, each at most once a round.
    void CountSightings();
    Rx::Observable<Rx::Unit> DownloadDependencies();
    Rx::Observable<Rx::Unit> DownloadDependencies(const std::string& collectionId);
    Rx::Observable<Rx::Unit> TryPreloadBundle(const std::string& collectionId);
    PrizeItems CurrentPrizeItems() const;
    void SaveUserData();

    Core::Event<> onInitComplete_;
    Core::Event<> cardsBought_;
    Core::Event<const PrizeItems&, bool> hotRoundStarted_;
    Core::Event<> itemLandedToCard_;
    Core::Event<int> tutorialStepTriggered_;
    Core::Event<const std::string&> itemDaubed_;
    bool isFeatureEnabled_ = false;
    bool isSwipeLocked_ = false;
    int unlockLevel_ = 0;
    bool allCollectionsFetched_ = false;
    Rx::ReactiveProperty<bool> isCollectionRunning_{false};
    std::vector<CollectionEntry> collections_;
    std::optional<Rx::Observable<PrizeItems>> downloadDependenciesObservable_;
    std::map<std::string, CollectionPrize> collectionPrizes_;
    std::shared_ptr<const CollectionSpriteCollectionsData> generalData_;
    std::shared_ptr<Net::ICollectionApiService> collectionApiService_;
    std::shared_ptr<Framework::IKeyValueStorage> keyValueStorage_;
    std::shared_ptr<ICellTransformRequester> cellTransformRequester_;
    std::shared_ptr<Framework::IImageService> imageService_;
    std::optional<CollectionUserData> collectionUserData_;
    bool isRoundInProgress_ = false;
    bool isHotRound_ = false;
    std::string lastFetchedCollectionKey_;
    // The fetches by id in flight, by collection id; ended with the service.
    std::map<std::string, std::shared_ptr<CollectionFetch>> collectionFetches_;
    // The prizes counted as seen in this round (by collection item id), and its id: a re-join of the same
    // round counts none again.
    std::set<std::string> seenThisRound_;
    std::string seenRoundId_;
    Core::Liveness alive_;
};

}  // namespace Tovak::Application
