/*
 * Builds in code the template from which the partners hub is made, and wires its objects into the
 * references that PartnersScreen and its slot and tutorial controls use. Build lays out
 * background, header, token row, slots, completion line, rules panel, pop-up layer and tutorial in
 * that order, and siblings added later lie over earlier ones. Positions are given in a 1080 by
 * 1920 layout, mostly as an offset from the centre line and a distance down from the top. Parts
 * that depend on the event's state start inactive and are switched on by the screen or its
 * controls.
 */
#include "partners/views/hub/PartnersScreenTemplate.h"

#include <string>

#include "framework/popups/GenericPopUpTemplate.h"
#include "framework/popups/PopUpIconView.h"
#include "framework/popups/PopUpTextView.h"
#include "framework/popups/PopUpTimerView.h"
#include "partners/views/PartnersKit.h"
#include "partners/views/PartnersTemplates.h"
#include "partners/views/avatars/PartnersAvatarView.h"
#include "partners/views/hub/HubPartnerControl.h"
#include "partners/views/hub/PartnersScreen.h"
#include "partners/views/hub/PartnersTutorialViewController.h"
#include "partners/views/invites/PartnerInvitesTemplate.h"
#include "partners/views/popups/PartnersBubble.h"
#include "partners/views/wheel/PartnersMiniGameTemplate.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::Application::Views::PartnersScreenTemplate {
namespace {

namespace Kit = Framework::ViewKit;
using namespace PartnersKit;

// Two slots and their gap make 480 + 20 + 480 = 980, the width of the header panel above them.
constexpr Engine::Vector2 SlotSize{480, 500};
constexpr float SlotsTop = 720;
constexpr float SlotGap = 20;

// Call it once per slot in slot order: besides returning the control, it appends the slot's
// progression item to the screen, and the screen pairs both lists by index.
HubPartnerControl& BuildSlot(Engine::SceneObject& parent, int index, PartnersScreen& screen) {
    // Even indexes go left and odd ones right, and the integer division below gives the row. The
    // centres lie at -250 and 250, the rows start at 720 and 1240; index 3 therefore lands at x
    // 250, y 1240 and ends at 1740.
    const float x = (index % 2 == 0 ? -1.0f : 1.0f) * (SlotSize.x + SlotGap) / 2;
    const float y = SlotsTop + static_cast<float>(index / 2) * (SlotSize.y + SlotGap);
    Engine::RectTransform& slot = AddPanel(parent, "Hub_" + std::to_string(index), {x, y}, SlotSize, Track);
    Engine::SceneObject& object = slot.Object();
    auto& control = object.AddComponent<HubPartnerControl>();

    // The empty slot: one big invite button.
    Engine::Button& invite =
        AddButton(object, "BTN_Invite", "", {0, 20}, {SlotSize.x - 40, SlotSize.y - 40}, Palette::Purple);
    Kit::AddImage(Kit::PlaceFromTop(invite.Object(), "IMG_Plus", {0, 90}, {180, 180}), "UI/Circle", Coral,
                  Engine::ImageType::Simple);
    Kit::AddLabel(Kit::PlaceFromTop(invite.Object(), "TMP_Plus", {0, 90}, {180, 180}), "+", 130,
                  Engine::Color::White());
    AddText(invite.Object(), "TMP_Invite", "INVITE A PARTNER", {0, 310}, {400, 120}, 44, Palette::Cell);
    control._inviteBtn = &invite;

    // The partner: avatar, name, progress and the next milestone's payout.
    Engine::Button& partner = AddButton(object, "BTN_Partner", "", {0, 0}, SlotSize, Track);
    Engine::SceneObject& view = partner.Object();
    Engine::RectTransform& avatar = Kit::PlaceFromTop(view, "IMG_Avatar", {0, 36}, {180, 180});
    Kit::AddImage(avatar, "UI/Circle", Palette::Teal, Engine::ImageType::Simple);
    Kit::AddImage(Kit::Centred(avatar.Object(), "Ring", {180, 180}), "UI/Ring", Palette::Gold,
                  Engine::ImageType::Simple);
    control._profileAvatarView = &AddAvatar(avatar, 180, 90);
    control._partnerName = &Kit::AddLabel(Kit::PlaceFromTop(view, "TMP_Name", {0, 236}, {440, 64}), "", 44,
                                          Engine::Color::White());
    Engine::RectTransform& bar = Kit::PlaceFromTop(view, "Progress", {0, 320}, {420, 56});
    Kit::AddImage(bar, "UI/Pill", Palette::Background);
    Engine::RectTransform& fill = bar.Object().CreateChild<Engine::RectTransform>("Fill");
    // Anchored to the bar's left edge and stretched over its height, with the pivot on that edge
    // and no width. Changing the width alone then grows the fill to the right: 210 would cover
    // half of the 420 bar.
    fill.SetAnchors({0, 0}, {0, 1});
    fill.SetPivot({0, 0.5f});
    fill.SetSizeDelta({0, 0});
    Kit::AddImage(fill, "UI/Pill", Palette::Green);
    control._progressFill = &fill;
    control._progressText =
        &Kit::AddLabel(Kit::Centred(bar.Object(), "TMP_Progress", {400, 56}), "", 34, Engine::Color::White());
    control._rewardText =
        &Kit::AddLabel(Kit::PlaceFromTop(view, "TMP_Reward", {0, 396}, {440, 60}), "", 38, Palette::Gold);
    // The partnership's progression item, left of the avatar, as the completed mark stands right of it.
    screen._partnersProgressionItems.emplace_back(
        &PartnersTemplates::AddProgressionItem(view, {-165, 40}, 120));
    Engine::RectTransform& done = Kit::PlaceFromTop(view, "IMG_Completed", {150, 40}, {90, 90});
    Kit::AddImage(done, "UI/Circle", Palette::Green, Engine::ImageType::Simple);
    Kit::AddImage(Kit::Centred(done.Object(), "Icon", {60, 60}), "Icons/Check", Engine::Color::White(),
                  Engine::ImageType::Simple);
    done.Object().SetActive(false);
    control._completedMark = &done.Object();
    control._hubBtn = &partner;
    control._partnerView = &view;
    // A new slot shows its invite button until a collab with a partner arrives.
    view.SetActive(false);
    return control;
}

// The tutorial over the hub, off until the hub starts it: the shroud, the layer that lifted objects go to,
// the hint bubble at the top, the hand, and the skip and continue buttons.
PartnersTutorialViewController& BuildTutorial(Engine::SceneObject& content, HubPartnerControl& slot) {
    Engine::RectTransform& layer = Kit::Centred(content, "PartnersTutorial", {1080, 1920});
    auto& controller = layer.Object().AddComponent<PartnersTutorialViewController>();
    Engine::RectTransform& shroud = Kit::Centred(layer.Object(), "IMG_Shroud", {1080, 1920});
    shroud.Object().AddComponent<Engine::Image>().SetColor(Engine::Color(0.03f, 0.01f, 0.08f, 0.78f));
    shroud.Object().SetActive(false);
    controller._shroud = &shroud.Object();
    // Must be created after the shroud, or objects moved here would be darkened with the rest of
    // the hub.
    controller._parent = &Kit::Centred(layer.Object(), "Lifted", {1080, 1920}).Object();

    Engine::RectTransform& bubble = Kit::PlaceFromTop(layer.Object(), "HintBubble", {0, 170}, {960, 160});
    // The same place as the bubble's 170 from the top, negative because anchored positions grow
    // upwards. The low position starts 1745 down, so a bubble 160 high ends at 1905, just inside
    // the 1920 layout.
    controller._hintY = -170;
    controller._lowHintY = -1745;
    auto& hint = bubble.Object().AddComponent<PartnersBubble>();
    Engine::RectTransform& body = Kit::Centred(bubble.Object(), "Body", {960, 160});
    Kit::AddImage(body, "UI/Panel", Palette::Cell);
    auto& text = body.Object().AddComponent<PartnersBubbleTextContent>();
    text._label = &AddText(body.Object(), "TMP_Hint", "", {0, 10}, {920, 140}, 40, Palette::Ink);
    // The body is hidden apart from the bubble object itself, so the bubble's component stays
    // active while no hint shows.
    body.Object().SetActive(false);
    hint._content = &text;
    controller._hintBubble = &hint;
    // In the order of the practice run, from inviting a partner to the closing message.
    controller._hintTexts = {
        "A practice partnership first: tap the slot to invite a partner!",
        "Accept the invite to become partners.",
        "You are partners now! Open your partnership.",
        "Spin the wheel with practice tokens to earn points together.",
        "Change your bet to earn more points a spin.",
        "Your points climb this track to the rewards. Close the wheel to go on.",
        "Practice done! Now invite your real partners and fill every slot.",
    };

    // A small anchor for the point to show, with the arrow's disc centred 110 below it. The disc's
    // radius is 60, so its upper edge stays 50 below that point and does not cover it.
    Engine::RectTransform& hand = Kit::Centred(layer.Object(), "Hand", {10, 10});
    Engine::RectTransform& arrow = Kit::Centred(hand.Object(), "IMG_Hand", {120, 120});
    arrow.SetAnchoredPosition({0, -110});
    // Neither disc nor arrow takes raycasts, so a tap on the hand reaches the control under it.
    Kit::AddImage(Kit::Centred(arrow.Object(), "Disc", {120, 120}), "UI/Circle", Palette::Gold,
                  Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    Kit::AddLabel(Kit::Centred(arrow.Object(), "TMP_Arrow", {100, 100}), "^", 80, Palette::Ink)
        .SetRaycastTarget(false);
    hand.Object().SetActive(false);
    controller._hand = &hand.Object();

    // Spans -510 to -290 from the centre, within the layout's left edge at -540, and above the
    // hint bubble: it ends at 130 where the bubble begins at 170.
    controller._skipBtn =
        &AddButton(layer.Object(), "BTN_Skip", "SKIP", {-400, 40}, {220, 90}, Palette::Blue, 40);
    controller._continueBtn =
        &AddButton(layer.Object(), "BTN_Continue", "CONTINUE", {0, 1765}, {460, 130}, Palette::Green, 54);
    controller._continueBtn->Object().SetActive(false);
    controller._partnerHub = &slot;
    // The whole layer is off, so the tutorial neither shows nor catches taps on the hub's other
    // branches.
    layer.Object().SetActive(false);
    return controller;
}

}  // namespace

std::shared_ptr<Engine::SceneTemplate> Build() {
    auto hub = Engine::SceneTemplate::Create<Engine::RectTransform>("PartnersScreen");
    Engine::SceneObject& root = hub->Root();
    auto& rootRect = root.TransformAs<Engine::RectTransform>();
    // Anchors in opposite corners with no size difference make the root fill its parent, whatever
    // its size. The content below does the same within the root.
    rootRect.SetAnchors({0, 0}, {1, 1});
    rootRect.SetSizeDelta({0, 0});
    // This child's name is also given to the opening animation at the end of Build; renaming one
    // without the other would leave the animation without its target.
    auto& contentRect = root.CreateChild<Engine::RectTransform>("Content");
    contentRect.SetAnchors({0, 0}, {1, 1});
    contentRect.SetSizeDelta({0, 0});
    Kit::AddImage(contentRect, "UI/Panel", Palette::Background);
    Engine::SceneObject& content = contentRect.Object();
    auto& screen = root.AddComponent<PartnersScreen>();

    AddText(content, "TMP_Title", "PARTNERS", {0, 60}, {700, 100}, 80, Palette::Gold);
    // Tied to the top right corner instead of the centre line, so it keeps to the corner on wider
    // screens. Its centre is 80 in from the right, which leaves 25 beside the 110 wide disc.
    Engine::RectTransform& close =
        Kit::Place(content, "BTN_Close", {1, 1}, {1, 1}, {0.5f, 0.5f}, {-80, -110}, {110, 110});
    Engine::Image& disc = Kit::AddImage(close, "UI/Circle", Palette::Pink, Engine::ImageType::Simple);
    // The icon ignores raycasts, so a tap in the middle of the button lands on the disc, which is
    // the button's target graphic.
    Kit::AddImage(Kit::Centred(close.Object(), "Icon", {64, 64}), "Icons/Close", Engine::Color::White(),
                  Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    auto& closeButton = close.Object().AddComponent<Engine::Button>();
    closeButton.SetTargetGraphic(&disc);
    screen._closeButton = &closeButton;

    // The header: the grand prize and the countdown.
    Engine::RectTransform& top = AddPanel(content, "PartnersTopView", {0, 190}, {980, 360}, Palette::Panel);
    Kit::AddImage(Kit::Centred(top.Object(), "Rim", {980, 360}), "UI/Frame", Palette::Gold);
    AddText(top.Object(), "TMP_GrandPrize", "GRAND PRIZE", {0, 30}, {800, 70}, 52, Palette::Soft);
    // One line: a prize of three items still fits.
    screen._mainPayoutText = &Kit::AddLabel(
        Kit::PlaceFromTop(top.Object(), "TMP_MainPayout", {0, 112}, {940, 90}), "", 44, Palette::Gold);
    AddText(top.Object(), "TMP_Hint", "Complete all four partnerships to win it", {0, 215}, {900, 50}, 34,
            Palette::Cell, false);
    Engine::RectTransform& timer = AddPanel(top.Object(), "Timer", {0, 280}, {360, 64}, Palette::Background);
    screen._timerLabel =
        &Kit::AddLabel(Kit::Inset(timer.Object(), "TMP_Timer", 10), "", 38, Engine::Color::White());
    // Shown once the countdown runs.
    timer.Object().SetActive(false);
    screen._timerPanel = &timer.Object();
    // Spans 230 to 430 from the centre, while the timer ends at 180, so both can show side by side
    // once the countdown has run out.
    Engine::RectTransform& ended = Kit::PlaceFromTop(top.Object(), "IMG_Ended", {330, 270}, {200, 84});
    Kit::AddImage(ended, "UI/Pill", Palette::Pink);
    Kit::AddLabel(Kit::Inset(ended.Object(), "TMP_Ended", 10), "ENDED", 38, Engine::Color::White());
    ended.Object().SetActive(false);
    // Switched on by WriteTimer, so it depends on the countdown having started with a readable end
    // time.
    screen._eventEnded = &ended.Object();

    // The token balance and the rules button.
    Engine::RectTransform& tokens = AddPanel(content, "Tokens", {-90, 580}, {420, 100}, Palette::Panel);
    Kit::AddImage(
        Kit::Place(tokens.Object(), "IMG_Token", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {16, 0}, {76, 76}),
        "UI/Circle", Coral, Engine::ImageType::Simple);
    Kit::AddLabel(
        Kit::Place(tokens.Object(), "TMP_TokenMark", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {16, 0}, {76, 76}), "P",
        48, Engine::Color::White());
    // Left-aligned from 110, clear of the token mark that ends at 92, so a longer balance grows to
    // the right only. The zero stands until the token stream gives its first value.
    screen._tokensAmount = &Kit::AddLabel(
        Kit::Place(tokens.Object(), "TMP_Tokens", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {110, 0}, {290, 80}), "0",
        56, Engine::Color::White(), Engine::FontStyle::Bold, Engine::TextAlignment::Left);
    Engine::Button& info = AddButton(content, "BTN_Info", "RULES", {280, 580}, {240, 100}, Palette::Blue);
    screen._infoBtn = &info;

    // The screen takes its slot count from this list, so SlotOf and the completion rule follow a
    // change here. The header's "all four" text and the space for two rows do not.
    for (int index = 0; index < 4; ++index) {
        screen._hubs.push_back(&BuildSlot(content, index, screen));
    }
    // Starts 30 below the second row of slots, which ends at 1740.
    Engine::Label& complete = Kit::AddLabel(Kit::PlaceFromTop(content, "FX_Complete", {0, 1770}, {1000, 80}),
                                            "ALL PARTNERSHIPS COMPLETE!", 50, Palette::Gold);
    complete.Object().SetActive(false);
    screen._completeFx = &complete.Object();

    // The rules, over everything.
    Engine::RectTransform& rules = Kit::Centred(content, "InfoPanel", {1080, 1920});
    rules.Object().AddComponent<Engine::Image>().SetColor(Engine::Color(0.05f, 0.02f, 0.12f, 0.85f));
    Engine::SceneObject& card = PartnersTemplates::AddRulesCard(rules.Object());
    screen._closeInfoBtn = &AddButton(card, "BTN_CloseInfo", "GOT IT", {0, PartnersTemplates::RulesButtonTop},
                                      {400, 120}, Palette::Green);
    rules.Object().SetActive(false);
    screen._infoPanel = &rules.Object();

    // What the hub opens over itself, under its tutorial; both move with the hub's opening.
    auto& popUps = content.CreateChild<Engine::RectTransform>("PopUps");
    popUps.SetAnchors({0, 0}, {1, 1});
    popUps.SetSizeDelta({0, 0});
    screen._popupParent = &popUps.Object();
    // Needs the loop above to have run, since it takes the first slot from the list; the practice
    // partnership belongs to that slot.
    screen._tutorialController = &BuildTutorial(content, *screen._hubs.front());
    // These are held as templates and not as objects in the hub. The screen makes a copy each time
    // it opens one, so closing a copy does not use the template up.
    screen._miniGameTemplate = PartnersMiniGameTemplate::Build();
    screen._partnersInvitePopup = PartnerInvitesTemplate::Build();
    screen._eventCompletedPopup = PartnersTemplates::BuildEventCompletedPopup();
    screen._milestoneRewardPopup = PartnersTemplates::BuildRewardPopup(
        "PartnersMilestoneRewardPopup", "TOP PRIZE!", "You and your partner reached the top prize!");
    // The two reward pop-ups share one builder and differ in name and texts: the first is for a
    // top prize just reached, this one for rewards still waiting when the hub opens or the event
    // ends.
    screen._pendingRewardPopUpView = PartnersTemplates::BuildRewardPopup(
        "PartnersPendingRewardPopup", "REWARDS", "Your partnerships reached new milestones:");

    root.AddComponent<Engine::Animator>(Framework::MakePopUpAnimatorController("Content"));
    return hub;
}

}  // namespace Tovak::Application::Views::PartnersScreenTemplate
