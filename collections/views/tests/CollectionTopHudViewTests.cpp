// The top bar's collection bar: its places per collection size and a caught animal's flight into its slot.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "collections/CollectionsArt.h"
#include "collections/views/CollectionItemView.h"
#include "collections/views/CollectionTopHudCollectionItemView.h"
#include "collections/views/CollectionTopHudTemplate.h"
#include "collections/views/CollectionTopHudView.h"
#include "collections/views/tests/CollectionsViewsFixture.h"
#include "framework/logging/testing/LogCapture.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "protocol/common/Collection.pb.h"

namespace Tovak::Application::Views::Testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

const std::vector<std::string> ForestIds = {"fox",  "owl",  "deer", "bear", "wolf",
                                            "hare", "lynx", "boar", "mole", "acorn"};
const std::vector<std::string> OceanIds = {"dolphin",  "whale",     "shark", "turtle", "octopus",  "crab",
                                           "seahorse", "jellyfish", "ray",   "orca",   "starfish", "kraken"};

class CollectionTopHudViewTest : public ::testing::Test, public CollectionsViewsFixture {
protected:
    CollectionTopHudViewTest() {
        collections->collectionDataById["forest"] = CollectionsArt::BuildCollectionData("forest");
        collections->collectionDataById["ocean"] = CollectionsArt::BuildCollectionData("ocean");
    }

    // The bar over the canvas, started.
    CollectionTopHudView& Bar() {
        auto made = Engine::SceneTemplate::Create<Engine::RectTransform>("CollectionTopHudCanvas");
        made->Root().TransformAs<Engine::RectTransform>().SetAnchors({0, 0}, {1, 1});
        CollectionTopHudTemplate::Build(made->Root());
        Start();
        auto object = container.InstantiateTemplate(*made, Engine::HandleOf(canvas).get());
        kept_.push_back(made);
        auto* bar =
            Engine::SceneObject::From(object.get())->GetComponentInChildren<CollectionTopHudView>(true);
        f.driver.Step();
        return *bar;
    }

    // A collection of the ids, each caught `collected` times in silver.
    void KnowCollection(const std::string& id, const std::vector<std::string>& items, int collected = 1) {
        CollectionMaker maker(id, id);
        for (const std::string& item : items) {
            maker.Item(item, item, Api::rarity_silver, 1, collected);
        }
        Know(maker.Make());
    }

    static std::vector<int> ActivePlaces(const CollectionTopHudCollectionItemView& slots) {
        std::vector<int> active;
        for (std::size_t index = 0; index < slots._petHolders.size(); ++index) {
            if (slots._petHolders[index]->Object().ActiveSelf()) {
                active.push_back(static_cast<int>(index));
            }
        }
        return active;
    }

    static std::vector<std::string> SlotIds(const CollectionTopHudCollectionItemView& slots) {
        std::vector<std::string> ids;
        for (const auto& item : slots.Items()) {
            ids.push_back(item->Id());
        }
        return ids;
    }

private:
    std::vector<std::shared_ptr<Engine::SceneTemplate>> kept_;
};

std::vector<int> PlaceRange(int from, int to) {
    std::vector<int> range;
    for (int index = from; index <= to; ++index) {
        range.push_back(index);
    }
    return range;
}

// Up to 10 animals leave place 5 empty so the second five sit under the first; 11 and more fill on.
TEST(CollectionTopHudHolderIndexTest, TheSecondRowShiftsByOneBelowElevenAnimals) {
    struct Case {
        int items;
        int index;
        int place;
    };
    for (const Case& c :
         {Case{5, 4, 4}, Case{10, 4, 4}, Case{10, 5, 6}, Case{10, 9, 10}, Case{11, 5, 5}, Case{12, 11, 11}}) {
        Api::Collection collection;
        for (int i = 0; i < c.items; ++i) {
            collection.add_items();
        }
        EXPECT_EQ(CollectionTopHudCollectionItemView::GetHolderIndex(collection, c.index), c.place)
            << c.items << " items, index " << c.index;
    }
}

// The places and the second row's frame per collection size, the slots in the art's order.
TEST_F(CollectionTopHudViewTest, TheSlotsFillThePlacesOfTheCollectionsSize) {
    struct Case {
        std::string collection;
        std::vector<std::string> items;
        std::vector<int> places;
        bool twoRows;
    };
    const std::vector<int> tenPlaces = {0, 1, 2, 3, 4, 6, 7, 8, 9, 10};
    const std::vector<Case> cases = {
        {"forest", ForestIds, tenPlaces, true},
        {"forest", {ForestIds.begin(), ForestIds.begin() + 5}, PlaceRange(0, 4), false},
        {"ocean", OceanIds, PlaceRange(0, 11), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.collection + " of " + std::to_string(c.items.size()));
        KnowCollection(c.collection, c.items);
        CollectionTopHudView& bar = Bar();
        bar.SetItemToTopHud(c.items.front(), Api::rarity_silver, {540, 900}, {100, 100});
        f.driver.Step();
        EXPECT_EQ(ActivePlaces(*bar._collection), c.places);
        EXPECT_EQ(bar._frameTwoRows->ActiveSelf(), c.twoRows);
        EXPECT_EQ(SlotIds(*bar._collection), c.items);
        bar.Object().Destroy();
        Wait(0.1);
    }
}

