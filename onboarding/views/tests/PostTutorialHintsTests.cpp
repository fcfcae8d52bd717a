#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/contracts/testing/FakePlayerViewModel.h"
#include "bingo/views/RoundScreenComposition.h"
#include "framework/Config.h"
#include "framework/contracts/ApplicationState.h"
#include "framework/contracts/testing/FakeApplicationService.h"
#include "framework/contracts/testing/FakeInventoryViewModel.h"
#include "framework/contracts/testing/FakeKeyValueStorage.h"
#include "framework/contracts/testing/FakePlayerService.h"
#include "onboarding/contracts/testing/FakeFeaturesUnlockService.h"
#include "onboarding/guide/PostTutorialService.h"
#include "onboarding/testing/FakeHandViewModel.h"
#include "onboarding/testing/OnboardingLog.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/testing/SceneFixture.h"
#include "protocol/common/FTUE.pb.h"
#include "protocol/common/PlayerState.pb.h"
#include "room/contracts/testing/FakeRoomServices.h"

namespace Tovak::Application::Testing {
namespace {

using Framework::HandDirection;

constexpr int T = 2;
constexpr const char* Cards = "Game_Bingo/Screen_Bingo/GRP_Cards/";

// The guide's hands over the regular room's round screen as its composition builds it (held inactive, so
// that its views wait for a context they are not given here), in the game state, on the manual clock; the
// hints continue for three rounds and show after T idle seconds.
struct HintsFixture : Engine::Testing::SceneFixture {
    OnboardingLog log{driver};
    std::shared_ptr<Framework::FakeKeyValueStorage> prefs =
        std::make_shared<Framework::FakeKeyValueStorage>();
    std::shared_ptr<FakeShowViewModel> shows = std::make_shared<FakeShowViewModel>();
    std::shared_ptr<Framework::FakePlayerService> player = std::make_shared<Framework::FakePlayerService>();
    std::shared_ptr<FakePlayerViewModel> playerView = std::make_shared<FakePlayerViewModel>();
    std::shared_ptr<Framework::FakeInventoryViewModel> inventory =
        std::make_shared<Framework::FakeInventoryViewModel>();
    std::shared_ptr<FakeFeaturesUnlockService> unlocks = std::make_shared<FakeFeaturesUnlockService>();
    std::shared_ptr<FakeHandViewModel> hands = std::make_shared<FakeHandViewModel>();
    std::shared_ptr<Framework::FakeApplicationService> application =
        std::make_shared<Framework::FakeApplicationService>();
    std::shared_ptr<PostTutorialService> guide;

    explicit HintsFixture(bool keepNumbers = true) {
        BingoClient::RoundScreenComposition::Build(scene);
        for (Engine::SceneObject* root : scene.Roots()) {
            root->SetActive(false);
        }
        auto ftue = std::make_shared<Api::FTUE>();
        ftue->set_highlight_continue_for_rounds(3);
        ftue->set_highlight_animation_trigger_after_seconds(T);
        ftue->set_keep_highlighting_numbers(keepNumbers);
        ftue->set_keep_highlighting_powerups(true);
        ftue->set_keep_highlighting_two_cards(true);
        playerView->ftueStatus = ftue;
        playerView->playerState = std::make_shared<Api::PlayerState>();
        player->record.emplace();
        application->state = Framework::ApplicationState::Game;
        guide = std::make_shared<PostTutorialService>(prefs, shows, player, playerView, inventory, unlocks,
                                                      hands, application);
        guide->Initialize();
    }
    ~HintsFixture() { guide->Dispose(); }

