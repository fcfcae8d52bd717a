/*
 * Checks how the bingo rules reach the player: by a pop-up, by a card that flies onto a button,
 * and by that button when tapped. The first group builds the rules view over fakes. Events raised
 * on the fake round and container drive the view, the fake pop-up model records each request as
 * text, and stepping the driver moves the flight along. The second group opens the real pop-ups
 * through the pop-up service and looks at their cards, frames and closing time. In the first group
 * a test must call Build before it sets rules or raises events, because Build creates the rules
 * message and the view.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bingo/contracts/testing/FakeBingoPopUpViewModel.h"
#include "bingo/contracts/testing/FakeBingoViewModel.h"
#include "bingo/contracts/testing/FakeContainerViewModel.h"
#include "bingo/views/RoundScreen.h"
#include "bingo/views/rules/BingoRulesPopUpView.h"
#include "bingo/views/rules/BingoRulesView.h"
#include "bingo/views/rules/RulesViewTemplate.h"
#include "bingo/views/tests/BingoPopUpFixture.h"
#include "bingo/views/tests/RoundScreenShot.h"
#include "framework/contracts/testing/FakeAudioService.h"
#include "platform/di/Context.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/testing/SceneFixture.h"
#include "platform/rx/Subject.h"
#include "protocol/common/RoundRules.pb.h"

namespace Tovak::BingoClient {
namespace {

using Core::TimeSpan;

const Engine::Color White(1, 1, 1, 1);
const Engine::Color Black(0, 0, 0, 1);

// Turns a list of cell indexes into one flag per cell, so Shape({0, 4}) gives 25 flags with only
// the first and the fifth set. Indexes must be below size.
Api::BitArray Shape(const std::vector<int>& daubed, std::size_t size = 25) {
    Api::BitArray shape(size, false);
    for (int cell : daubed) {
        shape[static_cast<std::size_t>(cell)] = true;
    }
    return shape;
}

// The rules buttons at the round screen's top left, over the recording pop-ups.
struct RulesFixture {
    // Members are initialised in the order they are declared, so the scene must stay above the
    // screen built from it. Destruction runs the other way: the context goes before the fakes and
    // the scene that its objects use.
    Engine::Testing::SceneFixture f;
    RoundScreen screen = RoundScreen::Build(f.scene);
    std::shared_ptr<FakeBingoViewModel> round = std::make_shared<FakeBingoViewModel>();
    std::shared_ptr<FakeBingoPopUpViewModel> popUps = std::make_shared<FakeBingoPopUpViewModel>();
    std::shared_ptr<FakeContainerViewModel> container = std::make_shared<FakeContainerViewModel>();
    // A test assigns this to popUps->closed to keep a pop-up open, then calls OnNext to close it
    // at a moment of its choosing.
    Rx::Subject<Rx::Unit> closed;
    std::unique_ptr<Di::Context> context = Di::Context::CreateRoot("Bingo");
    BingoRulesView* view = nullptr;

    // Bindings come before Start, and the view is built before its object is injected, since
    // injection fills what is already there. The last step gives the view a frame before a test
    // touches it.
    void Build(Api::GameType type) {
        round->gameType = type;
        round->roundRules = std::make_unique<Api::RoundRules>();
        // This count comes back as the first argument of the recorded speed bingo calls,
        // "ShowSpeedBingoPopUp(30, ...)".
        round->roundRules->set_number_of_bingo_balls(30);
        Di::Container& c = context->Container();
        c.Bind<IBingoViewModel>().FromInstance(std::static_pointer_cast<IBingoViewModel>(round));
        c.Bind<IBingoPopUpViewModel>().FromInstance(std::static_pointer_cast<IBingoPopUpViewModel>(popUps));
        c.Bind<IContainerViewModel>().FromInstance(std::static_pointer_cast<IContainerViewModel>(container));
        c.Bind<Framework::IAudioService>().FromInstance(std::static_pointer_cast<Framework::IAudioService>(
            std::make_shared<Framework::FakeAudioService>()));
        context->Start();
        Engine::SceneObject& object = screen.info->CreateChild("GRP_Rules");
        object.Transform().SetLocalPosition({-4.6f, -2.3f, 0});
        view = &BuildBingoRulesView(object, {4.6f, -5});
        context->Container().InjectSceneObject(object);
        f.driver.Step();
    }
    // Clears the repeated field first, because adding appends: a second call would otherwise leave
    // 50 flags instead of 25. It changes the data without announcing it, so a test raises
    // customShapeUpdated afterwards.
    void SetShape(const std::vector<int>& cells, const std::string& description) {
        round->roundRules->clear_custom_bingo_pattern();
        for (bool on : Shape(cells)) {
            round->roundRules->add_custom_bingo_pattern(on);
        }
        round->roundRules->set_custom_bingo_pattern_description(description);
    }
    // Leaves a pattern of no flags, which differs from 25 flags that are all false: the pop-up
    // request then reads "ShowCustomShapePopup(0, )". Like SetShape, it raises nothing.
    void ClearShape() {
        round->roundRules->clear_custom_bingo_pattern();
        round->roundRules->clear_custom_bingo_pattern_description();
    }
    bool ShapesShown() const { return view->_bingoShapesButton->Object().ActiveSelf(); }
    bool SpeedShown() const { return view->_speedBingoButton->Object().ActiveSelf(); }
    // The record grows over the whole test, so back() is the latest request and size() counts them
    // all.
    std::vector<std::string>& Calls() const { return *popUps->calls; }
};

// The fixture is kept apart from the gtest base so that a test can also create further copies of
// it as plain locals.
struct RulesViewTest : ::testing::Test, RulesFixture {};

TEST_F(RulesViewTest, ACustomShapeShowsItsPopUpThenTheCardFliesOntoTheShapesButton) {
    Build(Api::game_type_regular);
    // Set before the event, so the pop-up stays open and the button can be seen to stay hidden
    // until the test closes it.
    popUps->closed = closed;
    SetShape({0, 4, 12, 20, 24}, "Corners and the middle");
    round->customShapeUpdated.Raise();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"ShowCustomShapePopup(25, Corners and the middle)"}));
    EXPECT_FALSE(ShapesShown());

    Engine::Transform& card = view->_cardBingoShapes->Transform();
    // Both positions are copied before the flight, as the card's own position changes while it
    // moves.
    const Engine::Vector3 start = card.Position();
    const Engine::Vector3 target = view->_flyTarget->Transform().Position();
    closed.OnNext(Rx::Unit{});
    EXPECT_TRUE(view->_cardBingoShapes->ActiveSelf());
    f.driver.Step(TimeSpan::FromSeconds(0.5));
    // Half way in time: y half way (linear), x an eighth (in-cubic), shrinking.
    EXPECT_NEAR(card.Position().y, start.y + (target.y - start.y) * 0.5f, 0.05f);
    // The in-cubic curve at half time gives 0.5 * 0.5 * 0.5 = 0.125 of the way.
    EXPECT_NEAR(card.Position().x, start.x + (target.x - start.x) * 0.125f, 0.05f);
    EXPECT_LT(card.LocalScale().x, 1);
    // A scale strictly between FlyScale and 1 shows that the shrinking is under way and not yet
    // finished.
    EXPECT_GT(card.LocalScale().x, BingoRulesView::FlyScale);
    EXPECT_FALSE(ShapesShown());
    // 0.5 + 0.51 = 1.01 seconds, just past the one-second flight. The further step leaves a frame
    // for what follows its end.
    f.driver.Step(TimeSpan::FromSeconds(0.51));
    f.driver.Step();
    EXPECT_TRUE(ShapesShown());
    EXPECT_FALSE(SpeedShown());
    EXPECT_FALSE(view->_cardBingoShapes->ActiveSelf());
    // The card is hidden and also put back at its start, so a later flight begins from the same
    // place.
    EXPECT_NEAR(card.Position().x, start.x, 1e-4f);
    // The button's small card and the flying card have separate cells, and both must carry the
    // shape: cell 12 belongs to it and cell 1 does not.
    for (const auto* cells : {&view->_cells, &view->_flyingCardCells}) {
        EXPECT_TRUE((*cells)[12]->_daubed->ActiveSelf());
        EXPECT_FALSE((*cells)[1]->_daubed->ActiveSelf());
    }
}

TEST_F(RulesViewTest, RejoiningAPlayedRoundPutsTheShapeStraightOnTheButton) {
    Build(Api::game_type_regular);
    // With the round already played, the shape skips both pop-up and flight. The button is checked
    // without stepping a frame, so it has to appear while the event is handled.
    round->wasRoundPlayed = true;
    SetShape({0, 6, 12, 18, 24}, "Diagonal");
    round->customShapeUpdated.Raise();
    EXPECT_TRUE(Calls().empty());
    EXPECT_TRUE(ShapesShown());
    EXPECT_TRUE(view->_cells[6]->_daubed->ActiveSelf());
}

TEST_F(RulesViewTest, TheStandardRulesShowOnlyAfterACustomShape) {
    Build(Api::game_type_regular);
    // No shape is set and none was shown before, so there is nothing to take back and no pop-up is
    // asked for.
    round->customShapeUpdated.Raise();
    EXPECT_TRUE(Calls().empty());
    SetShape({2, 7, 12, 17, 22}, "Middle column");
    round->customShapeUpdated.Raise();
    // 1.2 seconds cover the one-second flight. popUps->closed is left alone here, and the flight
    // still starts without the test closing the pop-up.
    f.driver.RunFor(TimeSpan::FromSeconds(1.2), 12);
    EXPECT_TRUE(ShapesShown());
    ClearShape();
    round->customShapeUpdated.Raise();
    // Going from a shape to none asks for the pop-up with an empty pattern, which stands for the
    // standard rules, and takes the button away.
    EXPECT_EQ(Calls().back(), "ShowCustomShapePopup(0, )");
    EXPECT_FALSE(ShapesShown());
    round->customShapeUpdated.Raise();
    // Two requests in all, one for the middle column and one for the standard rules. Repeating the
    // event while there is still no shape adds none.
    EXPECT_EQ(Calls().size(), 2u);
}

TEST_F(RulesViewTest, ATapWhileItsPopUpIsOpenDoesNothing) {
    Build(Api::game_type_regular);
    // A played round shows no pop-up for the shape itself, so the requests counted below come from
    // the taps alone.
    round->wasRoundPlayed = true;
    SetShape({0, 4, 20, 24}, "Corners");
    round->customShapeUpdated.Raise();
    popUps->closed = closed;
    view->_bingoShapesButton->onClick().Raise();
    view->_bingoShapesButton->onClick().Raise();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"ShowCustomShapePopup(25, Corners)"}));
    // Closing the pop-up lets the button work again: of three taps the first and the third count,
    // which makes two requests.
    closed.OnNext(Rx::Unit{});
    view->_bingoShapesButton->onClick().Raise();
    EXPECT_EQ(Calls().size(), 2u);
}

TEST_F(RulesViewTest, SpeedBingoShowsItsRulesOnceLoadedAndTheButtonByTheBlackoutFlag) {
    // The intro is the exact request expected, and shapes says which button ends up visible: true
    // for the shapes button, false for the speed bingo button.
    struct Case {
        bool blackout;
        const char* intro;
        bool shapes;
    };
    for (const Case& c : {Case{false, "ShowSpeedBingoPopUp(30, false)", false},
                          Case{true, "ShowSpeedBingoPopUp(30, true)", true}}) {
        // Each case gets a fixture of its own, because the record of calls and the bindings belong
        // to one Build. The fixture inherited from the test class is not built here.
        RulesFixture t;
        t.Build(Api::game_type_speed_bingo);
        t.round->roundRules->set_blackout_mode_enabled(c.blackout);
        t.round->customShapeUpdated.Raise();  // before the introduction: nothing
        EXPECT_TRUE(t.Calls().empty());
        // The loaded game starts the introduction. The blackout flag was set after Build, so the
        // request shows that it is read at this point.
        t.container->onGameLoaded.Raise();
        EXPECT_EQ(t.Calls(), (std::vector<std::string>{c.intro}));
        EXPECT_TRUE(t.view->_cardSpeedBingo->ActiveSelf());
        t.f.driver.RunFor(TimeSpan::FromSeconds(1.2), 12);
        EXPECT_FALSE(t.view->_cardSpeedBingo->ActiveSelf());
        EXPECT_EQ(t.ShapesShown(), c.shapes);
        // Exactly one of the two buttons is visible: the shapes button in blackout mode, the speed
        // bingo button otherwise.
        EXPECT_EQ(t.SpeedShown(), !c.shapes);
        // After the introduction a shape change shows the rules again, without the flight.
        t.round->customShapeUpdated.Raise();
        EXPECT_EQ(t.Calls().size(), 2u);
        EXPECT_FALSE(t.view->_cardSpeedBingo->ActiveSelf());
        if (c.shapes) {
            t.view->_bingoShapesButton->onClick().Raise();
            // In a speed bingo round the shapes button opens the speed bingo rules, not the custom
            // shape pop-up.
            EXPECT_EQ(t.Calls().back(), "ShowSpeedBingoPopUp(30, true)");
        }
    }
}

TEST_F(RulesViewTest, Screenshot) {
    Testing::RoundScreenShot shot(f);
    Build(Api::game_type_regular);
    SetShape({0, 4, 6, 8, 12, 16, 18, 20, 24}, "Make an X");
    round->customShapeUpdated.Raise();
    // Half a second catches the card in mid-flight. The 0.7 seconds after the first picture bring
    // the total to 1.2, when the flight is over and the button stands.
    f.driver.RunFor(TimeSpan::FromSeconds(0.5), 10);
    shot.Shoot("rules-card-flying");
    f.driver.RunFor(TimeSpan::FromSeconds(0.7), 10);
    shot.Shoot("rules-button");
    EXPECT_TRUE(ShapesShown());
}

// The rules pop-ups through the round screen's pop-up service.
TEST(RulesPopUps, ACustomShapeDaubsItsCellsOnOneCardAndClosesAfterFourSeconds) {
    Testing::BingoPopUpFixture s;
    Testing::RoundScreenShot shot(s.f);
    Testing::Answers answer;
    answer.Watch(s.service->ShowCustomShapePopup(Shape({0, 4, 6, 8, 12, 16, 18, 20, 24}), "Make an X"));
    // The pop-up needs a few frames before it can be found in the scene.
    s.Frames(3);
    auto* popUp = s.Find<BingoRulesPopUpView>("BingoShapePopUp");
    ASSERT_NE(popUp, nullptr);
    EXPECT_TRUE(popUp->_oneCard->ActiveSelf());
    EXPECT_FALSE(popUp->_threeCard->ActiveSelf());
    EXPECT_EQ(s.Description("BingoShapePopUp"), "Make an X");
    EXPECT_TRUE(popUp->_cells[6]->_daubed->ActiveSelf());
    // The number's colour follows the daub: white on a daubed cell, black on a plain one.
    EXPECT_EQ(popUp->_cells[6]->_number->Color(), White);
    EXPECT_FALSE(popUp->_cells[1]->_daubed->ActiveSelf());
    EXPECT_EQ(popUp->_cells[1]->_number->Color(), Black);
    s.f.driver.RunFor(TimeSpan::FromSeconds(0.5), 10);
    shot.Shoot("rules-custom-shape");
    // 0.5 + 3.3 = 3.8 seconds, still short of four. The next 0.25 seconds make 4.05 and pass the
    // limit.
    s.f.driver.RunFor(TimeSpan::FromSeconds(3.3), 33);
    EXPECT_TRUE(s.IsOpen("BingoShapePopUp"));
    s.f.driver.Step(TimeSpan::FromSeconds(0.25));
    EXPECT_FALSE(s.IsOpen("BingoShapePopUp"));
    s.FinishClosing();
    // The caller is answered exactly once, checked after the closing has run to its end.
    EXPECT_EQ(answer.count, 1);
}

TEST(RulesPopUps, NoShapeShowsTheThreeStandardCardsAndSpeedBingoItsFrameByBlackout) {
    {
        Testing::BingoPopUpFixture s;
        Testing::Answers answer;
        // An empty pattern is what selects the three standard cards instead of the single one.
        answer.Watch(s.service->ShowCustomShapePopup({}, ""));
        s.Frames(3);
        auto* popUp = s.Find<BingoRulesPopUpView>("BingoShapePopUp");
        ASSERT_NE(popUp, nullptr);
        EXPECT_TRUE(popUp->_threeCard->ActiveSelf());
        EXPECT_FALSE(popUp->_oneCard->ActiveSelf());
    }
    // Both values are tried, each in a fresh fixture, so the pop-up found belongs to this pass.
    // Exactly one frame is active each time.
    for (bool blackout : {false, true}) {
        Testing::BingoPopUpFixture s;
        Testing::Answers answer;
        answer.Watch(s.service->ShowSpeedBingoPopUp(20, blackout));
        s.Frames(3);
        auto* popUp = s.Find<SpeedBingoPopupView>("SpeedBingoPopUp");
        ASSERT_NE(popUp, nullptr);
        EXPECT_EQ(popUp->_blackoutRulesFrame->ActiveSelf(), blackout);
        EXPECT_EQ(popUp->_standardRulesFrame->ActiveSelf(), !blackout);
    }
}

}  // namespace
}  // namespace Tovak::BingoClient
