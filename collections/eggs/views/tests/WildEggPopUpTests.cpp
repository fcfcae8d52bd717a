// The wild egg's pop-ups and its panel in the album: the receiving texts per rarity, the picked animal's
// confirmation, headless.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "collections/CollectionsArt.h"
#include "collections/contracts/popups/CollectionsPopUpAddresses.h"
#include "collections/eggs/views/WildEggConfirmationPopupView.h"
#include "collections/eggs/views/WildEggPanelView.h"
#include "collections/eggs/views/WildEggReceivingPopupView.h"
#include "collections/eggs/views/WildEggTemplates.h"
#include "collections/eggs/views/tests/EggsViewsFixture.h"
#include "collections/views/CollectionsViewsFeature.h"
#include "framework/logging/testing/LogCapture.h"
#include "platform/engine/ui/RichText.h"
#include "protocol/common/BonusReward.pb.h"
#include "protocol/common/Collection.pb.h"
#include "protocol/common/CollectionItem.pb.h"
#include "protocol/common/WildEggRewardData.pb.h"

namespace Tovak::Application::Views::Testing {
namespace {

using ::testing::Contains;

// Opens the eggs' pop-ups from the asset catalogue under the fixture's canvas, with collection
// data the views can read. A test calls PopUp, hands the view its data, then Show, checks it, and
// calls Drop before it builds the next one.
class WildEggPopUpTest : public EggsViewsFixture {
protected:
    WildEggPopUpTest() {
        collections->generalData = WithCollectionFigures(CollectionsArt::BuildGeneralData(nullptr));
        collections->collectionData = CollectionsArt::BuildCollectionData("forest");
    }
    // Builds a fresh template from the catalogue entry on each call and keeps it in the fixture's
    // templates, then returns the T component of an instance placed under the canvas. T must be
    // the view that the address's template carries.
    template <class T>
    T& PopUp(std::string_view address) {
        Engine::AssetCatalog::Entry* entry = catalog->Find(address);
        EXPECT_NE(entry, nullptr) << address;
        templates.push_back(std::static_pointer_cast<Engine::SceneTemplate>(
            entry->Make(Di::TypeOf<Engine::SceneTemplate>(), *types)));
        return *context->Container().InstantiateComponent<T>(*templates.back(),
                                                             Engine::HandleOf(canvas).get());
    }
    // Runs one second of frames after opening, so the checks that follow don't look at the pop-up
    // in its first frame.
    void Show(Framework::APopUpView& view) {
        view.Open();
        f.driver.RunFor(Core::TimeSpan::FromSeconds(1));
    }
    void Drop(Framework::APopUpView& view) {
        view.Object().Destroy();
        f.driver.Step();
    }
    // Takes a plain int so that a test can also pass a number outside the known rarities, such as
    // 5.
    static Api::BonusReward WildEgg(int rarity) {
        Api::BonusReward reward;
        reward.set_type(Api::BonusRewardType::wild_egg_reward);
        reward.mutable_wild_egg_reward_data()->set_rarity(static_cast<Api::CollectionItemRarity>(rarity));
        return reward;
    }
};

// Each rarity names its egg and its animals in the receiving pop-up's words; an unknown one is logged and
// leaves the texts as they were.
TEST_F(WildEggPopUpTest, TheReceivingPopUpNamesTheEggAndTheAnimalsOfItsRarity) {
    // Egg and animal words are kept apart because they differ: rarity 1 is a "silver" egg but a
    // "silvern" animal, and rarity 2 a "gold" egg but a "golden" animal.
    struct Case {
        int rarity;
        const char* egg;
        const char* animal;
    };
    for (const Case& c :
         {Case{0, "common", "common"}, Case{1, "silver", "silvern"}, Case{2, "gold", "golden"}}) {
        SCOPED_TRACE(c.egg);
        auto& view =
            PopUp<WildEgg::WildEggReceivingPopupView>(CollectionsPopUpAddresses::WildEggReceivingPopUp);
        view.SetData(WildEgg(c.rarity));
        Show(view);
        EXPECT_EQ(Text(view._textEggRarity),
                  std::string("you've just received\na <color=#FFFF00>") + c.egg + " wild egg</color>!");
        EXPECT_EQ(Text(view._textAnimalRarity), std::string("Tap to pick\n<uppercase><color=#FFFF00>any ") +
                                                    c.animal + "</color></uppercase> animal!");
        // The position in this array is the rarity's number: 0 plain, 1 silver, 2 gold. The loop
        // below relies on it to expect exactly one active egg, so for rarity 1 only index 1 may be
        // on.
        const Engine::Ref<Engine::SceneObject>* eggs[] = {&view._eggRarityView->_plainEgg,
                                                          &view._eggRarityView->_silverEgg,
                                                          &view._eggRarityView->_goldEgg};
        for (int index = 0; index < 3; ++index) {
            EXPECT_EQ((*eggs[index])->ActiveSelf(), index == c.rarity) << index;
        }
        if (c.rarity == 1) {
            Shoot("wild-receiving-silver");
        }
        Drop(view);
    }

    // Capturing starts after the known rarities have run, so the error found below comes from the
    // unknown one.
    Framework::LogCapture console;
    auto& view = PopUp<WildEgg::WildEggReceivingPopupView>(CollectionsPopUpAddresses::WildEggReceivingPopUp);
    view.SetData(WildEgg(5));
    EXPECT_TRUE(console.Contains(Framework::ConsoleLevel::Error, "Not implemennted wild egg rarity type: 5"));
    // This view is a new instance, so the texts are still the empty ones it started with and not
    // those of an earlier rarity.
    EXPECT_EQ(Text(view._textEggRarity), "");
    EXPECT_EQ(Text(view._textAnimalRarity), "");
}

// The picked animal shows without its count and under its name, escaped, once the player has seen it;
// never seen, it is the "unseen animal". The confirm runs the caller's action.
TEST_F(WildEggPopUpTest, TheConfirmationNamesOnlyASeenAnimal) {
    // The collection carries the id "forest", the same as the fixture's collection data, and is
    // registered under it so that the view can find the animals' collection.
    auto collection = std::make_shared<Api::Collection>();
    collection->set_collection_id("forest");
    Api::CollectionItem& seen = *collection->add_items();
    seen.set_collection_item_id("fox");
    seen.set_name("Fox <b>the bold</b>");
    // The fox has a gold entry with seen times above zero, and the confirmation below asks for
    // gold. The collected count of 3 gives the figure a count that it could show, which makes the
    // check for the hidden count object meaningful.
    Api::ItemRarity& rarity = *seen.add_item_rarities();
    rarity.set_rarity(Api::rarity_gold);
    rarity.set_seen_times(2);
    rarity.set_collected_count(3);
    // The owl gets no rarity entry at all, so it has a name but nothing that says it was seen.
    Api::CollectionItem& unseen = *collection->add_items();
    unseen.set_collection_item_id("owl");
    unseen.set_name("Owl");
    collections->collections["forest"] = collection;

    struct Case {
        const Api::CollectionItem* item;
        std::string name;
    };
    // The fox's name contains markup on purpose: the label has to hold the escaped text, so that
    // the tags are shown as characters and don't turn part of the name bold.
    for (const Case& c :
         {Case{&unseen, "unseen animal"}, Case{&seen, Engine::RichText::Escape(seen.name())}}) {
        SCOPED_TRACE(c.item->collection_item_id());
        // Cleared for each case, otherwise the load recorded for the owl would satisfy the check
        // for the fox.
        collections->calls->clear();
        auto& view =
            PopUp<WildEgg::WildEggConfirmationPopupView>(CollectionsPopUpAddresses::WildEggConfirmationPopUp);
        int confirmed = 0;
        view.SetDoOnConfirm([&confirmed] { ++confirmed; });
        view.SetData(nullptr, *c.item, Api::rarity_gold, nullptr);
        Show(view);
        // An assertion that stops the test, since the figure is dereferenced just below.
        ASSERT_NE(view.Figure(), nullptr);
        EXPECT_EQ(Text(view._textItemName), c.name);
        EXPECT_FALSE(view.Figure()->_countObject->ActiveSelf());
        EXPECT_THAT(*collections->calls, Contains("LoadCollectionData(forest, true)"));
        if (c.item == &seen) {
            Shoot("wild-confirmation");
        }
        // One press must run the action exactly once; the counter is local to the case, so it
        // starts from 0 each time.
        view._confirmButton->Press();
        EXPECT_EQ(confirmed, 1);
        Drop(view);
    }
}

// In the album's wild-egg mode its holder loads the eggs' panel, which shows the egg whose animal the player
// picks: the rarity given before the panel has loaded, and again after.
TEST_F(WildEggPopUpTest, TheAlbumsWildEggPanelShowsTheEggOfTheRarity) {
    CollectionsPopUpView& album = Album();
    // The pick callback only has to be there and complete at once, as this test picks no animal.
    const auto select = [&album](Api::CollectionItemRarity rarity) {
        album.SetWildEggSelection(rarity, [](const std::string&, const Api::CollectionItem&) {
            return Rx::Observable<>::ReturnUnit();
        });
    };
    // Chosen before the first frame is stepped, while the panel is not there yet, so the gold egg
    // seen later proves that the choice was kept until the panel arrived.
    select(Api::rarity_gold);
    WildEgg::WildEggPanelView* panel = nullptr;
    // The panel loads over some frames, so the loop looks for it after each step and gives up
    // after ten.
    for (int frame = 0; frame < 10 && panel == nullptr; ++frame) {
        f.driver.Step();
        panel = album._panelWildEgg->GetComponentInChildren<WildEgg::WildEggPanelView>();
    }
    ASSERT_NE(panel, nullptr) << "the holder loads the panel from its address";
    EXPECT_TRUE(panel->_eggRarityView->Object().ActiveInHierarchy());
    EXPECT_TRUE(panel->_eggRarityView->_goldEgg->ActiveSelf());
    EXPECT_FALSE(panel->_eggRarityView->_plainEgg->ActiveSelf());
    // This time the panel already exists, so the new rarity must reach it directly: silver goes on
    // and the gold egg of the first choice goes off.
    select(Api::rarity_silver);
    f.driver.Step();
    EXPECT_TRUE(panel->_eggRarityView->_silverEgg->ActiveSelf());
    EXPECT_FALSE(panel->_eggRarityView->_goldEgg->ActiveSelf());
    Shoot("wild-selection");
}

}  // namespace
}  // namespace Tovak::Application::Views::Testing
