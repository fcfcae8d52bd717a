/*
 * Stands in for the collections service, the cell lookup and the moments view model, with answers
 * scripted through public fields. A test fills the fields and hands the fake to the code under
 * test; getters read the fields back, while commands mostly just append a line to calls. Nothing
 * here raises an event, so the test does that on the public members. The fields are not tied to
 * one another: setting one flag or list leaves the rest as they were, and a test must set up a
 * consistent state itself.
 */
#pragma once

#include <exception>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "collections/contracts/ICellTransformRequester.h"
#include "collections/contracts/ICollectionsService.h"
#include "collections/contracts/IMomentsViewModel.h"
#include "collections/contracts/MomentsAlbum.h"
#include "platform/rx/Subject.h"

namespace Tovak::Application {

// Each records its calls as lines in calls, which a test may share with other fakes:
// "RoundChanged(round-1, 2 prizes, false)", "BallCalled(2 prizes)", "UpdateCards(true)",
// "AddCollectedCountForItemId(pet-1, 1, true)", "AddSeenStateForItemId(pet-1, 1)", "SetSwipeLock(true)",
// "TryStartTutorial(2)", "StartShowView", "RemoveCollectionSet(set-1, 1)", "FetchCollections(-1)",
// "AddCards(2)", "UpdateMomentsStatus", "LoadCollectionData(set-1, true)" (at each subscription). Streams
// complete at once; the lookups by item id search `collections`.
class FakeCollectionsService final : public ICollectionsService {
public:
    // This and the other event getters return the public member itself, so handlers added through
    // the interface run when the test raises that member.
    Core::Event<>& OnInitComplete() override { return onInitComplete; }
    Core::Event<>& CardsBought() override { return cardsBought; }
    Core::Event<const PrizeItems&, bool>& HotRoundStarted() override { return hotRoundStarted; }
    Core::Event<>& ItemLandedToCard() override { return itemLandedToCard; }
    Core::Event<int>& TutorialStepTriggered() override { return tutorialStepTriggered; }
    Core::Event<const std::string&>& ItemDaubed() override { return itemDaubed; }
    bool IsFeatureEnabled() const override { return isFeatureEnabled; }
    bool IsSwipeLocked() const override { return isSwipeLocked; }
    // Callers get the read-only side; the test changes the value through the public
    // isCollectionsRunning.
    Rx::ReadOnlyReactiveProperty<bool> IsCollectionsRunning() const override { return isCollectionsRunning; }
    Rx::Observable<PrizeItems> FetchCollectionPrizeItems() override {
        // Takes prizeItems as they are at the call, and logs nothing.
        return Rx::Observable<>::Return(prizeItems);
    }
    Api::CollectionItemRarity GetCollectionPrizeRarity(const std::string& collectionItemId) const override;
    Engine::Transform* GetCollectionPrizeCellTransform(const std::string& collectionItemId) const override {
        // Uses find because operator[] would insert a null cell for an unknown id and can't be
        // called in a const method.
        const auto found = prizeCells.find(collectionItemId);
        return found != prizeCells.end() ? found->second : nullptr;
    }
    bool HasCollectionPrizes() const override { return hasCollectionPrizes; }
    // Gives the whole list by reference, entries without a collection included, whereas
    // FetchCollections filters them out and returns a copy.
    const std::vector<CollectionEntry>& Collections() const override { return entries; }
    std::shared_ptr<const CollectionSpriteCollectionsData> GeneralData() const override {
        return generalData;
    }
    // Fixed, with no field to change it: ten collections take three pages, of 4, 4 and 2.
    int CollectionsPerPage() const override { return 4; }
    int UnlockLevel() const override { return unlockLevel; }
    Rx::Observable<Rx::Unit> FetchConfig() override {
        // Logged at the call, whether or not anyone subscribes to the stream; LoadCollectionData
        // logs at each subscription instead.
        calls->emplace_back("FetchConfig");
        return Rx::Observable<>::ReturnUnit();
    }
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
    void PrepareForCollectionAnimation(const std::string& collectionItemId, Engine::Transform* cell) override;
    void TryStartTutorial(int step) override;
    void SetSwipeLock(bool locked) override;
    void StartShowView() override { calls->emplace_back("StartShowView"); }
    void RoundChanged(const Api::Round& round, const Prizes& prizes, bool roundInProgress) override;
    void UpdateCards(bool anyCollectionItemsOnCards) override;
    void BallCalled(const Prizes& prizes) override;
    Rx::Observable<std::shared_ptr<const CollectionSpriteCollectionItemData>> LoadCollectionData(
        const std::string& collectionId, bool immediately) override;
    bool IsPetNew(const std::string& itemId, Api::CollectionItemRarity rarity) const override;

