// The buddy panel's catch bubble, named by the item alone.
#include <gtest/gtest.h>

#include <memory>

#include "collections/contracts/views/CollectionBubbleMessageView.h"
#include "collections/views/tests/CollectionsViewsFixture.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/RichText.h"
#include "platform/engine/ui/WorldText.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Application::Views::Testing {
namespace {

// A minimal bubble with just the icon and the text wired to the view, so the test does not depend
// on a real layout.
std::shared_ptr<Engine::SceneTemplate> Bubble() {
    auto made = Engine::SceneTemplate::Create<Engine::Transform>("Bubble");
    Engine::SceneObject& root = made->Root();
    auto& view = root.AddComponent<CollectionBubbleMessageView>();
    view._icon = &root.CreateChild("IMG_Icon").AddComponent<Engine::SpriteRenderer>();
    view._textMessage = &root.CreateChild("TMP_Message").AddComponent<Engine::WorldText>();
    // Starts hidden, so that a bubble found active later can only have been switched on by showing
    // an item.
    root.SetActive(false);
    return made;
}

class CollectionBubbleTest : public ::testing::Test, public CollectionsViewsFixture {};

// The item's collection is the service's, its picture the caught one, its name shown as it is; an item no
// loaded collection holds shows nothing.
TEST_F(CollectionBubbleTest, TheItemAloneFindsItsCollectionPictureAndName) {
    // The name carries markup on purpose: a plain name would read the same whether or not it was
    // escaped.
    Know(CollectionMaker("forest", "Forest").Item("owl", "<b>Owl</b>", Api::rarity_plain, 1, 0).Make());
    auto& bubble = Instantiate<CollectionBubbleMessageView>(Bubble());
    f.driver.Step();
    // No known collection holds this item, so the bubble has to stay hidden and must not ask the
    // service to load anything.
    bubble.ShowItem("lynx");
    EXPECT_FALSE(bubble.Object().ActiveSelf());
    EXPECT_TRUE(collections->calls->empty());

    bubble.ShowItem("owl");
    EXPECT_TRUE(bubble.Object().ActiveSelf());
    // Checks the escaped form with the exclamation mark added after it; the next check strips real
    // tags and still finds the literal ones, so the player reads them as text.
    EXPECT_EQ(bubble._textMessage->Text(), Engine::RichText::Escape("<b>Owl</b>") + "!");
    EXPECT_EQ(Engine::RichText::StripTags(bubble._textMessage->Text()), "<b>Owl</b>!");
    EXPECT_EQ(bubble._icon->Sprite(), collections->collectionData->GetCollectedSVGImageById("owl"));
    // The whole list is compared, so a second load or one for another collection would fail here
    // as well.
    EXPECT_EQ(*collections->calls, std::vector<std::string>{"LoadCollectionData(forest, false)"});
}

}  // namespace
}  // namespace Tovak::Application::Views::Testing
