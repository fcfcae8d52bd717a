// The host screen's strip of the round's animals, headless.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "collections/contracts/testing/FakeCollectionsHostService.h"
#include "collections/views/CollectionsHostIconTemplates.h"
#include "collections/views/CollectionsHostIcons.h"
#include "collections/views/tests/CollectionsViewsFixture.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Application::Views::Testing {
namespace {

class CollectionsHostIconsTest : public ::testing::Test, public CollectionsViewsFixture {
protected:
    CollectionsHostIconsTest() {
        container.Bind<ICollectionsHostService>().FromInstance(
            std::static_pointer_cast<ICollectionsHostService>(host));
        Know(CollectionMaker("forest", "Forest")
                 .Item("fox", "Fox", Api::rarity_plain, 1, 0)
                 .Item("owl", "Owl", Api::rarity_plain, 1, 0)
                 .Make());
        Know(CollectionMaker("mountain", "Mountain").Item("yak", "Yak", Api::rarity_plain, 1, 0).Make());
        collections->collectionDataById["mountain"] = nullptr;
    }

    std::vector<CollectionPrizeItem> Round() const {
        return {{collections->FindItemByItemId("fox"), false},
                {collections->FindItemByItemId("yak"), false},
                {collections->FindItemByItemId("owl"), true}};
    }

    std::shared_ptr<FakeCollectionsHostService> host = std::make_shared<FakeCollectionsHostService>();
};

// Three animals and one icon: two copies; no caption on the first, "double" on the second, "buddy's" on the
// buddy's; an animal whose collection has no art shows the placeholder; the round's end hides them all.
TEST_F(CollectionsHostIconsTest, EachAnimalGetsAnIconWithItsCaptionUntilTheRoundEnds) {
    auto& holder = Instantiate<CollectionsHostIconHolder>(CollectionsHostIconTemplates::BuildHolder());
    f.driver.Step();
    EXPECT_FALSE(holder._views[0]->Object().ActiveSelf());
    host->firstBallCalled.Raise(Round());
    ASSERT_EQ(holder._views.size(), 3u);
    EXPECT_EQ(holder._views[1]->Object().Name(), "HostIcon1");
    std::vector<std::string> captions;
    for (const auto& view : holder._views) {
        EXPECT_TRUE(view->Object().ActiveSelf());
        captions.push_back(view->_textCaption->Object().ActiveSelf() ? view->_textCaption->Text() : "");
    }
    EXPECT_EQ(captions, (std::vector<std::string>{"", "double", "buddy's"}));
    EXPECT_EQ(holder._views[0]->_textName->Text(), "Fox");
    EXPECT_EQ(holder._views[0]->_icon->Sprite(), collections->collectionData->GetCardImageById("fox"));
    EXPECT_EQ(holder._views[1]->_icon->Sprite(), collections->generalData->UnknownItemSprite());

    host->roundFinished.Raise();
    for (const auto& view : holder._views) {
        EXPECT_FALSE(view->Object().ActiveSelf());
    }
}

TEST_F(CollectionsHostIconsTest, TheHostIconsScreenshot) {
    Backdrop("HOST ROUND");
    Instantiate<CollectionsHostIconHolder>(CollectionsHostIconTemplates::BuildHolder());
    f.driver.Step();
    host->firstBallCalled.Raise(Round());
    Wait(0.5);
    Shoot("host-icons");
}

}  // namespace
}  // namespace Tovak::Application::Views::Testing
