/*
 * Tests the auto-daub badge against fake view models: its timer states and texts, its tap into the
 * store, its lock below the free level, and its looks in a screenshot. The fixture's Open builds
 * and injects a badge and steps a frame; the tests then change the fakes' values and read the
 * badge back. Because the fakes are shared by the badges of one test, a value set before Open
 * decides how the badge starts, and one set later reaches those already open.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "bingo/contracts/testing/FakeAutoDaubViewModel.h"
#include "economy/contracts/testing/FakeStoreViewModel.h"
#include "framework/contracts/testing/FakeApplicationService.h"
#include "framework/contracts/testing/FakeInventoryViewModel.h"
#include "lobby/views/autodaub/AutoDaubTemplate.h"
#include "lobby/views/autodaub/AutoDaubView.h"
#include "lobby/views/kit/LobbyKit.h"
#include "lobby/views/tests/HudViewsFixture.h"
#include "platform/logging/GlobalContext.h"
#include "protocol/common/RewardItem.pb.h"
#include "protocol/common/StoreTimedLimit.pb.h"
#include "protocol/common/Unlockable.pb.h"

namespace Tovak::Application::Views::Testing {
namespace {

using BingoClient::AutoDaubTimerState;
using Core::TimeSpan;

class AutoDaubViewTest : public ::testing::Test, public HudViewsFixture {
protected:
    AutoDaubViewTest() {
        LobbyBackdrop();
        // The player starts at level 8, past the free level 5, so badges open unlocked unless a
        // test lowers the level first.
        inventory->freeAutoDaubLevel = 5;
        inventory->level.SetValue(8);
        application->state = Framework::ApplicationState::Lobby;
    }
    AutoDaubView& Open(float x = 0) {
        Engine::RectTransform& place = Framework::ViewKit::PlaceFromTop(
            canvas, "AutoDaub", {x, 700}, {AutoDaubBadgeWidth, AutoDaubBadgeHeight});
        AutoDaubView& view = BuildAutoDaubBadge(place.Object());
        // The base class's Init takes the audio and is hidden by the view's own Init, hence the
        // qualified call. Both run before the step, so the view has its services when its first
        // frame comes.
        view.Framework::ADisposableView::Init(Audio());
        view.Init(autoDaub, store, application, inventory);
        f.driver.Step();
        return view;
    }
    void Left(TimeSpan span) { autoDaub->autoDaubTimeToExpire.SetValue(span); }

    std::shared_ptr<BingoClient::FakeAutoDaubViewModel> autoDaub =
        std::make_shared<BingoClient::FakeAutoDaubViewModel>();
    std::shared_ptr<FakeStoreViewModel> store = std::make_shared<FakeStoreViewModel>();
    std::shared_ptr<Framework::FakeApplicationService> application =
        std::make_shared<Framework::FakeApplicationService>();
    std::shared_ptr<Framework::FakeInventoryViewModel> inventory =
        std::make_shared<Framework::FakeInventoryViewModel>();
};

TEST_F(AutoDaubViewTest, TheTimerStatesFollowTheTimeLeftAroundTheTenMinutePrompt) {
    AutoDaubView& view = Open();
    EXPECT_EQ(view.State(), AutoDaubTimerState::Out) << "nothing left at the start";
    struct Case {
        TimeSpan left;
        const char* text;
        AutoDaubTimerState state;
    };
    // The cases run in order on one badge, and the state before matters. 600 seconds already
    // counts as Ending, and going back to 601 returns to Running. After Out, the first time left
    // gives Running even at 300 seconds, below the ten-minute limit; only the next value, 299,
    // gives Ending. The empty and the negative span keep the "1d:2h" of the case before them.
    for (const Case& c : {Case{TimeSpan::FromSeconds(601), "00:10:01", AutoDaubTimerState::Running},
                          Case{TimeSpan::FromSeconds(600), "00:10:00", AutoDaubTimerState::Ending},
                          Case{TimeSpan::FromSeconds(599), "00:09:59", AutoDaubTimerState::Ending},
                          Case{TimeSpan::FromSeconds(601), "00:10:01", AutoDaubTimerState::Running},
                          Case{TimeSpan::FromHours(26), "1d:2h", AutoDaubTimerState::Running},
                          Case{TimeSpan(), "1d:2h", AutoDaubTimerState::Out},
                          Case{TimeSpan::FromSeconds(-5), "1d:2h", AutoDaubTimerState::Out},
                          Case{TimeSpan::FromSeconds(300), "00:05:00", AutoDaubTimerState::Running},
                          Case{TimeSpan::FromSeconds(299), "00:04:59", AutoDaubTimerState::Ending}}) {
        Left(c.left);
        EXPECT_EQ(view._text->Text(), c.text) << "the text stays when nothing is left";
        EXPECT_EQ(view.State(), c.state) << c.text;
    }
}

TEST_F(AutoDaubViewTest, ATapOpensTheAutoDaubTabWithTheLobbysPlaceAndWaitsForTheStore) {
    AutoDaubView& view = Open();
    view._buyButton->Press();
    ASSERT_EQ(store->openings.size(), 1u);
    EXPECT_EQ(store->openings[0], std::make_pair(Framework::StoreType::AutoDaubs, false));
    EXPECT_EQ(Logging::GlobalContext::Get("game_place"),
              Logging::PropertyValue(std::string("daub_hint_lobby")));
    EXPECT_FALSE(view._buyButton->Interactable());
    // The button stays off while the store is open; running the stored closing callback is what
    // turns it on again for the second press.
    store->closings[0](false);
    EXPECT_TRUE(view._buyButton->Interactable());
    application->state = Framework::ApplicationState::Game;
    view._buyButton->Press();
    EXPECT_EQ(Logging::GlobalContext::Get("game_place"),
              Logging::PropertyValue(std::string("daub_hint_round")));
    // The context is global and outlives the test, so the place is cleared for the tests that
    // follow.
    Logging::GlobalContext::Clear();
}

TEST_F(AutoDaubViewTest, BelowTheFreeLevelItIsLockedUntilALevelUpJumpsToTheBuyEntry) {
    inventory->level.SetValue(3);
    // Set before the badge opens, so the empty text below shows that the lock holds back a time
    // that is already there.
    Left(TimeSpan::FromMinutes(45));
    AutoDaubView& view = Open();
    EXPECT_EQ(view.State(), AutoDaubTimerState::Locked);
    EXPECT_EQ(view._freeTillLevelText->Text(), "Free till level 5");
    EXPECT_FALSE(view._buyButton->Interactable());
    EXPECT_EQ(view._text->Text(), "") << "no timer while locked";

    // Switching the object off and on runs the enabling path again, which must not unlock the
    // badge at level 3.
    view.Object().SetActive(false);
    view.Object().SetActive(true);
    EXPECT_EQ(view.State(), AutoDaubTimerState::Locked) << "enabled again below the level";

    // Reaching the free level exactly is enough to unlock: at 5 the 45 minutes set earlier appear
    // without a new timer value.
    inventory->level.SetValue(5);
    EXPECT_TRUE(view._animator->GetCurrentAnimatorStateInfo(0).IsName("BuyAutoDaub Entry"));
    EXPECT_EQ(view.State(), AutoDaubTimerState::Running);
    EXPECT_EQ(view._text->Text(), "00:45:00");
    EXPECT_TRUE(view._buyButton->Interactable());
    inventory->level.SetValue(6);
    EXPECT_EQ(view.State(), AutoDaubTimerState::Running) << "the set-up runs once";

    view.Object().SetActive(false);
    // The time changes while the badge is off, so Ending can only show if enabling reads the
    // current value; 8 minutes is below the ten-minute limit.
    Left(TimeSpan::FromMinutes(8));
    view.Object().SetActive(true);
    EXPECT_EQ(view.State(), AutoDaubTimerState::Ending)
        << "enabled again at the level: the time applied at once";
}

TEST_F(AutoDaubViewTest, TheBadgesLooks) {
    // The four looks side by side on the lobby's background, clear of one another.
    for (const char* part : {"GRP_Lobby/TMP_Rooms", "GRP_Lobby/Room0", "GRP_Lobby/Room1"}) {
        canvas.Find(part)->SetActive(false);
    }
    AutoDaubView& running = Open(-200);
    AutoDaubView& ending = Open(200);
    AutoDaubView& out = Open(-200);
    // Lowered only after three badges are open, so just the fourth starts out locked.
    inventory->level.SetValue(2);
    AutoDaubView& locked = Open(200);
    // Open puts badges at one height, so the third and fourth lie over the first two until they
    // are moved to a row of their own.
    out.Object().TransformAs<Engine::RectTransform>().SetAnchoredPosition({-200, -920});
    locked.Object().TransformAs<Engine::RectTransform>().SetAnchoredPosition({200, -920});
    // The timers are set on the badges directly, since one value in the shared fake would give all
    // of them the same time.
    running.UpdateTimer(TimeSpan::FromHours(3) + TimeSpan::FromMinutes(5) + TimeSpan::FromSeconds(3));
    ending.UpdateTimer(TimeSpan::FromMinutes(4));
    // The second call is needed: coming from Out, the first 4 minutes give Running, and only the
    // repeat gives Ending.
    ending.UpdateTimer(TimeSpan::FromMinutes(4));
    out.UpdateTimer(TimeSpan());
    Pass(0.5);
    EXPECT_EQ(running.State(), AutoDaubTimerState::Running);
    EXPECT_EQ(ending.State(), AutoDaubTimerState::Ending);
    EXPECT_EQ(out.State(), AutoDaubTimerState::Out);
    EXPECT_EQ(locked.State(), AutoDaubTimerState::Locked);
    Shoot("autodaub-states");
}

}  // namespace
}  // namespace Tovak::Application::Views::Testing
