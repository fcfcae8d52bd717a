/*
 * Builds the object trees for the win overlays, the free-spin views and the jackpot row, and
 * points each view's references at the objects made for it. Fanfare and JackpotFanfare share
 * BuildFanfare, which puts an animator on the root and the content on a child named "Panel";
 * FreeSpinCounter has the same split but is driven by triggers. The clips find that child by name,
 * so the name ties the trees to the controllers. FreeSpinFanfare has no animator and starts with
 * its whole root inactive. Pieces are layered by sorting order, counted up from OverlayOrder or
 * CoverOrder.
 */
#include "slots/room/views/SlotFanfareTemplates.h"

#include "framework/flyingtokens/IFlyingTokenViewModel.h"
#include "framework/sprites/SpriteRendererButton.h"
#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/WorldText.h"
#include "protocol/common/enums.pb.h"
#include "slots/contracts/ISlotGameService.h"
#include "slots/contracts/ISlotViewModel.h"
#include "slots/room/views/FanfareView.h"
#include "slots/room/views/FreeSpinFanfareView.h"
#include "slots/room/views/FreeSpinView.h"
#include "slots/room/views/JackpotFanfareView.h"
#include "slots/room/views/JackpotView.h"
#include "slots/room/views/PayoutView.h"
#include "slots/room/views/SlotShapes.h"

