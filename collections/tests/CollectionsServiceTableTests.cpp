// The collections table: the first answer, paging for the album, collections by id, and the counts.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bingo/contracts/testing/FakeCardViewModel.h"
#include "collections/CellTransformRequester.h"
#include "collections/tests/CollectionsFixture.h"

namespace Tovak::Application::Testing {
namespace {

using ::testing::ElementsAre;

// Nine collections a..i in pages of three, keyed "p2", "p3" and then an empty key.
class CollectionsPagingTest : public CollectionsFixture {
protected:
    CollectionsPagingTest() {
        // Config is given the ids the server lists, the ids whose data comes with this answer, and
        // the key of the next page. All nine ids are listed each time while three at most arrive
        // with data, so the service knows about collections it does not hold yet.
        api->answer = [](const std::string& key, const std::string& id) {
            const std::vector<std::string> all = {"a", "b", "c", "d", "e", "f", "g", "h", "i"};
            // The id is tested before the key, so a by-id request gets one collection whatever key
            // comes with it. Its next key, "ignored", must not become the album's paging key: the
            // next page would then be asked for with "ignored" instead of "p2".
            if (!id.empty()) {
                return Config(all, {id}, "ignored");
            }
            if (key.empty()) {
                return Config(all, {"a", "b", "c"}, "p2");
            }
            // Any key but "p2" gets the last page, so a wrong key does not fail here. The tests
            // catch it by comparing api->requests, where each request is written as key, bar, id.
            return key == "p2" ? Config(all, {"d", "e", "f"}, "p3") : Config(all, {"g", "h", "i"}, "");
        };
    }