// A thirteenth animal has no place: the first twelve show and the error names the collection.
TEST_F(CollectionTopHudViewTest, MoreAnimalsThanPlacesShowTheFirstOnesAndLogTheError) {
    Framework::LogCapture console;
    std::vector<std::string> items = OceanIds;
    items.push_back("narwhal");
    KnowCollection("ocean", items);
    CollectionTopHudView& bar = Bar();
    bar.SetItemToTopHud("whale", Api::rarity_silver, {540, 900}, {100, 100});
    f.driver.Step();
    EXPECT_EQ(bar._collection->Items().size(), 12u);
    EXPECT_TRUE(
        console.Contains(Framework::ConsoleLevel::Error,
                         "CollectionTopHudCollectionItemView: there are more items in collection ocean, "
                         "than place in top hud."));
}

// A count of 3 shows 2 while the animal flies and 3 once it has landed in its slot; the bar runs "state" 1,
// 2 and 0, the tutorial's step 2 is asked for, and the image hides on landing.
TEST_F(CollectionTopHudViewTest, TheAnimalFliesIntoItsSlotWhichThenCountsIt) {
    KnowCollection("forest", ForestIds, 3);
    CollectionTopHudView& bar = Bar();
    bar.SetItemToTopHud("deer", Api::rarity_silver, {540, 900}, {100, 100});
    f.driver.Step();
    CollectionItemView* slot = bar._collection->GetItemById("deer");
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->Count(), 2);
    EXPECT_EQ(bar._animator->GetInteger("state"), 1);
    EXPECT_TRUE(bar._flyingItem->ActiveSelf());
    Wait(0.6);
    // The bar has scaled in; the flight aims at the slot where it is now.
    const Engine::Vector3 target = slot->Object().Transform().Position();
    EXPECT_THAT(*collections->calls, Contains("TryStartTutorial(2)"));
    EXPECT_TRUE(bar._flyingItemImage->Object().ActiveSelf());
    EXPECT_EQ(slot->Count(), 2);
    Wait(1.0);
    EXPECT_EQ(slot->Count(), 3);
    EXPECT_FALSE(bar._flyingItemImage->Object().ActiveSelf());
    EXPECT_EQ(bar._animator->GetInteger("state"), 2);
    const Engine::Vector3 landed = bar._flyingItem->Transform().Position();
    EXPECT_NEAR(landed.x, target.x, 2);
    EXPECT_NEAR(landed.y, target.y, 2);
    Wait(1.5);
    EXPECT_EQ(bar._animator->GetInteger("state"), 0);
}

// A speed-up doubles the animator and the running tweens and halves the next flight until the flights end.
TEST_F(CollectionTopHudViewTest, ASpeedUpHurriesTheFlightUntilTheFlightsAreOver) {
    KnowCollection("forest", ForestIds);
    CollectionTopHudView& bar = Bar();
    bar.SetItemToTopHud("fox", Api::rarity_silver, {540, 900}, {100, 100});
    f.driver.Step();
    Wait(0.6);
    ASSERT_TRUE(bar._flyingItemImage->Object().ActiveSelf());
    bar.SpeedUp(2);
    EXPECT_FLOAT_EQ(bar._animator->Speed(), 2);
    EXPECT_FLOAT_EQ(bar.FlyingAnimalDuration(), 0.5f);
    // Half the second the flight had left, at double time scale, lands it well inside 0.5 s.
    Wait(0.5);
    EXPECT_FALSE(bar._flyingItemImage->Object().ActiveSelf());
    Wait(3);
    EXPECT_FLOAT_EQ(bar._animator->Speed(), 1);
    EXPECT_FLOAT_EQ(bar.FlyingAnimalDuration(), 1);
}

// An animal of no known collection starts nothing; one whose slot is missing flies to the bar itself.
TEST_F(CollectionTopHudViewTest, AnUnknownAnimalStartsNoFlightAndAMissingSlotIsTheBar) {
    KnowCollection("forest", ForestIds);
    CollectionTopHudView& bar = Bar();
    bar.SetItemToTopHud("narwhal", Api::rarity_plain, {540, 900}, {100, 100});
    f.driver.Step();
    EXPECT_THAT(*collections->calls, ::testing::Not(Contains(::testing::HasSubstr("LoadCollectionData"))));
    EXPECT_FALSE(bar._flyingItem->ActiveSelf());
    EXPECT_EQ(&bar.GetItemTransformById("narwhal"), &bar._animator->Object().Transform());
    bar.SetItemToTopHud("fox", Api::rarity_plain, {540, 900}, {100, 100});
    f.driver.Step();
    EXPECT_NE(&bar.GetItemTransformById("fox"), &bar._animator->Object().Transform());
}

TEST_F(CollectionTopHudViewTest, TheBarScreenshot) {
    KnowCollection("forest", ForestIds, 2);
    Backdrop();
    CollectionTopHudView& bar = Bar();
    bar.SetItemToTopHud("deer", Api::rarity_silver, {540, 500}, {100, 100});
    f.driver.Step();
    Wait(0.75);
    Shoot("top-hud-bar");
}

}  // namespace
}  // namespace Tovak::Application::Views::Testing
