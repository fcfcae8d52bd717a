// The collections album: its pages, counts, tabs, set rows, lock and wild-egg mode, headless.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "collections/CollectionsArt.h"
#include "collections/views/CollectionItemView.h"
#include "collections/views/CollectionListAdapter.h"
#include "collections/views/CollectionSetView.h"
#include "collections/views/CollectionsAlbumTemplate.h"
#include "collections/views/CollectionsPopUpView.h"
#include "collections/views/tests/CollectionsViewsFixture.h"
#include "framework/logging/testing/LogCapture.h"
#include "platform/engine/events/EventSystem.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/testing/RenderTesting.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RectTransformUtility.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/engine/ui/widgets/ScrollRect.h"
#include "protocol/common/Collection.pb.h"

namespace Tovak::Application::Views::Testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using State = CollectionItemView::SeenState;

class CollectionsAlbumTest : public ::testing::Test, public CollectionsViewsFixture {
protected:
    // The collection's items from the drawn art, named after their ids, with the counts of one rarity.
    static CollectionMaker FromArt(const std::string& id, const std::string& name,
                                   Api::CollectionItemRarity rarity, int seen, int collected) {
        CollectionMaker made(id, name);
        const auto art = CollectionsArt::BuildCollectionData(id);
        for (const std::string& item : art->GetItemsOrdered()) {
            std::string title = item;
            title[0] = static_cast<char>(title[0] - 32);
            made.Item(item, title, rarity, seen, collected);
        }
        return made;
    }

    void Album(const std::vector<std::shared_ptr<const Api::Collection>>& list) {
        for (std::size_t index = 0; index < list.size(); ++index) {
            Know(list[index]);
            collections->entries.push_back(
                {list[index]->collection_id(), list[index], static_cast<int>(index)});
            if (auto art = CollectionsArt::BuildCollectionData(list[index]->collection_id())) {
                collections->collectionDataById[list[index]->collection_id()] = art;
            }
        }
        collections->collectionData = nullptr;
    }

    // A finger drawn up the list's middle from a quarter to three quarters of its height: the press, the
    // even moves and the release, a frame stepped after every `eventsAFrame` of them; then a second.
    void SwipeUp(const CollectionListAdapter& list, int moves, int eventsAFrame) {
        const Engine::RectTransform& area = list.Object().TransformAs<Engine::RectTransform>();
        const auto corners = area.WorldCorners();
        float low = corners[0].y;
        float high = corners[0].y;
        for (const Engine::Vector3& corner : corners) {
            low = std::min(low, corner.y);
            high = std::max(high, corner.y);
        }
        const float x = area.WorldCenter().x;
        const auto screen = [&](float share) {
            return Engine::RectTransformUtility::WorldToScreenPoint(nullptr,
                                                                    {x, low + share * (high - low), 0});
        };
        Engine::Input& input = f.world.Input();
        for (int event = 0; event <= moves + 1; ++event) {
            if (event == 0) {
                input.PressPointer(screen(0.25f));
            } else if (event <= moves) {
                input.MovePointer(
                    screen(0.25f + 0.5f * static_cast<float>(event) / static_cast<float>(moves)));
            } else {
                input.ReleasePointer(screen(0.75f));
            }
            if ((event + 1) % eventsAFrame == 0) {
                f.driver.Step();
            }
        }
        Wait(1);
    }

    CollectionsPopUpView& Open() {
        CollectionsPopUpView& view = Instantiate<CollectionsPopUpView>(CollectionsAlbumTemplate::Build());
        view.DoOnOpen();
        view.Open();
        Wait(0.5);
        return view;
    }

    std::vector<std::string> Fetches() const {
        std::vector<std::string> fetches;
        for (const std::string& call : *collections->calls) {
            if (call.rfind("FetchCollections", 0) == 0) {
                fetches.push_back(call);
            }
        }
        return fetches;
    }

    static std::vector<std::string> Counts(const CollectionsPopUpView& view) {
        return {view._neverSeen->Text(), view._seen->Text(), view._collected->Text()};
    }
};

std::vector<std::shared_ptr<const Api::Collection>> NineCollections() {
    std::vector<std::shared_ptr<const Api::Collection>> made;
    for (const char* id :
         {"forest", "ocean", "savanna", "farm", "jungle", "arctic", "desert", "wetland", "mountain"}) {
        made.push_back(
            CollectionMaker(id, id).Item(std::string(id) + "-1", "One", Api::rarity_plain, 0, 0).Make());
    }
    return made;
}

// A finger drawn up the list scrolls it: the later sets come into view.
TEST_F(CollectionsAlbumTest, ASwipeUpTheListBringsItsLaterSetsIntoView) {
    f.scene.CreateObject("EventSystem").AddComponent<Engine::EventSystem>();
    Album(NineCollections());
    CollectionsPopUpView& view = Open();
    CollectionListAdapter& list = *view._collectionListAdapter;
    SwipeUp(list, 20, 1);
    EXPECT_GT(list.GetScrollRect()->Content()->AnchoredPosition().y, 200);
}

