/*
 * Checks how a pointing hand made by HandService stays with the object it points at. The hand's
 * position is set by two paths, SetOffset at the moment of the call and following in each frame,
 * and the first test separates them by looking before and after a single step. The second checks
 * that the hand does not outlive its target.
 */
#include <gtest/gtest.h>

#include "framework/cameras/CameraLocator.h"
#include "framework/hands/HandService.h"
#include "framework/hands/HandTemplates.h"
#include "framework/hands/PointingHandView.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/testing/Near.h"
#include "platform/engine/testing/SceneFixture.h"

namespace Tovak::Framework {
namespace {

// An overlay hand over a card in a world drawn by one orthographic camera.
struct HandFixture {
    Engine::Testing::SceneFixture f;
    Engine::SceneObject& cameraObject = f.scene.CreateObject("Main Camera");
    HandService& service = f.scene.CreateObject("Overlay").AddComponent<HandService>();
    Engine::SceneObject& card = f.scene.CreateObject("Card");

    HandFixture() {
        cameraObject.Transform().SetLocalPosition({0, 0, -10});
        auto& camera = cameraObject.AddComponent<Engine::Camera>();
        camera.SetOrthographic(true);
        camera.SetOrthographicSize(9.6f);
        f.world.SetScreenSize(1080, 1920);
        SetHandTemplates(service);
        // The service's object and the card both get the same camera, so the hand is expected at
        // the card's own world position.
        for (Engine::SceneObject* drawn : {&service.Object(), &card}) {
            drawn->AddComponent<CameraLocator>()._camera = &camera;
        }
        card.Transform().SetLocalPosition({2, -3, 0});
    }
};

TEST(PointingHandViewTest, FollowsItsTargetAndAddsItsOffsetOnceEachTime) {
    HandFixture h;
    Engine::Ref<HandView> hand = h.service.AddHand(h.card, HandDirection::UpRight, true);
    ASSERT_TRUE(hand);
    // The cast is to a reference, so a hand of another type throws std::bad_cast here instead of
    // giving null.
    auto& view = dynamic_cast<PointingHandView&>(*hand);
    EXPECT_TRUE(view.IsInitialized());
    EXPECT_TRUE(Engine::Testing::Near(view.Object().Transform().Position(), Engine::Vector3(2, -3, 0)));

    view.SetOffset({0.5f, 0, 0});
    view.SetOffset({0.5f, 0, 0});
    // Each call adds to the current position: 2 + 0.5 + 0.5 = 3. The frame then places it afresh
    // at target plus offset, 2 + 0.5 = 2.5, so repeated calls do not pile up.
    EXPECT_TRUE(Engine::Testing::Near(view.Object().Transform().Position(), Engine::Vector3(3, -3, 0)))
        << "each call moves it at once";
    h.f.driver.Step();
    EXPECT_TRUE(Engine::Testing::Near(view.Object().Transform().Position(), Engine::Vector3(2.5f, -3, 0)))
        << "the next frame follows the target plus the offset";

    // The card moves before Unfollow() but no frame runs in between, so the hand never takes up
    // the new place.
    h.card.Transform().SetLocalPosition({-1, 1, 0});
    view.Unfollow();
    h.f.driver.Step();
    EXPECT_TRUE(Engine::Testing::Near(view.Object().Transform().Position(), Engine::Vector3(2.5f, -3, 0)));
}

TEST(PointingHandViewTest, GoesWithItsTarget) {
    HandFixture h;
    Engine::Ref<HandView> hand = h.service.AddHand(h.card, HandDirection::Left, true);
    ASSERT_TRUE(hand);
    h.card.Destroy();
    h.f.driver.Step();
    h.f.driver.Step();
    // The reference itself turns false once the hand is gone, so it can be tested without touching
    // the destroyed object.
    EXPECT_FALSE(hand);
}

}  // namespace
}  // namespace Tovak::Framework
