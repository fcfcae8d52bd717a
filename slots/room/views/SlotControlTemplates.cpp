/*
 * Builds the row of controls under the reels as one template: the bet panel on the left, the spin
 * and stop buttons in the middle, the max bet button on the right. Each Build function creates a
 * group under the root, adds its view component and points the view's references at the buttons
 * and texts it made. Texts that depend on the game start empty. Sorting orders count up from
 * ControlOrder, so that rims lie behind faces and faces behind texts.
 */
#include "slots/room/views/SlotControlTemplates.h"

#include "economy/contracts/views/XpRewardView.h"
#include "framework/sprites/SpriteRendererButton.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/render/DrawnSprites.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/WorldText.h"
#include "platform/engine/ui/widgets/Button.h"
#include "slots/contracts/ISlotViewModel.h"
#include "slots/room/views/BetPerLineView.h"
#include "slots/room/views/MaxBetButtonView.h"
#include "slots/room/views/SlotShapes.h"
#include "slots/room/views/SpinButtonView.h"

namespace Tovak::SlotClient::SlotControlTemplates {

namespace {

using namespace SlotShapes;
using Engine::Vector2;
using Engine::Vector3;

// Spin and stop share this size and the same centre, so that one can take the other's place.
constexpr float SpinDiameter = 2.5f;

// The badge rises from the spin button and fades out over 1.2 s.
std::shared_ptr<Engine::AnimationClip> XpRise() {
    auto clip = std::make_shared<Engine::AnimationClip>("XpRise");
    // The empty path is the object that carries the animation, XP_Reward. The curve starts at
    // 1.55, the height BuildSpin gives that object, so the badge does not jump when the clip
    // begins; change both together.
    clip->SetCurve("", "localPosition.y", Engine::AnimationCurve::EaseInOut(0, 1.55f, 1.2f, 1.8f));
    // Badge and text have their own colours, so each needs its own curve. They stay opaque until
    // 0.8 s and fade in the last 0.4 s. The paths are the names of the children made in BuildSpin.
    for (const char* path : {"IMG_Badge", "TMP_Xp"}) {
        clip->SetCurve(path, "color.a",
                       Engine::AnimationCurve(
                           {Engine::Keyframe(0, 1), Engine::Keyframe(0.8f, 1), Engine::Keyframe(1.2f, 0)}));
    }
    return clip;
}

// A round button with its caption and a gold rim.
Framework::SpriteRendererButton& Disc(Engine::SceneObject& parent, const char* name, Engine::Color face,
                                      const char* caption, const char* hint) {
    // The face is the button's own object, so that showing and hiding the button takes its rim and texts.
    Engine::SceneObject& object = parent.CreateChild(name);
    auto& renderer = object.AddComponent<Engine::SpriteRenderer>();
    renderer.SetSprite(Engine::DrawnSprites::Find("UI/Circle"));
    renderer.SetDrawMode(Engine::SpriteDrawMode::Sliced);
    renderer.SetSize(Vector2(SpinDiameter, SpinDiameter));
    renderer.SetColor(face);
    renderer.SetSortingOrder(ControlOrder + 1);
    // The rim is a larger disc one order behind the face; the 0.24 of extra diameter shows as a
    // ring 0.12 wide.
    Sliced(object, "IMG_Rim", "UI/Circle", {}, Vector2(SpinDiameter + 0.24f, SpinDiameter + 0.24f),
           ControlOrder, Colors::Gold);
    auto& button = Button(renderer);
    // The caption moves up by 0.15 when there is a hint, to make room for the line below it; alone
    // it is centred.
    Text(object, "TMP_Caption", caption, 7.5f, Engine::Color::White(),
         Vector3(0, hint != nullptr ? 0.15f : 0, 0), ControlOrder + 2);
    if (hint != nullptr) {
        Text(object, "TMP_Hint", hint, 2.2f, Colors::Cream, Vector3(0, -0.55f, 0), ControlOrder + 2);
    }
    return button;
}

// A small round stepper button with its sign.
Framework::SpriteRendererButton& Step(Engine::SceneObject& parent, const char* name, const char* sign,
                                      float x) {
    // The height of -0.12 is that of the bet text in BuildBet, so the signs and the amount stand
    // in one line.
    auto& button = Button(Sliced(parent, name, "UI/Circle", Vector3(x, -0.12f, 0), Vector2(0.7f, 0.7f),
                                 ControlOrder + 1, Colors::Gold));
    Text(button.Object(), "TMP_Sign", sign, 5, Colors::Ink, Vector3(0, 0.02f, 0), ControlOrder + 2);
    return button;
}

void BuildSpin(Engine::SceneObject& root) {
    Engine::SceneObject& spin = root.CreateChild("SpinButton");
    auto& view = spin.AddComponent<SpinButtonView>();
    view._spinSpriteButton = &Disc(spin, "BTN_Spin", Colors::Green, "SPIN", "HOLD FOR AUTO");
    view._stopSpriteButton = &Disc(spin, "BTN_Stop", Colors::Red, "STOP", nullptr);
    // Both discs are built in the same spot, so one has to start hidden; the group opens with the
    // spin button showing.
    view._stopSpriteButton->Object().SetActive(false);

    Engine::SceneObject& xp = spin.CreateChild("XP_Reward");
    // The badge is 0.6 high, so its lower edge starts at 1.25, level with the top of the button's
    // face.
    xp.Transform().SetLocalPosition(Vector3(0, 1.55f, 0));
    Sliced(xp, "IMG_Badge", "UI/Pill", {}, Vector2(1.5f, 0.6f), ControlOrder + 3, Colors::Ink);
    auto& badge = xp.AddComponent<Application::XpRewardView>();
    badge._text = &Text(xp, "TMP_Xp", "", 3.4f, Colors::Gold, {}, ControlOrder + 4);
    auto& animation = xp.AddComponent<Engine::Animation>();
    // The badge is built hidden and its clip does not start by itself, so it has to be shown and
    // played when there is a reward.
    animation.SetPlayAutomatically(false);
    animation.SetClip(XpRise());
    badge._animation = &animation;
    xp.SetActive(false);
    view._spinXpReward = &badge;
}

void BuildBet(Engine::SceneObject& root) {
    Engine::SceneObject& bet = root.CreateChild("BetPerLine");
    // The panel is 3.3 wide and reaches from -4.9 to -1.6, which leaves 0.23 to the spin button's
    // rim at -1.37. BuildMaxBet mirrors this at 3.25.
    bet.Transform().SetLocalPosition(Vector3(-3.25f, 0, 0));
    auto& view = bet.AddComponent<BetPerLineView>();
    Sliced(bet, "IMG_Panel", "UI/Panel", {}, Vector2(3.3f, 1.5f), ControlOrder, Colors::Ink);
    Sliced(bet, "IMG_Frame", "UI/Frame", {}, Vector2(3.3f, 1.5f), ControlOrder + 1, Colors::Gold);
    Text(bet, "TMP_Label", "TOTAL BET", 2.4f, Colors::Cream, Vector3(0, 0.45f, 0), ControlOrder + 2);
    view._betPerLineText =
        &Text(bet, "TMP_Bet", "", 3.4f, Colors::Gold, Vector3(0, -0.12f, 0), ControlOrder + 2);
    // With a diameter of 0.7 at 1.25 from the centre, the steppers end at 1.6, just inside the
    // panel's half width of 1.65, and leave 1.8 between them for the amount.
    view._decreaseBetSpriteButton = &Step(bet, "BTN_Decrease", "\u2212", -1.25f);
    view._increaseBetSpriteButton = &Step(bet, "BTN_Increase", "+", 1.25f);
}

void BuildMaxBet(Engine::SceneObject& root) {
    Engine::SceneObject& max = root.CreateChild("MaxBet");
    max.Transform().SetLocalPosition(Vector3(3.25f, 0, 0));
    auto& view = max.AddComponent<MaxBetButtonView>();
    Sliced(max, "IMG_Rim", "UI/Button", {}, Vector2(3.3f, 1.5f), ControlOrder, Colors::Gold);
    // The face is 0.2 smaller than the rim each way, so a gold border of 0.1 shows around it.
    // Unlike in Disc, rim and texts are siblings of the button's object: hiding that object alone
    // would leave them on screen.
    view._maxBetSpriteButton = &Button(Sliced(max, "BTN_MaxBet", "UI/Button", {}, Vector2(3.1f, 1.3f),
                                              ControlOrder + 1, Engine::Color::FromBytes(0xFB, 0x8C, 0x00)));
    Text(max, "TMP_Label", "MAX BET", 4.2f, Engine::Color::White(), Vector3(0, 0.2f, 0), ControlOrder + 2);
    view._betPerLineText =
        &Text(max, "TMP_Bet", "", 2.6f, Colors::Ink, Vector3(0, -0.33f, 0), ControlOrder + 2);
}

}  // namespace

// The spin group keeps the root's own position, and the other two are offset from it, so moving
// the root moves the whole row.
std::shared_ptr<Engine::SceneTemplate> Controls() {
    return Engine::SceneTemplate::Build("SlotControls", [](Engine::SceneObject& root) {
        BuildBet(root);
        BuildSpin(root);
        BuildMaxBet(root);
    });
}

}  // namespace Tovak::SlotClient::SlotControlTemplates