// The same swipe as a slow frame loop brings it, the press and half the moves in one frame and the rest with
// the release in the next, still scrolls the list.
TEST_F(CollectionsAlbumTest, AQuickSwipeOverTwoFramesStillScrollsTheList) {
    f.scene.CreateObject("EventSystem").AddComponent<Engine::EventSystem>();
    Album(NineCollections());
    CollectionsPopUpView& view = Open();
    CollectionListAdapter& list = *view._collectionListAdapter;
    SwipeUp(list, 8, 5);
    EXPECT_GT(list.GetScrollRect()->Content()->AnchoredPosition().y, 200);
}

// The album's dimmer covers the whole screen at the players' window and at the reference screen: the screen
// under it (white here) shows beside the panel at most a fifth as bright (the dimmer's 80%), to the edges.
TEST_F(CollectionsAlbumTest, TheDimmerCoversTheWholeScreenAtTheWindowsSize) {
    Album(NineCollections());
    Backdrop();
    Engine::Image& under = *canvas.Find("Backdrop")->GetComponent<Engine::Image>();
    const Engine::Color lobby = under.Color();
    for (const auto& [width, height] : {std::pair{1080, 1920}, std::pair{972, 1728}}) {
        screen.Resize(width, height);
        under.SetColor(Engine::Color::White());
        CollectionsPopUpView& view = Open();
        const auto corners =
            view.Object().Find("Backdrop")->TransformAs<Engine::RectTransform>().WorldCorners();
        EXPECT_NEAR(std::min(corners[0].x, corners[2].x), 0, 0.5f) << width;
        EXPECT_NEAR(std::min(corners[0].y, corners[2].y), 0, 0.5f) << width;
        EXPECT_NEAR(std::max(corners[0].x, corners[2].x), width, 0.5f) << width;
        EXPECT_NEAR(std::max(corners[0].y, corners[2].y), height, 0.5f) << width;
        EXPECT_LE(Engine::Testing::BrightestAtSides(screen.Pixels(), width, height), 80)
            << width << " x " << height;
        under.SetColor(lobby);
        Shoot("album-dimmed-" + std::to_string(width));
        view.Object().Destroy();
        Wait(0.1);
    }
}

// The first page asks from -1 under the loading screen; rows keep asking while fewer than a page of sets
// lies below the last visible one; an empty answer ends it, and each set is listed once.
TEST_F(CollectionsAlbumTest, ScrolledToTheEndEveryCollectionShowsOnceAndNothingIsAskedAfterTheEnd) {
    Album(NineCollections());
    CollectionsPopUpView& view = Open();
    CollectionListAdapter& list = *view._collectionListAdapter;
    EXPECT_THAT(Fetches(), ElementsAre("FetchCollections(-1)"));
    EXPECT_THAT(loading->loadingCalls, ElementsAre(true, false));
    ASSERT_EQ(list.Data->Count(), 9);
    list.ScrollTo(8);
    Wait(0.5);
    EXPECT_THAT(Fetches(), ElementsAre("FetchCollections(-1)", "FetchCollections(8)"));
    EXPECT_THAT(loading->waitingCalls, ElementsAre(true, false));
    EXPECT_TRUE(list.AllFetched());
    list.ScrollTo(0);
    Wait(0.5);
    list.ScrollTo(8);
    Wait(0.5);
    EXPECT_EQ(Fetches().size(), 2u);
    std::set<std::string> ids;
    for (const CollectionEntry& entry : list.Data->List()) {
        ids.insert(entry.Id);
    }
    EXPECT_EQ(ids.size(), 9u);
}