    // Runs one album fetch and gives what it shows as "id=index". The answer has to arrive while
    // subscribing, because values.at(0) is read straight afterwards and throws when nothing was
    // emitted. The entries keep the order in which the service sent them.
    std::vector<std::string> Fetch(int lastIndex) {
        Rx::Testing::Recorder<std::vector<CollectionEntry>> page;
        page.Watch(service->FetchCollections(lastIndex));
        EXPECT_TRUE(page.errors.empty());
        std::vector<std::string> shown;
        for (const CollectionEntry& entry : page.values.at(0)) {
            shown.push_back(entry.Id + "=" + std::to_string(entry.ListIndex));
        }
        return shown;
    }
};

TEST_F(CollectionsPagingTest, ScrollingToTheEndShowsEachCollectionOnceAndAsksNoMoreAfterTheEmptyKey) {
    bool initComplete = false;
    // Connected before the fetch, since the flag is checked as soon as FetchConfig returns.
    connections.push_back(service->OnInitComplete().Connect([&] { initComplete = true; }));
    FetchConfig();
    EXPECT_TRUE(initComplete);
    EXPECT_TRUE(service->IsFeatureEnabled());
    EXPECT_EQ(service->UnlockLevel(), 5);
    // All nine ids are known from the first answer, but only a to c came with data. Entry 3 is
    // therefore present with a null Collection, which callers of Collections() have to expect.
    ASSERT_EQ(service->Collections().size(), 9u);
    EXPECT_EQ(service->Collections()[3].Collection, nullptr);

    // Three cached below -1: the next page comes in, numbered after them.
    EXPECT_THAT(Fetch(-1), ElementsAre("a=0", "b=1", "c=2", "d=3", "e=4", "f=5"));
    // Four or more below: no request.
    EXPECT_THAT(Fetch(1), ElementsAre("c=2", "d=3", "e=4", "f=5"));
    // Nothing is held after index 5, so "p3" is requested. Its answer carries the empty key, which
    // marks the album as fully fetched.
    EXPECT_THAT(Fetch(5), ElementsAre("g=6", "h=7", "i=8"));
    EXPECT_TRUE(service->AllCollectionsFetched());
    EXPECT_THAT(api->requests, ElementsAre("|", "p2|", "p3|"));
    EXPECT_TRUE(Fetch(8).empty());
    // Two entries after index 6 would normally be few enough to trigger a request. Once the last
    // page is in, the service answers from what it holds, and the request count stays at three.
    EXPECT_THAT(Fetch(6), ElementsAre("h=7", "i=8"));
    EXPECT_EQ(api->requests.size(), 3u);
}

TEST_F(CollectionsPagingTest, ACollectionFetchedByIdKeepsItsPlaceAndLaterPagesNumberAfterTheHighest) {
    FetchConfig();
    Rx::Testing::Recorder<std::shared_ptr<const Api::Collection>> byId;
    // With a to c at 0 to 2, e takes the next free index, 3, although it is fifth in the server's
    // list. Indexes follow the order of arrival.
    byId.Watch(service->GetCollectionById("e"));
    ASSERT_NE(byId.values.at(0), nullptr);
    EXPECT_EQ(byId.values.at(0)->collection_id(), "e");
    // The album shows a..c and pages on: d and f follow e's place (3), e is skipped.
    EXPECT_THAT(Fetch(2), ElementsAre("e=3", "d=4", "f=5"));
    // A loaded collection answers without a request; an empty id gives none.
    Rx::Testing::Recorder<std::shared_ptr<const Api::Collection>> again;
    again.Watch(service->GetCollectionById("e"));
    again.Watch(service->GetCollectionById(""));
    // Comparing the shared pointers checks that the second call hands out the very object already
    // held, not an equal copy.
    EXPECT_EQ(again.values.at(0), byId.values.at(0));
    EXPECT_EQ(again.values.at(1), nullptr);
    EXPECT_THAT(api->requests, ElementsAre("|", "|e", "p2|"));
}

// An egg's catch counts on the held collection and stays counted while the album pages on and other sets
// are fetched by id; the sets paged in afterwards come with the server's counts (here none).
TEST_F(CollectionsPagingTest, ACaughtAnimalStaysCountedWhileTheAlbumPagesOn) {
    FetchConfig();
    service->AddSeenStateForItemId("b-1", Api::rarity_plain);
    service->AddCollectedCountForItemId("b-2", Api::rarity_silver, false);
    // The item is looked up again on every call, because a later answer may have put a new object
    // in place of the old one. The int is a position in item_rarities: here 0 is plain and 1 is
    // silver.
    const auto counts = [&](const char* id, int rarity) {
        const Api::ItemRarity& entry = service->FindItemByItemId(id)->item_rarities(rarity);
        return std::to_string(entry.seen_times()) + "/" + std::to_string(entry.collected_count());
    };
    EXPECT_EQ(counts("b-1", 0), "1/0");
    EXPECT_EQ(counts("b-2", 1), "0/1");
    Rx::Testing::Recorder<std::shared_ptr<const Api::Collection>> byId;
    // Loading h early gives it index 3, out of album order. That makes four held entries, so the
    // first fetch below shows a, b, c and h without a request. The next two bring d, e, f as 4 to
    // 6 and g, i as 7 and 8.
    byId.Watch(service->GetCollectionById("h"));
    // The album's scroll: each fetch after the last index shown, to the end.
    int last = -1;
    // Three rounds are enough here. The limit of five turns paging that never ends into a failed
    // assertion after the loop instead of a hanging test.
    for (int page = 0; page < 5 && !service->AllCollectionsFetched(); ++page) {
        const std::vector<std::string> shown = Fetch(last);
        ASSERT_FALSE(shown.empty());
        // The next start is the number behind the "=" of the last entry, so "h=3" gives 3. The
        // assertion above has to come first, as back() needs a non-empty vector.
        last = std::stoi(shown.back().substr(shown.back().find('=') + 1));
    }
    ASSERT_TRUE(service->AllCollectionsFetched());
    EXPECT_EQ(counts("b-1", 0), "1/0");
    EXPECT_EQ(counts("b-2", 1), "0/1");
    // Summing silver over all nine sets shows that the one catch was neither lost, nor doubled,
    // nor put on another set.
    int caught = 0;
    for (const CollectionEntry& entry : service->Collections()) {
        ASSERT_NE(entry.Collection, nullptr) << entry.Id;
        for (const Api::CollectionItem& item : entry.Collection->items()) {
            caught += item.item_rarities(1).collected_count();
        }
    }
    EXPECT_EQ(caught, 1);
}

// An egg of a set not held yet: its reward pop-up asks for the set (and a second caller for the same one)
// before the catch is counted. One request goes out, the catch counts on its answer, also when the pop-up
// has gone; a catch with no set on its way is not counted on a later answer, which brings the server's count.
TEST_F(CollectionsPagingTest, ACatchOfASetOnItsWayCountsOnceWhenTheSetArrives) {
    FetchConfig();
    // By-id answers now wait for ReleaseHeld, which opens the gap between request and answer in
    // which the catches below happen.
    api->holdByIdAnswers = true;
    Rx::Testing::Recorder<std::shared_ptr<const Api::Collection>> popUp;
    Rx::Testing::Recorder<std::shared_ptr<const Api::Collection>> album;
    popUp.Watch(service->GetCollectionById("e"));
    album.Watch(service->GetCollectionById("e"));
    service->AddCollectedCountForItemId("e-2", Api::rarity_silver, false);
    // Nobody has asked for g, so this catch has no answer to wait for: it is logged as not loaded
    // and dropped. The catch for e-2 is kept, since e is on its way.
    service->AddCollectedCountForItemId("g-1", Api::rarity_silver, false);
    // The pop-up was the first to ask for e. Dropping its subscription must not cancel the shared
    // request, or the album would get no answer and the waiting catch would be lost.
    popUp.subscriptions.clear();
    api->ReleaseHeld();
    EXPECT_THAT(api->requests, ElementsAre("|", "|e"));
    ASSERT_EQ(album.values.size(), 1u);
    EXPECT_EQ(album.values[0], service->FindCollectionByItemId("e-2"));
    EXPECT_EQ(service->FindItemByItemId("e-2")->item_rarities(1).collected_count(), 1);
    EXPECT_TRUE(Logged("AddCollectedCountForItemId(g-1, RaritySilver): not loaded"));

    Rx::Testing::Recorder<std::shared_ptr<const Api::Collection>> later;
    later.Watch(service->GetCollectionById("g"));
    // e is held by now and needs no request, while g goes out for the first time. The count of e-2
    // staying at 1 shows that a waiting catch is used up once and not applied again by a later
    // answer.
    later.Watch(service->GetCollectionById("e"));
    api->ReleaseHeld();
    ASSERT_EQ(later.values.size(), 2u);
    EXPECT_EQ(service->FindItemByItemId("g-1")->item_rarities(1).collected_count(), 0);
    EXPECT_EQ(service->FindItemByItemId("e-2")->item_rarities(1).collected_count(), 1);
    EXPECT_THAT(api->requests, ElementsAre("|", "|e", "|g"));
}

TEST_F(CollectionsPagingTest, AViewHoldingACollectionKeepsItWhenAnAnswerReplacesIt) {
    FetchConfig();
    std::shared_ptr<const Api::Collection> held = service->FindCollectionByItemId("a-1");
    ASSERT_NE(held, nullptr);
    std::shared_ptr<const Api::CollectionItem> item = service->FindItemByItemId("a-1");
    // The server sends "a" again for a by-id request of "x".
    api->answer = [](const std::string&, const std::string&) { return Config({}, {"a"}, ""); };
    Rx::Testing::Recorder<std::shared_ptr<const Api::Collection>> byId;
    byId.Watch(service->GetCollectionById("x"));
    // The caller asked for x and the answer did not contain it, so the caller gets null. The "a"
    // that came instead is still stored, as a new object in place of the old one.
    EXPECT_EQ(byId.values.at(0), nullptr);
    EXPECT_NE(service->FindCollectionByItemId("a-1"), held);
    // The view's shared pointers keep the replaced collection and its item alive. Changing these
    // lookups to raw pointers or references would leave a view with dangling data after such an
    // answer.
    EXPECT_EQ(held->collection_id(), "a");
    EXPECT_EQ(item->collection_item_id(), "a-1");
}

TEST_F(CollectionsPagingTest, APageWithACollectionNobodyNamedFailsAndTheCacheKeepsWhatItHad) {
    FetchConfig();
    api->answer = [](const std::string&, const std::string&) { return Config({}, {"stranger"}, ""); };
    Rx::Testing::Recorder<std::vector<CollectionEntry>> page;
    // Three entries after -1 are too few, so this does send a request. The answer has an empty
    // next key, yet the album must not count as fully fetched afterwards: a page that fails leaves
    // the paging state alone.
    page.Watch(service->FetchCollections(-1));
    EXPECT_EQ(page.errors.size(), 1u);
    EXPECT_EQ(service->Collections().size(), 9u);
    EXPECT_FALSE(service->AllCollectionsFetched());
}

TEST_F(CollectionsFixture, FetchConfigNeverFails) {
    struct Case {
        const char* name;
        FakeCollectionApiService::Answer answer;
        bool enabled;
        std::size_t collections;
    };
    const std::vector<Case> cases = {
        {"offline",
         [](const std::string&, const std::string&) -> Api::CollectionResponse {
             throw std::runtime_error("offline");
         },
         false, 0},
        // A repeated id is skipped with an error line; the rest of the answer holds.
        {"twice",
         [](const std::string&, const std::string&) {
             return Config({"a", "b", "a"}, {"a"}, "");
         },
         true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own service, so the flag and the collections of one case cannot carry
        // over into the next.
        auto fresh = std::make_shared<CollectionsService>(api, storage, requester, images);
        fresh->Initialize();
        api->answer = c.answer;
        Rx::Testing::Recorder<Rx::Unit> fetch;
        fetch.Watch(fresh->FetchConfig());
        EXPECT_TRUE(fetch.errors.empty());
        // A failed request still ends in a normal completion. Callers see the failure through
        // IsFeatureEnabled and the log, not through an error on the stream.
        EXPECT_EQ(fetch.completions, 1);
        EXPECT_EQ(fresh->IsFeatureEnabled(), c.enabled);
        EXPECT_EQ(fresh->Collections().size(), c.collections);
        // No general art among these assets: logged, and the stream still completes.
        EXPECT_TRUE(fetch.values.empty());
        EXPECT_EQ(fresh->GeneralData(), nullptr);
        fresh->Dispose();
    }
    EXPECT_TRUE(Logged("ERROR|[CollectionsService] FetchConfig failed"));
    EXPECT_TRUE(Logged("ERROR|[CollectionsService] FetchConfig: collection id a listed twice, skipped"));
    EXPECT_TRUE(Logged("INFO|#collection enabled=True, unlockLevel=5"));
}

TEST_F(CollectionsFixture, TheGeneralArtLoadsAfterTheInitIsComplete) {
    auto art = std::make_shared<CollectionSpriteCollectionsData>();
    catalog->Add<CollectionSpriteCollectionsData>(CollectionsService::GeneralDataKey, art);
    api->answer = [](const std::string&, const std::string&) { return Config({"a"}, {"a"}, ""); };
    // Starts as true so that the check below also fails when the init signal never fires.
    bool artAtInit = true;
    connections.push_back(
        service->OnInitComplete().Connect([&] { artAtInit = service->GeneralData() != nullptr; }));
    Rx::Testing::Recorder<Rx::Unit> fetch;
    fetch.Watch(service->FetchConfig());
    // The art arrives asynchronously, so the driver has to run until the stream ends. The stream's
    // single value goes with the loaded art; without art it completes with no value.
    ASSERT_TRUE(driver.RunUntil([&] { return fetch.Ended(); }));
    EXPECT_FALSE(artAtInit);
    EXPECT_EQ(fetch.values.size(), 1u);
    EXPECT_EQ(service->GeneralData(), art);
}

// The set check, the set spent, and the lookups of ids that match nothing.
TEST_F(CollectionsFixture, ASetCompletesWithItsLastCountedItemAndSpendingItLowersEachCount) {
    api->answer = [](const std::string&, const std::string&) {
        // Config only lists the id here. The collection itself is built by hand and added, so that
        // its items can differ in rarities and in the excluded flag.
        Api::CollectionResponse response = Config({"forest"}, {}, "");
        Api::Collection forest = MakeCollection("forest", 0);
        *forest.add_items() = Item("fox");
        *forest.add_items() = Item("owl");
        *forest.add_items() = Item("egg", {Api::rarity_plain}, true);
        *forest.add_items() = Item("elk", {Api::rarity_plain});
        *response.mutable_collections_config()->add_collections() = forest;
        return response;
    };
    FetchConfig();
    std::vector<std::string> daubed;
    connections.push_back(
        service->ItemDaubed().Connect([&](const std::string& id) { daubed.push_back(id); }));
    const auto silverDone = [&] {
        return service->FindCollectionByItemId("fox")->collection_data(1).is_collected();
    };
    const auto plainDone = [&] {
        return service->FindCollectionByItemId("fox")->collection_data(0).is_collected();
    };

    EXPECT_TRUE(service->IsPetNew("fox", Api::rarity_silver));
    // The last argument decides whether ItemDaubed fires: of all the calls in this test, just the
    // two passing true, for fox and ghost, show up in daubed.
    service->AddCollectedCountForItemId("fox", Api::rarity_silver, true);
    service->AddCollectedCountForItemId("owl", Api::rarity_silver, false);
    // elk has no silver entry: the silver set cannot complete.
    EXPECT_FALSE(silverDone());
    service->AddCollectedCountForItemId("fox", Api::rarity_plain, false);
    service->AddCollectedCountForItemId("owl", Api::rarity_plain, false);
    EXPECT_FALSE(plainDone());
    // The excluded egg never blocks it.
    service->AddCollectedCountForItemId("elk", Api::rarity_plain, false);
    EXPECT_TRUE(plainDone());
    EXPECT_FALSE(service->IsPetNew("fox", Api::rarity_silver));
    // No set contains ghost, so there is nothing to count, but the daub is still announced.
    service->AddCollectedCountForItemId("ghost", Api::rarity_plain, true);
    EXPECT_THAT(daubed, ElementsAre("fox", "ghost"));
    EXPECT_TRUE(Logged("INFO|[CollectionsService] AddCollectedCountForItemId(fox, RaritySilver): 1"));
    // elk has no silver entry, so there is no count to report and the expected log line stops
    // after the colon.
    service->AddCollectedCountForItemId("elk", Api::rarity_silver, false);
    EXPECT_TRUE(Logged("INFO|[CollectionsService] AddCollectedCountForItemId(elk, RaritySilver): "));

    // A second plain fox makes its count 2. Spending the set takes one from each item: fox goes to
    // 1, owl and elk to 0, and egg stays at 0 instead of going negative. The unknown set id after
    // it changes nothing.
    service->AddCollectedCountForItemId("fox", Api::rarity_plain, false);
    service->RemoveCollectionSet("forest", Api::rarity_plain);
    service->RemoveCollectionSet("nowhere", Api::rarity_plain);
    const auto plainCount = [&](const char* id) {
        return service->FindItemByItemId(id)->item_rarities(0).collected_count();
    };
    EXPECT_EQ(plainCount("fox"), 1);
    EXPECT_EQ(plainCount("owl"), 0);
    EXPECT_EQ(plainCount("elk"), 0);
    EXPECT_EQ(plainCount("egg"), 0);
    // Completion is not undone by spending: the plain set stays collected although owl and elk are
    // back at 0.
    EXPECT_TRUE(plainDone());
    EXPECT_EQ(service->FindCollectionIdByItemId("owl"), "forest");
    EXPECT_EQ(service->FindCollectionIdByItemId("ghost"), "");
    EXPECT_FALSE(service->IsPetNew("ghost", Api::rarity_plain));
}

TEST_F(CollectionsFixture, TutorialStepsOnlyRiseAndStepThreeEndsItForGood) {
    api->answer = [](const std::string&, const std::string&) { return Config({}, {}, ""); };
    std::vector<int> shown;
    connections.push_back(service->TutorialStepTriggered().Connect([&](int step) { shown.push_back(step); }));
    service->TryStartTutorial(1);  // before the progress is loaded
    FetchConfig();
    // Step 2 may come without step 1, since a step only has to be higher than the last one shown.
    // The following 1 and the repeated 2 are therefore ignored.
    service->TryStartTutorial(2);
    service->TryStartTutorial(1);
    service->TryStartTutorial(2);
    EXPECT_EQ(storage->texts.at(CollectionsService::TutorialKey),
              R"({"IsNeedToShowTutorial":true,"LastStepShowed":2})");
    service->TryStartTutorial(3);
    EXPECT_EQ(storage->texts.at(CollectionsService::TutorialKey),
              R"({"IsNeedToShowTutorial":false,"LastStepShowed":3})");
    // The next start reads the same store.
    auto restarted = std::make_shared<CollectionsService>(api, storage, requester, images);
    restarted->Initialize();
    connections.push_back(
        restarted->TutorialStepTriggered().Connect([&](int step) { shown.push_back(step); }));
    Rx::Testing::Recorder<Rx::Unit> fetch;
    fetch.Watch(restarted->FetchConfig());
    // Step 4 is higher than the stored 3, but the stored flag says that the tutorial has ended.
    // Both services write into the same list, so 2 and 3 are all that was ever triggered.
    restarted->TryStartTutorial(4);
    EXPECT_THAT(shown, ElementsAre(2, 3));
    restarted->Dispose();
}

TEST(CellTransformRequesterTest, TheLatestLookupAnswersAndCardsAreReplaced) {
    CellTransformRequester requester;
    EXPECT_EQ(requester.GetCell(0, 0), nullptr);
    // Made-up addresses that are compared and never dereferenced; no engine objects are needed.
    Engine::Transform* const first = reinterpret_cast<Engine::Transform*>(0x10);
    Engine::Transform* const second = reinterpret_cast<Engine::Transform*>(0x20);
    // The owner must outlive the checks, as a lookup goes away together with the Liveness whose
    // token it was added with.
    Core::Liveness owner;
    requester.AddMethod([first](int, int) { return first; }, owner.Token());
    requester.AddMethod([second](int, int) { return second; }, owner.Token());
    requester.AddCards({std::make_shared<BingoClient::FakeCardViewModel>()});
    requester.AddCards({});
    EXPECT_TRUE(requester.Cards().empty());
    EXPECT_EQ(requester.GetCell(1, 2), second);
}

// A cards view's death removes its own lookup, never the one of the view that replaced it.
TEST(CellTransformRequesterTest, AnOwnersDeathRemovesOnlyItsOwnLookup) {
    CellTransformRequester requester;
    Engine::Transform* const cell = reinterpret_cast<Engine::Transform*>(0x10);
    auto old = std::make_unique<Core::Liveness>();
    auto current = std::make_unique<Core::Liveness>();
    requester.AddMethod([cell](int, int) { return cell; }, old->Token());
    old.reset();
    EXPECT_EQ(requester.GetCell(0, 0), nullptr);
    auto replaced = std::make_unique<Core::Liveness>();
    requester.AddMethod([cell](int, int) { return cell; }, replaced->Token());
    requester.AddMethod([cell](int, int) { return cell; }, current->Token());
    // The view that was replaced dies after its successor has registered. Clearing the lookup
    // without checking whose it is would leave the current view without cells.
    replaced.reset();
    EXPECT_EQ(requester.GetCell(0, 0), cell);
    current.reset();
    EXPECT_EQ(requester.GetCell(0, 0), nullptr);
}

}  // namespace
}  // namespace Tovak::Application::Testing
