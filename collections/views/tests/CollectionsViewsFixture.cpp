/*
 * Builds the world the collection views are tested in: a canvas in a headless scene and a
 * container whose services are fakes that a test can fill and read. The constructor binds the
 * fakes but leaves the context unstarted; Start does that once, at the latest when the first view
 * is instantiated. CollectionMaker assembles protobuf collections, which Know can place in the
 * fake service.
 */
#include "collections/views/tests/CollectionsViewsFixture.h"

#include <gtest/gtest.h>

#include <utility>

#include "collections/CollectionsArt.h"
#include "collections/views/CollectionsViewsFeature.h"
#include "framework/ui/ViewKit.h"
#include "platform/engine/injection/SceneInjection.h"
#include "platform/engine/testing/HeadlessScreen.h"
#include "platform/engine/testing/ScreenshotFolder.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace Tovak::Application::Views::Testing {

namespace Kit = Framework::ViewKit;

CollectionMaker::CollectionMaker(std::string id, std::string name) {
    collection.set_collection_id(std::move(id));
    collection.set_name(std::move(name));
}

// Each call appends a new item, so a repeated id gives a second item rather than a second rarity
// on the first. Returning the maker lets calls be chained.
CollectionMaker& CollectionMaker::Item(std::string id, std::string name, Api::CollectionItemRarity rarity,
                                       int seen, int collected, bool excluded) {
    Api::CollectionItem& item = *collection.add_items();
    item.set_collection_item_id(std::move(id));
    item.set_name(std::move(name));
    // The doubled "set" is right: protobuf's setter prefix before the field
    // set_completion_excluded.
    item.set_set_completion_excluded(excluded);
    Api::ItemRarity& entry = *item.add_item_rarities();
    entry.set_rarity(rarity);
    entry.set_seen_times(seen);
    entry.set_collected_count(collected);
    return *this;
}

// Independent of Item: the collected flag is stored as given, not worked out from the items'
// counts.
CollectionMaker& CollectionMaker::Set(Api::CollectionItemRarity rarity, bool collected) {
    Api::CollectionData& data = *collection.add_collection_data();
    data.set_rarity(rarity);
    data.set_is_collected(collected);
    return *this;
}

// The canvas reference is bound to an object of f's scene, so f must stay declared before it. The
// body runs after the default member initialisers, when the container and the fakes already exist.
CollectionsViewsFixture::CollectionsViewsFixture()
    : canvas(f.scene.CreateObject<Engine::RectTransform>("Canvas").Object()) {
    canvas.AddComponent<Engine::Canvas>();
    canvas.AddComponent<Engine::CanvasScaler>();
    collections->generalData = WithCollectionFigures(CollectionsArt::BuildGeneralData(nullptr));
    collections->collectionData = CollectionsArt::BuildCollectionData("forest");
    // The casts only change the pointer's type: the container and the fixture's member share one
    // fake, so a test sees what the views did to it.
    container.Bind<ICollectionsService>().FromInstance(
        std::static_pointer_cast<ICollectionsService>(collections));
    container.Bind<Framework::IFlyingTokenViewModel>().FromInstance(
        std::static_pointer_cast<Framework::IFlyingTokenViewModel>(tokens));
    container.Bind<ICollectionsPopUps>().FromInstance(std::static_pointer_cast<ICollectionsPopUps>(popUps));
    container.Bind<Framework::IInventoryViewModel>().FromInstance(
        std::static_pointer_cast<Framework::IInventoryViewModel>(inventory));
    container.Bind<Framework::ITransparentLoadingScreenViewModel>().FromInstance(
        std::static_pointer_cast<Framework::ITransparentLoadingScreenViewModel>(loading));
    container.Bind<Framework::IAudioService>().FromInstance(
        std::static_pointer_cast<Framework::IAudioService>(audio));
}

CollectionsViewsFixture::~CollectionsViewsFixture() {
    // Runs before the members are destroyed, so the fakes and the scene are still alive while the
    // context is disposed.
    if (started_) {
        context->Dispose();
    }
}

void CollectionsViewsFixture::Start() {
    if (!started_) {
        // Set before the context starts, so a call arriving during the start does not start it
        // again.
        started_ = true;
        context->Start();
    }
}

void CollectionsViewsFixture::Wait(double seconds) {
    f.driver.RunFor(Core::TimeSpan::FromSeconds(seconds));
}

void CollectionsViewsFixture::Shoot(const std::string& name) {
    // The name comes without its extension: "album" becomes album.png. A failed shot fails the
    // test but lets it run on.
    EXPECT_TRUE(screen.Shoot(Engine::Testing::ScreenshotFolder("collections") / (name + ".png")));
}

void CollectionsViewsFixture::Backdrop(const std::string& title) {
    auto& back = canvas.CreateChild<Engine::RectTransform>("Backdrop");
    // Anchors at opposite corners with no extra size stretch the backdrop over the whole canvas.
    back.SetAnchors({0, 0}, {1, 1});
    back.SetSizeDelta({0, 0});
    back.Object().AddComponent<Engine::Image>().SetColor(Kit::Palette::Background);
    Engine::RectTransform& heading = Kit::PlaceFromTop(back.Object(), "TMP_Title", {0, 60}, {1000, 90});
    Kit::AddLabel(heading, title, 54, Kit::Palette::Gold);
}

void CollectionsViewsFixture::Know(std::shared_ptr<const Api::Collection> collection) {
    // Filed under the collection's own id, so a later one with the same id replaces the earlier.
    // The pointer must not be null.
    collections->collections[collection->collection_id()] = collection;
}

}  // namespace Tovak::Application::Views::Testing