// The counts are the shown rarity's: caught from one caught, never seen below one sighting, seen otherwise;
// a tab shows its page and re-binds the rows in sight; a caught silver set marks itself and offers its
// picture only on the silver tab.
TEST_F(CollectionsAlbumTest, TheTabsShowTheirRaritysCountsAndACaughtSetOnlyOnItsTab) {
    CollectionMaker savanna("savanna", "Savanna");
    savanna.Item("lion", "Lion", Api::rarity_plain, 0, 0)
        .Item("zebra", "Zebra", Api::rarity_plain, 2, 0)
        .Item("giraffe", "Giraffe", Api::rarity_plain, 1, 1)
        .Item("hippo", "Hippo", Api::rarity_silver, 1, 1)
        .Set(Api::rarity_silver, true);
    for (int index = 0; index < 3; ++index) {
        Api::ItemRarity& silver = *savanna.collection.mutable_items(index)->add_item_rarities();
        silver.set_rarity(Api::rarity_silver);
        silver.set_seen_times(1);
        silver.set_collected_count(1);
    }
    Album({savanna.Make()});
    CollectionsPopUpView& view = Open();
    EXPECT_THAT(Counts(view), ElementsAre("1", "1", "1"));
    CollectionSetViewHolder* row = view._collectionListAdapter->GetItemViewsHolderIfVisible(0);
    ASSERT_NE(row, nullptr);
    Engine::SceneObject& root = row->Root()->Object();
    EXPECT_FALSE(root.Find("Completed")->ActiveSelf());

    view._toggleSilver->SetIsOn(true);
    Wait(0.2);
    EXPECT_THAT(Counts(view), ElementsAre("0", "0", "4"));
    row = view._collectionListAdapter->GetItemViewsHolderIfVisible(0);
    EXPECT_TRUE(row->Root()->Object().Find("Completed")->ActiveSelf());
    EXPECT_TRUE(row->Root()->Object().Find("line_bottom/BTN_Holder/BTN_LookupImage")->ActiveSelf());
    ASSERT_NE(row->SetView(), nullptr);
    EXPECT_EQ(row->SetView()->_itemHolders[0]->ItemView()->State(), State::Collected);

    view._toggleGold->SetIsOn(true);
    Wait(0.2);
    row = view._collectionListAdapter->GetItemViewsHolderIfVisible(0);
    EXPECT_FALSE(row->Root()->Object().Find("Completed")->ActiveSelf());
    EXPECT_THAT(Counts(view), ElementsAre("0", "0", "0"));
}

// Opened for a catch, the album shows the catch's rarity: its tab alone on, its counts and its page; a
// rarity it does not know is logged and leaves the first page.
TEST_F(CollectionsAlbumTest, OpenedOnARarityTheAlbumShowsThatTabsCountsAndPage) {
    Backdrop();
    Album({FromArt("ocean", "Ocean Deep", Api::rarity_silver, 1, 5).Make()});
    CollectionsPopUpView& view = Open();
    view.ShowRarityPage(Api::rarity_silver);
    Wait(1);
    EXPECT_FALSE(view._togglePlain->IsOn());
    EXPECT_TRUE(view._toggleSilver->IsOn());
    EXPECT_FALSE(view._toggleGold->IsOn());
    const std::size_t animals = CollectionsArt::BuildCollectionData("ocean")->GetItemsOrdered().size();
    EXPECT_THAT(Counts(view), ElementsAre("0", "0", std::to_string(animals)))
        << "every animal caught on silver";
    Shoot("album-opened-on-silver");

    Framework::LogCapture console;
    view.ShowRarityPage(static_cast<Api::CollectionItemRarity>(7));
    EXPECT_TRUE(
        console.Contains(Framework::ConsoleLevel::Error, "Not implemented collections rarity type: 7"));
    EXPECT_TRUE(view._toggleSilver->IsOn());
}

// A set of twelve without art takes the twelve-place layout, every place never seen, and says so.
TEST_F(CollectionsAlbumTest, ASetWithoutArtTakesThePlaceholderOfItsSize) {
    Framework::LogCapture console;
    CollectionMaker big("mountain", "Mountain");
    for (int index = 0; index < 12; ++index) {
        big.Item("peak-" + std::to_string(index), "Peak", Api::rarity_plain, 1, 1);
    }
    Album({big.Make()});
    CollectionsPopUpView& view = Open();
    CollectionSetViewHolder* row = view._collectionListAdapter->GetItemViewsHolderIfVisible(0);
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->SetView(), nullptr);
    EXPECT_EQ(row->SetView()->_itemHolders.size(), 12u);
    for (const auto& place : row->SetView()->_itemHolders) {
        EXPECT_EQ(place->ItemView()->State(), State::NeverSeen);
    }
    EXPECT_TRUE(console.Contains(Framework::ConsoleLevel::Error, "Collection data not found for mountain"));
}

// A set of four without a layout of its own takes the five-place placeholder: its fifth place is drawn clear,
// not left as an empty disc in the row.
TEST_F(CollectionsAlbumTest, APlaceholderLargerThanItsSetHidesThePlacesPastTheSetsAnimals) {
    CollectionMaker farm("farm", "Farmyard");
    for (const char* id : {"cow", "pig", "hen", "goat"}) {
        farm.Item(id, id, Api::rarity_plain, 1, 0);
    }
    Album({farm.Make()});
    collections->collectionDataById.clear();
    CollectionsPopUpView& view = Open();
    CollectionSetViewHolder* row = view._collectionListAdapter->GetItemViewsHolderIfVisible(0);
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->SetView(), nullptr);
    ASSERT_EQ(row->SetView()->_itemHolders.size(), 5u);
    const auto alphas = [&] {
        std::vector<float> alpha;
        for (const auto& place : row->SetView()->_itemHolders) {
            const auto* group = place->Object().GetComponent<Engine::CanvasGroup>();
            alpha.push_back(group != nullptr ? group->Alpha() : 1.0F);
        }
        return alpha;
    };
    EXPECT_THAT(alphas(), ElementsAre(1, 1, 1, 1, 0));
    view._toggleSilver->SetIsOn(true);
    Wait(0.2);
    EXPECT_THAT(alphas(), ElementsAre(1, 1, 1, 1, 0)) << "on every tab";
}

