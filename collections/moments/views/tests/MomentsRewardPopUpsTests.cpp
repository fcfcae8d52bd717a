// The moments' reward pop-ups, headless on a 1080 x 1920 canvas: a completed set's logo from the album's set
// logos and its payout, the whole album's title art, both opening with the mega-win sound.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "collections/moments/views/MomentsRewardPopUps.h"
#include "collections/moments/views/MomentsSetLogoViews.h"
#include "collections/moments/views/tests/MomentsViewsFixture.h"
#include "economy/contracts/popups/RewardItemView.h"
#include "protocol/common/RewardItem.pb.h"

namespace Tovak::Application::Views::Testing {
namespace {

using Core::TimeSpan;

// The fixture's helpers turn what a pop-up shows into lists of names, so a test can compare the
// visible tiles and logos with an expected list. Hidden ones are left out, and an empty list means
// that nothing is shown.
class MomentsRewardPopUpsTest : public MomentsViewsFixture {
protected:
    static std::vector<Api::RewardItem> Credits(int amount) {
        Api::RewardItem item;
        item.set_item_id(Api::BingoCredits);
        item.set_amount(amount);
        return {item};
    }
    // A template, because the set's and the album's pop-ups are different types that both offer
    // SetDoOnCollect. Each run of the callback adds one to `collected`.
    template <class View>
    void Collecting(View& view) {
        view.SetDoOnCollect([this] {
            ++collected;
            return Rx::Observable<>::ReturnUnit();
        });
    }
    // The payout's tiles shown.
    static std::vector<std::string> ShownRewards(RewardView& rewards) {
        std::vector<std::string> shown;
        for (const auto& item : rewards._rewardItemViews) {
            // The view's list also contains tiles that are switched off, so the active flag
            // decides. The object's name tells which reward it is, for example
            // "Reward_BingoCredits".
            if (item->Object().ActiveSelf()) {
                shown.push_back(item->Object().Name());
            }
        }
        return shown;
    }
    // The ids of the logos shown.
    static std::vector<std::string> ShownLogos(Engine::SceneObject* logos) {
        std::vector<std::string> shown;
        // No logo object, or one without a holder, gives an empty list. A test can thus state that
        // no logo is shown without checking for null first.
        auto* holder = logos != nullptr ? logos->GetComponent<MomentsSetLogoViewsHolder>() : nullptr;
        // One branch is a member and the other a temporary, so the expression yields a temporary
        // vector, a copy when there is a holder. The range-for keeps it alive until the loop ends.
        for (const auto& logo :
             holder != nullptr ? holder->_setLogoViews : std::vector<Engine::Ref<MomentsSetObjectView>>()) {
            if (logo->Object().ActiveSelf()) {
                shown.push_back(logo->_setName);
            }
        }
        return shown;
    }
    bool MegaWinPlayed() const {
        for (const std::string& call : audio->calls) {
            // rfind with position 0 can match only at the start, which makes this a prefix test.
            // The remaining arguments of the recorded call don't matter.
            if (call.rfind("PlaySound(MegaWinSound", 0) == 0) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(MomentsRewardPopUpsTest, ACompletedSetShowsItsOwnLogoAndPayoutWithTheMegaWinSoundAndCollects) {
    auto& view = Make<MomentsSetCompletePopUpView>(CollectionsPopUpAddresses::MomentsSetCompletedRewardPopUp);
    Collecting(view);
    // The ids and the payout are set before Open(), and the logo shown must be that of the set
    // named here and no other from the album.
    view.SetData("set-crowd", "album-summer", Credits(600));
    view.Open();
    f.driver.RunFor(TimeSpan::FromSeconds(1));
    EXPECT_TRUE(MegaWinPlayed());
    EXPECT_EQ(ShownLogos(view.Logo()), std::vector<std::string>{"set-crowd"});
    EXPECT_EQ(ShownRewards(*view._rewardView), std::vector<std::string>{"Reward_BingoCredits"});
    Shoot("set-complete-reward");
    view._confirmButton->Press();
    // The confirm button starts the collecting, and the two seconds let it run to its end before
    // HasCollected() is read.
    f.driver.RunFor(TimeSpan::FromSeconds(2));
    EXPECT_EQ(collected, 1);
    EXPECT_TRUE(view.HasCollected());
}

TEST_F(MomentsRewardPopUpsTest, ASetRewardWithoutItsIdsShowsNothingAndOneOfAnUnlistedAlbumOnlyThePayout) {
    struct Case {
        const char* setId;
        const char* albumId;
        bool logged;
        bool payout;
    };
    // An empty set id or an empty album id is an error: it is logged and even the payout stays
    // hidden. An album id that is given but not listed is no such error: the logo is missing, but
    // the 600 credits are still shown.
    for (const Case& c : {Case{"", "album-summer", true, false}, Case{"set-crowd", "", true, false},
                          Case{"set-crowd", "album-unknown", false, true}}) {
        SCOPED_TRACE(std::string(c.setId) + "/" + c.albumId);
        // Without clearing, the error of the first case would still be found in the third, which
        // expects none.
        log->Clear();
        auto& view =
            Make<MomentsSetCompletePopUpView>(CollectionsPopUpAddresses::MomentsSetCompletedRewardPopUp);
        view.SetData(c.setId, c.albumId, Credits(600));
        view.Open();
        f.driver.RunFor(TimeSpan::FromSeconds(1));
        EXPECT_EQ(view.Logo(), nullptr);
        EXPECT_EQ(ShownRewards(*view._rewardView).size(), c.payout ? 1U : 0U);
        const std::vector<std::string> lines = log->Texts();
        // The comparison works both ways: the line must be there when `logged` is true and must be
        // absent when it is false.
        EXPECT_EQ(std::find(lines.begin(), lines.end(), "ERROR|AlbumId or SetId is null") != lines.end(),
                  c.logged);
        // Each case makes its own pop-up on the same canvas, so the old one is destroyed and a
        // frame is run before the next is made.
        view.Object().Destroy();
        f.driver.Step();
    }
}

TEST_F(MomentsRewardPopUpsTest, TheCompletedAlbumShowsItsTitleArtAndItsCloseGoesThroughTheLoader) {
    // The title the fake loader will hand out has to be in place before the pop-up asks for it.
    albums->title = MomentsViewTemplates::BuildAlbumTitle("Summer Stars", 3);
    auto& view =
        Make<MomentsAlbumCompletePopUpView>(CollectionsPopUpAddresses::MomentsAlbumCompletedRewardPopUp);
    Collecting(view);
    view.SetData("album-summer");
    // Unlike the set's pop-up, this one takes its payout in a separate call, also before Open().
    view.SetPayout(Credits(5000));
    view.Open();
    f.driver.RunFor(TimeSpan::FromSeconds(1));
    EXPECT_TRUE(MegaWinPlayed());
    EXPECT_EQ(albums->calls, std::vector<std::string>{"LoadAlbumTitle(album-summer)"});
    ASSERT_NE(view.Title(), nullptr);
    EXPECT_EQ(ShownRewards(*view._rewardView), std::vector<std::string>{"Reward_BingoCredits"});
    Shoot("album-complete-reward");
    // A close without collecting lets the loader release the art.
    view.CloseAnyway();
    // Only the last call is compared, because the earlier LoadAlbumTitle is still in the list.
    EXPECT_EQ(albums->calls.back(), "Close()");

    // Without an album id: no title is loaded.
    albums->calls.clear();
    auto& bare =
        Make<MomentsAlbumCompletePopUpView>(CollectionsPopUpAddresses::MomentsAlbumCompletedRewardPopUp);
    // This pop-up is never opened. The calls are checked right after SetData with an empty id,
    // which must not reach the loader.
    bare.SetData("");
    EXPECT_TRUE(albums->calls.empty());
    EXPECT_EQ(bare.Title(), nullptr);
}

}  // namespace
}  // namespace Tovak::Application::Views::Testing
