// The pull-tab party's button and its place in the lobby's icon column: hidden at the countdown's end, the
// balance, the tap that opens the pop-up, and the token-limit warnings' shake and tooltip, headless on the
// manual clock (the place's showing, with the golden ball drop's, in EventButtonPlaceTests). Picture of the
// tooltip.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/testing/FakeEventStatusService.h"
#include "liveops/contracts/testing/FakeLiveOpsServices.h"
#include "liveops/views/pulltab/PullTabButtonTemplates.h"
#include "liveops/views/pulltab/PullTabPartyButtonView.h"
#include "liveops/views/tests/EventButtonFixture.h"
#include "platform/engine/scene/SceneObject.h"
#include "protocol/api/EventsStatusResponse.pb.h"
#include "protocol/common/PullTabEventStatus.pb.h"

namespace Tovak::Views {
namespace {

class PullTabButtonTest : public Testing::EventButtonFixture {
protected:
    PullTabButtonTest() {
        container.Bind<Application::IPullTabPartyViewModel>().FromInstance(
            std::static_pointer_cast<Application::IPullTabPartyViewModel>(model));
        container.Bind<Net::IEventStatusService>().FromInstance(
            std::static_pointer_cast<Net::IEventStatusService>(status));
        Announce("pull-tab-1");
        model->pullTokens = 940;
        model->isTokenLimitReached = true;
        model->endTime = f.driver.Clock().UtcNow() + Core::TimeSpan::FromSeconds(3 * 86400 + 4 * 3600);
    }
    void Announce(const std::string& eventId) {
        auto response = std::make_shared<Api::EventsStatusResponse>();
        if (!eventId.empty()) {
            response->mutable_pull_tab_event_status()->set_event_id(eventId);
        }
        status->status = response;
    }
    Engine::SceneObject& Place() { return LobbyPlace(PullTabButtonTemplates::BuildHolder()); }
    static PullTabPartyButtonView* Button(Engine::SceneObject& place) {
        return Loaded<PullTabPartyButtonView>(place);
    }

    std::shared_ptr<Application::FakePullTabPartyViewModel> model =
        std::make_shared<Application::FakePullTabPartyViewModel>();
    std::shared_ptr<Application::Testing::FakeEventStatusService> status =
        std::make_shared<Application::Testing::FakeEventStatusService>();
};

// The countdown's end refreshes the status and hides the place, which a status naming the ended event
// leaves hidden.
TEST_F(PullTabButtonTest, TheCountdownsEndRefreshesTheStatusAndHidesThePlace) {
    Engine::SceneObject& place = Place();
    EXPECT_TRUE(place.ActiveSelf());
    model->endTime = f.driver.Clock().UtcNow() + Core::TimeSpan::FromSeconds(2);
    model->eventConfigChanged.Raise();
    Wait(3);
    EXPECT_EQ(status->updates, 1);
    EXPECT_FALSE(place.ActiveSelf());
    status->changed.Raise(*status->status);
    EXPECT_FALSE(place.ActiveSelf()) << "an ended event stays hidden";
}

TEST_F(PullTabButtonTest, LimitWarningsShakeTheIconAndShowTheTooltipUntilTheLimitIsNoLongerReached) {
    Engine::SceneObject& place = Place();
    PullTabPartyButtonView* button = Button(place);
    ASSERT_NE(button, nullptr);
    const Engine::Vector3 rest = button->_icon->Transform().LocalPosition();
    EXPECT_EQ(button->_tokensAmountText->Text(), "940");
    EXPECT_FALSE(button->_tooltipPanel->ActiveSelf());
    model->tokenLimitPercentageReached.Raise(94);
    EXPECT_TRUE(button->IsShaking());
    EXPECT_EQ(button->_tooltipText->Text(), "You have 940 Pull Tokens, let's Play!");
    EXPECT_LT(button->_tooltipPanel->Transform().LocalPosition().x, 0) << "at the icon's left, on the screen";
    Wait(0.5);
    Shoot("pull-tab-tooltip");
    Wait(3.3);
    EXPECT_FALSE(button->_tooltipPanel->ActiveSelf()) << "3.7 s";
    model->pullTokens = 1000;
    model->tokenLimitPercentageReached.Raise(100);
    EXPECT_TRUE(button->_tooltipPanel->ActiveSelf()) << "the second warning shows it again";
    model->eventConfigChanged.Raise();
    EXPECT_TRUE(button->IsShaking()) << "still at the limit";
    EXPECT_EQ(button->_tokensAmountText->Text(), "1000");

    button->_button->OnClick().Raise();
    EXPECT_EQ(model->calls->back(), "ShowPopUp");
    Wait(0.3);
    EXPECT_FALSE(button->_tooltipPanel->ActiveSelf()) << "the tap hides the tooltip";
    model->isTokenLimitReached = false;
    model->eventConfigChanged.Raise();
    EXPECT_FALSE(button->IsShaking());
    EXPECT_EQ(button->_icon->Transform().LocalPosition(), rest) << "the icon back in its place";
}

// A room's top bar built before the event: the event starting shows the button with the balance then held,
// and each later change of the balance reaches it.
TEST_F(PullTabButtonTest, TheTopBarsButtonOfAnEventStartedDuringTheSessionShowsTheHeldBalance) {
    Announce("");
    model->pullTokens = 0;
    Engine::SceneObject& bar = Backdrop("ROOM").Object();
    Engine::SceneObject& place = EventButtonFixture::Place(PullTabButtonTemplates::BuildTopBarHolder(), bar);
    EXPECT_FALSE(place.ActiveSelf());
    model->pullTokens = 200;
    Announce("pull-tab-1");
    status->changed.Raise(*status->status);
    model->eventConfigChanged.Raise();
    f.driver.StepFrames(3);
    EXPECT_TRUE(place.ActiveSelf());
    PullTabPartyButtonView* button = Button(place);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->_tokensAmountText->Text(), "200");
    model->pullTokens = 150;
    model->eventConfigChanged.Raise();
    EXPECT_EQ(button->_tokensAmountText->Text(), "150");
}

// A party started during the session: the status names it before its configuration (and so its end) is
// fetched; the room's top-bar place shows when the configuration arrives, with no status or room change.
TEST_F(PullTabButtonTest, TheTopBarsPlaceOfAPartyStartedDuringTheSessionShowsWhenItsConfigurationArrives) {
    Announce("");
    model->endTime = Core::DateTime();
    Engine::SceneObject& bar = Backdrop("ROOM").Object();
    Engine::SceneObject& place = EventButtonFixture::Place(PullTabButtonTemplates::BuildTopBarHolder(), bar);
    Announce("pull-tab-1");
    status->changed.Raise(*status->status);
    EXPECT_FALSE(place.ActiveSelf()) << "named, its end not fetched yet";
    model->endTime = f.driver.Clock().UtcNow() + Core::TimeSpan::FromSeconds(86400);
    model->eventConfigChanged.Raise();
    EXPECT_TRUE(place.ActiveSelf());
    f.driver.StepFrames(3);
    ASSERT_NE(Button(place), nullptr);
}

}  // namespace
}  // namespace Tovak::Views
