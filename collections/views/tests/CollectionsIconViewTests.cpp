// The HUD's collections button and its timer text, headless.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "collections/contracts/testing/FakeEggsViewModel.h"
#include "collections/views/CollectionsIconTemplates.h"
#include "collections/views/CollectionsIconView.h"
#include "collections/views/tests/CollectionsViewsFixture.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::Application::Views::Testing {
namespace {

using ::testing::ElementsAre;

class CollectionsIconViewTest : public ::testing::Test, public CollectionsViewsFixture {
protected:
    CollectionsIconViewTest() {
        container.Bind<IEggsViewModel>().FromInstance(std::static_pointer_cast<IEggsViewModel>(eggs));
    }
    std::shared_ptr<FakeEggsViewModel> eggs = std::make_shared<FakeEggsViewModel>();
};

// One second is added, hours are whole and at least two digits.
TEST(CollectionsIconTimeLeftTest, TheTimerAddsASecondAndCountsWholeHours) {
    using Core::TimeSpan;
    EXPECT_EQ(CollectionsIconView::GetTimeLeft(TimeSpan::FromSeconds(3600 + 5 * 60 + 3)), "01:05:04");
    EXPECT_EQ(CollectionsIconView::GetTimeLeft(TimeSpan::FromSeconds(100 * 3600)), "100:00:01");
    EXPECT_EQ(CollectionsIconView::GetTimeLeft(TimeSpan::FromSeconds(59)), "00:01:00");
    EXPECT_EQ(CollectionsIconView::GetTimeLeft(TimeSpan::FromSeconds(2 * 3600 + 30)), "02:00:31");
}

// Not yet enabled, the icon shows when the service reports its set-up; a press opens the album; a ready egg
// sets the timer's state to 0.
TEST_F(CollectionsIconViewTest, TheIconShowsOnceTheCollectionsAreEnabledAndOpensTheAlbum) {
    auto& view = Instantiate<CollectionsIconView>(CollectionsIconTemplates::BuildIcon());
    f.driver.Step();
    EXPECT_EQ(view._iconAnimator->GetInteger("state"), 0);
    EXPECT_FALSE(view._iconAnimator->Object().ActiveSelf());
    collections->onInitComplete.Raise();
    EXPECT_EQ(view._iconAnimator->GetInteger("state"), 1);
    EXPECT_TRUE(view._iconAnimator->Object().ActiveSelf());
    view._openButton->Press();
    EXPECT_THAT(popUps->record->shown, ElementsAre("Collections"));
    EXPECT_FALSE(view._notificationObject->ActiveSelf());
    view._timerAnimator->SetInteger("state", 1);
    eggs->onEggReadyToOpen.Raise();
    EXPECT_EQ(view._timerAnimator->GetInteger("state"), 0);
}

TEST_F(CollectionsIconViewTest, TheIconScreenshot) {
    collections->isFeatureEnabled = true;
    Backdrop();
    Instantiate<CollectionsIconView>(CollectionsIconTemplates::BuildIcon());
    Wait(0.5);
    Shoot("hud-icon");
}

}  // namespace
}  // namespace Tovak::Application::Views::Testing
