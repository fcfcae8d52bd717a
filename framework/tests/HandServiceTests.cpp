/*
 * Checks which hand template the service picks for a target, where it attaches the hand and how it
 * turns it. The scene holds a button under a canvas and a card without one, as the choice depends
 * on that and on the overlay flag. Both templates carry a fake view that records the target and
 * rotation it was given, which the tests read back from the hand that AddHand returns.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/contracts/testing/FakeHandView.h"
#include "framework/hands/HandService.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/testing/Near.h"
#include "platform/engine/testing/SceneFixture.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"

namespace Tovak::Framework {
namespace {

class HandServiceTest : public ::testing::Test {
protected:
    // The service is given the view on each template's root, not the template itself. The members
    // below are already built when this body runs.
    HandServiceTest() {
        service._spriteHand = spriteHand->Root().GetComponent<FakeHandView>();
        service._imageHand = imageHand->Root().GetComponent<FakeHandView>();
        canvas.AddComponent<Engine::Canvas>();
    }

    static std::shared_ptr<Engine::SceneTemplate> HandTemplate(const char* name) {
        return Engine::SceneTemplate::Build(
            name, [](Engine::SceneObject& root) { root.AddComponent<FakeHandView>(); });
    }

    // The order of these members matters: the service, canvas, button and card are references into
    // this fixture's scene, so it has to be built first and destroyed last. The button likewise
    // needs the canvas before it.
    Engine::Testing::SceneFixture fixture;
    std::shared_ptr<Engine::SceneTemplate> spriteHand = HandTemplate("SpriteHand");
    std::shared_ptr<Engine::SceneTemplate> imageHand = HandTemplate("ImageHand");
    HandService& service = fixture.scene.CreateObject("Overlay").AddComponent<HandService>();
    Engine::SceneObject& canvas = fixture.scene.CreateObject<Engine::RectTransform>("Canvas").Object();
    Engine::SceneObject& button = canvas.CreateChild<Engine::RectTransform>("Button").Object();
    Engine::SceneObject& card = fixture.scene.CreateObject("Card");
};

TEST_F(HandServiceTest, ChoosesTheTemplateAndTheParent) {
    struct Case {
        Engine::SceneObject* target;
        bool isOverlay;
        const char* hand;
        Engine::SceneObject* parent;
    };
    // The image hand is expected only for the button without the overlay flag. With the flag set,
    // both targets get the sprite hand.
    for (const Case& c :
         {Case{&button, false, "ImageHand", &button}, Case{&button, true, "SpriteHand", nullptr},
          Case{&card, false, "SpriteHand", &card}, Case{&card, true, "SpriteHand", nullptr}}) {
        SCOPED_TRACE(c.target->Name() + (c.isOverlay ? " over" : ""));
        Engine::Ref<HandView> hand = service.AddHand(*c.target, HandDirection::UpRight, c.isOverlay);
        ASSERT_TRUE(hand);
        EXPECT_EQ(hand->Object().Name(), c.hand);
        // A null parent in the table stands for the service's own object, where the overlay hands
        // go.
        EXPECT_EQ(hand->Object().Parent(), c.parent ? c.parent : &service.Object());
        auto* fake = dynamic_cast<FakeHandView*>(&*hand);
        ASSERT_NE(fake, nullptr);
        EXPECT_EQ(fake->target.Get(), &c.target->Transform());
        EXPECT_EQ(fake->initializedRotation, Engine::Vector3(0, 0, 0));
        // The reference turns false once its hand is destroyed, so a holder can test it before
        // use.
        hand->Destroy();
        EXPECT_FALSE(hand);
    }
}

TEST_F(HandServiceTest, RotationByDirection) {
    struct Case {
        HandDirection direction;
        Engine::Vector3 rotation;
    };
    for (const Case& c :
         {Case{HandDirection::UpLeft, {0, 180, 0}}, Case{HandDirection::UpRight, {0, 0, 0}},
          Case{HandDirection::Left, {0, 0, -110}}, Case{HandDirection::Right, {180, 0, 68}}}) {
        // Earlier hands stay on the card, so each new one has to get its own rotation while the
        // others are still there.
        Engine::Ref<HandView> hand = service.AddHand(card, c.direction, false);
        EXPECT_EQ(dynamic_cast<FakeHandView&>(*hand).initializedRotation, c.rotation);
    }
}

}  // namespace
}  // namespace Tovak::Framework
