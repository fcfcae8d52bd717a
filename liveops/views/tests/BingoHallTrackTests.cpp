// The bingo hall's track pop-up and its lobby icon, headless on the frame clock: the milestones' looks and
// the current one's bar, the claim that writes the milestone and confirms, and the icon's badge, visibility
// and tap.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/contracts/ShowGameModel.h"
#include "framework/logging/testing/LogCapture.h"
#include "liveops/views/bingohall/BingoHallIconView.h"
#include "liveops/views/bingohall/BingoHallPopUpView.h"
#include "liveops/views/bingohall/BingoHallTemplates.h"
#include "liveops/views/tests/BingoHallViewsFixture.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/layout/VerticalLayoutGroup.h"

namespace Tovak::Application::Views::Testing {
namespace {

using Tovak::Views::BingoHallIconView;
using Tovak::Views::BingoHallPopUpView;
using Tovak::Views::BingoHallTrackItemView;
namespace Templates = Tovak::Views::BingoHallTemplates;

// Six milestones for the six places of the track. The first, at 0 rounds, is the install, so its
// label reads "Install" and not a number of rounds.
const std::vector<int> HallMilestones = {0, 20, 40, 80, 120, 240};

// An item's look: "empty", "ready" (claim button) or "claimed", with its bar.
struct ItemLook {
    std::string state;
    float bar;
    // Lets a whole vector of looks be compared in one check. The bar is compared exactly, which
    // suits settled values such as 0 and 1; a bar at a fraction is checked with a tolerance
    // instead.
    bool operator==(const ItemLook&) const = default;
};
// Gives a failed comparison readable text, such as "ready 1", where the test library would
// otherwise print the bytes of the struct.
std::ostream& operator<<(std::ostream& out, const ItemLook& look) {
    return out << look.state << " " << look.bar;
}

// The order decides: an item that is not reached is "empty" whatever its children show, and the
// claimed mark wins over the button. "reached", with neither mark nor button, matches no expected
// look, so it would show up as a failure.
ItemLook ItemLookOf(const BingoHallTrackItemView& item) {
    const bool reached = item._reachedState->ActiveSelf();
    const bool button = item._claimButton->Object().ActiveSelf();
    const bool claimedMark = item.Object().Find("GRP_Claimed")->ActiveSelf();
    std::string state = !reached ? "empty" : claimedMark ? "claimed" : button ? "ready" : "reached";
    return ItemLook{state, item.Progress()};
}

class BingoHallTrackTest : public BingoHallViewsTest {
protected:
    // Only two frames pass after opening, so the bars are seen before their animation. The confirm
    // handler stores the hall's index as it is at that moment, so a test can tell that the index
    // was written before the confirm ran.
    BingoHallPopUpView& Open(const Api::BingoHallProgressResponse& progress) {
        BingoHallPopUpView& view = Instantiate<BingoHallPopUpView>(Templates::BuildTrackPopUp());
        f.driver.Step();
        view.SetDoOnConfirm([this] { confirms.push_back(hall->milestoneIndex); });
        view.SetData(progress);
        view.Open();
        f.driver.StepFrames(2);
        return view;
    }
    // A snapshot in track order; it has to be taken again after each wait, as the bars move.
    std::vector<ItemLook> Looks(const BingoHallPopUpView& view) {
        std::vector<ItemLook> looks;
        for (const auto& item : view._trackItemViews) {
            looks.push_back(ItemLookOf(*item));
        }
        return looks;
    }
    std::vector<int> confirms;
};

TEST_F(BingoHallTrackTest, AtThirtyRoundsTheInstallIsClaimedTwentyIsReadyAndFortyFillsToHalfOverASecond) {
    // The flags cover the first milestone alone, claimed and used; the others keep the defaults
    // and depend on the 30 rounds.
    BingoHallPopUpView& view = Open(Track(30, HallMilestones, {{true, true}}));
    ASSERT_EQ(view._trackItemViews.size(), 6u);
    EXPECT_EQ(view._roundsText->Text(), "Rounds Played: 30");
    EXPECT_EQ(view._addressText->Text(),
              "Show the code to claim your reward at\nRiverside Community Bingo & Social Club\n12 Mill Lane, "
              "Riverside");
    EXPECT_EQ(view._trackItemViews[0]->_thresholdText->Text(), "Install");
    EXPECT_EQ(view._trackItemViews[1]->_thresholdTextReached->Text(), "20 Rounds");
    EXPECT_EQ(view._trackItemViews[1]->_rewardText->Text(), "Free Drink");
    // Right after opening, the milestones already passed stand full without an animation, and just
    // the current one starts from 0.
    EXPECT_EQ(Looks(view)[0], (ItemLook{"claimed", 1}));
    EXPECT_EQ(Looks(view)[1], (ItemLook{"ready", 1}));
    EXPECT_EQ(Looks(view)[2], (ItemLook{"empty", 0}));
    // Still inside the half second of delay, even with the two frames taken while opening.
    Wait(0.45);
    EXPECT_EQ(Looks(view)[2].bar, 0) << "the bar waits half a second";
    // About half a second into the one-second fill. The target is (30 - 20) / (40 - 20) = 0.5, and
    // a sine ease-out at half time stands near 0.71 of it, about 0.35.
    Wait(0.55);
    const float early = Looks(view)[2].bar;
    EXPECT_GT(early, 0.2f) << "a sine ease-out runs ahead of the clock";
    // Delay and fill together take 1.5 s, so by now the bar rests at its target. The item stays
    // "empty", as 40 rounds are not reached.
    Wait(1);
    EXPECT_NEAR(Looks(view)[2].bar, 0.5f, 1e-4);
    EXPECT_EQ(Looks(view)[2].state, "empty");
    for (int i = 3; i < 6; ++i) {
        EXPECT_EQ(Looks(view)[i], (ItemLook{"empty", 0})) << i;
    }
    Shoot("bingo-hall-track");
}

TEST_F(BingoHallTrackTest, TheWalkStopsAtTheFirstMilestoneNotYetPassed) {
    struct Case {
        const char* name;
        Api::BingoHallProgressResponse progress;
        std::vector<ItemLook> looks;
    };
    // In the second case 40 is claimed but not used, so it shows ready with a full bar although 30
    // rounds are played. The walk then goes on to 80, where 30 lies below the segment's start at
    // 40, and that bar stays at 0. In the third case the unclaimed install already stops the walk.
    const Case cases[] = {
        {"rounds equal to a milestone end reached after the animation",
         Track(20, HallMilestones, {{true, true}}),
         {{"claimed", 1}, {"ready", 1}, {"empty", 0}, {"empty", 0}, {"empty", 0}, {"empty", 0}}},
        {"claimed without used is ready beyond the rounds played",
         Track(30, HallMilestones, {{true, true}, {true, false}, {true, false}}),
         {{"claimed", 1}, {"ready", 1}, {"ready", 1}, {"empty", 0}, {"empty", 0}, {"empty", 0}}},
        {"an unclaimed install at no rounds keeps every bar empty",
         Track(0, HallMilestones),
         {{"empty", 0}, {"empty", 0}, {"empty", 0}, {"empty", 0}, {"empty", 0}, {"empty", 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BingoHallPopUpView& view = Open(c.progress);
        // Longer than the 1.5 s of delay and fill, so final looks are compared, among them the
        // current milestone that turns ready once its bar is full.
        Wait(2);
        EXPECT_EQ(Looks(view), c.looks);
        view.Object().Destroy();
        f.driver.Step();
    }
}

TEST_F(BingoHallTrackTest, FewerMilestonesThanPlacesLeaveTheTrackAsDesignedWithAnError) {
    Framework::LogCapture console;
    // Three milestones cannot fill six places, so no place is filled: even the install, claimed in
    // the data, keeps the template's empty look. The rounds text does not depend on the places and
    // is still written.
    BingoHallPopUpView& view = Open(Track(30, {0, 20, 40}, {{true, true}}));
    Wait(2);
    EXPECT_TRUE(console.Contains(Framework::ConsoleLevel::Error,
                                 "BingoHall Milestones (3) are not defined for TrackItemViews (6), ignored"));
    EXPECT_EQ(view._roundsText->Text(), "Rounds Played: 30");
    EXPECT_EQ(Looks(view)[0], (ItemLook{"empty", 0}));
}

TEST_F(BingoHallTrackTest, ClaimingAMilestoneWritesItsIndexAndConfirms) {
    // 45 rounds pass the milestone at 40, so the third item offers its claim button.
    BingoHallPopUpView& view = Open(Track(45, HallMilestones, {{true, true}}));
    Wait(2);
    // An assertion, since a click on an item that offers no claim would make the checks after it
    // meaningless.
    ASSERT_EQ(Looks(view)[2].state, "ready");
    view._trackItemViews[2]->_claimButton->OnClick().Raise();
    EXPECT_EQ(hall->milestoneIndex, 2);
    // The handler recorded the hall's index when it ran, so a 2 here proves that the index was
    // written first.
    EXPECT_EQ(confirms, std::vector<int>{2});
    EXPECT_EQ(view.Animator()->GetInteger("state"), 0) << "confirming closes it";
}

class BingoHallIconTest : public BingoHallViewsTest {
protected:
    // Puts the icon in a lobby column at a fixed place for the picture. The frames let it start
    // and finish loading, so its marker is off when the tests look. What the icon reads at its
    // start must be set before this call.
    BingoHallIconView& Place() {
        Engine::RectTransform& column = Backdrop("LOBBY");
        BingoHallIconView& icon = Instantiate<BingoHallIconView>(Templates::BuildIcon(), &column.Object());
        icon.Object().TransformAs<Engine::RectTransform>().SetAnchoredPosition({420, 500});
        f.driver.StepFrames(3);
        return icon;
    }
};

TEST_F(BingoHallIconTest, TheIconFollowsTheFlagAndTheRoomAndItsBadgeTheUnclaimedRewards) {
    // Set before the icon exists, so the first badge comes from the start and not from an update.
    hall->unclaimedRewards = 2;
    BingoHallIconView& icon = Place();
    EXPECT_TRUE(icon.Object().ActiveSelf());
    EXPECT_TRUE(icon._badge->Object().ActiveSelf());
    EXPECT_EQ(icon._badge->_counterText->Text(), "2");
    EXPECT_EQ(icon._animator->GetInteger("state"), 1);
    EXPECT_FALSE(icon._loadingMarker->ActiveSelf()) << "the icon arrived";
    Shoot("bingo-hall-icon");

    hall->unclaimedRewards = 0;
    // The count is a plain value in the fake; the icon learns of the change through this event.
    hall->unclaimedRewardsUpdated.Raise();
    EXPECT_FALSE(icon._badge->Object().ActiveSelf()) << "nothing to count";

    // The slot room becomes the last room played. It hides the icon in the Game state but not in
    // the Lobby, so the room and the state have to be looked at together.
    Framework::ShowGameModel slots;
    slots.GameType = Api::game_type_slot;
    application->PlayGame(slots);
    application->SetState(Framework::ApplicationState::Game);
    EXPECT_FALSE(icon.Object().ActiveSelf()) << "in a slot room";
    application->SetState(Framework::ApplicationState::Lobby);
    EXPECT_TRUE(icon.Object().ActiveSelf()) << "back in the lobby, the slot room still the last room played";
    application->SetState(Framework::ApplicationState::Game);
    EXPECT_FALSE(icon.Object().ActiveSelf()) << "in the slot room again";
    // With no room left, the icon would have no slot room to hide for, so staying hidden shows
    // that the host game mode keeps the former visibility. The return to the lobby then brings the
    // icon back.
    application->currentRoomGame.reset();
    application->SetState(Framework::ApplicationState::HostGameMode);
    EXPECT_FALSE(icon.Object().ActiveSelf()) << "the host game mode changes nothing";
    application->SetState(Framework::ApplicationState::Lobby);
    EXPECT_TRUE(icon.Object().ActiveSelf());
    // The flag outranks the state: the icon goes although the lobby would show it.
    hall->enabled.SetValue(false);
    EXPECT_FALSE(icon.Object().ActiveSelf()) << "switched off";
}

// The lobby's column lays its icons out at their preferred heights, top-down: the hall's icon keeps its whole
// height there, so the icon under it starts below its caption and the column's end lies past it.
TEST_F(BingoHallIconTest, TheIconKeepsItsWholeHeightInAColumnLaidOutTopDown) {
    Engine::RectTransform& column = Backdrop("LOBBY");
    auto& layout = column.Object().AddComponent<Engine::VerticalLayoutGroup>();
    // The column now sets its children's heights from what they prefer, so an icon that reported
    // no preferred height would collapse here.
    layout.SetChildControlHeight(true);
    // Without stretching, spare room in the column is not handed to the icon, so the measured
    // height is the icon's own.
    layout.SetChildForceExpandHeight(false);
    BingoHallIconView& icon = Instantiate<BingoHallIconView>(Templates::BuildIcon(), &column.Object());
    f.driver.StepFrames(3);
    EXPECT_FLOAT_EQ(icon.Object().TransformAs<Engine::RectTransform>().Rect().height, 176);
}

TEST_F(BingoHallIconTest, ATapOpensTheTrackOrForAnAgentTheValidationAndOnlyWhileAGameMayBeEntered) {
    BingoHallIconView& icon = Place();
    icon._openButton->OnClick().Raise();
    EXPECT_EQ(hall->calls, std::vector<std::string>{"ShowPopUp"});
    // Switched after the icon was placed, so the agent flag has to be read at the tap and not at
    // the start.
    hall->isAgent = true;
    icon._openButton->OnClick().Raise();
    EXPECT_EQ(popUps->record->shown, std::vector<std::string>{"BingoHallAgent"});
    // The permission comes as an event and works both ways: the button must become usable again
    // when the game is allowed once more.
    lobby->playGameAllowed.Raise(false);
    EXPECT_FALSE(icon._openButton->Interactable());
    lobby->playGameAllowed.Raise(true);
    EXPECT_TRUE(icon._openButton->Interactable());
}

}  // namespace
}  // namespace Tovak::Application::Views::Testing
