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
#include "platform/engine/ui/RectTransform.h"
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
                 .Item("acorn", "Golden Acorn", Api::rarity_gold, 1, 0)
                 .Make());
        Know(CollectionMaker("mountain", "Mountain").Item("yak", "Yak", Api::rarity_plain, 1, 0).Make());
        collections->collectionDataById["mountain"] = nullptr;
    }

    std::vector<CollectionPrizeItem> Round() const {
        return {{collections->FindItemByItemId("fox"), false},
                {collections->FindItemByItemId("yak"), false},
                {collections->FindItemByItemId("owl"), true}};
    }

    CollectionsHostIconHolder& Holder() {
        auto& holder = Instantiate<CollectionsHostIconHolder>(CollectionsHostIconTemplates::BuildHolder());
        f.driver.Step();
        return holder;
    }

    static std::vector<bool> Shown(const CollectionsHostIconHolder& holder) {
        std::vector<bool> shown;
        for (const auto& view : holder._views) {
            shown.push_back(view->Object().ActiveSelf());
        }
        return shown;
    }

    // A plain stand-in for the host's round screen: the host's video above, the strip below it.
    void HostBackdrop() {
        Backdrop("HOST ROUND");
        auto& video = canvas.CreateChild<Engine::RectTransform>("HostVideo");
        video.SetAnchoredPosition({0, 490});
        video.SetSizeDelta({1000, 560});
        video.Object().AddComponent<Engine::Image>().SetColor(Engine::Color(0.1f, 0.1f, 0.16f, 1));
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
    HostBackdrop();
    Instantiate<CollectionsHostIconHolder>(CollectionsHostIconTemplates::BuildHolder());
    f.driver.Step();
    host->firstBallCalled.Raise(Round());
    Wait(0.5);
    Shoot("host-icons");
}

// A round ending while its art still loads shows none of it; a newer round's first ball meanwhile shows the
// newer round's animals only.
TEST_F(CollectionsHostIconsTest, ARoundEndedOrReplacedWhileItsArtLoadsShowsNothingOfIt) {
    collections->holdCollectionData = true;
    CollectionsHostIconHolder& holder = Holder();
    host->firstBallCalled.Raise(Round());
    host->roundFinished.Raise();
    collections->heldCollectionData["forest"].EmitAndComplete(collections->collectionData);
    collections->heldCollectionData["mountain"].EmitAndComplete(nullptr);
    EXPECT_EQ(Shown(holder), std::vector<bool>{false});

    host->firstBallCalled.Raise(Round());
    host->firstBallCalled.Raise({{collections->FindItemByItemId("yak"), false}});
    collections->heldCollectionData["mountain"].EmitAndComplete(nullptr);
    EXPECT_EQ(Shown(holder), std::vector<bool>{true});
    EXPECT_EQ(holder._views[0]->_textName->Text(), "Yak");
}

// After a round of three a round of one reuses the first icon, without its caption, and hides the rest.
TEST_F(CollectionsHostIconsTest, ARoundOfFewerAnimalsHidesTheSpareIcons) {
    CollectionsHostIconHolder& holder = Holder();
    host->firstBallCalled.Raise(Round());
    host->firstBallCalled.Raise({{collections->FindItemByItemId("owl"), false}});
    EXPECT_EQ(Shown(holder), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(holder._views[0]->_textName->Text(), "Owl");
    EXPECT_FALSE(holder._views[0]->_textCaption->Object().ActiveSelf());
}

// ShowIcon shows every icon once its delay has passed; a holder gone by then is left alone.
TEST_F(CollectionsHostIconsTest, ShowIconShowsTheIconsAfterItsDelay) {
    CollectionsHostIconHolder& holder = Holder();
    host->firstBallCalled.Raise(Round());
    host->roundFinished.Raise();
    holder.ShowIcon(1.5);
    Wait(1.4);
    EXPECT_EQ(Shown(holder), (std::vector<bool>{false, false, false}));
    Wait(0.2);
    EXPECT_EQ(Shown(holder), (std::vector<bool>{true, true, true}));

    holder.ShowIcon(1);
    holder.Object().Destroy();
    Wait(1.5);
}

// One animal with a long name (no caption, the name inside its box), then the round's end (none shown).
TEST_F(CollectionsHostIconsTest, TheSingleAnimalAndEndedRoundScreenshots) {
    HostBackdrop();
    Holder();
    host->firstBallCalled.Raise({{collections->FindItemByItemId("acorn"), false}});
    Wait(0.5);
    Shoot("host-icon-single");
    host->roundFinished.Raise();
    Wait(0.5);
    Shoot("host-icons-ended");
}

}  // namespace
}  // namespace Tovak::Application::Views::Testing
