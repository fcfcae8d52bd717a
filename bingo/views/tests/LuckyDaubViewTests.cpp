/*
 * Drives the lucky-daub offer through its life: pricing, the tap on apply or close, the countdown,
 * the rockets' launch and the final hiding. The fakes supply coins, cards and replies, and record
 * the calls the tests count. A reply raised through applyLuckyDaubToCards starts the launch, whose
 * end, good or bad, shows as one more hide on the lucky-daub fake.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bingo/views/tests/BoostersFixture.h"
#include "platform/engine/testing/Near.h"

namespace Tovak::BingoClient {
namespace {

using Engine::Testing::Near;

// Matches whole lines, arguments included, so "CallLuckyBingo(1)" does not count a
// "CallLuckyBingo(0)".
int Count(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

// Four cards of the finished round (the last one won) and the offer at 20 lucky coins a card.
struct LuckyDaubViewTests : ::testing::Test, Testing::BoostersFixture {
    LuckyDaubViewTests() {
        // The card models are read right after this. The round's id and the won card are set
        // before the offer starts, so its price comes to 3 playable cards times 20, which is 60.
        StartPanel(4);
        bingo->roundId = cardModels[0]->roundId;
        cardModels[3]->cardState = Api::CardState::bingo;
        lucky->luckyDaubPrice = 20;
        StartOffer();
        lucky->isLuckyDaubRoutineInProgress.SetValue(true);
        f.driver.Step();
    }
    std::string Price() const { return offer->_applyMultiplierText->Text(); }
    // Every card's first free cell marked, the won one's too.
    IBoostersViewModel::CardEffects Reply() const {
        return Daubs({{cardModels[0]->cardId, {1}},
                      {cardModels[1]->cardId, {2}},
                      {cardModels[2]->cardId, {3}},
                      {cardModels[3]->cardId, {4}}});
    }
};

TEST_F(LuckyDaubViewTests, PricesThePlayableCardsOfTheRoundAndAppliesOnlyWithEnoughCoins) {
    EXPECT_EQ(offer->LayoutState(), LuckyDaubView::Offer);
    EXPECT_EQ(Price(), "60");
    // At 59 the tap opens the pop-up and leaves the button usable; at 60 it applies and disables
    // the button. The counts add up over both rounds, so the pop-up's stays at 1.
    for (const std::int64_t balance : {59, 60}) {
        inventory->luckyCoins.SetValue(balance);
        offer->_applyButton->Press();
        EXPECT_EQ(Count(*bingo->calls, "ApplyLuckyDaub"), balance == 60 ? 1 : 0) << balance;
        EXPECT_EQ(Count(*bingoPopUps->calls, "ShowNotEnoughLuckyCoinsPopUp"), 1) << balance;
        EXPECT_EQ(offer->_applyButton->IsInteractable(), balance == 59) << "the offer stays after a refusal";
    }
    EXPECT_EQ(lucky->hides, 0);
    EXPECT_EQ(Count(audio->calls, "PlaySound(ButtonTap, 0, 1)"), 2);
}

TEST_F(LuckyDaubViewTests, CountsTheSecondsDownInWords) {
    for (const auto& [seconds, text] : std::vector<std::pair<int, std::string>>{
             {10, "10 seconds remaining"}, {7, "7 seconds remaining"}, {1, "1 second remaining"}}) {
        lucky->timerUpdated.Raise(seconds);
        EXPECT_EQ(offer->_timerText->Text(), text);
    }
    // Closing hides the offer without spending anything.
    offer->_closeButton->Press();
    EXPECT_EQ(lucky->hides, 1);
    EXPECT_EQ(Count(*bingo->calls, "ApplyLuckyDaub"), 0);
}

TEST_F(LuckyDaubViewTests, LaunchesCardAfterCardAfterTenFramesThenCallsTheBingosAndHides) {
    auto effects = Reply();
    std::vector<Api::LuckyRocketCallResult> results(1);
    boosters->applyLuckyDaubToCards.Raise(&effects, &results);
    EXPECT_EQ(offer->LayoutState(), LuckyDaubView::Launch);
    // The rockets exist as soon as the reply arrives but stay inactive; switching active is what
    // the loop below records as take-off.
    const auto rockets = offer->SpawnedTokens();
    ASSERT_EQ(rockets.size(), 3u) << "the won card gets none";

    // The frame in which each rocket takes off, counted from the reply.
    std::vector<int> takeOff(3, -1);
    // Forty frames are enough for the last rocket, due about 10 + 18 = 28 frames after the reply.
    for (int frame = 1; frame <= 40; ++frame) {
        f.driver.Step();
        for (std::size_t r = 0; r < rockets.size(); ++r) {
            if (takeOff[r] < 0 && rockets[r]->Object().ActiveSelf()) {
                takeOff[r] = frame;
            }
        }
    }
    EXPECT_EQ(takeOff[0], LuckyDaubView::LaunchWaitFrames);
    // At 60 frames a second 0.15 s is 9 frames and 0.3 s is 18; the tolerance of one allows for
    // rounding to whole frames.
    EXPECT_NEAR(takeOff[1] - takeOff[0], 9, 1) << "0.15 s later";
    EXPECT_NEAR(takeOff[2] - takeOff[0], 18, 1) << "0.3 s later";

    const auto& first = *rockets[0];
    // 21 points make 20 equal steps of 0.05, so index 10 is the curve's middle, compared with
    // Bezier at 0.5 below.
    EXPECT_EQ(first.Waypoints().size(), 21u);
    EXPECT_TRUE(Near(first.ControlPoint(), {(first.StartPoint().x + first.EndPoint().x) / 2, 4, 0}));
    EXPECT_TRUE(Near(first.Waypoints().front(), first.StartPoint()));
    EXPECT_TRUE(Near(first.Waypoints().back(), first.EndPoint()));
    EXPECT_TRUE(Near(
        first.Waypoints()[10],
        LuckyDaubFlyingTokenView::Bezier(0.5f, first.StartPoint(), first.ControlPoint(), first.EndPoint())));

    Advance(1.0);
    EXPECT_EQ(Count(*bingo->calls, "CallLuckyBingo(1)"), 1) << "after the last card's mark";
    EXPECT_EQ(Count(*boosters->calls, "AnimateItemOnCell(2, 3, 9)"), 1);
    EXPECT_EQ(Count(audio->calls, "PlaySound(LuckyRocketLanding, 0, 1)"), 3);
    EXPECT_EQ(lucky->hides, 0);
    // The offer stays up for a while after the bingos are called: no hide yet above, one after
    // these further 3.05 s.
    Advance(3.05);
    EXPECT_EQ(lucky->hides, 1);
    EXPECT_TRUE(offer->SpawnedTokens().empty());
}

TEST_F(LuckyDaubViewTests, AFailedLandingOrAnEmptyReplyStillHidesTheOffer) {
    boosters->animateItemOnCellFails = true;
    auto effects = Reply();
    boosters->applyLuckyDaubToCards.Raise(&effects, nullptr);
    // Much shorter than the wait of a good launch: a failed landing skips the bingo call and hides
    // early.
    Advance(1.5);
    EXPECT_EQ(lucky->hides, 1) << "the failed landing ended the launch";
    EXPECT_EQ(Count(*bingo->calls, "CallLuckyBingo(0)"), 0);
    EXPECT_TRUE(offer->SpawnedTokens().empty());

    auto none = IBoostersViewModel::CardEffects();
    // An empty reply and a null one each hide at once, with no frame in between, taking the count
    // from 1 to 3.
    boosters->applyLuckyDaubToCards.Raise(&none, nullptr);
    boosters->applyLuckyDaubToCards.Raise(nullptr, nullptr);
    EXPECT_EQ(lucky->hides, 3);
}

}  // namespace
}  // namespace Tovak::BingoClient
