/*
 * Checks the round's card, ball strip and pointing hand inside the whole tutorial scene, run
 * headless over fakes. The card and strip tests begin from CardShown, which has already tapped the
 * purchase through; the hand test makes that walk itself, as it adds a hand service to the scene
 * before Start. The bodies then call the views directly and read their fields. Frames are run only
 * where a result is due later than the call that causes it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bingo/CardViewModel.h"
#include "bingo/views/info/BallView.h"
#include "bingo/views/tutorial/TutorialBallCallsHistoryView.h"
#include "framework/hands/HandService.h"
#include "framework/hands/HandTemplates.h"
#include "onboarding/views/tests/TutorialSceneWalk.h"
#include "platform/engine/ui/WorldText.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Application::Testing {
namespace {

using View = TutorialSceneWalk::View;

// The scene started and the card bound (step 2), the patterns closed.
struct CardShown : TutorialSceneWalk {
    CardShown() {
        Start();
        // Frames are run before the tap and again after it, so the scene and then the purchase
        // have time to play out before a test body looks at the card.
        Run(0.5);
        TapBuy();
        Run(0.5);
    }
    BingoClient::CardViewModel& Model() { return *Card().CardModel(); }
};

TEST(TutorialCard, ShowsTheFreeCellsPowerUpAndTheOtherNumbers) {
    CardShown f;
    for (int cell = 0; cell < BingoClient::TutorialCardView::CellCount; ++cell) {
        SCOPED_TRACE(cell);
        const BingoClient::CardCellView& shown = *f.Card()._cardCells[cell];
        // The free cell alone carries an item; a booster that slipped to a neighbouring cell fails
        // here under that cell's index.
        EXPECT_EQ(shown.CurrentItem(),
                  cell == BingoClient::TutorialCardView::FreeCell ? Api::SingleDaubBooster : Api::None);
        EXPECT_FALSE(shown.IsDaubed());
        EXPECT_EQ(shown.CellNumber(), f.Model().Cells()[cell]);
    }
}

TEST(TutorialCard, ATapDaubsTheModelWithoutRaisingACellUpdate) {
    CardShown f;
    int updates = 0;
    (void)f.Model().CellUpdated().Add([&](int) { ++updates; });
    // No frame runs between the click and the checks, so the model and the cell's view must both
    // be daubed within this call.
    f.Card().OnCellClick(View::Cell50);
    EXPECT_TRUE(f.Model().Daubs()[View::Cell50]);
    EXPECT_TRUE(f.Card()._cardCells[View::Cell50]->IsDaubed());
    EXPECT_EQ(updates, 0);
}

TEST(TutorialCard, AWonCardShowsItsPlaceAFrameLater) {
    for (const int place : {0, 2}) {
        CardShown f;
        f.Model().SetCardState(Api::bingo);
        f.Model().UpdateCardState();
        f.Model().SetCardPlace(place);
        EXPECT_TRUE(f.Card()._goodBingoAnimation->Object().ActiveInHierarchy());
        EXPECT_EQ(f.Card()._bingoPlace->Text(), "") << "not in the frame of the change";
        f.driver.Step();
        // Place 0 stands for no place and stays empty even after the frame; place 2 reads as 2nd,
        // so the number is shown as given, not shifted by one.
        EXPECT_EQ(f.Card()._bingoPlace->Text(), place == 0 ? "" : "2<sup>nd</sup>");
    }
}

TEST(TutorialBallStrip, KeepsNineBallsAndReusesTheOldestForTheTenth) {
    CardShown f;
    BingoClient::TutorialBallCallsHistoryView& strip = f.Strip();
    strip.Clear();
    std::vector<BingoClient::BallView*> made;
    for (int number = 1; number <= 9; ++number) {
        // Gives 7, 14 and so on up to 63: nine different numbers, none of them the 75 that
        // follows.
        strip.AddNewBall(number * 7);
        made.push_back(strip.Balls().front().Get());
    }
    ASSERT_EQ(strip.Balls().size(), 9U);
    // New balls enter at the front, so the back one is the first added, number 7. Its pointer is
    // kept to compare identity: the tenth ball must be this same object, moved to the front with
    // its text rewritten.
    BingoClient::BallView* oldest = strip.Balls().back().Get();
    strip.AddNewBall(75);
    EXPECT_EQ(strip.Balls().size(), 9U);
    EXPECT_EQ(strip.Balls().front().Get(), oldest);
    EXPECT_EQ(oldest->_numberText->Text(), "75");
}

TEST(TutorialBallStrip, ABallOutsideTheColumnsTakesTheFirstSpriteAndIsLogged) {
    CardShown f;
    BingoClient::TutorialBallCallsHistoryView& strip = f.Strip();
    // 76 is one past the last of 75 balls and falls back to the front sprite, while 75 is still in
    // range and takes the back one; a bound off by one would break one of the two lines.
    EXPECT_EQ(strip.GetBingoSprite(76, 75), strip._bingoBallSprites.front());
    EXPECT_EQ(strip.GetBingoSprite(75, 75), strip._bingoBallSprites.back());
    const std::vector<std::string> lines = f.log.Lines();
    EXPECT_NE(
        std::find(lines.begin(), lines.end(),
                  "ERROR|The bingo ball number is out range: bingoBallNumber=76, numberOfBingoBalls=75"),
        lines.end());
}

TEST(TutorialHand, APointingHandStandsOnTheBlinkingCell) {
    TutorialSceneWalk f;
    Framework::HandService& hands = f.scene.CreateObject("Hands").AddComponent<Framework::HandService>();
    Framework::SetHandTemplates(hands);
    f.Start();
    f.Run(0.5);
    f.TapBuy();
    f.Run(0.5);
    f.ClosePatterns();
    f.Run(3.2);
    // Fatal on purpose: a hand placed during another step would not picture the cell this test is
    // about.
    ASSERT_EQ(f.view->CurrentStep(), 4);
    Engine::SceneObject& cell = f.Cell(View::Cell50);
    Engine::Ref<Framework::HandView> hand = hands.AddHand(cell, Framework::HandDirection::UpLeft, false);
    ASSERT_TRUE(hand);
    EXPECT_EQ(hand->Object().Parent(), &cell);
    f.Run(0.3);
    f.Shoot("tutorial-hand");
}

}  // namespace
}  // namespace Tovak::Application::Testing
