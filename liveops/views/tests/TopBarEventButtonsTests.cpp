// The events' smaller buttons in a room's icon column, laid out as the top bar's: the social icon first, then
// the golden ball drop's place and the pull-tab party's under it, each as wide as the column and shown while
// its event runs, a lone one in the first place. Pictures with none, one and both.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/ui/ViewKit.h"
#include "liveops/contracts/views/EventButtonTemplate.h"
#include "liveops/views/goldenball/GoldenBallButtonTemplates.h"
#include "liveops/views/goldenball/GoldenBallDropButtonView.h"
#include "liveops/views/pulltab/PullTabButtonTemplates.h"
#include "liveops/views/pulltab/PullTabPartyButtonView.h"
#include "liveops/views/tests/EventButtonFixture.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Image.h"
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
        goldenBallPlace = &Place(GoldenBallButtonTemplates::BuildTopBarHolder(), icons.Object());
        pullTabPlace = &Place(PullTabButtonTemplates::BuildTopBarHolder(), icons.Object());
    }
    // How far down the column a place's top stands.
    float Down(const Engine::SceneObject& place) const { return BoxOf(*column).top - BoxOf(place).top; }
    // Whether the box lies inside the column's width.
    bool InsideTheColumn(const Application::Views::Testing::Box& box) const {
        const Application::Views::Testing::Box at = BoxOf(*column);
        return box.left >= at.left - 0.5f && box.right <= at.right + 0.5f;
    }

    Engine::SceneObject* column = nullptr;
    Engine::SceneObject* goldenBallPlace = nullptr;
    Engine::SceneObject* pullTabPlace = nullptr;
};

TEST_F(TopBarEventButtonsTest,
       EachRunningEventsButtonTakesItsPlaceInTheColumnUnderTheSocialIconAndHiddenOnesLeaveNoGap) {
    struct Case {
        const char* picture;
        bool goldenBall;
        bool pullTab;
        float pullTabDown;
    };
    constexpr float Social = 100 + 16;
    const float button = Application::EventButtonTemplate::TopBar.size.y + 16;
    Column();
    for (const Case& c : {Case{"top-bar-event-buttons-both", true, true, Social + button},
                          Case{"top-bar-event-buttons-golden-ball", true, false, -1},
                          Case{"top-bar-event-buttons-pull-tab", false, true, Social},
                          Case{"top-bar-event-buttons-none", false, false, -1}}) {
        Run(c.goldenBall, c.pullTab);
        EXPECT_EQ(goldenBallPlace->ActiveSelf(), c.goldenBall) << c.picture;
        EXPECT_EQ(pullTabPlace->ActiveSelf(), c.pullTab) << c.picture;
        if (c.goldenBall) {
            EXPECT_NEAR(Down(*goldenBallPlace), Social, 0.5f) << c.picture;
            GoldenBallDropButtonView* view = Loaded<GoldenBallDropButtonView>(*goldenBallPlace);
            ASSERT_NE(view, nullptr) << c.picture;
            EXPECT_EQ(view->_ballsAmountText->Text(), "120");
            for (const Engine::SceneObject* part :
                 {&view->_button->Object(), view->_flyingTokenTargetView.Get(),
                  &view->_eventIconTimer->Object()}) {
                EXPECT_TRUE(InsideTheColumn(BoxOf(*part))) << c.picture << ": " << part->Name();
            }
        }
        if (c.pullTab) {
            EXPECT_NEAR(Down(*pullTabPlace), c.pullTabDown, 0.5f) << c.picture;
            PullTabPartyButtonView* view = Loaded<PullTabPartyButtonView>(*pullTabPlace);
            ASSERT_NE(view, nullptr) << c.picture;
            EXPECT_EQ(view->_tokensAmountText->Text(), "340");
            EXPECT_EQ(view->_eventIconTimer->_timerText->Text(), "3d 4h");
            for (const Engine::SceneObject* part : {&view->_button->Object(), view->_flyingTokenTarget.Get(),
                                                    &view->_eventIconTimer->Object()}) {
                EXPECT_TRUE(InsideTheColumn(BoxOf(*part))) << c.picture << ": " << part->Name();
            }
        }
        Shoot(c.picture);
    }
}

}  // namespace
}  // namespace Tovak::Views
