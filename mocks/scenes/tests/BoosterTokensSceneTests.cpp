/*
 * Opens the scene through the shared fixture and follows one token out of the pool and back. The
 * pool's active count tells where the token is: 1 while it is out, 0 once it has landed and been
 * returned. The test moves time on by hand through the driver.
 */
#include <gtest/gtest.h>

#include "bingo/views/boosters/BoosterFlyingTokenView.h"
#include "bingo/views/boosters/BoosterMeterView.h"
#include "mocks/scenes/boostertokens/BoosterTokensScene.h"
#include "mocks/scenes/boostertokens/MockFlyingTokensInstaller.h"
#include "mocks/scenes/cards/MockCardsView.h"
#include "mocks/scenes/tests/MockSceneFixture.h"

namespace Tovak::Mock {
namespace {

using Core::TimeSpan;

// The scene's cards view flies its tokens from a pool of 12 onto its cell, one out at a time.
TEST(BoosterTokensSceneTest, ATokenFliesOntoTheCardAndLandsOnItsCell) {
    MockSceneFixture f;
    f.Open(BoosterTokensSceneName);
    f.driver.Step();
    auto pool = f.SceneContainer().Resolve<BingoClient::BoosterFlyingTokenView::Pool>();
    // The flight is driven by members of the mock view, so the interface is cast down; null here
    // means that the scene bound some other view.
    auto* cards = dynamic_cast<MockCardsView*>(f.SceneContainer().Resolve<BingoClient::ICardsView>().get());
    ASSERT_NE(cards, nullptr);
    EXPECT_EQ(pool->NumTotal(), MockFlyingTokensInstaller::TokenPoolSize);
    cards->FlyToCard();
    ASSERT_NE(cards->TokenOut(), nullptr);
    EXPECT_EQ(pool->NumActive(), 1);
    f.driver.RunFor(TimeSpan::FromSeconds(0.3));
    f.Shoot("BoosterTokensFlight.png");
    // With the 0.3 seconds above, the token has had 1.3 seconds in the air before it is told to
    // land.
    f.driver.RunFor(TimeSpan::FromSeconds(1));
    cards->LandOnCard();
    f.driver.RunFor(TimeSpan::FromSeconds(3));
    EXPECT_EQ(cards->TokenOut(), nullptr) << "the landed token goes back to the pool";
    EXPECT_EQ(pool->NumActive(), 0);
    f.Shoot("BoosterTokensLanded.png");
}

}  // namespace
}  // namespace Tovak::Mock
