// The collections' drawn art in the local catalogue, as the service loads it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "collections/AnimalFigures.h"
#include "collections/CollectionsArt.h"
#include "collections/contracts/CollectionSpriteCollectionItemData.h"
#include "collections/tests/CollectionsFixture.h"
#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/graphics/Texture.h"
#include "platform/engine/scene/SceneTemplate.h"

namespace Tovak::Application::Testing {
namespace {

using ::testing::ElementsAre;

// Draws each figure with the same settings and returns the raw bytes, so two animals can be
// compared by what is on the picture and not by which object holds it.
std::vector<std::uint8_t> AnimalFiguresPixels(const std::string& animal) {
    return AnimalFigures::Figure(animal).Draw("Test/" + animal, 60)->Texture()->Pixels();
}

TEST_F(CollectionsFixture, EveryCollectionTheGameKnowsHasArtAndAnotherFallsBackToThePlaceholders) {
    // The art is in the catalogue before the configuration is fetched, and the general data is
    // expected right after that fetch.
    CollectionsArt::AddTo(*catalog, nullptr);
    // Only the forest is in the answer, yet the ocean's art loads below: the art is looked up by
    // id, independently of the collections the server lists.
    api->answer = [](const std::string&, const std::string&) { return Config({"forest"}, {"forest"}, ""); };
    FetchConfig();
    ASSERT_NE(service->GeneralData(), nullptr);
    EXPECT_NE(service->GeneralData()->UnknownItemSprite(), nullptr);
    EXPECT_NE(service->GeneralData()->GetPetIcon(Api::rarity_gold),
              service->GeneralData()->GetPetIcon(Api::rarity_plain));

    // Runs the loop until the load has ended and returns its first value, or null if it gave none.
    // An error fails the test, so a collection without art has to end quietly.
    const auto load = [&](const std::string& id) {
        Rx::Testing::Recorder<std::shared_ptr<const CollectionSpriteCollectionItemData>> art;
        art.Watch(service->LoadCollectionData(id, true));
        EXPECT_TRUE(driver.RunUntil([&] { return art.Ended(); }));
        EXPECT_TRUE(art.errors.empty());
        return art.values.empty() ? nullptr : art.values[0];
    };
    const std::shared_ptr<const CollectionSpriteCollectionItemData> forest = load("forest");
    ASSERT_NE(forest, nullptr);
    EXPECT_EQ(forest->CollectionId(), "forest");
    EXPECT_EQ(forest->GetItemsOrdered().size(), 10u);
    EXPECT_NE(forest->GetCardImageById("fox"), nullptr);
    // The two states must be different sprites, or a hidden animal would look collected.
    EXPECT_NE(forest->GetHiddenSVGImageById("fox"), forest->GetCollectedSVGImageById("fox"));
    EXPECT_TRUE(load("ocean")->GetSecretItemById("kraken"));
    EXPECT_FALSE(load("ocean")->GetSecretItemById("orca"));
    // No art exists under this id, and load() has already checked that this raised no error.
    EXPECT_EQ(load("mountain"), nullptr);
    // The order is checked as well as the names.
    EXPECT_THAT(CollectionsArt::CollectionIds(),
                ElementsAre("forest", "ocean", "savanna", "farm", "jungle", "arctic", "desert", "wetland"));
}

// Each animal of every collection is drawn as itself: no two pictures of a collection alike, none the
// figure of an animal the drawings do not know, and its hidden picture its outline in grey alone.
TEST(CollectionsArtTest, EveryAnimalHasAPictureOfItsOwnAndAGreyOutlineWhileHidden) {
    const auto pixels = [](const std::shared_ptr<Engine::Sprite>& sprite) {
        return sprite->Texture()->Pixels();
    };
    // The figure drawn for a name that is not known serves as the mark of a missing drawing.
    const std::vector<std::uint8_t> unknown = AnimalFiguresPixels("no such animal");
    for (const std::string& id : CollectionsArt::CollectionIds()) {
        SCOPED_TRACE(id);
        const auto art = CollectionsArt::BuildCollectionData(id);
        ASSERT_NE(art, nullptr);
        // Holds the pictures by content, so a second animal with the same pixels fails to insert
        // even though its sprite is another object. It starts empty for each collection, so
        // likeness is judged only within one.
        std::set<std::vector<std::uint8_t>> seen;
        for (const std::string& animal : art->GetItemsOrdered()) {
            SCOPED_TRACE(animal);
            EXPECT_NE(AnimalFiguresPixels(animal), unknown) << "drawn as the unknown animal's paw";
            EXPECT_TRUE(seen.insert(pixels(art->GetCardImageById(animal))).second) << "drawn like another";
            const std::vector<std::uint8_t> hidden = pixels(art->GetHiddenSVGImageById(animal));
            // Each pixel takes four bytes; the first three are compared and the fourth is left
            // out.
            for (std::size_t i = 0; i < hidden.size(); i += 4) {
                // A pixel counts as grey when its channels lie at most 16 apart: 100, 110, 116
                // passes and 100, 110, 117 does not. The assertion ends the test at the first
                // coloured pixel and so avoids one failure for each.
                const auto [low, high] = std::minmax({hidden[i], hidden[i + 1], hidden[i + 2]});
                ASSERT_LE(high - low, 16) << "a colour at pixel " << i / 4;
            }
        }
    }
}

TEST(CollectionSpriteDataTest, TheGeneralArtsLookUpsBySizeAndRarity) {
    CollectionSpriteCollectionsData art;
    art._unknownCollectionSet = Engine::SceneTemplate::Build("small", [](Engine::SceneObject&) {});
    art._unknownCollectionSet10Items = Engine::SceneTemplate::Build("ten", [](Engine::SceneObject&) {});
    art._unknownCollectionSet12Items = Engine::SceneTemplate::Build("twelve", [](Engine::SceneObject&) {});
    // The factory hands over a copy of art with the three sets already in place, and the finished
    // data is assigned back. The table below is filled after that, so it compares with the final
    // pointers.
    art = *CollectionsArt::BuildGeneralData(
        [&] { return std::make_shared<CollectionSpriteCollectionsData>(art); });
    // The rows sit on both sides of each limit: up to 5 items take the small set, 6 to 10 the set
    // of ten, and 11 or more the set of twelve. Zero and negative counts also take the small one.
    const std::vector<std::pair<int, std::shared_ptr<Engine::SceneTemplate>>> sets = {
        {-1, art._unknownCollectionSet},        {0, art._unknownCollectionSet},
        {5, art._unknownCollectionSet},         {6, art._unknownCollectionSet10Items},
        {10, art._unknownCollectionSet10Items}, {11, art._unknownCollectionSet12Items},
        {40, art._unknownCollectionSet12Items}};
    for (const auto& [items, expected] : sets) {
        EXPECT_EQ(art.GetUnknownCollectionSet(items), expected) << items;
    }
    // A rarity outside the known values falls back to the plain icon, but for the card prefab it
    // gives null, so callers of the latter must check.
    const auto seven = static_cast<Api::CollectionItemRarity>(7);
    EXPECT_EQ(art.GetPetIcon(seven), art._plainPetIcon);
    EXPECT_EQ(art.GetPetIcon(Api::rarity_silver), art._silverPetIcon);
    EXPECT_EQ(art.GetCardPetPrefab(seven), nullptr);
    EXPECT_TRUE(CollectionSpriteCollectionItemData().GetItemsOrdered().empty());
}

}  // namespace
}  // namespace Tovak::Application::Testing
