/*
 * Drives an ImageService over fake HTTP and social services and a throwaway cache folder, and
 * checks what each kind of address turns into. For a web address the path under test runs from the
 * cache file to a download, which happens when the file is absent, does not decode or is to be
 * ignored, and then back through the file to a shared texture. Handles and sprite requests are
 * counted per address, so the tests end by releasing them and then disposing the service. The
 * fakes answer during the call itself, so most results are checked straight after the request;
 * package pictures and item icons need the loop to run first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/assets/DefaultAssetCollections.h"
#include "framework/contracts/testing/FakeHttpApiRequestService.h"
#include "framework/contracts/testing/FakeSocialServices.h"
#include "framework/images/ImageService.h"
#include "framework/logging/testing/LogCapture.h"
#include "framework/tests/PopUpFixture.h"
#include "platform/core/Random.h"
#include "platform/engine/graphics/ImageCodec.h"
#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/graphics/Texture.h"
#include "platform/engine/graphics/TextureLoader.h"
#include "platform/engine/render/DrawnSprites.h"
#include "platform/engine/storage/Files.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Framework {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* Address = "https://cdn.example.test/avatars/7.png";

// A new 8 x 8 picture for each download.
Rx::Observable<std::shared_ptr<Engine::Texture>> Picture(Engine::Color color) {
    // Defer runs the lambda at each subscription. Without it one texture would serve every
    // download, and the release that destroys it would leave the next request with a destroyed
    // picture.
    return Rx::Observable<>::Defer([color]() {
        auto texture = Engine::Texture::Create(8, 8, "download");
        texture->Fill(color);
        return Rx::Observable<>::Return(texture);
    });
}

// The fakes, the folder and the collections belong to the fixture, not to a service, so they
// outlast any service a test starts. The random folder name keeps test processes that run at the
// same time out of each other's cache.
struct ImageFixture : Testing::PopUpFixture {
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("vandrel-images-" + std::to_string(Core::Random::Shared().NextUInt64()));
    std::shared_ptr<FakeHttpApiRequestService> http = std::make_shared<FakeHttpApiRequestService>();
    std::shared_ptr<FakeFacebookService> facebook = std::make_shared<FakeFacebookService>();
    ApplicationAssetCollection collections = DefaultAssetCollections::Build(*catalog);

    ImageFixture() { http->images[Address] = Picture(Engine::Color::Red()); }
    // The error_code overload reports a missing or locked folder through its argument, where the
    // other overload would throw out of a destructor and end the program.
    ~ImageFixture() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // Each call makes a new service over the same folder, fakes and collections. Calling it twice
    // in a test therefore acts as a second run of the program: nothing is left in memory, but the
    // cache files remain.
    std::shared_ptr<ImageService> Start() {
        auto service =
            std::make_shared<ImageService>(http, facebook, collections, ImageServiceSettings{folder});
        service->Initialize();
        return service;
    }
    // The iterator throws when the images folder does not exist, so call this only once a service
    // has been started and has cached something.
    std::size_t CacheFiles() const {
        std::size_t count = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder / "images")) {
            ++count;
        }
        return count;
    }
};

TEST(ImageServiceTests, TwoViewsOfOneAddressShareOneDownloadOneFileAndOneTextureUntilTheLastRelease) {
    ImageFixture f;
    auto service = f.Start();
    std::shared_ptr<Engine::Sprite> first, second;
    auto one =
        service->RequestSprite(Address, [&first](std::shared_ptr<Engine::Sprite> sprite) { first = sprite; });
    auto two = service->RequestSprite(Address,
                                      [&second](std::shared_ptr<Engine::Sprite> sprite) { second = sprite; });
    // Both requests were made before this line, yet the fake saw a single GET: the second view
    // joined the handle of the first.
    EXPECT_THAT(f.http->requests, ElementsAre(std::string("GET ") + Address));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(f.CacheFiles(), 1u);
    EXPECT_TRUE(std::filesystem::exists(service->CacheFileOf(Address)));
    // The count covers the whole file name, an extension included, so a name that carried the
    // address's .png would fail here.
    EXPECT_EQ(service->CacheFileOf(Address).filename().string().size(), 32u);
    // Held by the test so that the texture object can still be asked whether it is destroyed after
    // the service has let go of it.
    std::shared_ptr<Engine::Texture> texture = first->Texture();
    one.Dispose();
    EXPECT_FALSE(texture->IsDestroyed());
    // The second Dispose of the same request must count for nothing. The texture goes with the
    // last of the two requests, not with the first.
    two.Dispose();
    two.Dispose();
    EXPECT_TRUE(texture->IsDestroyed());
    EXPECT_TRUE(first->IsDestroyed());
    EXPECT_EQ(service->HandleCount(), 0u);
    service->Dispose();
}

TEST(ImageServiceTests, ASecondRunLoadsFromTheCacheAndIgnoringTheCacheDownloadsAgain) {
    ImageFixture f;
    // The first run only fills the cache: its service is a temporary that is gone at the end of
    // this statement. The recorded requests are cleared next, so that the later checks see only
    // the second run.
    f.Start()->RequestSprite(Address, [](std::shared_ptr<Engine::Sprite>) {}).Dispose();
    f.http->requests.clear();

    auto service = f.Start();
    std::shared_ptr<Engine::Sprite> cached;
    auto request = service->RequestSprite(
        Address, [&cached](std::shared_ptr<Engine::Sprite> sprite) { cached = sprite; });
    EXPECT_THAT(f.http->requests, IsEmpty());
    ASSERT_NE(cached, nullptr);
    EXPECT_EQ(cached->Texture()->GetPixel(0, 0), Engine::Color::Red());
    request.Dispose();

    // The fake now answers blue while the file still holds red, so the pixel tells where a picture
    // came from: red is the cache, blue is a download.
    f.http->images[Address] = Picture(Engine::Color::Blue());
    auto handle = service->RequestImageByHandle(Address);
    // Set before Load, because the red file is still on disk and the load would otherwise be
    // answered from it without a request.
    handle->SetIgnoreCache(true);
    auto waiting = handle->Load().Subscribe();
    EXPECT_EQ(f.http->requests.size(), 1u);
    EXPECT_EQ(
        Engine::Texture::Decode(Engine::Files::ReadAllBytes(service->CacheFileOf(Address)))->GetPixel(0, 0),
        Engine::Color::Blue())
        << "the file is written again";
    handle->Release();
    service->Dispose();
}

TEST(ImageServiceTests, ACacheFileThatDoesNotDecodeIsFetchedAgain) {
    ImageFixture f;
    auto service = f.Start();
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // bytes are on disk before the request reads them.
    std::ofstream(service->CacheFileOf(Address), std::ios::binary) << "not a picture";
    std::shared_ptr<Engine::Sprite> shown;
    auto request =
        service->RequestSprite(Address, [&shown](std::shared_ptr<Engine::Sprite> sprite) { shown = sprite; });
    EXPECT_EQ(f.http->requests.size(), 1u);
    ASSERT_NE(shown, nullptr);
    // The download has to replace the broken file as well as supply the sprite; otherwise every
    // later run would fail to decode it and download again.
    EXPECT_NE(Engine::Texture::Decode(Engine::Files::ReadAllBytes(service->CacheFileOf(Address))), nullptr);
    request.Dispose();
    service->Dispose();
}

TEST(ImageServiceTests, AStaleReleaseKeepsTheLiveHandle) {
    ImageFixture f;
    auto service = f.Start();
    // The first Release ends this handle, so the next request for the same address has to make a
    // new one. The old pointer stays in the test's hands, as it could in a view that is closed
    // twice.
    auto stale = service->RequestImageByHandle(Address);
    stale->Release();
    auto live = service->RequestImageByHandle(Address);
    EXPECT_NE(stale, live);
    // If releases were matched by address alone, this one would end the live handle, whose owner
    // is still showing the picture.
    stale->Release();
    EXPECT_EQ(service->HandleCount(), 1u);
    EXPECT_EQ(service->RequestImageByHandle(Address), live);
    live->Release();
    // A repeated release of the last handle leaves the count at 0.
    live->Release();
    EXPECT_EQ(service->HandleCount(), 0u);
    service->Dispose();
}

// A winner or player without a picture has an empty address: loading it must not throw into whoever
// asked (a room notification's handlers), it just ends with no picture.
TEST(ImageServiceTests, AnAddressThatDoesNotParseEndsItsLoadWithNoPicture) {
    ImageFixture f;
    auto service = f.Start();
    for (const std::string address : {"", "not an address"}) {
        auto handle = service->RequestImageByHandle(address);
        int ends = 0;
        // The subscriber is told once that the load is over, picture or not. Code that waits for
        // this signal would hang if a bad address were to end without it.
        EXPECT_NO_THROW(handle->Load().Subscribe([&](Rx::Unit) { ++ends; }));
        EXPECT_EQ(ends, 1) << address;
        EXPECT_FALSE(handle->IsLoaded()) << address;
        EXPECT_EQ(handle->Sprite(), nullptr) << address;
        handle->Release();
    }
    // A view asking for the sprite gets none once, with the failure logged and no read of the unloaded
    // handle's sprite.
    f.console.Clear();
    // The same two addresses again, this time through RequestSprite, which hands its result to a
    // callback instead of leaving it on a handle.
    for (const std::string address : {"", "not an address"}) {
        int answers = 0;
        // Starts as a real sprite, so that the null found below proves the callback was called
        // with null and did not merely stay silent.
        std::shared_ptr<Engine::Sprite> shown = Engine::Sprite::FromTexture(Engine::Texture::White());
        service
            ->RequestSprite(address,
                            [&](std::shared_ptr<Engine::Sprite> sprite) {
                                ++answers;
                                shown = std::move(sprite);
                            })
            .Dispose();
        EXPECT_EQ(answers, 1) << address;
        EXPECT_EQ(shown, nullptr) << address;
        // No address is no picture, not a fault: only the address that does not parse is logged.
        EXPECT_EQ(f.console.Contains(Framework::ConsoleLevel::Error, "The image cannot be loaded: "),
                  !address.empty())
            << address;
    }
    EXPECT_FALSE(f.console.Contains(Framework::ConsoleLevel::Error, "not loaded"));
    service->Dispose();
}

// A "resources" address reads a picture of the program's package, at the address's path, in the
// background; one that is not there gives no picture and an error line.
TEST(ImageServiceTests, AResourcesAddressReadsThePackagePictureAtItsPath) {
    ImageFixture f;
    const std::filesystem::path package = f.folder / "package";
    std::filesystem::create_directories(package / "Icons");
    // 4 x 4 pixels of 4 bytes each make 64 bytes, all 200. The width of 4 is what the first case
    // below looks for.
    const std::vector<std::uint8_t> rgba(4 * 4 * 4, 200);
    Engine::Files::WriteAllBytes(package / "Icons" / "Coin.png", Engine::ImageCodec::EncodePng(4, 4, rgba));
    // The loader reads from the package folder and works with the driver's loop, which is why the
    // answers below arrive only while that loop is pumped.
    auto loader = std::make_shared<Engine::TextureLoader>(package, f.driver.Loop());
    auto service = std::make_shared<ImageService>(f.http, f.facebook, f.collections,
                                                  ImageServiceSettings{f.folder}, loader);
    service->Initialize();
    struct Case {
        const char* address;
        int width;
    };
    for (const Case& c :
         {Case{"resources:///Icons/Coin.png", 4}, Case{"resources:///Icons/Missing.png", 0}}) {
        int answers = 0;
        std::shared_ptr<Engine::Sprite> shown;
        auto request = service->RequestSprite(c.address, [&](std::shared_ptr<Engine::Sprite> sprite) {
            ++answers;
            shown = std::move(sprite);
        });
        // The answer is not there when RequestSprite returns. The wait also ends for the missing
        // picture, because a failed read calls back too, with null.
        ASSERT_TRUE(f.driver.PumpIoUntil([&] { return answers > 0; })) << c.address;
        EXPECT_EQ(answers, 1) << c.address;
        EXPECT_EQ(shown != nullptr ? shown->Texture()->Width() : 0, c.width) << c.address;
        request.Dispose();
    }
    EXPECT_TRUE(f.console.Contains(Framework::ConsoleLevel::Error,
                                   "The package picture Icons/Missing.png did not load"));
    EXPECT_THAT(f.http->requests, IsEmpty()) << "nothing is downloaded";
    service->Dispose();
}

TEST(ImageServiceTests, SocialPicturesAreOnlyTheProfilePictureOfANumericId) {
    ImageFixture f;
    auto service = f.Start();
    f.facebook->imageResult = Picture(Engine::Color::Green());
    auto accepted = service->RequestImage("facebook://1234/picture?type=large", false);
    std::shared_ptr<Engine::Sprite> picture;
    accepted.Subscribe([&picture](const std::shared_ptr<Engine::Sprite>& sprite) { picture = sprite; })
        .Dispose();
    // The id stands where a URI has its host, and it becomes the first segment of the path the
    // social service is asked for.
    EXPECT_THAT(f.facebook->imagePaths, ElementsAre("/1234/picture?type=large"));
    ASSERT_NE(picture, nullptr);
    // The test destroys this texture by hand: RequestImage gave a sprite without a handle whose
    // release would do it.
    picture->Texture()->Destroy();

    // In turn: an id that is not a number, another resource, an extra query field, a missing
    // query, another scheme, and text that is no URI. Matching the exact form keeps an address
    // from asking the social service for anything but a picture.
    for (const char* refused : {"facebook://me/picture?type=large", "facebook://1234/friends",
                                "facebook://1234/picture?type=large&fields=email", "facebook://1234/picture",
                                "ftp://cdn.example.test/a.png", "not a uri"}) {
        SCOPED_TRACE(refused);
        // The refusal is thrown by the call itself, with no need to subscribe to a result.
        EXPECT_THROW(service->RequestImageForHandle(refused, false), std::invalid_argument);
    }
    // Still only the accepted path from above: no refused address reached the social service.
    EXPECT_EQ(f.facebook->imagePaths.size(), 1u);
    service->Dispose();
}

TEST(ImageServiceTests, AFailedSocialDownloadShowsWhiteAndCachesNothing) {
    ImageFixture f;
    auto service = f.Start();
    f.facebook->imageResult =
        Rx::Observable<>::Throw<std::shared_ptr<Engine::Texture>>(std::runtime_error("network down"));
    const std::string uri = "facebook://99/picture?type=large";
    auto handle = service->RequestImageByHandle(uri);
    auto waiting = handle->Load().Subscribe();
    // Unlike an address that does not parse, a failed social download counts as loaded, with the
    // white texture in place of the picture.
    ASSERT_TRUE(handle->IsLoaded());
    EXPECT_EQ(handle->Texture(), Engine::Texture::White());
    EXPECT_FALSE(std::filesystem::exists(service->CacheFileOf(uri)));
    EXPECT_TRUE(f.console.Contains(Framework::ConsoleLevel::Error, "network down"));
    handle->Release();
    // White is one texture shared by everything that uses it, so the release of this handle must
    // leave it alone.
    EXPECT_FALSE(Engine::Texture::White()->IsDestroyed());
    service->Dispose();
}

TEST(ImageServiceTests, TheTablesLoadFromTheCollections) {
    ImageFixture f;
    auto service = f.Start();
    // Asking before the table is loaded is a mistake in the caller and throws. After the load, a
    // key that is not in the table, such as 13 below, gives null instead.
    EXPECT_THROW(service->GetProfileImage("1"), std::logic_error);
    EXPECT_THROW(service->GetSystemIcon(SystemIcon::Warning), std::logic_error);
    // The four loads have the same signature, so their member pointers fit one list. Each is
    // finished by the time Subscribe returns, which is why it can be disposed at once.
    for (auto load : {&ImageService::LoadProfileImages, &ImageService::LoadProfileFrameImages,
                      &ImageService::LoadChatNameplateImages, &ImageService::LoadSystemIcons}) {
        ((*service).*load)().Subscribe().Dispose();
    }
    EXPECT_NE(service->GetProfileImage("12"), nullptr);
    EXPECT_EQ(service->GetProfileImage("13"), nullptr);
    EXPECT_NE(service->GetSystemIcon(SystemIcon::Warning), nullptr);
    EXPECT_EQ(service->GetProfileFrameColor(Api::Coins), Engine::Color::White());
    EXPECT_NE(service->GetProfileHighResFrame(Api::PlayerFrameMint), nullptr);

    // A profile URI shares the avatar: nothing is destroyed at its release.
    auto avatar = service->RequestImageByHandle("profile://3");
    auto waiting = avatar->Load().Subscribe();
    EXPECT_EQ(avatar->Sprite(), service->GetProfileImage("3"));
    avatar->Release();
    EXPECT_FALSE(service->GetProfileImage("3")->IsDestroyed());
    auto unknown = service->RequestImageByHandle("profile://77");
    auto none = unknown->Load().Subscribe();
    EXPECT_EQ(unknown->Sprite(), nullptr);
    unknown->Release();

    // Coins gets the wrong icon first, so the load has something to replace: the collection's coin
    // must win over the star, and the warning checked at the end must be written.
    service->SetItemIcon(Api::Coins, Engine::DrawnSprites::Find("Icons/Star"));
    auto loading = service->LoadItemIcons().Subscribe();
    // The item icons are read only after a frame has run, and the subscription is kept until then
    // instead of being disposed at once like the tables above.
    f.Frames(1);
    EXPECT_EQ(service->GetItemIcon(Api::Coins), Engine::DrawnSprites::Find("Icons/Coin"));
    // Every item a payout shows on a tile of its own has its picture, the daub hints and tokens too.
    for (const Api::ItemId item : {Api::AutoDaubBooster, Api::AutoDaubBooster24, Api::AutoDaubBooster168,
                                   Api::GoldenBallTokens, Api::DiveVoded, Api::EggsGold, Api::LeaguePoints}) {
        EXPECT_NE(service->GetItemIcon(item), nullptr) << Api::ItemId_Name(item);
    }
    EXPECT_EQ(service->GetItemIcon(Api::PlayerFrameMint), nullptr) << "frames have pictures of their own";
    EXPECT_TRUE(f.console.Contains(Framework::ConsoleLevel::Warning,
                                   "Item icon Coins already exist, overriding value"));
    service->Dispose();
}

TEST(ImageServiceTests, TheRandomAvatarIsNeverTheLastOfTheCollection) {
    ImageFixture f;
    // Four entries leave the keys 1, 2 and 3 to be drawn. The entries are cut before the service
    // loads them.
    f.collections._profileImagesCollection->entries.resize(4);
    auto service = f.Start();
    service->LoadProfileImages().Subscribe().Dispose();
    std::set<std::string> drawn;
    // With even draws, the chance that 200 of them miss one of three keys is about 3 x (2/3)^200,
    // far too small to make this test fail now and then.
    for (int i = 0; i < 200; ++i) {
        drawn.insert(service->GetRandomProfileImageKey());
    }
    EXPECT_EQ(drawn, (std::set<std::string>{"1", "2", "3"}));
    // The first service has loaded its table already, so the emptied collection is tried with a
    // service started afresh.
    f.collections._profileImagesCollection->entries.clear();
    auto empty = f.Start();
    empty->LoadProfileImages().Subscribe().Dispose();
    // With no entries there is no key to give, and the call throws rather than return an empty
    // one.
    EXPECT_THROW(empty->GetRandomProfileImageKey(), std::out_of_range);
    empty->Dispose();
    service->Dispose();
}

}  // namespace
}  // namespace Tovak::Framework
