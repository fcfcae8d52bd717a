/*
 * Builds the drifting balls and two large cards into one round screen, runs it for three seconds
 * and takes a picture. It then checks the balls listed as active: how many there are and how far
 * sideways they have strayed.
 */
#include <gtest/gtest.h>

#include "bingo/views/background/BackgroundBallsTemplate.h"
#include "bingo/views/background/TA_BGAnimations_BallSpawnerRotation.h"
#include "platform/core/Random.h"
#include "platform/engine/scene/SceneObject.h"

#include "bingo/views/tests/CardViewFixture.h"
#include "bingo/views/tests/RoundScreenShot.h"

namespace Tovak::BingoClient {
namespace {

using Core::TimeSpan;

// The balls drifting behind two cards of the round screen, a few seconds in.
TEST(RoundScreenScreenshots, BackgroundBallsBehindTheCards) {
    // Seeding comes before the template is built, so the draws behind the picture start from the
    // same point on each run.
    Core::Random::Shared().Reseed(7);
    Testing::CardViewFixture s;
    Testing::RoundScreenShot shot{s.f};
    BackgroundBallsTemplate background = BackgroundBallsTemplate::Build(*s.screen.root);
    CardView& left = s.AddCard(0, {-2.68f, 0});
    CardView& right = s.AddCard(1, {2.68f, 0});
    auto leftModel = Testing::CardModel(BingoClient::Testing::LargeCard("card-1"), 0);
    auto rightModel = Testing::CardModel(BingoClient::Testing::LargeCard("card-2"), 1);
    left.BindToCardModel(leftModel);
    right.BindToCardModel(rightModel);
    s.f.driver.RunFor(TimeSpan::FromSeconds(3), 60);
    shot.Shoot("background-balls");

    const auto shown = background.spawner->_ballsActive.size();
    EXPECT_GE(shown, 15u);
    EXPECT_LE(shown, 24u);
    for (const auto& ball : background.spawner->_ballsActive) {
        // The bound is on the ball's centre, to either side of x = 0.
        EXPECT_LT(std::abs(ball->Transform().Position().x), 5.8f) << ball->Name();
    }
}

}  // namespace
}  // namespace Tovak::BingoClient
