/*
 * Flies one effect between two symbols of a landed machine and follows it from both ends. The
 * handle that SlotFlyEffects returns gives the orders, and the view found under the machine's
 * object shows their result. Time moves only when the render driver runs, so the checks fall at
 * chosen moments of the flight.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/TimeSpan.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "slots/room/tests/SlotReelsFixture.h"
#include "slots/room/views/SlotFlyEffectView.h"

namespace Tovak::SlotClient {
namespace {

// A random wild's star made hidden at its reel's symbol, shown and flown to another cell: it glides there in
// the flight's time and stays; destroyed, its object goes and the engine's handle does nothing more.
TEST(SlotFlyEffectsTest, AStarFliesFromItsWildToTheCellAndItsHandleOutlivesItQuietly) {
    Testing::ReelFixture reels(9, {8}, 216, 384);
    ASSERT_TRUE(Testing::BuildLandedMachine(reels));
    Engine::SceneObject& machine = reels.render.scene.CreateObject("Machine");
    SlotFlyEffects effects(machine.Transform());
    const Engine::Vector3 from = reels.reels[2]->GetSymbolWorldPosition(0);
    const Engine::Vector3 to = reels.reels[0]->GetSymbolWorldPosition(2);

    const std::shared_ptr<ISlotFlyEffect> star = effects.Create(SlotFlyEffectKind::RandomWild, from);
    ASSERT_NE(star, nullptr);
    auto* view = machine.GetComponentInChildren<SlotFlyEffectView>(true);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->Object().ActiveSelf()) << "made hidden, for the engine's pool";
    EXPECT_EQ(view->Kind(), SlotFlyEffectKind::RandomWild);
    EXPECT_NE(view->Object().GetComponentInChildren<Engine::SpriteRenderer>(true), nullptr);

    star->SetActive(true);
    star->FlyToTarget(from, to, 0.5f);
    // A quarter of a second is half of the 0.5 s flight. Reel 0 stands left of reel 2, so x must
    // lie strictly between the two ends.
    reels.render.driver.RunFor(Core::TimeSpan::FromSeconds(0.25));
    EXPECT_TRUE(view->IsFlying());
    const Engine::Vector3 halfway = view->Object().Transform().Position();
    EXPECT_LT(halfway.x, from.x);
    EXPECT_GT(halfway.x, to.x);
    // This brings the total to 0.75 s, past the flight's end, so the checks below also show that
    // the star rests on its target.
    reels.render.driver.RunFor(Core::TimeSpan::FromSeconds(0.5));
    EXPECT_FALSE(view->IsFlying());
    EXPECT_NEAR(view->Object().Transform().Position().x, to.x, 1e-4);
    EXPECT_NEAR(view->Object().Transform().Position().y, to.y, 1e-4);

    effects.Destroy(star);
    // The frame gives the destruction time to take effect before the view is looked for.
    reels.render.driver.Step();
    EXPECT_EQ(machine.GetComponentInChildren<SlotFlyEffectView>(true), nullptr);
    star->SetActive(true);
    star->FlyToTarget(to, from, 0.5f);
    effects.Destroy(star);
}

}  // namespace
}  // namespace Tovak::SlotClient
