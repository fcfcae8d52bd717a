/*
 * Brings the round screen to chosen moments and draws a picture of each. A test plays the fakes
 * forward, asserts the state where the view exposes one, and then shoots, so a picture isn't taken
 * of the wrong moment. The waits are picked to fall inside or just after an animation, so changing
 * an animation's length means revisiting them. Most scenes start from the two-card setup, while
 * the lucky-rocket scene builds four cards of its own.
 */
#include <gtest/gtest.h>

#include "bingo/views/tests/BoostersFixture.h"
#include "bingo/views/tests/RoundScreenShot.h"

namespace Tovak::BingoClient {
namespace {

using Api::ItemId;
using Core::TimeSpan;
using MeterState = BoosterMeterViewState;

// Two cards mid-round over the boosters panel, drawn headless.
struct BoosterShots : Testing::BoostersFixture {
    // Built from the base's scene before the constructor body starts the panel.
    Testing::RoundScreenShot shot{f};

    BoosterShots() {
        StartPanel();
        round->autoDaub = true;
        Daub(*cardModels[0], {0, 6, 18, 24, 3});
        Daub(*cardModels[1], {2, 7, 17, 21});
        NextBooster(ItemId::DoubleDaubBooster);
        // The top-left number of the first card, which AddCard makes 1. One called number is
        // enough to bring the meter out of hiding.
        CallBall(cardModels[0]->cells[0]);
    }
};

TEST(BoostersScreenshots, MeterFillingReadyAndCoolingDown) {
    BoosterShots s;
    s.autoDaub->autoDaubTimeToExpire.SetValue(TimeSpan::FromHours(2) + TimeSpan::FromMinutes(5));
    s.StartBadge();
    s.CountDaub();
    s.CountDaub();
    // Two daubs of four make half a fill, and 1.2 s is past its one-second animation.
    s.Advance(1.2);
    ASSERT_EQ(s.State(), MeterState::Active);
    s.shot.Shoot("boosters-meter-half-full");

    s.CountDaub();
    s.CountDaub();
    s.Advance(1.4);
    ASSERT_EQ(s.State(), MeterState::BoosterAvailable);
    s.shot.Shoot("boosters-meter-ready");

    s.TapApply();
    auto none = IBoostersViewModel::CardEffects();
    // An empty reply ends the apply, so the cooldown that follows has the meter to itself.
    s.boosters->applyBoosterToCards.Raise(&none);
    s.boosters->daubsDoneForBooster = 0;
    // Taken from the driver's clock, the one Advance moves. After 4.5 of the 10 seconds the
    // cooldown fill stands at about 0.45.
    s.boosters->boosterCoolDownEndTime = s.f.driver.Clock().UtcNow() + TimeSpan::FromSeconds(10);
    s.boosters->nextBoosterUpdated.Raise();
    s.Advance(4.5);
    ASSERT_EQ(s.State(), MeterState::Cooldown);
    s.shot.Shoot("boosters-meter-cooldown");
}

TEST(BoostersScreenshots, TokensHoveringAndLanding) {
    BoosterShots s;
    for (int daub = 0; daub < Testing::BoostersFixture::NeededDaubs; ++daub) {
        s.CountDaub();
    }
    s.Advance(1.2);
    s.TapApply();
    // Shorter than the 0.6 s first leg, so the tokens are caught in the air: two for each of the
    // two cards.
    s.Advance(0.45);
    ASSERT_EQ(s.Tokens().size(), 4u);
    s.shot.Shoot("boosters-tokens-hovering");

    auto effects = Testing::BoostersFixture::Daubs(
        {{s.cardModels[0]->cardId, {8, 16}}, {s.cardModels[1]->cardId, {4, 13}}});
    s.boosters->applyBoosterToCards.Raise(&effects);
    // Long enough for the flight to the marked cells, with the landing clip under way.
    s.Advance(0.68);
    s.shot.Shoot("boosters-tokens-landing");
}

TEST(BoostersScreenshots, BoosterLessonDimsTheScreenAroundTheRaisedCells) {
    BoosterShots s;
    s.guide->shouldShowBoosterTutorial = true;
    s.StartLesson();
    s.NextBooster(ItemId::InstantWinBooster);
    for (int daub = 0; daub < Testing::BoostersFixture::NeededDaubs; ++daub) {
        s.CountDaub();
    }
    // Covers the one-second fill and the half-second wait, with some time to spare for the slide
    // to appear.
    s.Advance(1.8);
    ASSERT_TRUE(s.lesson->_boosterTutorialSlides[0]->Object().ActiveSelf());
    s.lesson->_boosterTutorialSlides[0]->_closeButton->Press();
    s.Advance(0.45);
    auto effects =
        Testing::BoostersFixture::Daubs({{s.cardModels[0]->cardId, {8}}, {s.cardModels[1]->cardId, {4}}});
    s.boosters->applyBoosterToCards.Raise(&effects);
    // The button isn't pressed a second time, so the dimming and the raised cells are still there
    // for the picture.
    s.Advance(1.6);
    s.shot.Shoot("boosters-lesson-dimmed");
}

TEST(BoostersScreenshots, LuckyRocketOfferAndRocketsInFlight) {
    Testing::BoostersFixture s;
    Testing::RoundScreenShot shot{s.f};
    s.StartPanel(4);
    s.bingo->roundId = s.cardModels[0]->roundId;
    s.Daub(*s.cardModels[0], {0, 6, 18, 24, 3});
    s.Daub(*s.cardModels[1], {2, 7, 17, 21});
    s.Daub(*s.cardModels[2], {1, 11, 13});
    s.Daub(*s.cardModels[3], {4, 8, 16, 20});
    s.lucky->luckyDaubPrice = 20;
    s.services->luckyDaub.SetValue(true);
    s.StartOffer();
    s.lucky->isLuckyDaubRoutineInProgress.SetValue(true);
    s.lucky->timerUpdated.Raise(7);
    s.Advance(1.8);
    // The price of 20 is charged for each of the four cards, hence 80.
    ASSERT_EQ(s.offer->_applyMultiplierText->Text(), "80");
    shot.Shoot("lucky-rocket-offer");

    auto effects = Testing::BoostersFixture::Daubs({{s.cardModels[0]->cardId, {9}},
                                                    {s.cardModels[1]->cardId, {14}},
                                                    {s.cardModels[2]->cardId, {5}},
                                                    {s.cardModels[3]->cardId, {19}}});
    s.boosters->applyLuckyDaubToCards.Raise(&effects, nullptr);
    // The launch wait is counted in frames, so it is stepped in frames before the flight is timed
    // in seconds.
    s.f.driver.StepFrames(LuckyDaubView::LaunchWaitFrames);
    s.Advance(0.8);
    shot.Shoot("lucky-rockets-in-flight");
}

TEST(BoostersScreenshots, AutoDaubFreeTillLevel) {
    BoosterShots s;
    // Set before the badge starts; level 4 is still below the free level of 5, so the badge shows
    // the free state.
    s.inventory->freeAutoDaubLevel = 5;
    s.inventory->freeAutoDaubHintHidden = false;
    s.inventory->level.SetValue(4);
    s.StartBadge();
    s.Advance(0.5);
    ASSERT_EQ(s.badge->State(), AutoDaubView::TimerState::ShowFree);
    s.shot.Shoot("auto-daub-free-till-level");
}

}  // namespace
}  // namespace Tovak::BingoClient