    bool isFeatureEnabled = false;
    // Set apart from prizeItems: filling that list leaves HasCollectionPrizes false until this is
    // set too.
    bool hasCollectionPrizes = false;
    bool isSwipeLocked = false;
    // Only reported: isFeatureEnabled does not depend on it, nor on any player's level.
    int unlockLevel = 0;
    Rx::ReactiveProperty<bool> isCollectionsRunning{false};
    Core::Event<> onInitComplete;
    Core::Event<> cardsBought;
    Core::Event<const PrizeItems&, bool> hotRoundStarted;
    Core::Event<const std::string&> itemDaubed;
    Core::Event<> itemLandedToCard;
    Core::Event<int> tutorialStepTriggered;
    // Null until a test sets it, and GeneralData passes that null on.
    std::shared_ptr<const CollectionSpriteCollectionsData> generalData;
    // What GetCollectionById answers by id; null for any other.
    std::map<std::string, std::shared_ptr<const Api::Collection>> collections;
    // What Collections and FetchCollections answer.
    std::vector<CollectionEntry> entries;
    // What FetchCollectionPrizeItems yields; lastPrizes, by contrast, records what the code under
    // test passed in.
    PrizeItems prizeItems;
    // The items IsPetNew answers true for.
    std::vector<std::string> newPets;
    // The landing cells of the prizes by item id; none for any other.
    std::map<std::string, Engine::Transform*> prizeCells;
    // The rarity of the prizes by item id; plain for any other.
    std::map<std::string, Api::CollectionItemRarity> prizeRarities;
    // The first loads of a collection's art fail with "load failed"; later ones give the art listed for the
    // id, or collectionData for any other.
    int collectionDataFailures = 0;
    // The art for ids missing from collectionDataById. It is null by default, so an unprepared
    // load succeeds with a null value.
    std::shared_ptr<const CollectionSpriteCollectionItemData> collectionData;
    // Looked up at subscription, so art listed after LoadCollectionData was called but before
    // anyone subscribes is still found.
    std::map<std::string, std::shared_ptr<const CollectionSpriteCollectionItemData>> collectionDataById;
    // While set, a load of a collection's art waits on that id's subject here (the last load's) until the
    // test answers it.
    bool holdCollectionData = false;
    std::map<std::string, Rx::Subject<std::shared_ptr<const CollectionSpriteCollectionItemData>>>
        heldCollectionData;
    // The prizes of the last RoundChanged or BallCalled.
    Prizes lastPrizes;
    // Point several fakes at one vector to get their calls in a single order. It must not be null,
    // since the logging methods use it without a check.
    std::shared_ptr<std::vector<std::string>> calls = std::make_shared<std::vector<std::string>>();
};

// Keeps the latest cards and cell lookup it was given, so a test can see what was registered and
// GetCell can answer through that lookup. AddMethod has to come first for GetCell to give a cell.
class FakeCellTransformRequester final : public ICellTransformRequester {
public:
    void AddMethod(CellLookup lookup, Core::LivenessToken owner) override;
    void AddCards(const CardList& cards) override;
    const CardList& Cards() const override { return cards; }
    Engine::Transform* GetCell(int card, int cellIndex) const override {
        // Tested first, so that the answer before AddMethod is null and an empty lookup is never
        // called. The card and cell index go to the lookup as they are; they are not checked
        // against cards.
        return getCell ? getCell(card, cellIndex) : nullptr;
    }

