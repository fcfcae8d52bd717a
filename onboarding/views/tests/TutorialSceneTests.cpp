/*
 * Plays the tutorial from the first tap to the moment it hands over to the live room. Each test
 * drives the scene by taps and by time on TutorialSceneWalk's clock, then reads the step, the
 * bubble and the calls recorded by the fakes. One goes through every step by hand, one leaves by
 * the host's buttons, and one turns on the name step and opens its prompt over the scene.
 * Configuration and bindings go in before Start.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/contracts/testing/FakePlayerProfileViewModel.h"
#include "bingo/CardViewModel.h"
#include "bingo/views/boosters/BoosterMeterView.h"
#include "bingo/views/cells/CardCellView.h"
#include "bingo/views/popups/BingoPopUpTemplates.h"
#include "bingo/views/popups/ChangeNamePopup.h"
#include "bingo/views/tutorial/TutorialCardView.h"
#include "framework/Config.h"
#include "framework/sprites/SpriteRendererButton.h"
#include "lobby/contracts/popups/LobbyPopUpViews.h"
#include "onboarding/testing/TutorialClientConfig.h"
#include "onboarding/views/TutorialSceneView.h"
#include "onboarding/views/tests/TutorialSceneWalk.h"
#include "platform/engine/assets/AssetCatalog.h"
#include "platform/engine/assets/AssetSystem.h"
#include "platform/engine/assets/AssetTypeRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"
#include "protocol/common/Card.pb.h"
#include "protocol/common/ClientConfig.pb.h"

namespace Tovak::Application::Testing {
namespace {

using Views::TutorialSceneView;

using Walk = TutorialSceneWalk;

// The step moves from 1 to 2 on the buy, to 3 when the patterns close and to 4 by time-out. The
// three daubs lead to 6, 7 and 8, the power-up to 9 and the bingo to 10. Two more taps reach 11
// and 12, and time alone does the rest.
TEST(TutorialScene, APlayerWalksFromThePackageToTheLiveHost) {
    Walk f;
    f.Start();
    ASSERT_NE(f.view, nullptr);
    EXPECT_EQ(f.view->CurrentStep(), 1);
    EXPECT_EQ(f.Bubble(), "Pick your first\nBINGO card");
    EXPECT_EQ(f.BubbleSize(), (Engine::Vector2{650, 380}));
    f.Shoot("tutorial-step-01");

    f.Run(0.5);
    f.TapWorld(f.view->_buyCardButton->Object());
    EXPECT_EQ(f.view->CurrentStep(), 2);
    f.Run(0.5);
    f.Shoot("tutorial-step-02-patterns");
    f.TapUi(f.view->_winningPatternPopup->_closeButton->Object());
    EXPECT_EQ(f.view->CurrentStep(), 3);
    EXPECT_EQ(f.Bubble(), "G50\nThe balls appear here as I call them");
    // The called ball in view over the strip, past its pop.
    f.Run(0.5);
    f.Shoot("tutorial-step-03");
    // With the half second above, 3.1 seconds have passed, just over the 3 that step 3 waits when
    // nobody taps.
    f.Run(2.6);
    EXPECT_EQ(f.view->CurrentStep(), 4);
    // The list is compared whole, so a tap is accepted by this one cell and no other.
    EXPECT_EQ(f.Responding(), std::vector<int>{TutorialSceneView::Cell50});
    f.Run(0.5);
    f.Shoot("tutorial-step-04");
    f.TapWorld(f.Cell(TutorialSceneView::Cell50));
    // One daub moves on two steps, because step 5 passes on by itself.
    EXPECT_EQ(f.view->CurrentStep(), 6);
    EXPECT_EQ(f.Responding(), std::vector<int>{TutorialSceneView::Cell1});
    f.TapWorld(f.Cell(TutorialSceneView::Cell1));
    EXPECT_EQ(f.view->CurrentStep(), 7);
    EXPECT_EQ(f.Responding(), std::vector<int>{TutorialSceneView::Cell21});
    f.TapWorld(f.Cell(TutorialSceneView::Cell21));
    EXPECT_EQ(f.view->CurrentStep(), 8);
    f.Run(0.5);
    f.Shoot("tutorial-step-08");
    f.TapWorld(f.view->_boosterButton->Object());
    EXPECT_EQ(f.view->CurrentStep(), 9);
    // The button is off while the power-up is on its way and comes on within the 2 seconds below.
    EXPECT_FALSE(f.view->_bingoButton->interactable());
    f.Run(2);
    EXPECT_TRUE(f.view->_bingoButton->interactable());
    // Landed, the power-up daubs its cell as a booster does on a round's card: a redraw keeps its star.
    EXPECT_TRUE(f.view->Card()->card_features().extra_daubs(TutorialSceneView::PowerUpCell));
    f.Card().UpdateCell(TutorialSceneView::PowerUpCell);
    EXPECT_EQ(f.Card()._cardCells[TutorialSceneView::PowerUpCell]->CurrentItem(), Api::SingleDaubBooster);
    // Past the star's appearance.
    f.Run(0.5);
    f.Shoot("tutorial-step-09");
    f.TapWorld(f.view->_bingoButton->Object());
    EXPECT_EQ(f.view->CurrentStep(), 10);
    f.Run(1);
    f.Shoot("tutorial-step-10");
    f.TapUi(f.view->_bubbleMessageAwesomeButton->Object());
    EXPECT_EQ(f.view->CurrentStep(), 11);
    EXPECT_EQ(f.Bubble(), "Meet your LIVE host Mia!");
    f.Run(0.5);
    f.Shoot("tutorial-step-11-host");
    f.TapUi(f.view->_backgroundButton->Object());
    EXPECT_EQ(f.view->CurrentStep(), 12);
    // Nobody taps from here on. Step 12 gives way to 13 within 3.2 seconds, and 2.5 seconds later
    // the scene has left for the room.
    f.Run(3.2);
    EXPECT_EQ(f.view->CurrentStep(), 13);
    f.Run(2.5);
    EXPECT_EQ(f.application->calls, std::vector<std::string>{"PlayGame room-main"});
    // Compared as a whole list, so an event that is missing, repeated or out of order fails. The
    // tutorial's own events lie between the end of one loading and the start of the next.
    EXPECT_EQ(f.log.AnalyticsNames(),
              (std::vector<std::string>{"loading_end", "funnel_ftue_buy_cards", "funnel_ftue_win_patterns",
                                        "funnel_ftue_number_called", "funnel_ftue_first_daubed",
                                        "funnel_ftue_second_daub", "funnel_ftue_third_daub",
                                        "funnel_ftue_booster_used", "funnel_ftue_bingo_call",
                                        "funnel_ftue_host_intro", "funnel_ftue_good_luck", "loading_start"}));
}

TEST(TutorialScene, TheHostsContinueAndJoinButtonsLeaveForTheRoomOnce) {
    Walk f;
    f.Start();
    f.PlayToTheWin();
    f.TapAwesome();
    f.Run(0.5);
    ASSERT_EQ(f.view->CurrentStep(), 11);
    // The two buttons take turns: Continue belongs to step 11 and Join to step 12, and each is
    // hidden while the other shows.
    EXPECT_TRUE(f.view->_continueButton->Object().ActiveInHierarchy());
    EXPECT_FALSE(f.view->_joingGameButton->Object().ActiveInHierarchy());
    f.TapUi(f.view->_continueButton->Object());
    EXPECT_EQ(f.view->CurrentStep(), 12);
    EXPECT_FALSE(f.view->_continueButton->Object().ActiveInHierarchy());
    EXPECT_TRUE(f.view->_joingGameButton->Object().ActiveInHierarchy());
    f.Run(0.5);
    f.Shoot("tutorial-step-12-join");
    f.TapUi(f.view->_joingGameButton->Object());
    EXPECT_EQ(f.application->calls, std::vector<std::string>{"PlayGame room-main"});
    // The farewell's own end comes later and finds the scene ended.
    f.Run(6);
    EXPECT_EQ(f.application->calls, std::vector<std::string>{"PlayGame room-main"});
}

// The name step's prompt is the round screen's, opened through the scene's own bingo pop-ups.
TEST(TutorialScene, TheNameStepOpensTheRoundScreensNamePromptOverTheScene) {
    Walk f;
    Api::ClientConfig config = TutorialClientConfig();
    config.mutable_ftue()->set_name_change_step(true);
    // The client config is global, so it is set before the scene starts and put back to the
    // defaults at the end, while the local config still exists.
    Framework::Config::SetClientConfig(&config);
    auto types = std::make_shared<Engine::AssetTypeRegistry>();
    Engine::AssetSystem assets(f.driver.Loop(), types);
    auto catalog = std::make_shared<Engine::AssetCatalog>();
    // The name prompt is made from these templates, so the catalog has to be in the asset system
    // before the prompt is asked for.
    BingoClient::BingoPopUpTemplates::Add(*catalog);
    assets.AddCatalog(catalog);
    auto profile = std::make_shared<FakePlayerProfileViewModel>();
    // Bound before Start, so the container already has the profile when the prompt is created.
    f.context->Container().Bind<IPlayerProfileViewModel>().FromInstance(
        std::static_pointer_cast<IPlayerProfileViewModel>(profile));
    f.player->name = "Guest 4071";
    f.Start();
    f.PlayToTheWin();
    f.TapAwesome();
    ASSERT_EQ(f.Bubble(), "What's your name");
    ASSERT_NE(f.waitingFlows->bingoPopUps, nullptr) << "the scene hands its bingo pop-ups to the prompts";
    int closed = 0;
    // The prompt is shown on subscribing, so the handle is kept until the closing has been
    // counted. The counter is captured by reference and has to outlive the subscription.
    const Rx::Disposable showing =
        f.waitingFlows->bingoPopUps->ShowChangeNamePopUp([&closed] { ++closed; }).Subscribe();
    f.Run(0.6);
    auto* prompt =
        f.scene.FindRoot("Canvas_Tutorial")->GetComponentInChildren<BingoClient::ChangeNamePopup>();
    ASSERT_NE(prompt, nullptr);
    EXPECT_FALSE(prompt->IsClosed());
    f.Shoot("tutorial-name-prompt");
    prompt->Close();
    f.Run(0.5);
    // Exactly one call: the callback must run on closing and must not run twice.
    EXPECT_EQ(closed, 1);
    showing.Dispose();
    Framework::Config::ResetToDefaults();
}

}  // namespace
}  // namespace Tovak::Application::Testing
