// The album loader: the active album fetched afresh behind the loading screen before the album pop-up, and
// the generic error pop-up when the fetch fails.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "collections/contracts/testing/FakeCollectionsPopUps.h"
#include "collections/moments/MomentsAlbumLoader.h"
#include "collections/moments/tests/MomentsFixture.h"
#include "framework/contracts/testing/FakeApplicationService.h"
#include "framework/contracts/testing/FakeGenericPopUpViewModel.h"
#include "framework/contracts/testing/FakeLoadingScreens.h"
#include "protocol/api/Egg.pb.h"
#include "protocol/common/BonusReward.pb.h"
#include "protocol/common/CollectionItem.pb.h"

namespace Tovak::Application::Testing {
namespace {

class MomentsAlbumLoaderTest : public MomentsFixture {
protected:
    MomentsAlbumLoaderTest() {
        loader->Inject(generic);
        loader->Initialize();
    }
    ~MomentsAlbumLoaderTest() override { loader->Dispose(); }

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
    EXPECT_EQ(Requests("get-active-album"), 2);
    EXPECT_EQ(popUps->record->shown, std::vector<std::string>{"MomentsAlbum"});
    EXPECT_TRUE(generic->shown.empty());
    loader->Close();
    EXPECT_FALSE(loader->HasPopup());
}

TEST_F(MomentsAlbumLoaderTest, AFailedFetchShowsSomethingWentWrongAndNoAlbum) {
    api->album = MakeAlbum("a1", 1, 1);
    Start();
    Status(true);
    api->failures["get-active-album"] = 1;
    loader->Open("");
    EXPECT_TRUE(popUps->record->shown.empty());
    EXPECT_EQ(generic->shown,
              std::vector<std::string>{"Error SomethingWentWrong: MomentsAlbumLoader -> Open"});
}

}  // namespace
}  // namespace Tovak::Application::Testing