    CellLookup getCell;
    Core::LivenessToken owner;
    CardList cards;
    // A list of its own by default, so the order relative to the other fakes can be seen only once
    // they share one.
    std::shared_ptr<std::vector<std::string>> calls = std::make_shared<std::vector<std::string>>();
};

// Answers for the moments from one album and a set of separate status properties. GetSet and
// GetCard search the album the test set, and the fetching methods leave it alone, so code that
// fetches and then reads sees what was there before the fetch.
class FakeMomentsViewModel final : public IMomentsViewModel {
public:
    std::shared_ptr<MomentsAlbum> Album() const override { return album; }
    Api::MomentsSet* GetSet(const std::string& setId) const override;
    Api::MomentsCard* GetCard(const std::string& setId, const std::string& cardId) const override;
    Rx::Observable<Rx::Unit> FetchAlbumData() override {
        calls->emplace_back("FetchAlbumData");
        // Completes without filling album: a test that wants an album after the fetch has to set
        // it itself.
        return Rx::Observable<>::ReturnUnit();
    }
    Rx::Observable<Rx::Unit> FetchIfEmptyAlbumData() override {
        // Logged whether or not an album is set; the fake does not test for an empty one.
        calls->emplace_back("FetchIfEmptyAlbumData");
        return Rx::Observable<>::ReturnUnit();
    }
    Rx::Observable<Rx::Unit> UpdateMomentsStatus() override;
    void CollectCard(const std::string& setId, const std::string& cardId) override {
        // The card in the album stays as it was, so a later GetCard does not show it as collected
        // unless the test changes it.
        calls->push_back("CollectCard(" + setId + ", " + cardId + ")");
    }
    // The id is ignored: the answer is the same album that Album gives, or null while none is set.
    std::shared_ptr<MomentsAlbum> GetAlbum(const std::string&) const override { return album; }
    void SetDisplayed(const std::string& setId) override { calls->push_back("SetDisplayed(" + setId + ")"); }
    Rx::Observable<std::shared_ptr<Api::MomentsCardsHistoryResponse>> GetHistory(
        const std::string& from) override;
    Rx::Observable<std::shared_ptr<Api::MomentsAlbumsResponse>> GetAlbumsHistory() override {
        calls->emplace_back("GetAlbumsHistory");
        // The pointer is taken at the call and is null until the test sets pastAlbums, so a
        // subscriber may be given null.
        return Rx::Observable<>::Return(pastAlbums);
    }
    Rx::Observable<std::shared_ptr<Api::MomentsAlbumResponse>> GetPastAlbum(const std::string& id) override {
        calls->push_back("GetPastAlbum(" + id + ")");
        // Gives the one pastAlbum for any id; which id was asked for can be told only from the
        // line in calls.
        return Rx::Observable<>::Return(pastAlbum);
    }
    bool IsTutorialCompleted() const override { return tutorialCompleted; }
    // Changes what IsTutorialCompleted answers but leaves no line in calls, so a test checks the
    // field instead.
    void SetTutorialCompleted(bool completed) override { tutorialCompleted = completed; }
    Rx::ReadOnlyReactiveProperty<bool> HasUnseenCards() const override { return hasUnseenCards; }
    Rx::ReadOnlyReactiveProperty<bool> MomentsEnabled() const override { return momentsEnabled; }
    Rx::ReadOnlyReactiveProperty<bool> ShadowModeEnabled() const override { return shadowModeEnabled; }
    Rx::ReadOnlyReactiveProperty<bool> ShowTimer() const override { return showTimer; }
    Rx::ReadOnlyReactiveProperty<Core::DateTime> AlbumEndTime() const override { return albumEndTime; }
    Rx::ReadOnlyReactiveProperty<int> LevelRequired() const override { return levelRequired; }
    bool MomentsAvailableForPlayer() const override { return momentsAvailableForPlayer; }

    // A plain value, not worked out from momentsEnabled or levelRequired: a test that enables the
    // moments must set this as well if the player is to have them.
    bool momentsAvailableForPlayer = false;
    bool tutorialCompleted = false;
    Rx::ReactiveProperty<bool> hasUnseenCards{false};
    Rx::ReactiveProperty<bool> momentsEnabled{false};
    // Off by default; turning it on changes no other answer of this fake.
    Rx::ReactiveProperty<bool> shadowModeEnabled{false};
    Rx::ReactiveProperty<bool> showTimer{false};
    Rx::ReactiveProperty<int> levelRequired{0};
    // None until a test sets one (MomentsAlbum::From copies a reply).
    std::shared_ptr<MomentsAlbum> album;
    // The pages GetHistory answers, by paging key; an unknown key answers none.
    std::map<std::string, std::shared_ptr<Api::MomentsCardsHistoryResponse>> historyPages;
    std::shared_ptr<Api::MomentsAlbumsResponse> pastAlbums;
    std::shared_ptr<Api::MomentsAlbumResponse> pastAlbum;
    // Set, UpdateMomentsStatus fails with it.
    std::exception_ptr updateFailure;
    // Starts as a default DateTime, so a test of the timer should set an end time along with
    // showTimer.
    Rx::ReactiveProperty<Core::DateTime> albumEndTime{Core::DateTime()};
    std::shared_ptr<std::vector<std::string>> calls = std::make_shared<std::vector<std::string>>();
};

}  // namespace Tovak::Application
