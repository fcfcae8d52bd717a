#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>

#include <memory>
#include <string>
#include <vector>

#include "app/contracts/testing/FakePlayerViewModel.h"
#include "bingo/views/RoundScreenComposition.h"
#include "bingo/views/purchase/BuyCardsView.h"
#include "bingo/views/purchase/PurchaseTemplates.h"
#include "framework/Config.h"
#include "framework/contracts/ApplicationState.h"
#include "framework/contracts/testing/FakeApplicationService.h"
#include "framework/contracts/testing/FakeInventoryViewModel.h"
#include "framework/contracts/testing/FakeKeyValueStorage.h"
#include "framework/contracts/testing/FakeOverlayPopUpViewModel.h"
#include "framework/contracts/testing/FakePlayerService.h"
#include "framework/hands/HandService.h"
#include "framework/hands/HandTemplates.h"
#include "onboarding/contracts/testing/FakeFeaturesUnlockService.h"
#include "onboarding/guide/PostTutorialService.h"
#include "onboarding/testing/FakeHandViewModel.h"
#include "onboarding/testing/OnboardingLog.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/injection/SceneInjection.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/testing/HeadlessScreen.h"
#include "platform/engine/testing/SceneFixture.h"
#include "platform/engine/testing/ScreenshotFolder.h"
#include "protocol/common/FTUE.pb.h"
#include "protocol/common/PlayerState.pb.h"
#include "room/contracts/testing/FakeRoomServices.h"

namespace Tovak::Application::Testing {
namespace {

using Framework::HandDirection;

constexpr int T = 2;
constexpr const char* Cards = "Game_Bingo/Screen_Bingo/GRP_Cards/";

// Where the guide's hands go: recorded by a fake, or drawn by the game's own hand service.
enum class Hands { Recorded, Drawn };

// The guide's hands over the regular room's round screen as its composition builds it for the 1080 x 1920
// screen (held inactive, so that its views wait for a context they are not given here), in the game state,
// on the manual clock; the hints continue for three rounds and show after T idle seconds.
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
    std::shared_ptr<Framework::FakeOverlayPopUpViewModel> popUps =
        std::make_shared<Framework::FakeOverlayPopUpViewModel>();
    std::shared_ptr<PostTutorialService> guide;

    Framework::HandService* drawn = nullptr;
    Engine::Camera* camera = nullptr;

