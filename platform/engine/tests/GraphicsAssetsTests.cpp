/*
 * Checks that the registered graphics types turn picture files into textures and sprites along two
 * routes: at once through Resources, and over several frames through AssetSystem and its catalog.
 * Both routes use the type registry and the folder of the fixture, which holds one good picture
 * and one that cannot be decoded.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Console.h"
#include "platform/core/TestDriver.h"
#include "platform/engine/assets/AssetCatalog.h"
#include "platform/engine/assets/AssetSystem.h"
#include "platform/engine/assets/AssetTypeRegistry.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/graphics/GraphicsAssets.h"
#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/graphics/Texture.h"
#include "platform/engine/storage/Files.h"
#include "platform/core/testing/TempDirectory.h"

namespace Tovak::Engine {
namespace {

std::vector<std::uint8_t> Png(int width, int height) {
    auto texture = Texture::Create(width, height);
    texture->Fill(Color::Cyan());
    return texture->EncodeToPNG();
}

// The constructor body uses both members although they are declared after it: members are
// initialised before the body runs. Broken.png holds one byte, so it is found but fails to decode.
struct GraphicsAssetsFixture {
    GraphicsAssetsFixture() {
        RegisterGraphicsAssets(*types);
        Files::CreateDirectory(folder / "Icons");
        Files::WriteAllBytes(folder / "Icons/Coin.png", Png(40, 20));
        Files::WriteAllBytes(folder / "Icons/Broken.png", std::vector<std::uint8_t>{'x'});
    }

    Core::TempDirectory folder;
    std::shared_ptr<AssetTypeRegistry> types = std::make_shared<AssetTypeRegistry>();
};

TEST(GraphicsAssetsTests, BuiltInResourcesLoadAsTexturesAndSprites) {
    GraphicsAssetsFixture f;
    Resources resources(f.types, f.folder.Path());
    // Resource paths carry no file extension, and the loaded asset is named after the last part of
    // the path.
    const auto texture = resources.Load<Texture>("Icons/Coin");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 40);
    EXPECT_EQ(texture->Name(), "Coin");
    EXPECT_EQ(texture->GetPixel(39, 19), Color::Cyan());
    const auto sprite = resources.Load<Sprite>("Icons/Coin");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->Rect(), Rect(0, 0, 40, 20));
    EXPECT_EQ(sprite->Pivot(), Vector2(0.5f, 0.5f));
    EXPECT_EQ(sprite->PixelsPerUnit(), Sprite::DefaultPixelsPerUnit);

    Core::ConsoleCapture console;
    EXPECT_EQ(resources.Load<Texture>("Icons/Broken"), nullptr);
    EXPECT_TRUE(console.Contains(Core::ConsoleLevel::Error, "not a PNG or JPEG picture"));
    EXPECT_EQ(resources.Load<Sprite>("Icons/Missing"), nullptr);
}

TEST(GraphicsAssetsTests, AddressableSpritesArriveFromTheirFiles) {
    GraphicsAssetsFixture f;
    Core::TestDriver driver;
    AssetSystem assets(driver.Loop(), f.types);
    auto catalog = std::make_shared<AssetCatalog>();
    // Coin is set to take two frames and Broken is left at its default, so after one step the
    // second has failed while the first is still pending.
    catalog->AddFile("Lobby/Coin", f.folder / "Icons/Coin.png").Frames(2);
    catalog->AddFile("Lobby/Broken", f.folder / "Icons/Broken.png");
    assets.AddCatalog(catalog);

    AssetHandle<Sprite> coin = assets.LoadAssetAsync<Sprite>("Lobby/Coin");
    AssetHandle<Texture> broken = assets.LoadAssetAsync<Texture>("Lobby/Broken");
    driver.Step();
    EXPECT_EQ(broken.Status(), AsyncOperationStatus::Failed);
    EXPECT_FALSE(coin.IsDone());
    driver.Step();
    ASSERT_EQ(coin.Status(), AsyncOperationStatus::Succeeded);
    // The size is in units: at 100 pixels to the unit, 40 by 20 pixels give 0.4 by 0.2.
    EXPECT_EQ(coin.Result()->Size(), Vector2(0.4f, 0.2f));
    // Both handles are released, the failed one too.
    coin.Release();
    broken.Release();
}

}  // namespace
}  // namespace Tovak::Engine
