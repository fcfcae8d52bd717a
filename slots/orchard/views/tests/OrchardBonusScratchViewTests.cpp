/*
 * Drives the bonus round's scratch card frame by frame, against a model that records the calls
 * made on it. The fixture builds the view, shows it a card and taps cells by pressing their
 * buttons. Results are read back from the cells' texts and states, the pick index and the recorded
 * daub requests. A tap counts only once the card has been shown and stepped until it takes input.
 * The first two tests set numbers on the card directly; the later ones go through a whole showing,
 * with its countdown, a friend's turn, a failed request, the finish or a restore.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/avatars/ProfileAvatarSpriteRendererView.h"
#include "framework/sprites/SpriteRendererButton.h"
#include "platform/core/Random.h"
#include "platform/engine/ui/AText.h"
#include "protocol/common/SlotRoomBonusRoundFriend.pb.h"
#include "slots/orchard/views/OrchardBonusRoundTemplates.h"
#include "slots/orchard/views/OrchardBonusScratchCardCellView.h"
#include "slots/orchard/views/OrchardBonusScratchCardView.h"
#include "slots/orchard/views/OrchardBonusScratchFriendView.h"
#include "slots/orchard/views/OrchardBonusScratchView.h"
#include "slots/orchard/views/OrchardBonusView.h"
#include "slots/orchard/views/tests/OrchardBonusRoundFixture.h"

namespace Tovak::SlotClient {
namespace {

using CellState = OrchardBonusScratchCardCellView::State;
using Testing::BonusRoundFixture;

struct ScratchFixture : BonusRoundFixture {
    ScratchFixture() {
        // The randomizer is set on the class, not on one view, so it is shared by the whole
        // process. Seeding it again for each fixture keeps a test's draws independent of the tests
        // that ran before it.
        OrchardBonusView::SetRandomizer(Core::Random(7));
        scratch = &OrchardBonusRoundTemplates::Scratch(*root);
        scratch->Init(Di::Optional<Framework::IAudioService>(audio));
        scratch->InitScratch(model, {});
        // The handler captures this, so it counts into this very object: the fixture must stay
        // where it was constructed.
        finishing = scratch->Finished().Connect([this] { ++finished; });
        Step();
    }
    OrchardBonusScratchCardView& Card() { return *scratch->_cardView; }
    OrchardBonusScratchCardCellView& CellAt(int i) { return *Card().Cell(i); }
    std::string Picks() { return scratch->_picksText->Text(); }
    std::string Timer() { return scratch->_timerText->Text(); }
    // Shows the card and runs until the card opens to taps.
    void ShowAndOpen(std::shared_ptr<Api::SlotRoomBonusRoundCardDetails> shown, int seconds = 30) {
        card = std::move(shown);
        scratch->Show(card, seconds);
        // Waits for the card to open instead of running a fixed time, and gives up after 200
        // frames. The assertion below then tells a card that stayed closed from a later failure.
        for (int frame = 0; frame < 200 && !scratch->IsInputAllowed(); ++frame) {
            Step();
        }
        ASSERT_TRUE(scratch->IsInputAllowed());
    }
    // Presses the button without first asking whether the card takes input, so that tests can also
    // tap a closed or finished card and check that nothing comes of it.
    void Tap(int cell) { CellAt(cell)._daubButton->Press(); }
    std::vector<std::string> Daubs() const {
        std::vector<std::string> daubs;
        for (const std::string& call : *model->calls) {
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test: "Daub(6)" is kept and the model's other calls are dropped, with the order of
            // the requests preserved.
            if (call.rfind("Daub(", 0) == 0) {
                daubs.push_back(call);
            }
        }
        return daubs;
    }

    OrchardBonusScratchView* scratch = nullptr;
    std::shared_ptr<Api::SlotRoomBonusRoundCardDetails> card;
    int finished = 0;
    Core::EventConnection finishing;
};

// The split is by rank, with a third rounded down and the remainder left to the top level. Fifteen
// numbers give 5, 5 and 5; ten give 3, 3 and 4, so ranks 6 to 9 are all LevelThree.
TEST(OrchardBonusScratchCardTest, EachMultiplierTakesTheThirdOfTheCardItFallsIn) {
    struct Case {
        int count;
        std::vector<CellState> expected;  // by position in ascending order
    };
    using S = CellState;
    const Case cases[] = {
        {15,
         {S::LevelOne, S::LevelOne, S::LevelOne, S::LevelOne, S::LevelOne, S::LevelTwo, S::LevelTwo,
          S::LevelTwo, S::LevelTwo, S::LevelTwo, S::LevelThree, S::LevelThree, S::LevelThree, S::LevelThree,
          S::LevelThree}},
        {10,
         {S::LevelOne, S::LevelOne, S::LevelOne, S::LevelTwo, S::LevelTwo, S::LevelTwo, S::LevelThree,
          S::LevelThree, S::LevelThree, S::LevelThree}},
    };
    ScratchFixture f;
    for (const Case& c : cases) {
        std::vector<float> numbers;
        // The numbers go in from largest to smallest while the expectations run upwards, so the
        // test passes only if the rank comes from the value and not from the place in the list.
        // Multiples of 0.5 are exact in a float, which lets the lookup below find them by
        // equality.
        for (int i = c.count; i >= 1; --i) {
            numbers.push_back(static_cast<float>(i) * 0.5f);
        }
        f.Card().SetNumbers(numbers);
        for (int k = 0; k < c.count; ++k) {
            EXPECT_EQ(f.Card().GetMultiplierCategory(static_cast<float>(k + 1) * 0.5f), c.expected[k])
                << c.count << " numbers, position " << k;
        }
        // The largest number set here is 7.5, so 99 is not on the card and falls back to the
        // lowest level.
        EXPECT_EQ(f.Card().GetMultiplierCategory(99), S::LevelOne);
    }
}

TEST(OrchardBonusScratchCardTest, PlacesTheServersNumbersAndResetsOnlyFromTheSecondPlacing) {
    ScratchFixture f;
    std::vector<float> numbers;
    for (int i = 0; i < 15; ++i) {
        numbers.push_back(static_cast<float>(i) + 1.5f);
    }
    f.Card().SetNumbers(numbers);
    std::vector<std::string> shown;
    for (int i = 0; i < 15; ++i) {
        shown.push_back(f.CellAt(i)._multiplierTexts[0]->Text());
        // Moves every cell away from Reset, so that the second placing has something visible to
        // undo.
        f.CellAt(i).SetState(CellState::LevelTwo);
    }
    // Both lists are sorted as text, because the test does not fix which cell a number lands in.
    // The text order puts "x10.5" before "x2.5", which does no harm as both sides are sorted
    // alike.
    std::sort(shown.begin(), shown.end());
    std::vector<std::string> wanted;
    for (const float number : numbers) {
        wanted.push_back("x" + Core::Format("{0}", number));
    }
    std::sort(wanted.begin(), wanted.end());
    EXPECT_EQ(shown, wanted);
    EXPECT_EQ(f.CellAt(0)._multiplierTexts[0]->Text().substr(0, 1), "x");
    // The first placing leaves the cells as they were; the second covers them all again.
    EXPECT_EQ(f.CellAt(0).CurrentState(), CellState::LevelTwo);
    f.Card().SetNumbers(numbers);
    for (int i = 0; i < 15; ++i) {
        EXPECT_EQ(f.CellAt(i).CurrentState(), CellState::Reset) << i;
    }
}

TEST(OrchardBonusScratchViewTest, TheCountdownShowsTwoSecondsLessAndTimesOutOnTheCard) {
    ScratchFixture f;
    f.scratch->Show(BonusRoundFixture::Card(false), 10);
    f.Step();
    EXPECT_EQ(f.Timer(), ":8s");
    std::vector<std::string> seen{f.Timer()};
    // Read half-way between the ticks.
    f.Run(0.5);
    // With the half second already run, the reads fall at 1.5 s, 2.5 s and so on up to 8.5 s,
    // giving ":7s" down to ":0s". Reading on the tick itself would make the result hang on frame
    // rounding.
    for (int second = 0; second < 8; ++second) {
        f.Run(1);
        seen.push_back(f.Timer());
    }
    EXPECT_EQ(seen,
              (std::vector<std::string>{":8s", ":7s", ":6s", ":5s", ":4s", ":3s", ":2s", ":1s", ":0s"}));
    // The picks left are revealed on the card, 0.05 s apart, and nothing goes to the server.
    f.Run(0.5);
    EXPECT_EQ(f.scratch->CurrentPlayerIndex(), 5);
    EXPECT_EQ(f.scratch->DaubedIndexes().size(), 5u);
    EXPECT_TRUE(f.Daubs().empty());
    EXPECT_EQ(f.finished, 0);
}

TEST(OrchardBonusScratchViewTest, ACardShownWithTwoSecondsOrLessIsRevealedAtOnceAndTakesNoTap) {
    // Two seconds less than 2 is 0 and two less than 0 is negative; both must read ":0s".
    for (const int seconds : {2, 0}) {
        ScratchFixture f;
        f.scratch->Show(BonusRoundFixture::Card(false), seconds);
        f.Step();
        EXPECT_EQ(f.Timer(), ":0s") << seconds;
        f.Run(2);
        f.Tap(0);
        f.Tap(1);
        f.Step();
        EXPECT_EQ(f.scratch->CurrentPlayerIndex(), 5) << seconds;
        EXPECT_TRUE(f.Daubs().empty()) << seconds;
    }
}

TEST(OrchardBonusScratchViewTest, AFriendDaubsThePickAfterThePlayersWithADaubOfItsOwn) {
    ScratchFixture f;
    f.ShowAndOpen(BonusRoundFixture::Card(true));
    EXPECT_EQ(f.Picks(), ":4");
    // The score is set before the tap, so that it is already in the model when the daub updates
    // the score text.
    f.model->bonusRoundCurrentScore = 1212;
    f.Tap(6);
    f.Step();
    // The picks text counts the player's own picks. It goes from 4 to 3 with this tap and stays at
    // 3 when the friend's daub lands below, although the pick index moves on by two.
    EXPECT_EQ(f.Picks(), ":3");
    EXPECT_EQ(f.scratch->_scoreText->Text(), "1,212");
    EXPECT_EQ(f.CellAt(6)._multiplierTexts[0]->Text(), "x12");
    EXPECT_EQ(f.CellAt(6).CurrentState(), f.Card().GetMultiplierCategory(12));
    EXPECT_FALSE(f.CellAt(6).IsInteractable());
    // The friend's daub is its own request, to another cell; its multiplier shows when its flight lands.
    ASSERT_EQ(f.Daubs().size(), 2u);
    EXPECT_EQ(f.Daubs()[0], "Daub(6)");
    EXPECT_NE(f.Daubs()[1], "Daub(6)");
    EXPECT_FALSE(f.scratch->IsInputAllowed());
    f.Run(0.6);
    EXPECT_EQ(f.scratch->CurrentPlayerIndex(), 2);
    const int friendCell = f.scratch->DaubedIndexes()[1];
    EXPECT_EQ(f.CellAt(friendCell)._multiplierTexts[0]->Text(), "x3");
    EXPECT_EQ(f.Picks(), ":3");
    f.Run(0.3);
    EXPECT_TRUE(f.scratch->IsInputAllowed());
    // The friend's name is shown as written.
    EXPECT_EQ(f.scratch->_friendViews[0]->Avatar()->_name->PlainText(), "<color=red>Eve</color>");
    EXPECT_FALSE(f.scratch->_friendViews[1]->Object().ActiveSelf());

    // The player's next tap takes pick 2.
    const int free = friendCell == 0 ? 1 : 0;
    f.Tap(free);
    f.Step();
    EXPECT_EQ(f.CellAt(free)._multiplierTexts[0]->Text(), "x7");
    EXPECT_EQ(f.Picks(), ":2");
    EXPECT_EQ(f.finished, 0);
}

TEST(OrchardBonusScratchViewTest, ADaubTheServerDidNotRecordLeavesTheCellAndThePick) {
    ScratchFixture f;
    f.ShowAndOpen(BonusRoundFixture::Card(false));
    f.Run(1);
    f.model->failingDaubs = {4};
    f.Tap(4);
    f.Step();
    EXPECT_EQ(f.scratch->CurrentPlayerIndex(), 0);
    EXPECT_TRUE(f.scratch->DaubedIndexes().empty());
    EXPECT_TRUE(f.CellAt(4).IsInteractable());
    EXPECT_EQ(f.CellAt(4).CurrentState(), CellState::Replace);
    EXPECT_EQ(f.Picks(), ":5");
    EXPECT_TRUE(f.scratch->IsInputAllowed());
    // The failed request left the pick index at 0, so this tap on another cell still receives the
    // first pick's number, x12.
    f.Tap(5);
    f.Step();
    EXPECT_EQ(f.scratch->DaubedIndexes(), std::vector<int>{5});
    EXPECT_EQ(f.CellAt(5)._multiplierTexts[0]->Text(), "x12");
}

TEST(OrchardBonusScratchViewTest, OnlyThePlayersOwnLastPickFinishesTheCard) {
    ScratchFixture f;
    f.ShowAndOpen(BonusRoundFixture::Card(false));
    for (int pick = 0; pick < 5; ++pick) {
        EXPECT_EQ(f.finished, 0) << pick;
        f.Tap(pick * 2);
        f.Step();
    }
    EXPECT_EQ(f.finished, 1);
    // The card is used up after taps on cells 0, 2, 4, 6 and 8. Cell 1 is still covered, yet
    // tapping it sends no sixth request.
    f.Tap(1);
    f.Step();
    EXPECT_EQ(f.Daubs().size(), 5u);
    EXPECT_EQ(f.Picks(), ":0");
}

TEST(OrchardBonusScratchViewTest, ACardShownAgainRestoresItsDaubsInOrderFromPickZero) {
    ScratchFixture f;
    auto card = BonusRoundFixture::Card(false);
    card->add_daubed_indexes(4);
    card->add_daubed_indexes(9);
    f.scratch->Show(card, 30);
    f.Step();
    // The pick index starts at 0 even though the card arrives with two daubs; they are played back
    // over the following frames.
    EXPECT_EQ(f.scratch->CurrentPlayerIndex(), 0);
    std::vector<int> restored;
    for (int frame = 0; frame < 30; ++frame) {
        f.Step();
        for (const int cell : {4, 9}) {
            // A cell counts as restored once it refuses taps and has left Reset. It is noted the
            // first time this holds, so the list keeps the order in which the cells came back.
            if (std::find(restored.begin(), restored.end(), cell) == restored.end() &&
                !f.CellAt(cell).IsInteractable() && f.CellAt(cell).CurrentState() != CellState::Reset) {
                restored.push_back(cell);
            }
        }
    }
    EXPECT_EQ(restored, (std::vector<int>{4, 9}));
    // Restored cells show x5 and x10, not the x12 that a first tap on this kind of card brings.
    EXPECT_EQ(f.CellAt(4)._multiplierTexts[0]->Text(), "x5");
    EXPECT_EQ(f.CellAt(9)._multiplierTexts[0]->Text(), "x10");
    EXPECT_EQ(f.CellAt(9).CurrentState(), CellState::LevelTwo);
    EXPECT_EQ(f.Picks(), ":3");
}

TEST(OrchardBonusScratchViewTest, TheCardWithTwoPicksAndTheFriendsDaubLooksFinished) {
    ScratchFixture f;
    f.ShowAndOpen(BonusRoundFixture::Card(true));
    f.Run(0.8);
    f.model->bonusRoundCurrentScore = 2200;
    f.Tap(2);
    // The friend's daub follows the first tap and closes input for under a second. The full second
    // lets it land, so that the second tap is accepted.
    f.Run(1);
    f.Tap(13);
    f.Run(0.5);
    f.Shoot("bonus-card");
}

}  // namespace
}  // namespace Tovak::SlotClient
