// The golden ball drop's lobby button and its place in the lobby's icon column: the balance and the
// countdown, the tap that opens the pop-up, and the event fetched again at the countdown's end, headless on
// the manual clock (the place's showing, with the pull-tab party's, in EventButtonPlaceTests).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/ui/ViewKit.h"
#include "liveops/contracts/testing/FakeLiveOpsServices.h"
#include "liveops/contracts/views/EventIconAddresses.h"
#include "liveops/views/goldenball/GoldenBallButtonTemplates.h"
#include "liveops/views/goldenball/GoldenBallDropButtonView.h"
#include "liveops/views/tests/EventButtonFixture.h"
#include "liveops/views/tests/EventViewsFixture.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Views {
namespace {

namespace Kit = Framework::ViewKit;

class GoldenBallButtonTest : public Testing::EventButtonFixture {
protected:
    GoldenBallButtonTest() {
        container.Bind<Application::IGoldenBallDropViewModel>().FromInstance(
            std::static_pointer_cast<Application::IGoldenBallDropViewModel>(model));
        model->eventId = "gb-1";
        model->goldenBallsAmount = 120;
        model->endTime = f.driver.Clock().UtcNow() + Core::TimeSpan::FromSeconds(2 * 3600 + 5 * 60 + 30);
    }
    // The lobby column's place, its button loaded.
    Engine::SceneObject& Place() { return LobbyPlace(GoldenBallButtonTemplates::BuildHolder()); }
    static GoldenBallDropButtonView* Button(Engine::SceneObject& place) {
        return Loaded<GoldenBallDropButtonView>(place);
    }

    std::shared_ptr<Application::FakeGoldenBallDropViewModel> model =
        std::make_shared<Application::FakeGoldenBallDropViewModel>();
};

TEST_F(GoldenBallButtonTest, TheButtonShowsTheBalanceAndTheCountdownAndATapOpensThePopUp) {
    Engine::SceneObject& place = Place();
    GoldenBallDropButtonView* button = Button(place);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->_ballsAmountText->Text(), "120");
    EXPECT_EQ(button->_eventIconTimer->_timerText->Text(), "2h 5m");
    Shoot("golden-ball-button");
    button->_button->OnClick().Raise();
    EXPECT_EQ(*model->calls, std::vector<std::string>{"GoldenBall ShowPopUp"});

    // Five tokens won on a card show when their flight lands.
    model->goldenBallsAmount = 125;
    model->onCardPrizeClaimed.Raise("card-1", 7, 5);
    Wait(0.5);
    EXPECT_EQ(button->_ballsAmountText->Text(), "120");
    Wait(0.15);
    EXPECT_EQ(button->_ballsAmountText->Text(), "125");
}

// The lobby button's ball on its ringed disc, the balance and the countdown stand one under the other, none
// over another and all inside the button, so that the ring shows whole and the column's frame, cut at the
// button's foot, cuts none of them.
TEST_F(GoldenBallButtonTest, TheBallTheBalanceAndTheCountdownLieClearOfOneAnother) {
    Engine::SceneObject& place = Place();
    GoldenBallDropButtonView* button = Button(place);
    ASSERT_NE(button, nullptr);
    const Application::Views::Testing::Box whole = Application::Views::Testing::BoxOf(button->Object());
    const char* const parts[] = {"BTN_GoldenBall", "Balance", "Timer"};
    float above = whole.top;
    for (const char* name : parts) {
        const Engine::SceneObject* part = button->Object().Find(name);
        ASSERT_NE(part, nullptr) << name;
        const Application::Views::Testing::Box box = Application::Views::Testing::BoxOf(*part);
        EXPECT_GE(box.left, whole.left - 0.01f) << name;
        EXPECT_LE(box.right, whole.right + 0.01f) << name;
        EXPECT_GE(box.bottom, whole.bottom - 0.01f)
            << name << " inside the button's foot at " << whole.bottom;
        EXPECT_LE(box.top, above + 0.01f)
            << name << " at " << box.top << " under the part above, at " << above;
        above = box.bottom;
    }
}

// The top bar's smaller button, in a room, in the bar's 100-wide icons holder: the same balance and
// countdown, within the holder's width.
TEST_F(GoldenBallButtonTest, TheTopBarsSmallerButtonShowsTheSameInTheIconsHoldersWidth) {
    Start();
    application->SetState(Framework::ApplicationState::Game);
    Engine::RectTransform& room = Backdrop("ROOM");
    Engine::RectTransform& icons = Kit::PlaceFromTop(room.Object(), "GRP_IconsHolder", {474, 250}, {100, 0});
    Engine::SceneObject& place = EventButtonFixture::Place(GoldenBallButtonTemplates::BuildTopBarHolder(),
                                                           icons.Object(), Engine::Vector2{0, -75});
    GoldenBallDropButtonView* button = Button(place);
    ASSERT_NE(button, nullptr) << "loaded by its address";
    EXPECT_EQ(button->_ballsAmountText->Text(), "120");
    EXPECT_EQ(button->_eventIconTimer->_timerText->Text(), "2h 5m");
    const Application::Views::Testing::Box holder = Application::Views::Testing::BoxOf(icons.Object());
    for (Engine::SceneObject* part : {&button->_ballsAmountText->Object(), &button->_eventIconTimer->Object(),
                                      &button->_button->Object()}) {
        const Application::Views::Testing::Box box = Application::Views::Testing::BoxOf(*part);
        EXPECT_GE(box.left, holder.left - 0.5f) << part->Name();
        EXPECT_LE(box.right, holder.right + 0.5f) << part->Name();
    }
    Shoot("golden-ball-top-bar-button");
    button->_button->OnClick().Raise();
    EXPECT_EQ(*model->calls, std::vector<std::string>{"GoldenBall ShowPopUp"});
}

// At the countdown's end the event is fetched again and the place hides; the fetch's change shows it again
// while the service still has an event, and leaves it hidden when it has none.
TEST_F(GoldenBallButtonTest, TheCountdownsEndFetchesTheEventAgainAndHidesThePlaceUntilItRunsAgain) {
    model->endTime = f.driver.Clock().UtcNow() + Core::TimeSpan::FromSeconds(2);
    Engine::SceneObject& place = Place();
    Wait(3);
    EXPECT_EQ(*model->calls, std::vector<std::string>{"GetEventConfig"});
    EXPECT_FALSE(place.ActiveSelf());
    model->eventConfigChanged.Raise();
    EXPECT_TRUE(place.ActiveSelf()) << "the event still has an id";
    Wait(1);
    EXPECT_EQ(model->calls->size(), 1u) << "an end already past when the event came fetches nothing";

    model->endTime = f.driver.Clock().UtcNow() + Core::TimeSpan::FromSeconds(2);
    model->eventConfigChanged.Raise();
    Wait(3);
    EXPECT_EQ(model->calls->size(), 2u);
    model->eventId.clear();
    model->eventConfigChanged.Raise();
    EXPECT_FALSE(place.ActiveSelf()) << "the event has gone";
}

}  // namespace
}  // namespace Tovak::Views
