// The collection views' shared art cache: what a validate keeps, loads and lets go, its retries and its
// cancellation.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "collections/CollectionsArt.h"
#include "collections/views/CollectionView.h"
#include "collections/views/tests/CollectionsViewsFixture.h"
#include "framework/logging/testing/LogCapture.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tasks/Task.h"

namespace Tovak::Application::Views::Testing {
namespace {

using ::testing::ElementsAre;
using Ids = std::vector<std::string>;

class CollectionViewTest : public ::testing::Test, public CollectionsViewsFixture {
protected:
    CollectionViewTest() {
        collections->collectionDataById["ocean"] = CollectionsArt::BuildCollectionData("ocean");
        collections->collectionDataById["desert"] = CollectionsArt::BuildCollectionData("desert");
    }

    CollectionView& View() {
        auto source = Engine::SceneTemplate::Create<Engine::RectTransform>("CollectionView");
        source->Root().AddComponent<CollectionView>();
        CollectionView& view = Instantiate<CollectionView>(source);
        f.driver.Step();
        return view;
    }

    static bool Holds(const CollectionView& view, const std::string& id) {
        CollectionView::Art art;
        return view.TryGetCollectionData(id, art) && art != nullptr;
    }
};

// [forest, ocean, "", ocean] loads each collection once (the empty id has none); [forest, desert] after it
// lets ocean go, keeps forest without loading it again and loads desert.
TEST_F(CollectionViewTest, AValidateKeepsWhatItStillShowsAndLoadsEachNewIdOnce) {
    CollectionView& view = View();
    Tasks::Task<> first = view.ValidateCollectionData(Ids{"forest", "ocean", "", "ocean"}, true);
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_THAT(*collections->calls,
                ElementsAre("LoadCollectionData(forest, true)", "LoadCollectionData(ocean, true)"));
    collections->calls->clear();

    Tasks::Task<> second = view.ValidateCollectionData(Ids{"forest", "desert"}, false);
    EXPECT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_THAT(*collections->calls, ElementsAre("LoadCollectionData(desert, false)"));
    EXPECT_TRUE(Holds(view, "forest"));
    EXPECT_TRUE(Holds(view, "desert"));
    EXPECT_FALSE(Holds(view, "ocean"));

    view.ClearCollectionData();
    EXPECT_FALSE(Holds(view, "forest"));
}

// A collection without art holds none and is asked for again at the next validate.
TEST_F(CollectionViewTest, ACollectionWithoutArtHoldsNone) {
    collections->collectionDataById["mountain"] = nullptr;
    CollectionView& view = View();
    EXPECT_TRUE(view.ValidateCollectionData("mountain", false).IsCompletedSuccessfully());
    EXPECT_FALSE(Holds(view, "mountain"));
    EXPECT_TRUE(view.ValidateCollectionData("mountain", false).IsCompletedSuccessfully());
    EXPECT_EQ(collections->calls->size(), 2u);
}

// A load is tried four times in all, 2 s apart, each failure logged: three failures still end with the
// art, four end without it and with the error.
TEST_F(CollectionViewTest, AFailedLoadIsRetriedThreeTimesTwoSecondsApart) {
    struct Case {
        int failures;
        bool loaded;
    };
    for (const Case c : {Case{3, true}, Case{4, false}}) {
        SCOPED_TRACE(c.failures);
        Framework::LogCapture console;
        collections->collectionDataFailures = c.failures;
        collections->calls->clear();
        CollectionView& view = View();
        Tasks::Task<> validate = view.ValidateCollectionData("forest", false);
        Wait(5.9);
        EXPECT_FALSE(validate.IsCompleted());
        EXPECT_EQ(collections->calls->size(), 3u);
        Wait(0.2);
        EXPECT_TRUE(validate.IsCompletedSuccessfully());
        EXPECT_EQ(collections->calls->size(), 4u);
        EXPECT_EQ(Holds(view, "forest"), c.loaded);
        EXPECT_GE(console.Count(Framework::ConsoleLevel::Error), static_cast<std::size_t>(c.failures));
        view.Object().Destroy();
        f.driver.Step();
    }
}

// A second validate while the first still loads cancels the first quietly; the late answer of the first is
// not kept. Destroying the view ends the load in progress quietly too.
TEST_F(CollectionViewTest, ANewerValidateOrTheViewsEndCancelsTheLoadInProgressQuietly) {
    Framework::LogCapture console;
    collections->holdCollectionData = true;
    CollectionView& view = View();
    Tasks::Task<> first = view.ValidateCollectionData("forest", false);
    const auto forestLoad = collections->heldCollectionData["forest"];
    Tasks::Task<> second = view.ValidateCollectionData("ocean", false);
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_FALSE(forestLoad.HasObservers());
    EXPECT_FALSE(second.IsCompleted());
    collections->heldCollectionData["ocean"].EmitAndComplete(collections->collectionDataById["ocean"]);
    EXPECT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_TRUE(Holds(view, "ocean"));
    EXPECT_FALSE(Holds(view, "forest"));

    Tasks::Task<> third = view.ValidateCollectionData(Ids{"ocean", "desert"}, false);
    view.Object().Destroy();
    f.driver.Step();
    EXPECT_TRUE(third.IsCompletedSuccessfully());
    EXPECT_FALSE(collections->heldCollectionData["desert"].HasObservers());
    EXPECT_EQ(console.Count(Framework::ConsoleLevel::Error), 0u);
}

}  // namespace
}  // namespace Tovak::Application::Views::Testing
