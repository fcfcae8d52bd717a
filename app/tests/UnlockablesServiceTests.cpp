/*
 * Checks the unlockables service against the built-in frame catalogue, loaded through an asset
 * system, with a fake inventory and an image service beside it. Look-ups made before Load() find
 * no catalogue, so the tests of its content call that first. Load() runs the driver until the
 * asynchronous load ends, and from then on the service answers from the collection it keeps. Log
 * texts are captured in memory and cleared just before the calls whose errors are compared. The
 * last test goes past the service and examines the drawn pixels.
 */
#include "app/unlockables/UnlockablesService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/unlockables/DefaultUnlockables.h"
#include "app/unlockables/UnlockablesCollection.h"
#include "framework/assets/DefaultAssetCollections.h"
#include "framework/contracts/testing/FakeInventoryViewModel.h"
#include "framework/images/ImageService.h"
#include "framework/logging/Log.h"
#include "net/tests/NetTestSupport.h"
#include "platform/core/TestDriver.h"
#include "platform/core/testing/TempDirectory.h"
#include "platform/engine/assets/AssetCatalog.h"
#include "platform/engine/assets/AssetSystem.h"
#include "platform/engine/assets/AssetTypeRegistry.h"
#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/graphics/Texture.h"
#include "platform/rx/testing/Recorder.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Application {
namespace {

using ::testing::ElementsAre;

class UnlockablesServiceTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the catalogue already exists here and has to
    // be filled before any test starts a load.
    UnlockablesServiceTest() {
        DefaultUnlockables::AddTo(*catalog);
        assets.AddCatalog(catalog);
        images->Initialize();
        images->LoadProfileFrameImages().Subscribe().Dispose();
    }
    // The service goes first, while the asset system is still there to take the kept catalogue
    // back; the log scope ends after both disposals.
    ~UnlockablesServiceTest() override {
        unlockables->Dispose();
        images->Dispose();
        logScope.reset();
    }

    // A failed ASSERT leaves this helper only: the calling test carries on and meets its own
    // expectations without a catalogue.
    void Load() {
        Rx::Testing::Recorder<Rx::Unit> load;
        load.Watch(unlockables->LoadUnlockables());
        ASSERT_TRUE(driver.RunUntil([&] { return load.Ended(); }));
        ASSERT_EQ(load.values.size(), 1u);
    }

    // The order of these members matters: the log and the asset system use the driver's clock and
    // loop, and logScope has to exist before CaptureLog() fills it.
    Core::TestDriver driver;
    std::optional<Framework::LogScope> logScope;
    std::shared_ptr<Logging::MemoryAppender> log = Net::Testing::CaptureLog(logScope, driver.Clock());
    std::shared_ptr<Engine::AssetTypeRegistry> types = std::make_shared<Engine::AssetTypeRegistry>();
    Engine::AssetSystem assets{driver.Loop(), types};
    std::shared_ptr<Engine::AssetCatalog> catalog = std::make_shared<Engine::AssetCatalog>();
    std::shared_ptr<Framework::FakeInventoryViewModel> inventory =
        std::make_shared<Framework::FakeInventoryViewModel>();
    // A folder of the test's own: another run beside this one does not share its images.
    Core::TempDirectory imagesFolder;
    std::shared_ptr<Framework::ImageService> images = std::make_shared<Framework::ImageService>(
        nullptr, nullptr, Framework::DefaultAssetCollections::Build(*catalog),
        Framework::ImageServiceSettings{imagesFolder / "vandrel-unlockables-images"});
    // Shares the inventory and the images with the fixture, so a test can change what the player
    // owns after the service is built.
    std::shared_ptr<UnlockablesService> unlockables =
        std::make_shared<UnlockablesService>(std::string(DefaultUnlockables::Address), inventory, images);
};

TEST_F(UnlockablesServiceTest, BeforeTheFirstLoadEveryLookUpGivesNone) {
    EXPECT_EQ(unlockables->GetUnlockableSprite(Api::frame, 1), nullptr);
    EXPECT_EQ(unlockables->GetHowToUnlock(Api::frame, 1), std::nullopt);
    EXPECT_TRUE(unlockables->GetAllItemsByType(Api::frame).empty());
}

