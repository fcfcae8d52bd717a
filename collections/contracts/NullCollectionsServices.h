/*
 * Do-nothing implementations of the collections, moments and eggs interfaces, so that callers can
 * hold and call them without checking for a missing service. Commands drop their arguments,
 * queries return fixed values, and requests answer with a value made on the spot instead of asking
 * a server. The classes share no state and need no order of calls. Members exist where an
 * interface returns a reference or a reactive property, which needs an object that outlives the
 * call; nothing here changes them after construction.
 */
#pragma once

#include "collections/contracts/ICellTransformRequester.h"
#include "collections/contracts/ICollectionsService.h"
#include "collections/contracts/IEggsViewModel.h"
#include "collections/contracts/IMomentsAlbumLoader.h"
#include "collections/contracts/IMomentsShadowService.h"
#include "collections/contracts/IMomentsViewModel.h"
#include "collections/contracts/MomentsAlbum.h"

namespace Tovak::Application {

// Bound until collections are built: nothing is collected, streams complete at once (a collection and its
// art arrive as null), questions answer false, and there is no general art.
class NullCollectionsService final : public ICollectionsService {
public:
    // The events are real members, so subscribing works as usual, but nothing in this class raises
    // them.
    Core::Event<>& OnInitComplete() override { return onInitComplete_; }
    Core::Event<>& CardsBought() override { return cardsBought_; }
    Core::Event<const PrizeItems&, bool>& HotRoundStarted() override { return hotRoundStarted_; }
    Core::Event<>& ItemLandedToCard() override { return itemLandedToCard_; }
    Core::Event<int>& TutorialStepTriggered() override { return tutorialStepTriggered_; }
    Core::Event<const std::string&>& ItemDaubed() override { return itemDaubed_; }
    bool IsFeatureEnabled() const override { return false; }
    bool IsSwipeLocked() const override { return false; }
    // Stays at the false it was built with, so a subscriber sees no change to true.
    Rx::ReadOnlyReactiveProperty<bool> IsCollectionsRunning() const override { return running_; }
    Rx::Observable<PrizeItems> FetchCollectionPrizeItems() override {
        // The answer is an empty set of prizes, not a failure, so a chain waiting on it goes on.
        return Rx::Observable<>::Return(PrizeItems());
    }
    Api::CollectionItemRarity GetCollectionPrizeRarity(const std::string&) const override {
        // The enumerator with value 0, whatever id is asked for; it is no sign that a prize
        // exists, which HasCollectionPrizes answers.
        return static_cast<Api::CollectionItemRarity>(0);
    }
    // Callers must check for null before using the transform, as for any id without a cell.
    Engine::Transform* GetCollectionPrizeCellTransform(const std::string&) const override { return nullptr; }
    bool HasCollectionPrizes() const override { return false; }
    const std::vector<CollectionEntry>& Collections() const override { return collections_; }
    std::shared_ptr<const CollectionSpriteCollectionsData> GeneralData() const override { return nullptr; }
    // Not zero, so a page count worked out from it stays defined: 0 collections at 4 a page make 0
    // pages.
    int CollectionsPerPage() const override { return 4; }
    // Level 0 does not open the feature by itself: IsFeatureEnabled still answers false.
    int UnlockLevel() const override { return 0; }
    Rx::Observable<Rx::Unit> FetchConfig() override { return Rx::Observable<>::ReturnUnit(); }
    Rx::Observable<std::vector<CollectionEntry>> FetchCollections(int) override {
        // The page argument is ignored; each request yields an empty list, in step with
        // Collections().
        return Rx::Observable<>::Return(std::vector<CollectionEntry>());
    }
    Rx::Observable<std::shared_ptr<const Api::Collection>> GetCollectionById(const std::string&) override {
        // The stream succeeds with a null collection, so a subscriber has to test the value and
        // not rely on the error path. The null is written with its full pointer type to match the
        // stream's element type.
        return Rx::Observable<>::Return(std::shared_ptr<const Api::Collection>());
    }
    // An empty id means not found here, matching the null from the two lookups below.
    std::string FindCollectionIdByItemId(const std::string&) const override { return {}; }
    std::shared_ptr<const Api::Collection> FindCollectionByItemId(const std::string&) const override {
        return nullptr;
    }
    std::shared_ptr<const Api::CollectionItem> FindItemByItemId(const std::string&) const override {
        return nullptr;
    }
    // Seen and collected changes are dropped, so a later IsPetNew still answers false.
    void AddSeenStateForItemId(const std::string&, Api::CollectionItemRarity) override {}
    void AddCollectedCountForItemId(const std::string&, Api::CollectionItemRarity, bool) override {}
    void RemoveCollectionSet(const std::string&, Api::CollectionItemRarity) override {}
    void PrepareForCollectionAnimation(const std::string&, Engine::Transform*) override {}
    void TryStartTutorial(int) override {}
    // The lock is not stored: IsSwipeLocked answers false even after SetSwipeLock(true).
    void SetSwipeLock(bool) override {}
    void StartShowView() override {}
    void RoundChanged(const Api::Round&, const Prizes&, bool) override {}
    void UpdateCards(bool) override {}
    void BallCalled(const Prizes&) override {}
    Rx::Observable<std::shared_ptr<const CollectionSpriteCollectionItemData>> LoadCollectionData(
        const std::string&, bool) override {
        // Null art again arrives as a successful value, so a view must cope with having nothing to
        // draw.
        return Rx::Observable<>::Return(std::shared_ptr<const CollectionSpriteCollectionItemData>());
    }
    bool IsPetNew(const std::string&, Api::CollectionItemRarity) const override { return false; }

private:
    Core::Event<> onInitComplete_;
    Core::Event<> cardsBought_;
    Core::Event<const PrizeItems&, bool> hotRoundStarted_;
    Core::Event<> itemLandedToCard_;
    Core::Event<int> tutorialStepTriggered_;
    Core::Event<const std::string&> itemDaubed_;
    Rx::ReactiveProperty<bool> running_{false};
    // Kept as a member because Collections() returns a reference; a temporary would be gone when
    // the caller read it.
    std::vector<CollectionEntry> collections_;
};

// Forgets the lookups and cards it is given, so Cards() stays empty after AddCards and GetCell
// finds nothing for any pair of indices.
class NullCellTransformRequester final : public ICellTransformRequester {
public:
    void AddMethod(CellLookup, Core::LivenessToken) override {}
    void AddCards(const CardList&) override {}
    const CardList& Cards() const override { return cards_; }
    Engine::Transform* GetCell(int, int) const override { return nullptr; }

private:
    // Backs the reference returned by Cards().
    CardList cards_;
};

// Moments that are off and have no album: the fetches complete without loading anything, so
// Album() is still null after a successful FetchAlbumData and must be checked.
class NullMomentsViewModel final : public IMomentsViewModel {
public:
    std::shared_ptr<MomentsAlbum> Album() const override { return nullptr; }
    Api::MomentsSet* GetSet(const std::string&) const override { return nullptr; }
    Api::MomentsCard* GetCard(const std::string&, const std::string&) const override { return nullptr; }
    Rx::Observable<Rx::Unit> FetchAlbumData() override { return Rx::Observable<>::ReturnUnit(); }
    Rx::Observable<Rx::Unit> FetchIfEmptyAlbumData() override { return Rx::Observable<>::ReturnUnit(); }
    Rx::Observable<Rx::Unit> UpdateMomentsStatus() override { return Rx::Observable<>::ReturnUnit(); }
    void CollectCard(const std::string&, const std::string&) override {}
    std::shared_ptr<MomentsAlbum> GetAlbum(const std::string&) const override { return nullptr; }
    void SetDisplayed(const std::string&) override {}
    Rx::Observable<std::shared_ptr<Api::MomentsCardsHistoryResponse>> GetHistory(
        const std::string&) override {
        // The history and album requests succeed with a null reply; a subscriber must test it
        // before reading fields.
        return Rx::Observable<>::Return(std::shared_ptr<Api::MomentsCardsHistoryResponse>());
    }
    Rx::Observable<std::shared_ptr<Api::MomentsAlbumsResponse>> GetAlbumsHistory() override {
        return Rx::Observable<>::Return(std::shared_ptr<Api::MomentsAlbumsResponse>());
    }
    Rx::Observable<std::shared_ptr<Api::MomentsAlbumResponse>> GetPastAlbum(const std::string&) override {
        return Rx::Observable<>::Return(std::shared_ptr<Api::MomentsAlbumResponse>());
    }
    // True where the other questions say false: a check for an unfinished tutorial finds none to
    // start. SetTutorialCompleted(false) does not change this.
    bool IsTutorialCompleted() const override { return true; }
    void SetTutorialCompleted(bool) override {}
    // The four flags return the same off_ property. Setting it for one of them would switch all
    // four at once, so a flag that must differ needs its own member.
    Rx::ReadOnlyReactiveProperty<bool> HasUnseenCards() const override { return off_; }
    Rx::ReadOnlyReactiveProperty<bool> MomentsEnabled() const override { return off_; }
    Rx::ReadOnlyReactiveProperty<bool> ShadowModeEnabled() const override { return off_; }
    Rx::ReadOnlyReactiveProperty<bool> ShowTimer() const override { return off_; }
    // A default-constructed time and not a real end; ShowTimer is false alongside it.
    Rx::ReadOnlyReactiveProperty<Core::DateTime> AlbumEndTime() const override { return albumEndTime_; }
    Rx::ReadOnlyReactiveProperty<int> LevelRequired() const override { return levelRequired_; }
    // False although the level required is 0, because moments are off and the level alone is not
    // enough.
    bool MomentsAvailableForPlayer() const override { return false; }

private:
    Rx::ReactiveProperty<Core::DateTime> albumEndTime_{Core::DateTime()};
    Rx::ReactiveProperty<bool> off_{false};
    Rx::ReactiveProperty<int> levelRequired_{0};
};

// An eggs feature with no eggs: requests end at once, and state such as the icon's visibility
// cannot be changed through the interface.
class NullEggsViewModel final : public IEggsViewModel {
public:
    Core::Event<const Api::Egg&>& OnEggOpeningStarted() override { return onEggOpeningStarted_; }
    Core::Event<>& OnEggReadyToOpen() override { return onEggReadyToOpen_; }
    Core::Event<const std::string&>& OnEggOpened() override { return onEggOpened_; }
    Core::Event<>& OnEggsUpdated() override { return onEggsUpdated_; }
    bool HasEggToOpen() const override { return false; }
    bool HasAnyEggInProgress() const override { return false; }
    // True, so that a caller that shows the tutorial to those who have not seen it skips it.
    bool IsIncubatorTutorialSeen() override { return true; }
    Rx::ReadOnlyReactiveProperty<bool> TopHudIconVisible() override { return topHudIconVisible_; }
    // A null list and not an empty one: check the pointer before looping. The same goes for
    // Config().
    std::shared_ptr<const EggList> Eggs() const override { return nullptr; }
    std::shared_ptr<const Api::EggFeatureConfig> Config() const override { return nullptr; }
    Rx::Observable<Rx::Unit> UpdateStatus() override { return Rx::Observable<>::ReturnUnit(); }
    Rx::Observable<Rx::Unit> ShowPendingEggs() override { return Rx::Observable<>::ReturnUnit(); }
    Rx::Observable<std::shared_ptr<const Api::Egg>> InstantOpenEgg(const std::string&) override {
        // Success with a null egg, whatever id was given; StartIncubating answers alike.
        return Rx::Observable<>::Return(std::shared_ptr<const Api::Egg>());
    }
    Rx::Observable<std::shared_ptr<const Api::Egg>> StartIncubating(const std::string&) override {
        return Rx::Observable<>::Return(std::shared_ptr<const Api::Egg>());
    }
    Rx::Observable<Rx::Unit> OpenEgg(const std::string&) override { return Rx::Observable<>::ReturnUnit(); }
    Rx::Observable<Rx::Unit> DismissEgg(const std::string&) override {
        return Rx::Observable<>::ReturnUnit();
    }
    int GetSpeedUpPrice(const Api::Egg&) const override { return 0; }
    // Ignored, so TopHudIconVisible stays false even after ShowTopHudIcon(true).
    void ShowTopHudIcon(bool) override {}

private:
    Core::Event<const Api::Egg&> onEggOpeningStarted_;
    Core::Event<> onEggReadyToOpen_;
    Core::Event<const std::string&> onEggOpened_;
    Core::Event<> onEggsUpdated_;
    Rx::ReactiveProperty<bool> topHudIconVisible_{false};
};

// Opening an album has no effect and gives the caller no sign of that.
class NullMomentsAlbumLoader final : public IMomentsAlbumLoader {
public:
    void Open(const std::string&) override {}
};

// Writes no log entries; the reward and purchase data are not read, so a null purchase is fine
// here.
class NullMomentsShadowService final : public IMomentsShadowService {
public:
    void LogIntroPackShow() override {}
    void LogShadowPackShownAndOpened(const Api::PackReward&, const Api::MomentsPackPurchaseRewardData*,
                                     bool) override {}
};

}  // namespace Tovak::Application
