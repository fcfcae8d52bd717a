// Flying golden ball tokens against the overlay's own flying-token service: they land on the lobby button's
// balance pill, which stays shown; while another target (the drop pop-up's) has them, they land there, and
// the pop-up's closing hands them back to the button.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/tests/FlyingTokenFixture.h"
#include "liveops/contracts/IGoldenBallDropViewModel.h"
#include "liveops/contracts/testing/FakeLiveOpsServices.h"
#include "liveops/views/goldenball/GoldenBallButtonTemplates.h"
#include "liveops/views/goldenball/GoldenBallDropButtonView.h"
#include "liveops/views/goldenball/GoldenBallTokenTargetView.h"
#include "platform/core/TimeSpan.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/rx/Disposable.h"

namespace Tovak::Views {
namespace {

// Sends volleys of tokens through the fixture's flying-token service and compares what the targets
// hold before and after each one. The constructor binds a fake model, starts the fixture and
// builds the button. Fly then sends a volley and runs the clock on, so the amounts can be read as
// soon as it returns. The model, the scene and the subscriptions are shared by the whole test, so
// each volley adds to the totals the earlier ones left.
class GoldenBallFlyingTokensTest : public ::testing::Test {
protected:
    GoldenBallFlyingTokensTest() {
        // Bound before the button is instantiated, because the button is built through this same
        // container.
        f.context->Container().Bind<Application::IGoldenBallDropViewModel>().FromInstance(
            std::static_pointer_cast<Application::IGoldenBallDropViewModel>(model));
        model->eventId = "gb-1";
        model->goldenBallsAmount = 120;
        // An hour ahead on the driver's own clock; the test runs about 9 seconds of it, so the
        // event doesn't end midway.
        model->endTime = f.driver.Clock().UtcNow() + Core::TimeSpan::FromSeconds(3600);
        f.Start();
        button = f.context->Container()
                     .InstantiateComponent<GoldenBallDropButtonView>(
                         *GoldenBallButtonTemplates::BuildButton(), Engine::HandleOf(f.overlay).get())
                     .get();
        Run(0.1);
    }

    // The button's balance pill, where its tokens land.
    GoldenBallTokenTargetView& Pill() const {
        return *button->_flyingTokenTargetView->GetComponent<GoldenBallTokenTargetView>();
    }
    void Fly(int amount) {
        volleys.push_back(f.service
                              .SendItemTokenVolley(Api::GoldenBallTokens, f.Screen({0, -4, 0}), amount, 0,
                                                   0.4f, 0.1f, 0, 0, 0)
                              .Subscribe());
        Run(3);
    }
    void Run(double seconds) { f.driver.RunFor(Core::TimeSpan::FromSeconds(seconds), 100); }

    Framework::Testing::FlyingTokenFixture f;
    std::shared_ptr<Application::FakeGoldenBallDropViewModel> model =
        std::make_shared<Application::FakeGoldenBallDropViewModel>();
    GoldenBallDropButtonView* button = nullptr;
    std::vector<Rx::Disposable> volleys;
};

TEST_F(GoldenBallFlyingTokensTest, TokensLandOnTheButtonsPillUnlessThePopUpHasThemUntilItCloses) {
    // Checked first because Pill() dereferences this component without a null check.
    ASSERT_NE(button->_flyingTokenTargetView->GetComponent<GoldenBallTokenTargetView>(), nullptr);
    // Landings are measured as differences, so the amount the pill starts with doesn't matter.
    const std::int64_t before = Pill().Amount();
    Fly(7);
    EXPECT_EQ(Pill().Amount() - before, 7);
    EXPECT_TRUE(Pill().Object().ActiveSelf()) << "a landing never hides the balance";
    EXPECT_EQ(Pill().Usage(), 0);

    // The pop-up takes the tokens over while it is open.
    Engine::SceneObject& popUpPill = f.scene.CreateObject("PopUpBalance");
    auto& popUpTarget = popUpPill.AddComponent<GoldenBallTokenTargetView>();
    popUpTarget._target = &popUpPill.Transform();
    f.service.SetAnimationTarget(Api::GoldenBallTokens, popUpPill);
    // Read after the first volley, so it already includes those 7 tokens; it is the base for both
    // later checks on the button.
    const std::int64_t onButton = Pill().Amount();
    Fly(3);
    EXPECT_EQ(popUpTarget.Amount(), 3);
    EXPECT_EQ(Pill().Amount(), onButton);

    model->ClosePopUp();
    Fly(2);
    EXPECT_EQ(Pill().Amount() - onButton, 2) << "the closing hands the tokens back to the button";
    // Still the 3 from the second volley: the last 2 went to the button alone.
    EXPECT_EQ(popUpTarget.Amount(), 3);
    for (Rx::Disposable& volley : volleys) {
        volley.Dispose();
    }
}

}  // namespace
}  // namespace Tovak::Views
