// The animal figure's states in and out of a set, headless.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "collections/CollectionsArt.h"
#include "collections/views/CollectionFigureTemplates.h"
#include "collections/views/CollectionItemView.h"
#include "collections/views/tests/CollectionsViewsFixture.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Application::Views::Testing {
namespace {

using State = CollectionItemView::SeenState;

class CollectionItemViewTest : public ::testing::Test, public CollectionsViewsFixture {
protected:
    CollectionItemView& Figure(bool withCount = true) {
        return Instantiate<CollectionItemView>(
            CollectionFigureTemplates::Build("Figure", Api::rarity_silver, 200, withCount));
    }
};

// Counted figures: the picture once caught, the silhouette once seen, the marker otherwise; in a caught
// set every counting animal shows its picture and its badge, even at 0, and an excluded one does not;
// without art nothing but the marker shows.
TEST_F(CollectionItemViewTest, TheStateFollowsTheCountsTheSetAndTheArt) {
    struct Case {
        const char* name;
        int seen;
        int collected;
        bool excluded;
        bool setCollected;
        bool withArt;
        State state;
        bool badge;
        std::string count;
    };
    const std::vector<Case> cases = {
        {"never seen", 0, 0, false, false, true, State::NeverSeen, false, "0"},
        {"seen", 2, 0, false, false, true, State::Seen, false, "0"},
        {"caught three", 1, 3, false, false, true, State::Collected, true, "3"},
        {"caught set, none left", 1, 0, false, true, true, State::Collected, true, "0"},
        {"caught set, excluded", 1, 0, true, true, true, State::Seen, false, "0"},
        {"no art", 1, 3, false, false, false, State::NeverSeen, true, "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto collection = CollectionMaker("forest", "Forest")
                                    .Item("fox", "Fox", Api::rarity_silver, c.seen, c.collected, c.excluded)
                                    .Set(Api::rarity_silver, c.setCollected)
                                    .Make();
        CollectionItemView& view = Figure();
        f.driver.Step();
        view.SetState(c.withArt ? collections->collectionData : nullptr, &collection->items(0),
                      Api::rarity_silver, &collection->collection_data(0));
        EXPECT_EQ(view.State(), c.state);
        EXPECT_EQ(view._countObject->ActiveSelf(), c.badge);
        EXPECT_EQ(view._countText->Text(), c.count);
        EXPECT_EQ(view._neverSeenState->ActiveSelf(), c.state == State::NeverSeen);
        EXPECT_EQ(view._seenState->Object().ActiveSelf(), c.state == State::Seen);
        EXPECT_EQ(view._collectedState->Object().ActiveSelf(), c.state == State::Collected);
        EXPECT_EQ(view.Id(), "fox");
        view.Object().Destroy();
        f.driver.Step();
    }
}

// A secret animal shows its own marker; the count moves one up (with the flash) and one down, never below 0.
TEST_F(CollectionItemViewTest, ASecretAnimalHasItsOwnMarkerAndTheCounterMovesByOne) {
    const auto ocean = CollectionsArt::BuildCollectionData("ocean");
    const auto collection =
        CollectionMaker("ocean", "Ocean").Item("kraken", "Kraken", Api::rarity_plain, 0, 0).Make();
    CollectionItemView& view = Figure();
    f.driver.Step();
    view.SetState(ocean, &collection->items(0), Api::rarity_plain, nullptr);
    EXPECT_EQ(view.State(), State::NeverSeen);
    EXPECT_TRUE(view._neverSeenState->ActiveSelf());
    EXPECT_EQ(view._neverSeenState->Name(), "NeverSeenSecret");
    EXPECT_EQ(view._seenState->Sprite(), ocean->GetHiddenPNGImageById("kraken"));

    view.AddCounter();
    EXPECT_EQ(view.State(), State::Collected);
    EXPECT_EQ(view._countText->Text(), "1");
    EXPECT_TRUE(view._particleCollect->ActiveSelf());
    view.SubtractCounter();
    view.SubtractCounter();
    EXPECT_EQ(view._countText->Text(), "0");
    EXPECT_EQ(view.State(), State::Seen);
}

// Without a count text (the large figures) the figure shows the picture whenever the art has it.
TEST_F(CollectionItemViewTest, AnUncountedFigureShowsThePictureWheneverTheArtHasIt) {
    const auto collection =
        CollectionMaker("forest", "Forest").Item("fox", "Fox", Api::rarity_gold, 0, 0).Make();
    CollectionItemView& view = Figure(false);
    f.driver.Step();
    view.SetState(collections->collectionData, &collection->items(0), Api::rarity_gold);
    EXPECT_EQ(view.State(), State::Collected);
    EXPECT_EQ(view._collectedState->Sprite(), collections->collectionData->GetCollectedSVGImageById("fox"));
    view.SetState(collections->collectionData, nullptr, Api::rarity_gold);
    EXPECT_EQ(view.Id(), "");
}

}  // namespace
}  // namespace Tovak::Application::Views::Testing
