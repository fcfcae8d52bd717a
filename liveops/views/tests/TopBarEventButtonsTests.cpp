// The events' smaller buttons in a room's icon column, laid out as the top bar's: the social icon first, then
// one row with the golden ball drop's place at the column's right end and the pull-tab party's to its left,
// each shown while its event runs, a lone one at the right end. Pictures with none, one and both.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/ui/ViewKit.h"
#include "liveops/views/goldenball/GoldenBallButtonTemplates.h"
#include "liveops/views/goldenball/GoldenBallDropButtonView.h"
#include "liveops/views/pulltab/PullTabButtonTemplates.h"
#include "liveops/views/pulltab/PullTabPartyButtonView.h"
#include "liveops/views/tests/EventButtonFixture.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/layout/HorizontalLayoutGroup.h"
#include "platform/engine/ui/layout/VerticalLayoutGroup.h"

namespace Tovak::Views {
namespace {

namespace Kit = Framework::ViewKit;
using Application::Views::Testing::BoxOf;

class TopBarEventButtonsTest : public Testing::BothEventsButtonFixture {
protected:
    void Run(bool goldenBallRuns, bool pullTabRuns) {
        goldenBall->eventId = goldenBallRuns ? "gb-1" : "";
        AnnouncePullTab(pullTabRuns ? "pull-tab-1" : "");
        goldenBall->eventConfigChanged.Raise();
        status->changed.Raise(*status->status);
        f.driver.StepFrames(3);
    }
    // The room's column: under the top bar at the screen's right, the social icon in its first place, and the
    // events' places after it, stacked as the top bar stacks them.
    void Column() {
        Start();
        application->SetState(Framework::ApplicationState::Game);
        Engine::RectTransform& room = Backdrop("ROOM");
        Engine::RectTransform& icons =
            Kit::PlaceFromTop(room.Object(), "GRP_IconsHolder", {474, 250}, {100, 0});
        auto& stack = icons.Object().AddComponent<Engine::VerticalLayoutGroup>();
        stack.SetSpacing(16);
        stack.SetChildAlignment(Engine::TextAnchor::UpperCenter);
        stack.SetChildControlWidth(false);
        stack.SetChildControlHeight(false);
        stack.SetChildForceExpandWidth(false);
        stack.SetChildForceExpandHeight(false);
        Engine::RectTransform& social =
            Kit::PlaceFromTop(icons.Object(), "BTN_FriendInvite", {0, 0}, {100, 100});
        Kit::AddImage(social, "UI/Circle", Kit::Palette::Pink, Engine::ImageType::Simple);
        column = &icons.Object();
        // The events' row under the social icon, on the column's right edge and reaching left of it.
        Engine::RectTransform& events =
            Kit::PlaceFromTop(icons.Object(), "GRP_EventButtons", {0, 0}, {100, 116});
        Engine::RectTransform& row =
            Kit::Place(events.Object(), "GRP_Row", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {216, 116});
        auto& line = row.Object().AddComponent<Engine::HorizontalLayoutGroup>();
        line.SetSpacing(16);
        line.SetChildAlignment(Engine::TextAnchor::UpperRight);
        line.SetChildControlWidth(false);
        line.SetChildControlHeight(false);
        line.SetChildForceExpandWidth(false);
        line.SetChildForceExpandHeight(false);
        pullTabPlace = &Place(PullTabButtonTemplates::BuildTopBarHolder(), row.Object());
        goldenBallPlace = &Place(GoldenBallButtonTemplates::BuildTopBarHolder(), row.Object());
    }
    // How far down the column a place's top stands, and how far left of the column's right edge it ends.
    float Down(const Engine::SceneObject& place) const { return BoxOf(*column).top - BoxOf(place).top; }
    float Left(const Engine::SceneObject& place) const { return BoxOf(*column).right - BoxOf(place).right; }

    Engine::SceneObject* column = nullptr;
    Engine::SceneObject* goldenBallPlace = nullptr;
    Engine::SceneObject* pullTabPlace = nullptr;
};

TEST_F(TopBarEventButtonsTest,
       EachRunningEventsButtonTakesItsPlaceInTheRowUnderTheSocialIconAndHiddenOnesLeaveNoGap) {
    struct Case {
        const char* picture;
        bool goldenBall;
        bool pullTab;
        float goldenBallLeft;  // negative: hidden
        float pullTabLeft;
    };
    Column();
    for (const Case& c : {Case{"top-bar-event-buttons-both", true, true, 0, 116},
                          Case{"top-bar-event-buttons-golden-ball", true, false, 0, -1},
                          Case{"top-bar-event-buttons-pull-tab", false, true, -1, 0},
                          Case{"top-bar-event-buttons-none", false, false, -1, -1}}) {
        Run(c.goldenBall, c.pullTab);
        EXPECT_EQ(goldenBallPlace->ActiveSelf(), c.goldenBall) << c.picture;
        EXPECT_EQ(pullTabPlace->ActiveSelf(), c.pullTab) << c.picture;
        if (c.goldenBall) {
            EXPECT_NEAR(Down(*goldenBallPlace), 116, 0.5f) << c.picture;
            EXPECT_NEAR(Left(*goldenBallPlace), c.goldenBallLeft, 0.5f) << c.picture;
            GoldenBallDropButtonView* button = Loaded<GoldenBallDropButtonView>(*goldenBallPlace);
            ASSERT_NE(button, nullptr) << c.picture;
            EXPECT_EQ(button->_ballsAmountText->Text(), "120");
        }
        if (c.pullTab) {
            EXPECT_NEAR(Down(*pullTabPlace), 116, 0.5f) << c.picture;
            EXPECT_NEAR(Left(*pullTabPlace), c.pullTabLeft, 0.5f) << c.picture;
            PullTabPartyButtonView* button = Loaded<PullTabPartyButtonView>(*pullTabPlace);
            ASSERT_NE(button, nullptr) << c.picture;
            EXPECT_EQ(button->_tokensAmountText->Text(), "340");
            EXPECT_EQ(button->_eventIconTimer->_timerText->Text(), "3d 4h");
        }
        Shoot(c.picture);
    }
}

}  // namespace
}  // namespace Tovak::Views
