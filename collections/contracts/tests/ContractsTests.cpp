// Every contract, null object and fake compiles on its own include line; the null objects answer at once.
#include "collections/contracts/CollectionCellPrize.h"
#include "collections/contracts/CollectionSpriteCollectionItemData.h"
#include "collections/contracts/CollectionSpriteCollectionsData.h"
#include "collections/contracts/ICellTransformRequester.h"
#include "collections/contracts/ICollectionsService.h"
#include "collections/contracts/IMomentsViewModel.h"
#include "collections/contracts/NullCollectionsServices.h"
#include "collections/contracts/testing/FakeCollectionsServices.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/graphics/Material.h"
#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "protocol/common/CellPrize.pb.h"
#include "protocol/common/Collection.pb.h"
#include "protocol/common/Round.pb.h"

namespace Tovak::Application {
namespace {

// The checks on the answers sit inside the callbacks, which would pass unnoticed if they never
// ran. The counters close that gap: each must be exactly 1 after the subscription is disposed.
TEST(CollectionsContractsTest, TheNullObjectsCollectNothing) {
    NullCollectionsService collections;
    EXPECT_FALSE(collections.HasCollectionPrizes());
    EXPECT_FALSE(collections.IsCollectionsRunning().Value());
    int collectionsGiven = 0;
    collections.GetCollectionById("album-1")
        .Subscribe([&](const std::shared_ptr<const Api::Collection>& collection) {
            EXPECT_EQ(collection, nullptr);
            ++collectionsGiven;
        })
        .Dispose();
    // Dispose has already run here, so a count of 1 means the null answer came during Subscribe
    // itself.
    EXPECT_EQ(collectionsGiven, 1);
    int artGiven = 0;
    collections.LoadCollectionData("album-1", true)
        .Subscribe([&](const std::shared_ptr<const CollectionSpriteCollectionItemData>& art) {
            EXPECT_EQ(art, nullptr);
            ++artGiven;
        })
        .Dispose();
    EXPECT_EQ(artGiven, 1);
    EXPECT_EQ(collections.GeneralData(), nullptr);
    EXPECT_FALSE(NullMomentsViewModel().MomentsAvailableForPlayer());
}

// Each rarity gets its own material and pet, and the checks compare pointers, so two swapped
// fields would fail even though the objects are built alike.
TEST(CollectionsContractsTest, TheGeneralArtAnswersPlainSilverAndGoldOnly) {
    CollectionSpriteCollectionsData art;
    std::vector<std::shared_ptr<Engine::Material>> materials;
    std::vector<std::shared_ptr<Engine::SceneTemplate>> pets;
    for (const char* name : {"plain", "silver", "gold"}) {
        materials.push_back(std::make_shared<Engine::Material>("Sprites/Default", name));
        pets.push_back(Engine::SceneTemplate::Build(name, [](Engine::SceneObject&) {}));
    }
    // The order follows the rarity numbers used below: index 0 goes to the plain fields, 1 to
    // silver and 2 to gold.
    art._sprite_plainMaterial = materials[0];
    art._sprite_silverMaterial = materials[1];
    art._sprite_goldenMaterial = materials[2];
    art._plainCardPetPrefab = pets[0];
    art._silverCardPetPrefab = pets[1];
    art._goldCardPetPrefab = pets[2];
    for (int rarity = 0; rarity < 3; ++rarity) {
        const auto value = static_cast<Api::CollectionItemRarity>(rarity);
        EXPECT_EQ(art.GetMaterialForRaritySprite(value), materials[static_cast<std::size_t>(rarity)]);
        EXPECT_EQ(art.GetCardPetPrefab(value), pets[static_cast<std::size_t>(rarity)]);
    }
    // The numbers just outside 0 to 2 on either side must give null, not fall back to the plain
    // art.
    for (int outside : {-1, 3}) {
        EXPECT_EQ(art.GetMaterialForRaritySprite(static_cast<Api::CollectionItemRarity>(outside)), nullptr);
        EXPECT_EQ(art.GetCardPetPrefab(static_cast<Api::CollectionItemRarity>(outside)), nullptr);
    }
}

// Two images share the id "fox" but hold different sprites, so the pointer tells which one was
// picked: the earlier in the list.
TEST(CollectionsContractsTest, ACollectionsArtGivesTheFirstPictureOfAnItem) {
    CollectionSpriteCollectionItemData art;
    auto first = Engine::Sprite::Create(nullptr, {0, 0, 1, 1}, {0.5f, 0.5f});
    auto second = Engine::Sprite::Create(nullptr, {0, 0, 2, 2}, {0.5f, 0.5f});
    art._images = {CollectionSpriteImageData::WithCardImage("fox", first),
                   CollectionSpriteImageData::WithCardImage("owl", nullptr),
                   CollectionSpriteImageData::WithCardImage("fox", second)};
    EXPECT_EQ(art.GetCardImageById("fox"), first);
    // "owl" is listed without a picture and "bear" is not listed; both read as null, so a caller
    // can't tell them apart by the result.
    EXPECT_EQ(art.GetCardImageById("owl"), nullptr);
    EXPECT_EQ(art.GetCardImageById("bear"), nullptr);
}

TEST(CollectionsContractsTest, TheFakesRecordTheirCalls) {
    FakeCollectionsService collections;
    FakeCellTransformRequester cells;
    // Both fakes now write to one list, which lets the last check prove the order across them.
    // Without this line AddCards(0) would be missing from the collections' list.
    cells.calls = collections.calls;
    Api::Round round;
    round.set_round_id("round-1");
    // One prize with its buddy flag set: the recorded text shows only the count, "1 prizes", so
    // the flag is checked through lastPrizes.
    ICollectionsService::Prizes prizes{{std::make_shared<const Api::CellPrize>(), true}};
    collections.RoundChanged(round, prizes, false);
    collections.BallCalled(prizes);
    cells.AddCards({});
    EXPECT_TRUE(collections.lastPrizes[0].IsBuddy);
    EXPECT_THAT(*collections.calls, ::testing::ElementsAre("RoundChanged(round-1, 1 prizes, false)",
                                                           "BallCalled(1 prizes)", "AddCards(0)"));
}

// One load is subscribed to twice, as a retry would do. The failure count is used up by the first
// subscription, so the second gives the art.
TEST(CollectionsContractsTest, TheFakesArtLoadsFailAsToldThenGiveTheArt) {
    FakeCollectionsService collections;
    collections.collectionDataFailures = 1;
    collections.collectionData = std::make_shared<CollectionSpriteCollectionItemData>();
    std::vector<std::string> seen;
    // LoadCollectionData is called once, yet two calls are expected in the record: the fake
    // records on each subscription, not when the observable is made.
    auto load = collections.LoadCollectionData("set-1", true);
    for (int attempt = 0; attempt < 2; ++attempt) {
        load.Subscribe(
                [&](const std::shared_ptr<const CollectionSpriteCollectionItemData>& art) {
                    // The pointer is compared, so a null or a different art object would be seen
                    // as "other" and fail the check.
                    seen.push_back(art == collections.collectionData ? "art" : "other");
                },
                [&](std::exception_ptr) { seen.emplace_back("failed"); })
            .Dispose();
    }
    EXPECT_THAT(seen, ::testing::ElementsAre("failed", "art"));
    EXPECT_THAT(*collections.calls,
                ::testing::ElementsAre("LoadCollectionData(set-1, true)", "LoadCollectionData(set-1, true)"));
}

}  // namespace
}  // namespace Tovak::Application
