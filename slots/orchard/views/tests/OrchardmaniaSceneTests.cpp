#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "collections/contracts/testing/FakeCollectionsServices.h"
#include "economy/contracts/testing/FakeEconomyServices.h"
#include "framework/contracts/testing/FakeApplicationService.h"
#include "framework/contracts/testing/FakeAudioService.h"
#include "framework/contracts/testing/FakeKeyValueStorage.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/injection/SceneInjection.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/testing/AuditedScreenshot.h"
#include "platform/engine/testing/RenderTesting.h"
#include "platform/engine/testing/ScreenshotFolder.h"
#include "protocol/common/SlotRoomBonusRoundState.pb.h"
#include "slots/contracts/testing/FakeSlotViewModel.h"
#include "slots/engine/views/IReelsAnticipationView.h"
#include "slots/orchard/OrchardmaniaSlotGameService.h"
#include "slots/orchard/views/OrchardBonusSlotView.h"
#include "slots/orchard/views/OrchardBonusView.h"
#include "slots/orchard/views/OrchardmaniaScene.h"
#include "slots/orchard/views/tests/OrchardBonusRoundFixture.h"
#include "slots/room/views/ReelsAnticipationView.h"
#include "slots/room/views/SymbolView.h"

namespace Tovak::SlotClient {
namespace {

// The room's scene as built, its game over the model's fake: the machine at its start positions and the
// bonus slot above it with four letters held and the bar at x1.
TEST(OrchardmaniaSceneTest, TheMachineAndTheBonusSlotStandOnTheRoomsScreen) {
    Engine::Testing::RenderFixture render{1080, 1920};
    OrchardmaniaScene::Build(render.scene);
    OrchardmaniaSlotGameService* game = OrchardmaniaScene::FindGame(render.scene);
    ASSERT_NE(game, nullptr);
    const std::shared_ptr<FakeSlotViewModel> model = Testing::OrchardRoomModel({0, 0, 0, 0, 0});
    auto audio = std::make_shared<Framework::FakeAudioService>();
    game->Init(nullptr, model, audio, std::make_shared<Application::FakeRewardViewModel>(),
               std::make_shared<Application::FakeCollectionsService>(),
               std::make_shared<Framework::FakeApplicationService>(),
               std::make_shared<Framework::FakeKeyValueStorage>(), std::make_shared<FakeSlotLimitService>(),
               std::make_shared<SymbolViewPoolFactory>());
    OrchardBonusView& bonus =
        *render.scene.FindRoot(OrchardmaniaScene::RootName)->GetComponentInChildren<OrchardBonusView>();
    bonus.Init(Di::Optional<Framework::IAudioService>(audio));
    bonus._slotView->Init(Di::Optional<Framework::IAudioService>(audio));
    std::shared_ptr<OrchardmaniaSlotGameService> shared = Engine::Shared(game);
    bonus.InitBonus(shared, shared);
    Testing::InjectMachineViews(*render.scene.FindRoot(OrchardmaniaScene::RootName), shared, model, audio,
                                std::make_shared<Testing::VolleyRecorder>());
    game->Initialize();
    render.driver.Step();
    model->initialized.Raise();
    Api::SlotRoomBonusRoundState state;
    for (const int letter : {0, 1, 2, 3}) {
        state.add_current_positions(letter);
    }
    model->bonusRoundStateUpdated.Raise(state);
    render.driver.RunFor(Core::TimeSpan::FromSeconds(22));
    EXPECT_EQ(game->SlotGameState(), SlotGameState::Idle);
    EXPECT_EQ(bonus._slotView->SlotGameState(), SlotGameState::Idle);
    EXPECT_EQ(bonus._slotView->ReelStops(), (std::vector<int>{1, 1, 1, 1, 0}));
    EXPECT_TRUE(bonus._slotView->_progressView->_unlockedState->ActiveSelf());
    render.Draw();
    EXPECT_TRUE(Engine::Testing::WriteAuditedScreenshot(
        render.world, *render.target, Engine::Testing::ScreenshotFolder("slots") / "slot-room-machine.png"));
    game->Dispose();
}

// The game holds the machine's anticipation view itself: what it asks through its interface moves the frames.
TEST(OrchardmaniaSceneTest, TheGameDrivesTheMachinesAnticipationFrames) {
    Engine::Testing::RenderFixture render{1080, 1920};
    OrchardmaniaScene::Build(render.scene);
    OrchardmaniaSlotGameService* game = OrchardmaniaScene::FindGame(render.scene);
    ASSERT_NE(game, nullptr);
    ASSERT_NE(game->_reelsAnticipationView, nullptr);
    ReelsAnticipationView* view = render.scene.FindRoot(OrchardmaniaScene::RootName)
                                      ->GetComponentInChildren<ReelsAnticipationView>(true);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(game->_reelsAnticipationView, static_cast<IReelsAnticipationView*>(view));
    render.driver.Step();

    IReelsAnticipationView& anticipation = *game->_reelsAnticipationView;
    const Engine::Vector3 reel = game->_reelViews[2]->Object().Transform().Position();
    anticipation.ResetAnticipation();
    anticipation.SetIsWildsAnticipationTriggered(true);
    anticipation.ShowSlotFrame(reel);
    anticipation.ShowReelFrame(reel);
    render.driver.RunFor(Core::TimeSpan::FromSeconds(0.2));
    EXPECT_TRUE(view->IsWildsAnticipationTriggered());
    EXPECT_EQ(view->_slotFrameAnimator->GetInteger("state"), 1);
    EXPECT_TRUE(view->_reelFrameTransform->Object().ActiveSelf());
    EXPECT_NEAR(view->_reelFrameTransform->Position().x, reel.x, 1e-4);

    int hidden = 0;
    Rx::Disposable hide = anticipation.HideReelFrame(0.5f).Subscribe([&](Rx::Unit) { ++hidden; });
    anticipation.HideSlotFrame();
    render.driver.RunFor(Core::TimeSpan::FromSeconds(0.6));
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(view->_reelFrameTransform->Object().ActiveSelf());
    EXPECT_EQ(view->_slotFrameAnimator->GetInteger("state"), 0);
}

}  // namespace
}  // namespace Tovak::SlotClient
