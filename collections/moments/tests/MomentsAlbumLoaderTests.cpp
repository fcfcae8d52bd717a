// The album loader: the active album fetched afresh behind the loading screen before the album pop-up, its
// title art from the art catalogue, and the generic error pop-up when the fetch fails.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "collections/contracts/testing/FakeCollectionsPopUps.h"
#include "collections/moments/MomentsAlbumLoader.h"
#include "collections/moments/MomentsData.h"
#include "collections/moments/tests/MomentsFixture.h"
#include "framework/contracts/testing/FakeApplicationService.h"
#include "framework/contracts/testing/FakeGenericPopUpViewModel.h"
#include "framework/contracts/testing/FakeLoadingScreens.h"
#include "platform/engine/assets/AssetCatalog.h"
#include "platform/engine/assets/AssetSystem.h"
#include "platform/engine/assets/AssetTypeRegistry.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/RectTransform.h"
#include "protocol/api/Egg.pb.h"
#include "protocol/common/BonusReward.pb.h"
#include "protocol/common/CollectionItem.pb.h"

namespace Tovak::Application::Testing {
namespace {

class MomentsAlbumLoaderTest : public MomentsFixture {
protected:
    MomentsAlbumLoaderTest() {
        // The art catalogue lists the album "a1" with its title art.
        catalog->Add<MomentsData>(MomentsDataHelper::DefaultAddress, [] {
            return std::make_shared<MomentsData>(
                std::vector<MomentsData::AlbumData>{{"a1", "Art/a1-title", "Art/a1-logos"}});
        });
        catalog->Add<Engine::SceneTemplate>(
            "Art/a1-title", [] { return Engine::SceneTemplate::Create<Engine::RectTransform>("Title"); });
        assets.AddCatalog(catalog);
        loader->Inject(generic);
        loader->Initialize();
    }
    ~MomentsAlbumLoaderTest() override { loader->Dispose(); }

    // The frames the asset loads take.
    void Settle() {
        for (int i = 0; i < 5; ++i) {
            driver.Step();
        }
    }
    // LoadAlbumTitle run to its end; whether it completed.
    bool LoadTitle(const std::string& albumId) {
        bool done = false;
        auto loading = loader->LoadAlbumTitle(albumId).Subscribe([](Rx::Unit) {}, [](std::exception_ptr) {},
                                                                 [&done] { done = true; });
        Settle();
        return done;
    }

    std::shared_ptr<Engine::AssetCatalog> catalog = std::make_shared<Engine::AssetCatalog>();
    Engine::AssetSystem assets{driver.Loop(), std::make_shared<Engine::AssetTypeRegistry>()};
    std::shared_ptr<FakeCollectionsPopUps> popUps = std::make_shared<FakeCollectionsPopUps>();
    std::shared_ptr<Framework::FakeTransparentLoadingScreenViewModel> loading =
        std::make_shared<Framework::FakeTransparentLoadingScreenViewModel>();
    std::shared_ptr<Framework::FakeGenericPopUpViewModel> generic =
        std::make_shared<Framework::FakeGenericPopUpViewModel>();
    std::shared_ptr<MomentsAlbumLoader> loader = std::make_shared<MomentsAlbumLoader>(
        std::make_shared<Framework::FakeApplicationService>(), popUps, loading, service);
};

TEST_F(MomentsAlbumLoaderTest, OpeningFetchesTheAlbumEvenWhenOneIsLoadedThenShowsThePopUp) {
    api->album = MakeAlbum("a1", 1, 1);
    Start();
    Status(true);
    ASSERT_EQ(Requests("get-active-album"), 1);
    loader->Open("");
    // Asked for at the call, so that no pop-up asked for while its data comes opens before it; opened with
    // the data.
    EXPECT_EQ(popUps->record->shown, std::vector<std::string>{"MomentsAlbum"});
    EXPECT_EQ(popUps->albumsOpened, 0);
    EXPECT_EQ(Requests("get-active-album"), 2);
    Settle();
    EXPECT_EQ(popUps->record->shown, std::vector<std::string>{"MomentsAlbum"});
    EXPECT_EQ(popUps->albumsOpened, 1);
    EXPECT_NE(loader->AlbumTitle(), nullptr) << "the album's title art, loaded before the pop-up";
    EXPECT_TRUE(generic->shown.empty());
    loader->Close();
    EXPECT_FALSE(loader->HasPopup());
    EXPECT_EQ(loader->AlbumTitle(), nullptr);
    EXPECT_FALSE(loader->HoldsCatalogue()) << "the close gives the catalogue back";
}

TEST_F(MomentsAlbumLoaderTest, TheTitleArtComesOnlyForAnAlbumTheCatalogueLists) {
    ASSERT_TRUE(LoadTitle("a1"));
    EXPECT_NE(loader->AlbumTitle(), nullptr);
    // Loaded again for an empty id: the catalogue is kept (the one before given back), without a title.
    ASSERT_TRUE(LoadTitle(""));
    EXPECT_EQ(loader->AlbumTitle(), nullptr);
    EXPECT_TRUE(loader->HoldsCatalogue());
    ASSERT_TRUE(LoadTitle("a2"));
    EXPECT_EQ(loader->AlbumTitle(), nullptr) << "an album the catalogue does not list has no art";
    loader->Close();
    EXPECT_FALSE(loader->HoldsCatalogue());
}

TEST_F(MomentsAlbumLoaderTest, AFailedFetchShowsSomethingWentWrongAndNoAlbum) {
    api->album = MakeAlbum("a1", 1, 1);
    Start();
    Status(true);
    api->failures["get-active-album"] = 1;
    loader->Open("");
    EXPECT_EQ(popUps->albumsOpened, 0);
    EXPECT_EQ(generic->shown,
              std::vector<std::string>{"Error SomethingWentWrong: MomentsAlbumLoader -> Open"});
}

}  // namespace
}  // namespace Tovak::Application::Testing