    void Run(double seconds) { driver.RunFor(Core::TimeSpan::FromSeconds(seconds)); }
    std::string Shown() const {
        const Framework::FakeHandView* hand = hands->Shown();
        return hand != nullptr && hand->Object().ActiveSelf() ? hands->requests.back().target : "";
    }
    Engine::SceneObject& BuyButton() {
        return *scene.FindRoot("Game_Bingo")->Find("Screen_Bingo/GRP_BuyCards");
    }
};

TEST(PostTutorialHints, EveryPathTheHandsLookUpIsOnTheRoundScreen) {
    HintsFixture f;
    Engine::SceneObject* root = f.scene.FindRoot("Game_Bingo");
    ASSERT_NE(root, nullptr);
    for (int card = 1; card <= 4; ++card) {
        const std::string prefix = "Screen_Bingo/GRP_Cards/GRP_Card_" + std::to_string(card) + "/";
        EXPECT_NE(root->Find(prefix + "BTN_Bingo"), nullptr) << prefix;
        for (const char* cell : {"Cell_00", "Cell_07", "Cell_24"}) {
            EXPECT_NE(root->Find(prefix + "GRP_CardCells/" + cell), nullptr) << prefix << cell;
        }
    }
    for (const char* path :
         {"Screen_Bingo/GRP_Boosters", "Screen_Bingo/BG/CardsHighlight/Card_AutoDaub_Highlight_Left",
          "Screen_Bingo/BG/CardsHighlight/Card_AutoDaub_Highlight_Right"}) {
        EXPECT_NE(root->Find(path), nullptr) << path;
    }
}

TEST(PostTutorialHints, AHandPointsAtACalledNumberAfterTheIdleTimeAndGoesWithItsDaub) {
    HintsFixture f;
    f.guide->InitializeHand();
    f.guide->AddCalledCell(0, 7);
    f.Run(T - 0.5);
    EXPECT_EQ(f.Shown(), "");
    f.Run(1.5);
    EXPECT_EQ(f.Shown(), std::string(Cards) + "GRP_Card_1/GRP_CardCells/Cell_07");
    EXPECT_EQ(f.hands->requests.back().direction, HandDirection::UpRight);
    EXPECT_TRUE(f.hands->requests.back().isOverlay);

    f.guide->DaubCellOnCard(0, 7);
    EXPECT_EQ(f.hands->Shown(), nullptr);
    f.Run(T + 1);
    EXPECT_EQ(f.hands->requests.size(), 1U);
}

TEST(PostTutorialHints, TwoHidesAndOneShowKeepTheHandsHidden) {
    HintsFixture f;
    f.guide->InitializeHand();
    f.guide->AddCalledCell(0, 3);
    f.Run(T + 1);
    ASSERT_NE(f.Shown(), "");
    f.guide->SetHandsActive(false, 0);
    f.guide->SetHandsActive(false, 0);
    f.guide->SetHandsActive(true, 0);
    EXPECT_EQ(f.Shown(), "");
    f.guide->SetHandsActive(true, 0.5f);
    f.Run(0.25);
    EXPECT_EQ(f.Shown(), "");
    f.Run(0.5);
    EXPECT_NE(f.Shown(), "");
}

TEST(PostTutorialHints, BeforeTheGuidedRoundsFirstBingoOnlyTheBuyButtonIsPointedAt) {
    HintsFixture f;
    f.guide->PostTutorialStart();
    ASSERT_TRUE(f.guide->IsActiveNow());
    f.guide->SetBuyCardsButton(&f.BuyButton().Transform());
    f.guide->CardPackageBuyActive(true, 0);
    f.guide->SetBoosterReady(true);
    f.guide->AddCalledCell(1, 4);
    std::vector<bool> highlighted;
    auto connection = f.guide->HighlightCardsPackage().Connect([&](bool on) { highlighted.push_back(on); });
    f.Run(T + 1);
    EXPECT_EQ(f.Shown(), "Game_Bingo/Screen_Bingo/GRP_BuyCards");
    // Its fingertip on the button's lower right, clear of "Play N".
    EXPECT_EQ(f.hands->Shown()->offset, (Engine::Vector3{1.75f, -0.3f, 0}));
    EXPECT_EQ(highlighted, std::vector<bool>{true});
    f.guide->CardPackageBuyActive(false, 0);
    EXPECT_EQ(highlighted, (std::vector<bool>{true, false}));
    f.Run(T + 1);
    EXPECT_EQ(f.hands->requests.size(), 1U);
}

TEST(PostTutorialHints, WorkOnTheOtherPairPointsAtTheSwipeTarget) {
    HintsFixture f;
    f.guide->InitializeHand();
    f.guide->AddCalledCell(3, 12);
    f.Run(T + 1);
    EXPECT_EQ(f.Shown(), "Game_Bingo/Screen_Bingo/BG/CardsHighlight/Card_AutoDaub_Highlight_Right");
    EXPECT_EQ(f.hands->requests.back().direction, HandDirection::Left);
    EXPECT_FALSE(f.hands->requests.back().isOverlay);
    EXPECT_EQ(f.hands->Shown()->offset, (Engine::Vector3{-1, 2, 0}));

    // Swiped over: the hint goes, and the number itself is pointed at.
    f.guide->SetCardsPosition(false);
    EXPECT_EQ(f.hands->Shown(), nullptr);
    f.Run(1);
    EXPECT_EQ(f.Shown(), std::string(Cards) + "GRP_Card_4/GRP_CardCells/Cell_12");
}

TEST(PostTutorialHints, ABingoHintWaitsAfterACallOnItsCardAndTheHintsEndAfterTheirRounds) {
    HintsFixture f;
    f.guide->InitializeHand();
    f.guide->CardHasMatchedPatterns(0);
    f.Run(T + 1);
    EXPECT_EQ(f.Shown(), std::string(Cards) + "GRP_Card_1/BTN_Bingo");
    f.guide->CardHasMatchedPatterns(1);
    f.guide->BingoClick(0);
    EXPECT_EQ(f.hands->Shown(), nullptr);
    f.Run(T - 1);
    EXPECT_EQ(f.hands->requests.size(), 1U);
    f.Run(2);
    EXPECT_EQ(f.Shown(), std::string(Cards) + "GRP_Card_2/BTN_Bingo");

    // Three rounds counted on the device: the next tick ends the hints.
    f.player->record->BingoRoundsPlayed = 3;
    f.guide->BingoClick(1);
    f.guide->AddCalledCell(0, 1);
    f.Run(T + 1);
    EXPECT_EQ(f.hands->requests.size(), 2U);
}

}  // namespace
}  // namespace Tovak::Application::Testing