    explicit HintsFixture(bool keepNumbers = true, Hands kind = Hands::Recorded) {
        world.SetScreenSize(1080, 1920);
        BingoClient::RoundScreenComposition::Build(scene);
        camera = Engine::Camera::Main(world);
        for (Engine::SceneObject* root : scene.Roots()) {
            root->SetActive(false);
        }
        std::shared_ptr<Framework::IHandViewModel> handModel = hands;
        if (kind == Hands::Drawn) {
            // As the overlay scene holds it: the hands drawn in the world, over the round's camera.
            drawn =
                &scene.CreateObject("Overlay").CreateChild("Hands").AddComponent<Framework::HandService>();
            Framework::SetHandTemplates(*drawn);
            handModel = Engine::Shared(drawn);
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
                                                      handModel, application, popUps);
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
    EXPECT_EQ(f.hands->requests.back().direction, HandDirection::Left);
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
    // Its fingertip on the button's upper right, clear of "Play N".
    EXPECT_EQ(f.hands->Shown()->offset, (Engine::Vector3{1.9f, 0.6f, 0}));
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

using Box = Engine::Rect;

std::string Pixels(const Box& box) {
    return "(" + std::to_string(box.XMin()) + ", " + std::to_string(box.YMin()) + ")-(" +
           std::to_string(box.XMax()) + ", " + std::to_string(box.YMax()) + ")";
}

// Screen pixels (y up) around two world points.
Box OnScreen(const Engine::Camera& camera, Engine::Vector3 a, Engine::Vector3 b) {
    const Engine::Vector3 p = camera.WorldToScreenPoint(a);
    const Engine::Vector3 q = camera.WorldToScreenPoint(b);
    return Box::MinMaxRect(std::fmin(p.x, q.x), std::fmin(p.y, q.y), std::fmax(p.x, q.x),
                           std::fmax(p.y, q.y));
}

// The drawn hand's parts (palm, finger and their rims), each the box around it on the screen.
std::vector<Box> HandParts(const HintsFixture& f) {
    std::vector<Box> parts;
    for (const Engine::SpriteRenderer* sprite :
         f.drawn->Object().GetComponentsInChildren<Engine::SpriteRenderer>(false)) {
        const Engine::Bounds bounds = sprite->WorldBounds();
        parts.push_back(OnScreen(*f.camera, bounds.Min(), bounds.Max()));
    }
    return parts;
}

// The hand alone as the round's camera draws it (the round screen held off), over black: RGBA rows from
// the screen's top.
std::vector<std::uint8_t> DrawnHand(HintsFixture& f) {
    Engine::SceneObject& object = f.scene.CreateObject("HandCamera");
    object.Transform().SetPosition(f.camera->Object().Transform().Position());
    auto& camera = object.AddComponent<Engine::Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(f.camera->OrthographicSize());
    camera.SetBackgroundColor(Engine::Color::Black());
    f.driver.Step();
    return Engine::Testing::HeadlessScreen(f.world).Pixels();
}

// The hand's pixels inside a box of the screen (y up).
int HandPixelsIn(const std::vector<std::uint8_t>& pixels, const Box& box) {
    int count = 0;
    for (int y = static_cast<int>(1920 - box.YMax()); y < static_cast<int>(1920 - box.YMin()); ++y) {
        for (int x = static_cast<int>(box.XMin()); x < static_cast<int>(box.XMax()); ++x) {
            const std::uint8_t* at =
                &pixels[(static_cast<std::size_t>(y) * 1080 + static_cast<std::size_t>(x)) * 4];
            count += at[0] + at[1] + at[2] > 24 ? 1 : 0;
        }
    }
    return count;
}

// Where a cell's number is written: the middle of the cell.
Box NumberOf(const HintsFixture& f, const Engine::SceneObject& cell) {
    const Engine::Vector3 at = cell.Transform().Position();
    const float scale = cell.Transform().LossyScale().x;
    const Engine::Vector3 half{0.3f * scale, 0.26f * scale, 0};
    return OnScreen(*f.camera, at - half, at + half);
}

void ExpectWholeOnScreen(const std::vector<Box>& parts, const std::string& context) {
    ASSERT_FALSE(parts.empty()) << context << ": no hand drawn";
    for (const Box& part : parts) {
        EXPECT_TRUE(part.XMin() >= 0 && part.YMin() >= 0 && part.XMax() <= 1080 && part.YMax() <= 1920)
            << context << ": a part of the hand at " << Pixels(part) << " leaves the 1080 x 1920 screen";
    }
}

// The hand on a called number points at its cell, stands whole on the screen and hides no called number of
// the two cards shown, the one it points at included: it lies over the cells before the first called one.
TEST(PostTutorialHints, TheHandOnACalledNumberHidesNoNumberLeftToDaub) {
    struct Called {
        int card;
        int cell;
    };
    struct Case {
        const char* name;
        std::vector<Called> called;
        Called target;
    };
    const Case cases[] = {
        {"the left card's first cell, numbers beside and under it",
         {{0, 0}, {0, 1}, {0, 6}, {0, 12}},
         {0, 0}},
        {"the left card's first cell, numbers below it", {{0, 0}, {0, 5}, {0, 6}, {0, 10}}, {0, 0}},
        {"the left card's first cell, numbers under it and right of it", {{0, 0}, {0, 1}, {0, 5}}, {0, 0}},
        {"the left card's first column, numbers under it and right of it",
         {{0, 10}, {0, 11}, {0, 15}, {0, 16}},
         {0, 10}},
        {"the left card's first column, its last row", {{0, 20}, {0, 21}, {0, 24}}, {0, 20}},
        {"the left card's middle, numbers below and right", {{0, 7}, {0, 8}, {0, 12}, {0, 13}}, {0, 7}},
        {"the left card's last column", {{0, 4}, {0, 9}, {0, 14}}, {0, 4}},
        {"the right card's first column, the left one done", {{1, 0}, {1, 5}, {1, 1}}, {1, 0}},
        {"the right card's last column at the screen's edge", {{1, 4}, {1, 9}, {1, 8}}, {1, 4}},
    };
    for (const Case& c : cases) {
        HintsFixture f(true, Hands::Drawn);
        f.guide->InitializeHand();
        for (const Called& call : c.called) {
            f.guide->AddCalledCell(call.card, call.cell);
        }
        f.Run(T + 1);
        const std::vector<Box> parts = HandParts(f);
        ExpectWholeOnScreen(parts, c.name);

        Engine::SceneObject* root = f.scene.FindRoot("Game_Bingo");
        auto cell = [&](Called at) -> const Engine::SceneObject& {
            return *root->Find(fmt::format("Screen_Bingo/GRP_Cards/GRP_Card_{}/GRP_CardCells/Cell_{:02}",
                                           at.card + 1, at.cell));
        };
        // The fingertip (the hand's origin) stands on the target's cell.
        const Engine::SceneObject& target = cell(c.target);
        const float scale = target.Transform().LossyScale().x;
        const Engine::Vector3 half{0.49f * scale, 0.49f * scale, 0};
        const Box targetCell =
            OnScreen(*f.camera, target.Transform().Position() - half, target.Transform().Position() + half);
        const Engine::Vector3 tip =
            f.camera->WorldToScreenPoint(f.drawn->Object().Child(0).Transform().Position());
        EXPECT_TRUE(targetCell.Contains({tip.x, tip.y})) << c.name << ": the fingertip (" << tip.x << ", "
                                                         << tip.y << ") off its cell " << Pixels(targetCell);
        const std::vector<std::uint8_t> pixels = DrawnHand(f);
        for (const Called& call : c.called) {
            const Box number = NumberOf(f, cell(call));
            EXPECT_EQ(HandPixelsIn(pixels, number), 0)
                << c.name << ": the hand over the called number of card " << call.card << " cell "
                << call.cell << " " << Pixels(number);
        }
    }
}

// The hand under the left card's first called number, placed while the cells below were free: a number
// called there afterwards is not left under the hand; it points anew, from above, and hides no called number.
TEST(PostTutorialHints, ANumberCalledUnderTheHandMovesIt) {
    HintsFixture f(true, Hands::Drawn);
    f.guide->InitializeHand();
    f.guide->AddCalledCell(0, 0);
    f.Run(T + 1);
    ASSERT_FALSE(HandParts(f).empty());
    f.guide->AddCalledCell(0, 5);
    f.Run(1.5);
    ExpectWholeOnScreen(HandParts(f), "pointed anew");
    Engine::SceneObject* root = f.scene.FindRoot("Game_Bingo");
    const std::vector<std::uint8_t> pixels = DrawnHand(f);
    for (int called : {0, 5}) {
        const Engine::SceneObject& cell =
            *root->Find(fmt::format("Screen_Bingo/GRP_Cards/GRP_Card_1/GRP_CardCells/Cell_{:02}", called));
        const Box number = NumberOf(f, cell);
        EXPECT_EQ(HandPixelsIn(pixels, number), 0)
            << "the hand over the called number of cell " << called << " " << Pixels(number);
    }
}

// The guided round's start with the purchase panel's Play known: after the idle time the hand is on Play.
// The panel is returned.
Engine::SceneObject& PointAtPlay(HintsFixture& f) {
    Engine::SceneObject& panel = f.BuyButton().CreateChild("BuyCardsView");
    BingoClient::BuyCardsView& purchase = BingoClient::BuildBuyCardsView(panel);
    f.guide->PostTutorialStart();
    f.guide->SetBuyCardsButton(&purchase._playButton->GetTransform());
    f.guide->CardPackageBuyActive(true, 0);
    f.Run(T + 1);
    return panel;
}

// The hand on the purchase panel's Play stands whole on the screen, its palm clear of "Play N".
TEST(PostTutorialHints, TheHandOnPlayStandsWholeOnTheScreenClearOfItsLabel) {
    HintsFixture f(true, Hands::Drawn);
    const Engine::SceneObject& panel = PointAtPlay(f);
    const std::vector<Box> parts = HandParts(f);
    ExpectWholeOnScreen(parts, "on Play");
    const Engine::SceneObject& label = *panel.Find("GRP_Content/BTN_Play/TMP_Play");
    // "Play 10" at its size: about 2.6 wide and 0.6 high around the label's centre.
    const Engine::Vector3 at = label.Transform().Position();
    const float scale = label.Transform().LossyScale().x;
    const Engine::Vector3 half{1.3f * scale, 0.3f * scale, 0};
    const Box text = OnScreen(*f.camera, at - half, at + half);
    EXPECT_EQ(HandPixelsIn(DrawnHand(f), text), 0) << "the hand over \"Play N\" " << Pixels(text);
}

// A pop-up over the round screen (the show's rating after a round) covers Play: the hand on Play is hidden
// from the frame the pop-up opens, whenever in the hints' second that is, and none comes back with a new
// hint; it shows again in the frame the pop-up has closed.
TEST(PostTutorialHints, TheHandWaitsUnderNoOpenPopUp) {
    HintsFixture f(true, Hands::Drawn);
    PointAtPlay(f);
    const auto handShown = [&f] {
        const Engine::SceneObject& hands = f.drawn->Object();
        return hands.ChildCount() > 0 && hands.Child(0).ActiveInHierarchy();
    };
    ASSERT_TRUE(handShown());
    for (const double intoTheSecond : {0.1, 0.5, 0.9}) {
        SCOPED_TRACE(intoTheSecond);
        f.Run(intoTheSecond);
        f.popUps->anyOpened = true;
        f.driver.Step();
        EXPECT_FALSE(handShown()) << "the hand over a pop-up opened in the frame before";
        f.Run(1.5);
        EXPECT_FALSE(handShown()) << "the hand over an open pop-up";
        f.guide->SetHandsActive(false, 0);
        f.guide->SetHandsActive(true, 0);
        EXPECT_FALSE(handShown()) << "the hands shown again over an open pop-up";
        f.popUps->anyOpened = false;
        f.driver.Step();
        EXPECT_TRUE(handShown()) << "the hand back in the frame after the pop-up closed";
    }
}

}  // namespace
}  // namespace Tovak::Application::Testing