namespace Tovak::SlotClient::SlotFanfareTemplates {

namespace {

using namespace SlotShapes;
using Engine::AnimationCurve;
using Engine::Color;
using Engine::Vector2;
using Engine::Vector3;

const Color Shade(0.05f, 0.02f, 0.1f, 0.78f);
const Color Orange = Color::FromBytes(0xFB, 0x8C, 0x00);

// The panel shown for the clip's length, popping in from 0.6 of its size.
std::shared_ptr<Engine::AnimationClip> PanelClip(const char* name, bool shown) {
    auto clip = std::make_shared<Engine::AnimationClip>(name);
    // The shown clip ends with the last key of the pop; the hidden one animates no size and can be
    // far shorter.
    const float length = shown ? 0.35f : 0.05f;
    clip->SetLength(length);
    // The curve holds 1 or 0 from start to end, so the panel is already on when the pop begins. It
    // is bound to the child's name: under another name the object would be neither switched nor
    // scaled.
    clip->SetCurve("Panel", "active", AnimationCurve::Constant(0, length, shown ? 1 : 0));
    if (shown) {
        // The size overshoots and settles: 0.6 at the start, 1.06 at 0.25 s, 1 at 0.35 s. Both
        // axes share the curve, so the proportions hold throughout.
        const AnimationCurve pop({{0, 0.6f}, {0.25f, 1.06f}, {0.35f, 1}});
        clip->SetCurve("Panel", "localScale.x", pop);
        clip->SetCurve("Panel", "localScale.y", pop);
    }
    return clip;
}

// Hidden and Shown, entered from any state whenever "state" is 0 or 1.
std::shared_ptr<Engine::AnimatorController> StateController() {
    auto controller = std::make_shared<Engine::AnimatorController>("SlotFanfare");
    controller->AddParameter("state", Engine::AnimatorControllerParameterType::Int, 0);
    auto& layer = controller->AddLayer("Base Layer");
    layer.AddState("Hidden", PanelClip("FanfareHidden", false));
    layer.AddState("Shown", PanelClip("FanfareShown", true));
    // Setting "state" to 1 leads to Shown and to 0 leads to Hidden, whatever was playing; another
    // value matches neither and changes nothing. As a state may not re-enter itself, the pop plays
    // once while "state" stays at 1 instead of restarting over and over.
    for (const auto& [state, value] : {std::pair{"Hidden", 0}, std::pair{"Shown", 1}}) {
        layer.AddAnyStateTransition(state)
            .AddCondition(Engine::AnimatorConditionMode::Equals, static_cast<float>(value), "state")
            .SetCanTransitionToSelf(false);
    }
    return controller;
}

// Hidden and Shown, entered by the triggers "Show" and "Hide".
std::shared_ptr<Engine::AnimatorController> TriggerController() {
    auto controller = std::make_shared<Engine::AnimatorController>("SlotFreeSpinCounter");
    controller->AddParameter("Show", Engine::AnimatorControllerParameterType::Trigger);
    controller->AddParameter("Hide", Engine::AnimatorControllerParameterType::Trigger);
    auto& layer = controller->AddLayer("Base Layer");
    // Each trigger is tested only in the opposite state, so a "Show" raised while the counter is
    // already shown finds no transition and doesn't replay the pop.
    layer.AddState("Hidden", PanelClip("CounterHidden", false))
        .AddTransition("Shown")
        .AddCondition(Engine::AnimatorConditionMode::If, 0, "Show");
    layer.AddState("Shown", PanelClip("CounterShown", true))
        .AddTransition("Hidden")
        .AddCondition(Engine::AnimatorConditionMode::If, 0, "Hide");
    return controller;
}

// The callers pass the root, not the panel: the clips switch the panel off, and an animator
// sitting on it would go inactive along with it.
Engine::Animator& AddAnimator(Engine::SceneObject& root,
                              std::shared_ptr<Engine::AnimatorController> controller) {
    auto& animator = root.AddComponent<Engine::Animator>();
    animator.SetController(std::move(controller));
    return animator;
}

// A button with its caption, the face on the button's own object.
Framework::SpriteRendererButton& CaptionButton(Engine::SceneObject& parent, const char* name,
                                               const char* caption, Vector3 at, Color face) {
    // The rim is 0.1 larger than the face on each side and one order below it, so it shows as a
    // gold border. It is a child of the parent, not of the button, so hiding the button's object
    // alone would leave the rim standing.
    Sliced(parent, "IMG_ButtonRim", "UI/Button", at, Vector2(4.2f, 1.35f), OverlayOrder + 3, Colors::Gold);
    auto& button =
        Button(Sliced(parent, name, "UI/Button", at, Vector2(4.0f, 1.15f), OverlayOrder + 4, face));
    Text(button.Object(), "TMP_Caption", caption, 5, Color::White(), {}, OverlayOrder + 5);
    return button;
}

// The dimmed screen, the burst and the ribbon behind a title; the panel starts hidden.
Engine::SceneObject& Panel(Engine::SceneObject& root) {
    Engine::SceneObject& panel = root.CreateChild("Panel");
    // Larger than the 10.1 x 18 view by 0.25 at the left and right and by 0.3 above and below, so
    // the edges of the screen are dimmed too.
    Sliced(panel, "IMG_Shade", "UI/Panel", {}, Vector2(10.6f, 18.6f), OverlayOrder, Shade);
    Sliced(panel, "IMG_Burst", "UI/Circle", Vector3(0, 1.2f, 0), Vector2(8.6f, 8.6f), OverlayOrder + 1,
           Color(1, 0.76f, 0.03f, 0.22f));
    Sliced(panel, "IMG_Ribbon", "UI/Panel", Vector3(0, 1.2f, 0), Vector2(9.2f, 5.6f), OverlayOrder + 2,
           Colors::Ink);
    Sliced(panel, "IMG_RibbonFrame", "UI/Frame", Vector3(0, 1.2f, 0), Vector2(9.2f, 5.6f), OverlayOrder + 3,
           Colors::Gold);
    panel.SetActive(false);
    return panel;
}

// Builds what the two fanfares have in common and returns the view, with the panel in panelOut so
// that the caller can add its titles. TView must have the members _payoutView and _collectButton.
template <class TView>
TView& BuildFanfare(Engine::SceneObject& root, Engine::SceneObject*& panelOut) {
    AddAnimator(root, StateController());
    auto& view = root.AddComponent<TView>();
    Engine::SceneObject& panel = Panel(root);
    // The total sits at 0.3, below the titles at 2.7 and inside the ribbon, which spans -1.6 to
    // 4.0. The button at -3.0 lies clear below the ribbon, so it doesn't matter that its rim and
    // the ribbon's frame share an order.
    Engine::SceneObject& payout = panel.CreateChild("Payout");
    payout.Transform().SetLocalPosition(Vector3(0, 0.3f, 0));
    auto& payoutView = payout.AddComponent<PayoutView>();
    payoutView._payoutText = &Text(payout, "TMP_Total", "0", 11, Color::White(), {}, OverlayOrder + 4);
    payoutView._payoutAnimationDuration = 1.5f;
    view._payoutView = &payoutView;
    view._collectButton =
        &CaptionButton(panel, "BTN_Collect", "COLLECT", Vector3(0, -3.0f, 0), Colors::Green);
    panelOut = &panel;
    return view;
}

// Returns the object rather than the text, so that a caller can keep it to switch the whole title
// on or off. Titles made here land on the same spot, one order above the ribbon's frame.
Engine::SceneObject& Title(Engine::SceneObject& panel, const char* name, const char* title, float size = 10) {
    return Text(panel, name, title, size, Colors::Gold, Vector3(0, 2.7f, 0), OverlayOrder + 4).Object();
}

}  // namespace

std::shared_ptr<Engine::SceneTemplate> Fanfare(const std::string& title) {
    // The title is captured by reference, so the string has to stay alive for as long as the
    // callback can run.
    return Engine::SceneTemplate::Build("Fanfare", [&title](Engine::SceneObject& root) {
        Engine::SceneObject* panel = nullptr;
        BuildFanfare<FanfareView>(root, panel);
        Title(*panel, "TMP_Title", title.c_str());
    });
}

std::shared_ptr<Engine::SceneTemplate> JackpotFanfare() {
    return Engine::SceneTemplate::Build("JackpotFanfare", [](Engine::SceneObject& root) {
        Engine::SceneObject* panel = nullptr;
        auto& view = BuildFanfare<JackpotFanfareView>(root, panel);
        // The three titles lie on top of each other and are all left active under the inactive
        // panel. The view gets each object because only one of them can be read at a time.
        view._miniJackpot = &Title(*panel, "TMP_Mini", "MINI JACKPOT", 7.5f);
        view._minorJackpot = &Title(*panel, "TMP_Minor", "MINOR JACKPOT", 7.5f);
        view._majorJackpot = &Title(*panel, "TMP_Major", "MAJOR JACKPOT", 7.5f);
    });
}

// One shade on the root serves three panels that occupy the same place, of which one at a time is
// meant to be seen. The view is given each panel, its button and the texts that start out empty.
std::shared_ptr<Engine::SceneTemplate> FreeSpinFanfare() {
    return Engine::SceneTemplate::Build("FreeSpinFanfare", [](Engine::SceneObject& root) {
        auto& view = root.AddComponent<FreeSpinFanfareView>();
        Sliced(root, "IMG_Shade", "UI/Panel", {}, Vector2(10.6f, 18.6f), OverlayOrder, Shade);
        // Makes the parts common to the three panels. The cover and the frame take orders 1 and 2,
        // so whatever a panel adds needs order 3 or more to be seen over them.
        const auto state = [&root](const char* name, const char* heading) -> Engine::SceneObject& {
            Engine::SceneObject& panel = root.CreateChild(name);
            Sliced(panel, "IMG_Panel", "UI/Panel", Vector3(0, 0.8f, 0), Vector2(9.2f, 7.4f), OverlayOrder + 1,
                   Colors::Cover);
            Sliced(panel, "IMG_Frame", "UI/Frame", Vector3(0, 0.8f, 0), Vector2(9.2f, 7.4f), OverlayOrder + 2,
                   Colors::Gold);
            Text(panel, "TMP_Heading", heading, 5.5f, Colors::Cream, Vector3(0, 3.4f, 0), OverlayOrder + 3);
            return panel;
        };
        Engine::SceneObject& trigger = state("Trigger", "CONGRATULATIONS!");
        Text(trigger, "TMP_YouWon", "YOU WON", 5, Colors::Cream, Vector3(0, 2.0f, 0), OverlayOrder + 3);
        view._triggerText =
            &Text(trigger, "TMP_Trigger", "", 8.5f, Colors::Gold, Vector3(0, 0.6f, 0), OverlayOrder + 3);
        view._triggerButton =
            &CaptionButton(trigger, "BTN_Start", "START", Vector3(0, -1.6f, 0), Colors::Green);

        Engine::SceneObject& retrigger = state("Retrigger", "MORE FREE SPINS!");
        Sliced(retrigger, "IMG_Count", "UI/Circle", Vector3(0, 1.1f, 0), Vector2(2.6f, 2.6f),
               OverlayOrder + 3, Colors::Gold);
        view._retriggerText =
            &Text(retrigger, "TMP_Retrigger", "", 10, Colors::Ink, Vector3(0, 1.1f, 0), OverlayOrder + 4);
        Text(retrigger, "TMP_Awards", "FREE SPIN AWARDS", 3.6f, Colors::Cream, Vector3(0, -0.55f, 0),
             OverlayOrder + 3);
        view._retriggerButton =
            &CaptionButton(retrigger, "BTN_Continue", "CONTINUE", Vector3(0, -1.8f, 0), Colors::Green);

        Engine::SceneObject& complete = state("Complete", "FREE SPINS OVER");
        Text(complete, "TMP_YouWon", "YOU WON", 5, Colors::Cream, Vector3(0, 2.2f, 0), OverlayOrder + 3);
        view._completeWinText =
            &Text(complete, "TMP_Winnings", "", 10, Colors::Gold, Vector3(0, 1.0f, 0), OverlayOrder + 3);
        view._completeText =
            &Text(complete, "TMP_Complete", "", 4.2f, Colors::Cream, Vector3(0, -0.2f, 0), OverlayOrder + 3);
        view._completeButton =
            &CaptionButton(complete, "BTN_Collect", "COLLECT", Vector3(0, -1.8f, 0), Orange);

        view._triggerState = &trigger;
        view._retriggerState = &retrigger;
        view._completeState = &complete;
        // Switching off the root hides the shade and the panels together. The panels themselves
        // stay active, so showing the root without choosing one of them would draw all three over
        // each other.
        root.SetActive(false);
    });
}

std::shared_ptr<Engine::SceneTemplate> FreeSpinCounter() {
    return Engine::SceneTemplate::Build("FreeSpinCounter", [](Engine::SceneObject& root) {
        AddAnimator(root, TriggerController());
        auto& view = root.AddComponent<FreeSpinView>();
        // The clips switch and scale this child about its origin, which is the middle of the pill.
        // The count's disc, centred at 1.95 and 0.95 across, ends at 2.425, inside the pill's end
        // at 2.6.
        Engine::SceneObject& panel = root.CreateChild("Panel");
        Sliced(panel, "IMG_Pill", "UI/Panel", {}, Vector2(5.2f, 1.1f), CoverOrder + 1, Colors::Ink);
        Sliced(panel, "IMG_Count", "UI/Circle", Vector3(1.95f, 0, 0), Vector2(0.95f, 0.95f), CoverOrder + 2,
               Colors::Gold);
        Text(panel, "TMP_Label", "FREE SPINS LEFT", 3.2f, Colors::Cream, Vector3(-0.55f, 0, 0),
             CoverOrder + 2);
        view._freeSpinText =
            &Text(panel, "TMP_Left", "0", 4.4f, Colors::Ink, Vector3(1.95f, 0, 0), CoverOrder + 3);
        panel.SetActive(false);
    });
}

std::shared_ptr<Engine::SceneTemplate> Jackpots() {
    return Engine::SceneTemplate::Build("Jackpots", [](Engine::SceneObject& root) {
        struct Pot {
            const char* name;
            const char* symbol;
            Api::SlotRoomJackpotType type;
            Color color;
        };
        const Pot pots[] = {
            {"MINI", "JackpotMini", Api::mini_jackpot, Color::FromBytes(0x1E, 0x88, 0xE5)},
            {"MINOR", "JackpotMinor", Api::minor_jackpot, Color::FromBytes(0x43, 0xA0, 0x47)},
            {"MAJOR", "JackpotMajor", Api::major_jackpot, Color::FromBytes(0x8E, 0x24, 0xAA)},
            {"GRAND", "JackpotGrand", Api::grand_jackpot, Colors::Red},
        };
        // The count has to match the rows above: a larger one would read past the array, a smaller
        // one would leave out pots at the right.
        for (int i = 0; i < 4; ++i) {
            const Pot& pot = pots[i];
            Engine::SceneObject& object = root.CreateChild(pot.name);
            // Centres the row on the root: the pots land at -3.72, -1.24, 1.24 and 3.72, with 0.12
            // between rims 2.36 wide. The start is minus one and a half steps, so another number
            // of pots needs another start.
            object.Transform().SetLocalPosition(Vector3(-3.72f + 2.48f * static_cast<float>(i), 0, 0));
            auto& view = object.AddComponent<JackpotView>();
            view._jackpotId = pot.type;
            view._jackpotSymbolId = pot.symbol;
            Sliced(object, "IMG_Rim", "UI/Panel", {}, Vector2(2.36f, 1.9f), CoverOrder + 1, Colors::Gold);
            Sliced(object, "IMG_Panel", "UI/Panel", {}, Vector2(2.2f, 1.74f), CoverOrder + 2, Colors::Ink);
            Sliced(object, "IMG_Name", "UI/Pill", Vector3(0, 0.5f, 0), Vector2(1.9f, 0.55f), CoverOrder + 3,
                   pot.color);
            Text(object, "TMP_Name", pot.name, 3, Color::White(), Vector3(0, 0.5f, 0), CoverOrder + 4);
            view._rollingPayoutText =
                &Text(object, "TMP_Balance", "0", 2.9f, Colors::Gold, Vector3(0, -0.12f, 0), CoverOrder + 4);
            view._counterText =
                &Text(object, "TMP_Counter", "", 2.4f, Colors::Cream, Vector3(0, -0.62f, 0), CoverOrder + 4);
            // Covers the whole pot at orders 5 and 6, above the texts at 4, so the balance is
            // dimmed but shows through. Being a separate child it can be switched alone, and it
            // starts off.
            Engine::SceneObject& locked = object.CreateChild("NonEligible");
            Sliced(locked, "IMG_Shade", "UI/Panel", {}, Vector2(2.36f, 1.9f), CoverOrder + 5,
                   Color(0.08f, 0.03f, 0.14f, 0.72f));
            Text(locked, "TMP_Raise", "RAISE BET", 2.6f, Colors::Cream, Vector3(0, -0.55f, 0),
                 CoverOrder + 6);
            view._nonEligibleBetState = &locked;
            locked.SetActive(false);
        }
    });
}

}  // namespace Tovak::SlotClient::SlotFanfareTemplates