TEST_F(UnlockablesServiceTest, TheCatalogueGivesPicturesTemplatesAndTextsByFrameId) {
    Load();
    // The ids come in catalogue order and have a gap, which makes 4 a good missing id for the
    // checks below.
    EXPECT_THAT(unlockables->GetAllItemsByType(Api::frame), ElementsAre(1, 2, 3, 7));
    EXPECT_NE(unlockables->GetUnlockableSprite(Api::frame, 7), nullptr);
    EXPECT_EQ(unlockables->GetUnlockableSprite(Api::frame, 4), nullptr);
    EXPECT_EQ(unlockables->GetHowToUnlock(Api::frame, 1), "Reach level 10 to unlock this frame");
    EXPECT_EQ(unlockables->GetHowToUnlock(Api::frame, 4), std::nullopt);
    EXPECT_NE(unlockables->GetUnlockablePrefab(Api::frame, 2, true),
              unlockables->GetUnlockablePrefab(Api::frame, 2, false));
    EXPECT_EQ(unlockables->GetUnlockableTemplate(Api::frame, 2, true),
              unlockables->GetUnlockablePrefab(Api::frame, 2, true));
    EXPECT_EQ(unlockables->GetUnlockablePrefab(Api::frame, 4, true), nullptr);
    log->Clear();
    // The type is checked before the id, so even the listed id 2 gives null. The value 3 has no
    // enum name, and the message falls back to the number.
    EXPECT_EQ(unlockables->GetUnlockablePrefab(static_cast<Api::UnlockableType>(3), 2, true), nullptr);
    EXPECT_THAT(log->Texts(), ElementsAre("ERROR|Not implemented prefab for unlockable type: 3"));

    // Ownership is asked of the inventory and not of the catalogue: both 7 and 1 are listed, but
    // only 7 is owned.
    inventory->unlockedFrames = {7};
    EXPECT_TRUE(unlockables->IsUnlocked(Api::frame, 7));
    EXPECT_FALSE(unlockables->IsUnlocked(Api::frame, 1));

    // A second load replaces the kept catalogue.
    Load();
    EXPECT_NE(unlockables->GetUnlockableSprite(Api::frame, 1), nullptr);
}

TEST_F(UnlockablesServiceTest, ProfileFramesFallBackToTheWhiteFrame) {
    Load();
    // Api::Frame is the item id that sends the call on to the unlockable id, while Api::frame is
    // the unlockable type; just the case of one letter differs.
    const Framework::AvatarFrame unlockable = unlockables->GetAvatarFrame(Api::Frame, 3);
    EXPECT_EQ(unlockable.sprite, unlockables->GetUnlockableSprite(Api::frame, 3));
    EXPECT_EQ(unlockable.color, Engine::Color::White());

    log->Clear();
    const Framework::AvatarFrame missing = unlockables->GetAvatarFrame(Api::Frame, 40);
    EXPECT_EQ(missing.sprite, images->GetProfileHighResFrame(Api::PlayerFrameWhite));
    EXPECT_NE(missing.sprite, nullptr);
    EXPECT_THAT(log->Texts(), ElementsAre("ERROR|Unlockable avatar frame for id:40 wasn't found"));

    // An item id other than Api::Frame takes the fixed-frame path, where the unlockable id 0 is
    // ignored and no white frame steps in for a missing sprite.
    const Framework::AvatarFrame unknownFixed =
        unlockables->GetAvatarFrame(static_cast<Api::ItemId>(1090), 0);
    EXPECT_EQ(unknownFixed.sprite, nullptr);
    EXPECT_EQ(unknownFixed.color, Engine::Color::White());
    EXPECT_EQ(unlockables->GetAvatarFrame(Api::PlayerFrameMint).color,
              images->GetProfileFrameColor(Api::PlayerFrameMint));
}

TEST_F(UnlockablesServiceTest, TheDrawnFramesSheet) {
    const auto collection = DefaultUnlockables::Build();
    // The four frames side by side, on the game's dark background, for a look at the pictures.
    auto sheet = Engine::Texture::Create(1024, 256, "UnlockablesSheet");
    sheet->Fill(Engine::Color::FromBytes(33, 25, 74));
    for (std::size_t i = 0; i < collection->Frames.size(); ++i) {
        const Engine::Texture& frame = *collection->Frames[i].Asset->Texture();
        for (int y = 0; y < frame.Height(); ++y) {
            for (int x = 0; x < frame.Width(); ++x) {
                const Engine::Color pixel = frame.GetPixel(x, y);
                // Fully clear pixels are skipped so that the background stays visible. Frame i
                // starts at column i * 256, so the fourth fills 768 to 1023, the sheet's last
                // column.
                if (pixel.a > 0) {
                    sheet->SetPixel(static_cast<int>(i) * 256 + x, y, pixel);
                }
            }
        }
        // Clear inside, for the avatar.
        EXPECT_EQ(frame.GetPixel(128, 128).a, 0.0f);
        // Row 12 lies 115.5 pixels from the centre at 127.5, inside the band that runs from 100 to
        // 126.
        EXPECT_GT(frame.GetPixel(128, 12).a, 0.0f);
    }
    const std::vector<std::uint8_t> png = sheet->EncodeToPNG();
    std::ofstream(std::filesystem::temp_directory_path() / "vandrel-unlockable-frames.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    EXPECT_FALSE(png.empty());
}

}  // namespace
}  // namespace Tovak::Application
