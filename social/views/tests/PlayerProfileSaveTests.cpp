// The profile pop-up's save: the name rules and the free and paid name changes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/contracts/testing/FakePlayerProfileViewModel.h"
#include "app/contracts/testing/FakePlayerViewModel.h"
#include "framework/contracts/testing/FakeGenericPopUpViewModel.h"
#include "framework/contracts/testing/FakeLoadingScreens.h"
#include "platform/core/TestDriver.h"
#include "protocol/common/PlayerState.pb.h"
#include "social/views/profile/PlayerProfileSaveFlow.h"

namespace Tovak::Application::Testing {
namespace {

using ::testing::ElementsAre;
using Views::ChosenProfile;
using Views::PlayerProfileSaveFlow;

// CheckName is static, so the rules are tried without a flow. A warning and a refusal are separate
// answers: "Ten Chars1" has exactly 10 characters, so it is warned about the limit yet still
// valid, while "Eleven Char" has 11 and is refused. "semi-colon" also has 10, but its hyphen is
// reported instead of its length. The last name ends in a two-byte letter outside ASCII and is
// refused.
TEST(PlayerProfileSaveFlow, TheNameRules) {
    struct Case {
        std::string name;
        bool invalid;
        // Empty means no warning is expected; the comparison below turns a missing warning into an
        // empty string.
        std::string warning;
    };
    const Case cases[] = {
        {"abc", false, ""},
        {"ab", true, "Minimum name length is 3 symbols"},
        {"semi-colon", true, "You entered the incorrect player name"},
        {"Ten Chars1", false, "Maximum name length is 10 symbols"},
        {"Eleven Char", true, "Maximum name length is 10 symbols"},
        {"caf\xc3\xa9", true, "You entered the incorrect player name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PlayerProfileSaveFlow::NameCheck check = PlayerProfileSaveFlow::CheckName(c.name);
        EXPECT_EQ(check.invalid, c.invalid);
        EXPECT_EQ(check.warning.value_or(""), c.warning);
    }
}

// The flow under test over fakes. The constructor's flag picks the route: false leaves the free
// name change open, true makes the next change a paid one. Nothing answers by itself, so a test
// has to run the pop-up's confirm or cancel action and the purchase callback.
struct SaveFixture {
    Core::TestDriver driver;
    std::shared_ptr<FakePlayerViewModel> player = std::make_shared<FakePlayerViewModel>();
    std::shared_ptr<FakePlayerProfileViewModel> profile = std::make_shared<FakePlayerProfileViewModel>();
    std::shared_ptr<Framework::FakeGenericPopUpViewModel> popUps =
        std::make_shared<Framework::FakeGenericPopUpViewModel>();
    std::shared_ptr<Framework::FakeTransparentLoadingScreenViewModel> loading =
        std::make_shared<Framework::FakeTransparentLoadingScreenViewModel>();
    // Built from the four pointers above, so it must stay declared after them: members are
    // initialised in declaration order.
    PlayerProfileSaveFlow flow{player, profile, popUps, loading};
    // One entry per finished save, so a check on the whole list also catches a callback that runs
    // twice or not at all.
    std::vector<bool> saved;

    explicit SaveFixture(bool alreadyChanged) {
        player->name = "Rosa";
        player->playerState = std::make_shared<Api::PlayerState>();
        player->playerState->set_player_name_already_changed(alreadyChanged);
    }
    void Save(const std::string& name) {
        ChosenProfile chosen;
        chosen.name = name;
        chosen.pictureIndex = 3;
        flow.Save(
            chosen, false, [this](bool ok) { saved.push_back(ok); }, nullptr);
    }
    // The error stays in place for every later request until a test assigns another result, which
    // is how a retry is made to succeed.
    void Fail() {
        profile->result =
            Rx::Observable<>::Throw<Rx::Unit>(std::make_exception_ptr(std::runtime_error("down")));
    }
    std::vector<std::string> Calls(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const std::string& call : profile->calls) {
            if (call.starts_with(prefix)) {
                found.push_back(call);
            }
        }
        return found;
    }
};

// The free change is marked used on the confirm, before the server's answer is known. When the
// update then fails, the flow itself has to remember that the change is still owed.
TEST(PlayerProfileSaveFlow, AFailedFreeChangeIsGivenBack) {
    SaveFixture x(false);
    x.Fail();
    x.Save("Rosalind");
    ASSERT_THAT(x.popUps->shown.size(), 1U);
    EXPECT_THAT(x.popUps->shown[0], ::testing::HasSubstr("only once for free"));
    x.popUps->lastConfirmAction();
    // Marked used at once, as the player confirms.
    EXPECT_THAT(x.player->calls, ::testing::Contains("SetPlayerNameAlreadyChanged()"));
    EXPECT_THAT(x.saved, ElementsAre(false));
    EXPECT_THAT(x.Calls("UpdateProfile"), ElementsAre("UpdateProfile(Rosalind, profile://3, 1001, 0)"));
    // The player record says it is used; the next try is free again.
    x.player->playerState->set_player_name_already_changed(true);
    // The record now says used, yet the answer is still free: the failed attempt outweighs the
    // record until an update succeeds.
    EXPECT_TRUE(x.flow.IsFreeChange());
    x.profile->result = Rx::Observable<>::ReturnUnit();
    x.Save("Rosalind");
    EXPECT_THAT(x.popUps->shown.back(), ::testing::HasSubstr("only once for free"));
    x.popUps->lastConfirmAction();
    EXPECT_THAT(x.saved, ElementsAre(false, true));
    EXPECT_FALSE(x.flow.IsFreeChange());
    EXPECT_THAT(x.Calls("BuyNameChange"), ::testing::IsEmpty());
}

// Money is taken before the update is sent, so a failed update must leave the purchase
// outstanding. The second save asks for confirmation again but goes straight to the update: one
// purchase, two updates.
TEST(PlayerProfileSaveFlow, AFailedPaidUpdateIsSentAgainOnTheSameReceipt) {
    SaveFixture x(true);
    x.Fail();
    x.Save("Rosalind");
    EXPECT_THAT(x.popUps->shown.back(), ::testing::HasSubstr("This is paid service."));
    EXPECT_THAT(x.popUps->shown.back(), ::testing::HasSubstr("$0.99\nChange"));
    x.popUps->lastConfirmAction();
    // The purchase waits here until the test answers it, so the confirm must have reached it
    // first.
    ASSERT_TRUE(x.profile->buyCallback);
    x.profile->buyCallback(true, nullptr);
    EXPECT_THAT(x.saved, ElementsAre(false));
    EXPECT_TRUE(x.flow.HasPaidChangeOutstanding());

    x.profile->result = Rx::Observable<>::ReturnUnit();
    x.Save("Rosalind");
    x.popUps->lastConfirmAction();
    EXPECT_THAT(x.Calls("BuyNameChange"), ElementsAre("BuyNameChange()"));
    EXPECT_THAT(x.Calls("UpdateProfile").size(), 2U);
    EXPECT_THAT(x.saved, ElementsAre(false, true));
    EXPECT_FALSE(x.flow.HasPaidChangeOutstanding());
}

TEST(PlayerProfileSaveFlow, ACancelledPurchaseSendsNothingAndKeepingTheNameStillSavesTheRest) {
    SaveFixture x(true);
    x.Save("Rosalind");
    x.popUps->lastConfirmAction();
    // A purchase that did not go through ends the save with false, before any update is sent.
    x.profile->buyCallback(false, nullptr);
    EXPECT_THAT(x.Calls("UpdateProfile"), ::testing::IsEmpty());
    EXPECT_THAT(x.saved, ElementsAre(false));

    bool returned = false;
    ChosenProfile chosen;
    chosen.name = "Rosalind";
    // With -1 no built-in picture is chosen, and the Facebook address is sent in its place.
    chosen.pictureIndex = -1;
    chosen.facebookPictureUrl = "https://graph.example/rosa.png";
    chosen.frame = static_cast<Api::ItemId>(PlayerProfileSaveFlow::UnlockableFrameItem);
    chosen.unlockableFrame = 2;
    x.flow.Save(
        chosen, true, [&x](bool ok) { x.saved.push_back(ok); }, [&returned] { returned = true; });
    // Cancelling the name change drops only the new name: the update carries "Rosa" with the
    // chosen picture and frame, and the save still reports true.
    x.popUps->lastCancelAction();
    EXPECT_TRUE(returned);
    EXPECT_THAT(x.Calls("UpdateProfile"),
                ElementsAre("UpdateProfile(Rosa, https://graph.example/rosa.png, unlockable 2, 0)"));
    EXPECT_THAT(x.saved, ElementsAre(false, true));
}

}  // namespace
}  // namespace Tovak::Application::Testing