// Below the unlock level the album is locked; wild-egg mode lifts the lock, keeps only the egg's tab, hides
// the close cross, asks before taking a tapped animal, and closes only on a value from the handler.
TEST_F(CollectionsAlbumTest, WildEggModeKeepsOneTabAndClosesOnlyOnAChosenAnimal) {
    collections->unlockLevel = 5;
    inventory->level.SetValue(4);
    Album({FromArt("forest", "Forest", Api::rarity_gold, 1, 0).Make()});
    CollectionsPopUpView& view = Open();
    EXPECT_TRUE(view._lockPanel->ActiveSelf());
    EXPECT_EQ(view._lockText->Text(), "collection feature unlocks at level 5");

    std::vector<std::string> picked;
    bool answer = false;
    view.SetWildEggSelection(
        Api::rarity_gold, [&](const std::string& collectionId, const Api::CollectionItem& item) {
            picked.push_back(collectionId + "/" + item.collection_item_id());
            return answer ? Rx::Observable<>::ReturnUnit() : Rx::Observable<>::Empty<Rx::Unit>();
        });
    Wait(0.2);
    EXPECT_FALSE(view._lockPanel->ActiveSelf());
    EXPECT_FALSE(view._closeButton->Object().ActiveSelf());
    EXPECT_TRUE(view._panelWildEgg->ActiveSelf());
    EXPECT_FALSE(view._panelEggIncubator->ActiveSelf());
    EXPECT_FALSE(view._togglePlain->Interactable());
    EXPECT_FALSE(view._toggleSilver->Interactable());
    EXPECT_TRUE(view._toggleGold->Interactable());
    EXPECT_TRUE(view._toggleGold->IsOn());

    CollectionSetViewHolder* row = view._collectionListAdapter->GetItemViewsHolderIfVisible(0);
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->SetView(), nullptr);
    row->SetView()->_itemHolders[1]->OnButtonClick();
    EXPECT_THAT(popUps->record->shown, Contains("WildEggConfirmation"));

    view.OnItemSelect("forest", "owl");
    Wait(0.2);
    EXPECT_FALSE(view.IsClosed());
    answer = true;
    view.OnItemSelect("forest", "owl");
    Wait(0.2);
    EXPECT_TRUE(view.IsClosed());
    EXPECT_THAT(picked, ElementsAre("forest/owl", "forest/owl"));
}

TEST_F(CollectionsAlbumTest, TheAlbumScreenshots) {
    Backdrop();
    auto forest = FromArt("forest", "Forest", Api::rarity_plain, 1, 0);
    for (int index = 0; index < 4; ++index) {
        forest.collection.mutable_items(index)->mutable_item_rarities(0)->set_collected_count(index + 1);
    }
    forest.collection.mutable_items(9)->mutable_item_rarities(0)->set_seen_times(0);
    Api::CollectionData& plainSet = *forest.collection.add_collection_data();
    plainSet.set_rarity(Api::rarity_plain);
    for (auto [item, amount] : {std::pair{Api::Coins, 5000}, std::pair{Api::Xp, 300}}) {
        Api::RewardItem& reward = *plainSet.add_reward();
        reward.set_item_id(item);
        reward.set_amount(amount);
    }
    auto savanna = FromArt("savanna", "Savanna", Api::rarity_silver, 1, 2).Set(Api::rarity_silver, true);
    auto ocean = FromArt("ocean", "Ocean", Api::rarity_plain, 0, 0);
    Album({forest.Make(), savanna.Make(), ocean.Make()});
    {
        CollectionsPopUpView& view = Open();
        Wait(1);
        Shoot("album");
        view._toggleSilver->SetIsOn(true);
        Wait(1);
        Shoot("album-silver");
        view.Object().Destroy();
        f.driver.Step();
    }
    {
        collections->unlockLevel = 5;
        inventory->level.SetValue(4);
        CollectionsPopUpView& view = Open();
        Wait(1);
        Shoot("album-locked");
        view.SetWildEggSelection(Api::rarity_gold, [](const std::string&, const Api::CollectionItem&) {
            return Rx::Observable<>::Empty<Rx::Unit>();
        });
        Wait(1);
        Shoot("album-wild-egg");
    }
}

}  // namespace
}  // namespace Tovak::Application::Views::Testing
