// The moments' parts over the lobby's MOMENTS button.
#include <gtest/gtest.h>

#include "collections/moments/views/MomentsLobbyButton.h"
#include "collections/moments/views/MomentsTimerView.h"
#include "collections/moments/views/tests/MomentsViewsFixture.h"
#include "framework/ui/ViewKit.h"
#include "platform/core/FrameLoop.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::Application::Views::Testing {
namespace {

using Core::TimeSpan;

// The fixture builds the button once and then steers it through the reactive values of `moments`
// and `inventory`. Values set before Button() test the state the view starts in, and values set
// afterwards test how it follows a change.
class MomentsLobbyButtonTest : public MomentsViewsFixture {
protected:
    // The bar's MOMENTS button at the bottom of the screen, the moments' parts over it.
    MomentsLobbyButton& Button() {
        Engine::RectTransform& rect = Framework::ViewKit::Place(canvas, "BTN_Moments", {0.5F, 0}, {0.5F, 0},
                                                                {0.5F, 0}, {0, 40}, {260, 180});
        Framework::ViewKit::AddImage(rect, "UI/Button", Framework::ViewKit::Palette::Pink);
        Framework::ViewKit::AddLabel(Framework::ViewKit::Inset(rect.Object(), "TMP_Label", 10), "MOMENTS", 34,
                                     Engine::Color::White());
        // The button is kept in `bar` because the moments' parts are instantiated over this same
        // object, and their lock shows in its Interactable().
        bar = &rect.Object().AddComponent<Engine::Button>();
        templates.push_back(MomentsViewTemplates::BuildLobbyButton());
        auto& button = *context->Container().InstantiateComponent<MomentsLobbyButton>(
            *templates.back(), Engine::HandleOf(rect.Object()).get());
        f.driver.Step();
        return button;
    }
    // End times are taken from the frame loop's clock, so that RunFor can carry the clock past
    // them.
    static Core::DateTime Now() { return Core::FrameLoop::Main().Clock().UtcNow(); }
    Engine::Button* bar = nullptr;
};

TEST_F(MomentsLobbyButtonTest, BelowTheLevelRequiredItIsLockedAndReachingItUnlocksAtOnce) {
    moments->momentsEnabled.SetValue(true);
    moments->levelRequired.SetValue(10);
    moments->showTimer.SetValue(true);
    // 53 h 30 min is 2 days, 5 hours and 30 minutes. The timer shows the two largest units, "2d
    // 5h", and the spare half hour keeps the frames run before the check from turning it into "2d
    // 4h".
    moments->albumEndTime.SetValue(Now() + TimeSpan::FromHours(53) + TimeSpan::FromMinutes(30));
    // One level below the required 10, so that the two halves of the test sit on either side of
    // the boundary: 9 is locked, 10 is already enough.
    inventory->level.SetValue(9);
    MomentsLobbyButton& button = Button();
    EXPECT_FALSE(bar->Interactable());
    EXPECT_FALSE(button._timerView->Object().ActiveSelf());
    EXPECT_EQ(button._infoLabel->Text(), "UNLOCK AT <b>LVL 10");
    Shoot("moments-lobby-button-locked");

    // No frame is run between this change and the checks, so the view must react within SetValue
    // itself.
    inventory->level.SetValue(10);
    EXPECT_TRUE(bar->Interactable());
    EXPECT_EQ(button._infoLabel->Text(), MomentsLobbyButton::CompleteAllSets);
    EXPECT_TRUE(button._timerView->Object().ActiveSelf());
    EXPECT_EQ(button._timerView->_timerText->Text(), "ENDS IN <b>2d 5h");
    EXPECT_TRUE(button._activeLogo->ActiveSelf());
    moments->hasUnseenCards.SetValue(true);
    EXPECT_TRUE(button._newBadge->ActiveSelf()) << "the badge follows the unseen cards at once";
    Shoot("moments-lobby-button");

    // The album's end is moved while the countdown runs. It is 2 seconds away and the clock runs
    // for 3, so the end is passed with a second to spare.
    moments->albumEndTime.SetValue(Now() + TimeSpan::FromSeconds(2));
    f.driver.RunFor(TimeSpan::FromSeconds(3));
    EXPECT_EQ(button._infoLabel->Text(), MomentsLobbyButton::ComingSoon) << "the countdown ran out";
    EXPECT_TRUE(button._defaultLogo->ActiveSelf());
}

TEST_F(MomentsLobbyButtonTest, UnlockedWithoutAnAlbumANewAlbumIsComing) {
    moments->momentsEnabled.SetValue(true);
    moments->album = nullptr;
    // The timer is asked for, yet without an album there is no end to count to, so it has to stay
    // hidden.
    moments->showTimer.SetValue(true);
    MomentsLobbyButton& button = Button();
    EXPECT_TRUE(bar->Interactable());
    EXPECT_EQ(button._infoLabel->Text(), MomentsLobbyButton::ComingSoon);
    EXPECT_TRUE(button._defaultLogo->ActiveSelf());
    EXPECT_FALSE(button._activeLogo->ActiveSelf());
    EXPECT_FALSE(button._timerView->Object().ActiveSelf());
    EXPECT_FALSE(button._newBadge->ActiveSelf());
}

}  // namespace
}  // namespace Tovak::Application::Views::Testing
