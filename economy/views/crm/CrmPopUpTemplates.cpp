/*
 * Builds the CRM pop-ups as scene templates in code and registers a factory for each in the asset
 * catalog. A builder first reshapes the generic pop-up with BuildFrame, then swaps its layout
 * component for the CRM view with ReplaceLayout, and then places that pop-up's own parts. The
 * placing code stores pointers to the new objects in the view's references, which is how the view
 * reaches them later, so the swap has to come first. Animated parts share one kind of controller,
 * driven by an integer whose values pick the clips listed here.
 */
#include "economy/views/crm/CrmPopUpTemplates.h"

#include <string>

#include "economy/views/crm/ChainOfferItemView.h"
#include "economy/views/crm/CrmChainOfferPopupView.h"
#include "economy/views/crm/CrmDualOfferPopUpTextView.h"
#include "economy/views/crm/CrmDualOfferPopupView.h"
#include "economy/views/crm/CrmRateShowPopUpView.h"
#include "economy/views/crm/PayoutRowView.h"
#include "framework/popups/GenericPopUpTemplate.h"
#include "framework/popups/PopUpTextView.h"
#include "framework/popups/PopUpTimerView.h"
#include "framework/ui/ViewKit.h"
#include "framework/ui/ViewKitControls.h"
#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/assets/AssetCatalog.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/engine/ui/widgets/Toggle.h"
#include "platform/engine/ui/widgets/ToggleGroup.h"

namespace Tovak::Application::Views::CrmPopUpTemplates {
namespace {

namespace Kit = Framework::ViewKit;
using Kit::Palette::Gold;
using Kit::Palette::Ink;
constexpr Engine::Color Night = Engine::Color::FromBytes(0x2B, 0x16, 0x55);
constexpr Engine::Color Grey = Engine::Color::FromBytes(0xC9, 0xC2, 0xD8);

// The generic pop-up with a taller panel, no icon and no description, its header saying `title`.
struct Frame {
    // Owns the scene that the raw pointers below reach into, so they are good only while it lives;
    // the builders return it at the end.
    std::shared_ptr<Engine::SceneTemplate> popUp;
    Engine::SceneObject* root = nullptr;
    Engine::SceneObject* panel = nullptr;
    // Null once ReplaceLayout has run, so a frame can go through that swap a single time.
    Framework::GenericPopUpView* layout = nullptr;
};

Frame BuildFrame(const char* name, const char* title, Engine::Vector2 panelSize) {
    Frame frame;
    frame.popUp = Framework::BuildGenericPopUpTemplate();
    frame.root = &frame.popUp->Root();
    frame.root->SetName(name);
    // This and the other paths looked up in this code are names given by the generic template;
    // renaming a child there means changing the path here too.
    frame.panel = frame.root->Find("Panel");
    frame.panel->TransformAs<Engine::RectTransform>().SetSizeDelta(panelSize);
    for (const char* child : {"Header", "HeaderBase"}) {
        auto& rect = frame.panel->Find(child)->TransformAs<Engine::RectTransform>();
        // The header pieces follow the panel's new width but keep their own height, so a 1020-wide
        // panel gets a 1020-wide header as tall as before.
        rect.SetSizeDelta({panelSize.x, rect.SizeDelta().y});
    }
    frame.root->Find("Panel/IMG_Icon")->SetActive(false);
    auto& texts = *frame.root->GetComponent<Framework::PopUpTextView>();
    texts._titleText->SetText(title);
    texts._descriptionText->Object().SetActive(false);
    // Hiding the label is not enough: the reference is emptied as well, so the text component no
    // longer points at a label that this pop-up does not use.
    texts._descriptionText = Engine::Ref<Engine::AText>();
    frame.layout = frame.root->GetComponent<Framework::GenericPopUpView>();
    return frame;
}

// The countdown in a pill, its middle `top` units below the panel's top; the pill shows with the countdown's
// text, so an offer without an end time has neither.
void PlaceTimer(Frame& frame, float top) {
    // PlaceFromTop takes the top edge while `top` is the middle, hence half the pill's height of
    // 90 comes off. With 1260 the pill covers 1215 to 1305, just under a picture that ends at
    // 1200.
    Engine::RectTransform& pill = Kit::PlaceFromTop(*frame.panel, "IMG_TimerPill", {0, top - 45}, {440, 90});
    Kit::AddImage(pill, "UI/Button", Night).SetRaycastTarget(false);
    // Siblings draw in order, and the pill is created after the countdown that came with the
    // template; moved to the front of the list, it is drawn behind the text instead of over it.
    pill.Object().SetAsFirstSibling();
    pill.Object().SetActive(false);
    Engine::SceneObject& countdown = *frame.panel->Find("TMP_Timer");
    auto& timer = countdown.TransformAs<Engine::RectTransform>();
    // Negative because y grows upwards while `top` counts down from the panel's top edge; this
    // puts the text on the pill's middle.
    timer.SetAnchoredPosition({0, -top});
    timer.SetSizeDelta({420, 80});
    countdown.GetComponent<Engine::Label>()->SetColor(Gold);
    frame.root->GetComponent<Framework::PopUpTimerView>()->_background = &pill.Object();
}

// The picture's frame and the loader over it.
void PlacePicture(Frame& frame, CrmPopupView& view, Engine::Vector2 at, Engine::Vector2 size) {
    Engine::RectTransform& well = Kit::PlaceFromTop(*frame.panel, "IMG_PopupFrame", at, size);
    Kit::AddImage(well, "UI/Panel", Night).SetRaycastTarget(false);
    Engine::RectTransform& picture = Kit::Inset(well.Object(), "IMG_Popup", 10);
    // On a stretched rectangle the size delta is the difference from the parent, so the picture
    // ends up 20 units smaller each way: 800 by 980 inside an 820 by 1000 frame, a border of 10 on
    // each side.
    picture.SetSizeDelta({-20, -20});
    view._popupImage = &picture.Object().AddComponent<Engine::RawImage>();
    // Created after the picture so that it draws on top of it; the ring and the caption hang under
    // this one object, so the view can switch both with a single reference.
    Engine::RectTransform& loader = Kit::Centred(well.Object(), "Loader", {260, 260});
    Kit::AddImage(loader, "UI/Ring", Gold, Engine::ImageType::Simple).SetRaycastTarget(false);
    Kit::AddLabel(Kit::Centred(loader.Object(), "TMP_Loading", {240, 60}), "LOADING", 40, Gold);
    view._loader = &loader.Object();
}

// A button of the panel's bottom row.
Engine::Button& AddButton(Engine::SceneObject& panel, std::string name, const std::string& text, float x,
                          float width, Engine::Color color, Engine::Image** background,
                          Engine::Label** caption) {
    // Anchored to the parent's bottom centre with its pivot in the middle: `x` is the offset from
    // the centre line, and the button reaches from 50 to 190 units above the bottom edge.
    Engine::RectTransform& rect =
        Kit::Place(panel, std::move(name), {0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {x, 120}, {width, 140});
    const Kit::CaptionedButton button =
        Kit::AddCaptionedButton(rect, color, {.text = text, .size = 54, .inset = 16, .name = "TMP_Text"});
    // Both out parameters are optional; callers pass null for the parts their view does not need
    // to recolour or relabel.
    if (background != nullptr) {
        *background = &button.face;
    }
    if (caption != nullptr) {
        *caption = &button.caption;
    }
    return button.button;
}

// Replaces the generic layout component with TView on the same root. The new view is constructed
// from the old one, so the old one must still exist at that point and is destroyed only
// afterwards.
template <class TView>
TView& ReplaceLayout(Frame& frame) {
    auto& view = frame.root->AddComponent<TView>(*frame.layout);
    // Removed at once rather than at the end of a frame, so the root does not carry two pop-up
    // views when the builder goes on or the template is used.
    Engine::DestroyImmediate(*frame.layout);
    frame.layout = nullptr;
    return view;
}

// An animator whose integer "state" picks a clip by its value, from any state.
std::shared_ptr<Engine::AnimatorController> StateController(
    const std::string& name, const std::vector<std::pair<int, std::shared_ptr<Engine::AnimationClip>>>& clips,
    const char* trigger = nullptr, std::shared_ptr<Engine::AnimationClip> triggered = nullptr) {
    auto controller = std::make_shared<Engine::AnimatorController>(name);
    controller->AddParameter(ChainOfferItemView::State, Engine::AnimatorControllerParameterType::Int);
    auto& layer = controller->AddLayer("Base Layer");
    for (const auto& [value, clip] : clips) {
        const std::string state = "State" + std::to_string(value);
        layer.AddState(state, clip);
        // The integer keeps its value after the switch, so the condition stays true; without the
        // self-transition ban the state would keep re-entering itself and its clip would restart
        // over and over.
        layer.AddAnyStateTransition(state).SetCanTransitionToSelf(false).AddCondition(
            Engine::AnimatorConditionMode::Equals, static_cast<float>(value), ChainOfferItemView::State);
    }
    // An optional one-shot clip beside the numbered ones. The trigger's name serves as both the
    // parameter and the state, so it must differ from the \"state\" parameter and from the
    // \"State<n>\" names.
    if (trigger != nullptr) {
        controller->AddParameter(trigger, Engine::AnimatorControllerParameterType::Trigger);
        layer.AddState(trigger, std::move(triggered));
        layer.AddAnyStateTransition(trigger).AddCondition(Engine::AnimatorConditionMode::If, 0, trigger);
    }
    return controller;
}

std::shared_ptr<Engine::AnimationClip> Scale(const std::string& name, float length, float from, float to) {
    auto clip = std::make_shared<Engine::AnimationClip>(name);
    clip->SetLength(length);
    // The empty path means the object that carries the animator. Only x and y are animated, which
    // is enough for a flat element, and equal `from` and `to` values give a clip that simply holds
    // that scale.
    for (const char* axis : {"x", "y"}) {
        clip->SetCurve("", std::string("localScale.") + axis,
                       Engine::AnimationCurve::EaseInOut(0, from, length, to));
    }
    return clip;
}

std::shared_ptr<Engine::AnimationClip> Slide(const std::string& name, float length, float from, float to) {
    auto clip = std::make_shared<Engine::AnimationClip>(name);
    clip->SetLength(length);
    // Writes the position as an absolute value, not an offset, so the animated object should rest
    // at the `from` position, as the chain's row does at 0.
    clip->SetCurve("", "anchoredPosition.x", Engine::AnimationCurve::EaseInOut(0, from, length, to));
    return clip;
}

// A payout of up to four entries in two rows of two: an icon over its amount.
PayoutRowView& AddPayoutRow(Engine::SceneObject& parent, Engine::Vector2 at, float cell, float iconSize,
                            float fontSize, Engine::Color text, int columns) {
    // Rounds up so that four entries fit: two columns give (4 + 1) / 2 = 2 rows, four columns give
    // (4 + 3) / 4 = 1.
    const int rows = (4 + columns - 1) / columns;
    Engine::RectTransform& rect = Kit::PlaceFromTop(
        parent, "RewardView", at,
        {cell * static_cast<float>(columns), (iconSize + fontSize + 24) * static_cast<float>(rows)});
    auto& view = rect.Object().AddComponent<PayoutRowView>();
    for (int index = 0; index < 4; ++index) {
        // Centres the columns around 0. With two columns of 136 they sit at -68 and 68; with four
        // of 200, at -300, -100, 100 and 300.
        const float x = (static_cast<float>(index % columns) - (static_cast<float>(columns) - 1) / 2) * cell;
        // The integer division picks the row before the cast. In a slot, with icon 90 and font 34,
        // entries 0 and 1 are at 0 and entries 2 and 3 at 148.
        const float y = static_cast<float>(index / columns) * (iconSize + fontSize + 24);
        Engine::RectTransform& slot = Kit::PlaceFromTop(rect.Object(), "Item" + std::to_string(index), {x, y},
                                                        {cell, iconSize + fontSize + 16});
        Engine::RectTransform& icon =
            Kit::PlaceFromTop(slot.Object(), "IMG_Item", {0, 0}, {iconSize, iconSize});
        Engine::Image& image =
            Kit::AddImage(icon, "Icons/Coin", Engine::Color::White(), Engine::ImageType::Simple);
        image.SetPreserveAspect(true);
        image.SetRaycastTarget(false);
        Engine::RectTransform& amount =
            Kit::PlaceFromTop(slot.Object(), "TMP_Amount", {0, iconSize + 4}, {cell, fontSize + 12});
        // The three lists grow together, once per entry, so one index names the same entry's slot,
        // icon and amount; keep them in step.
        view._slots.emplace_back(&slot.Object());
        view._icons.emplace_back(&image);
        Engine::Label& label = Kit::AddLabel(amount, "", fontSize, text);
        label.SetWordWrapping(false);
        view._amounts.emplace_back(&label);
    }
    return view;
}

// One step slot: a card with its payout and its button, the loader over it.
ChainOfferItemView& AddSlot(Engine::SceneObject& root, Engine::Color accent) {
    auto& card = root.CreateChild<Engine::RectTransform>("Slot");
    card.SetSizeDelta({280, 560});
    auto& view = card.Object().AddComponent<ChainOfferItemView>();
    Kit::AddImage(card, "UI/Panel", Kit::Palette::Cell).SetRaycastTarget(false);
    Engine::RectTransform& band = Kit::PlaceFromTop(card.Object(), "IMG_Band", {0, 0}, {280, 70});
    Kit::AddImage(band, "UI/Panel", accent).SetRaycastTarget(false);
    Kit::AddLabel(Kit::Inset(band.Object(), "TMP_Step", 10), "REWARD", 36, Engine::Color::White());
    // Two rows of 148 starting at 96 end at 392 from the card's top, which clears the button that
    // starts at 440.
    view._rewardView = &AddPayoutRow(card.Object(), {0, 96}, 136, 90, 34, Ink, 2);
    Engine::Label* caption = nullptr;
    Engine::Button& button =
        AddButton(card.Object(), "BTN_Take", "FREE", 0, 240, Kit::Palette::Green, nullptr, &caption);
    // AddButton's default place and height suit the panel's bottom row; in the 560-high card the
    // button is made smaller and lower, from 20 to 120 units above the bottom.
    auto& buttonRect = button.Object().TransformAs<Engine::RectTransform>();
    buttonRect.SetAnchoredPosition({0, 70});
    buttonRect.SetSizeDelta({240, 100});
    caption->SetFontSize(44);
    view._button = &button;
    view._buttonText = caption;
    Engine::RectTransform& loader = Kit::Centred(card.Object(), "Loader", {280, 560});
    // Takes the pointer on purpose: it covers the whole card and is created after the button, so
    // while the loader shows, presses do not reach the button beneath.
    Kit::AddImage(loader, "UI/Panel", Engine::Color(1, 1, 1, 0.85f)).SetRaycastTarget(true);
    Kit::AddImage(Kit::Centred(loader.Object(), "IMG_Ring", {150, 150}), "UI/Ring", accent,
                  Engine::ImageType::Simple);
    loader.Object().SetActive(false);
    view._loader = &loader.Object();
    // The animator sits on the card and scales it about its own place, leaving the parent root's
    // position alone. Clip 2 grows the card to 1.08 and clip 6 starts from 1.08, so the two join
    // without a jump. Values 4 and 5 have no state here, so setting them switches nothing.
    auto& animator = card.Object().AddComponent<Engine::Animator>(
        StateController("ChainOfferItem",
                        {{0, Scale("SlotIdle", 0.2f, 1, 1)},
                         {1, Scale("SlotAppear", 0.35f, 0.85f, 1)},
                         {2, Scale("SlotBought", 0.3f, 1, 1.08f)},
                         {3, Scale("SlotUnlock", 0.72f, 0.8f, 1)},
                         {6, Scale("SlotHideBought", 0.3f, 1.08f, 1)}},
                        ChainOfferItemView::Locked, Scale("SlotLocked", 0.25f, 0.94f, 1)));
    view._offerAnimator = &animator;
    return view;
}

}  // namespace

std::shared_ptr<Engine::SceneTemplate> BuildCrmPopup() {
    Frame frame = BuildFrame("CrmPopup", "JUST FOR YOU", {920, 1500});
    auto& view = ReplaceLayout<CrmPopupView>(frame);
    PlacePicture(frame, view, {0, 200}, {820, 1000});
    PlaceTimer(frame, 1260);
    // The view recolours the confirm button through this image, so it has to be the button's own
    // background.
    view._buttonImage = frame.panel->Find("BTN_Confirm")->GetComponent<Engine::Image>();
    return frame.popUp;
}

std::shared_ptr<Engine::SceneTemplate> BuildCrmDualOfferPopup() {
    Frame frame = BuildFrame("CrmDualOfferPopup", "TWO DEALS", {920, 1500});
    auto& oldTexts = *frame.root->GetComponent<Framework::PopUpTextView>();
    // The dual view finds its texts by casting to this type and skips the caption for any other,
    // so the generic component is replaced. The new one takes over its references first, including
    // the title set and the description emptied in BuildFrame.
    auto& texts = frame.root->AddComponent<CrmDualOfferPopUpTextView>(oldTexts);
    Engine::DestroyImmediate(oldTexts);
    auto& view = ReplaceLayout<CrmDualOfferPopupView>(frame);
    PlacePicture(frame, view, {0, 200}, {820, 1000});
    PlaceTimer(frame, 1260);
    auto& confirm = frame.panel->Find("BTN_Confirm")->TransformAs<Engine::RectTransform>();
    // The two buttons share the row: centres at -215 and 215 with a width of 400 leave 30 units
    // between them, and both keep within the 920-wide panel.
    confirm.SetAnchoredPosition({-215, 120});
    confirm.SetSizeDelta({400, 140});
    view._buttonImage = confirm.Object().GetComponent<Engine::Image>();
    Engine::Image* background = nullptr;
    Engine::Label* caption = nullptr;
    view._dualOfferConfirmButton = &AddButton(*frame.panel, "BTN_DualOffer", "MORE", 215, 400,
                                              Kit::Palette::Blue, &background, &caption);
    view._dualOfferButtonImage = background;
    texts._dualOfferConfirmButtonText = caption;
    return frame.popUp;
}

std::shared_ptr<Engine::SceneTemplate> BuildCrmRateShowPopUp() {
    Frame frame = BuildFrame("CrmRateShowPopUp", "RATE THE SHOW", {920, 1040});
    auto& view = ReplaceLayout<CrmRateShowPopUpView>(frame);
    // Voting and collecting have buttons of their own here, so the confirm button is hidden and
    // the view's reference to it emptied.
    frame.panel->Find("BTN_Confirm")->SetActive(false);
    view._confirmButton = Engine::Ref<Engine::Button>();
    frame.panel->Find("TMP_Timer")->SetActive(false);
    Engine::RectTransform& title = Kit::PlaceFromTop(*frame.panel, "TMP_RateTitle", {0, 220}, {820, 150});
    view._title = &Kit::AddLabel(title, "", 50, Night);
    view._title->SetWordWrapping(true);
    Engine::RectTransform& description =
        Kit::PlaceFromTop(*frame.panel, "TMP_RateText", {0, 380}, {800, 130});
    view._description = &Kit::AddLabel(description, "", 42, Ink, Engine::FontStyle::Normal);
    view._description->SetWordWrapping(true);

    // Voting: five stars over the vote button.
    Engine::RectTransform& rate = Kit::PlaceFromTop(*frame.panel, "GRP_Rate", {0, 560}, {920, 480});
    view._rateState = &rate.Object().AddComponent<Engine::CanvasGroup>();
    auto& group = rate.Object().AddComponent<Engine::ToggleGroup>();
    // Without this the group would insist on one selected star; allowing none lets the pop-up
    // start with no rating chosen.
    group.SetAllowSwitchOff(true);
    view._rateToggleGroup = &group;
    for (int star = 0; star < 5; ++star) {
        // Centres run from -320 to 320 in steps of 160, so the 140-wide stars have 20 units
        // between them and the third stands in the middle.
        Engine::RectTransform& rect = Kit::PlaceFromTop(rate.Object(), "TGL_Star" + std::to_string(star + 1),
                                                        {-320.0f + 160.0f * star, 40}, {140, 140});
        Engine::Image& back = Kit::AddImage(rect, "Icons/Star", Grey, Engine::ImageType::Simple);
        Engine::RectTransform& fill = Kit::Centred(rect.Object(), "IMG_On", {140, 140});
        Engine::Image& on = Kit::AddImage(fill, "Icons/Star", Gold, Engine::ImageType::Simple);
        on.SetRaycastTarget(false);
        auto& toggle = rect.Object().AddComponent<Engine::Toggle>();
        // The grey star stays visible and takes the press tint, while the gold one over it is
        // shown only when the toggle is on.
        toggle.SetTargetGraphic(&back);
        toggle.SetGraphic(&on);
        toggle.SetGroup(&group);
        // Filled in the same pass as the animators, so index n in both lists belongs to star n +
        // 1.
        view._rateToggles.emplace_back(&toggle);
        view._rateAnimations.emplace_back(&rect.Object().AddComponent<Engine::Animator>(StateController(
            "Star", {{0, Scale("StarIdle", 0.1f, 1, 1)}}, "pop", Scale("StarPop", 0.3f, 1.3f, 1))));
    }
    view._confirmRateButton =
        &AddButton(rate.Object(), "BTN_Vote", "VOTE", 0, 520, Kit::Palette::Pink, nullptr, nullptr);
    view._confirmRateButton->Object().TransformAs<Engine::RectTransform>().SetAnchoredPosition({0, 80});

    // The reward: what voting gives, and its collect button.
    Engine::RectTransform& reward = Kit::PlaceFromTop(*frame.panel, "GRP_Reward", {0, 560}, {920, 480});
    view._rewardState = &reward.Object().AddComponent<Engine::CanvasGroup>();
    Kit::AddLabel(Kit::PlaceFromTop(reward.Object(), "TMP_Thanks", {0, 0}, {800, 70}),
                  "THANK YOU! YOUR GIFT:", 44, Kit::Palette::Purple);
    view._rewardView = &AddPayoutRow(reward.Object(), {0, 80}, 200, 120, 46, Ink, 4);
    view._rewardView->_centreRow = true;
    view._claimRewardButton =
        &AddButton(reward.Object(), "BTN_Collect", "COLLECT", 0, 520, Kit::Palette::Green, nullptr, nullptr);
    view._claimRewardButton->Object().TransformAs<Engine::RectTransform>().SetAnchoredPosition({0, 80});
    return frame.popUp;
}

std::shared_ptr<Engine::SceneTemplate> BuildCrmChainOfferPopup(bool large) {
    // The flag changes the name, the title and its size, and the accent colour. Both variants have
    // the same three slots, however many steps the offer holds.
    const Engine::Color accent = large ? Kit::Palette::Teal : Kit::Palette::Purple;
    Frame frame = BuildFrame(large ? "CrmChain6OfferPopup" : "CrmChain3OfferPopup",
                             large ? "MEGA TREASURE TRAIL" : "TREASURE TRAIL", {1020, 1500});
    if (large) {
        // The longer title keeps to one line of the header, clear of the close button.
        frame.root->GetComponent<Framework::PopUpTextView>()->_titleText->SetFontSize(48);
    }
    auto& view = ReplaceLayout<CrmChainOfferPopupView>(frame);
    frame.panel->Find("BTN_Confirm")->SetActive(false);
    view._confirmButton = Engine::Ref<Engine::Button>();
    PlacePicture(frame, view, {0, 200}, {940, 440});
    PlaceTimer(frame, 700);
    Kit::AddLabel(Kit::PlaceFromTop(*frame.panel, "TMP_Hint", {0, 770}, {900, 60}),
                  "TAKE EACH REWARD TO UNLOCK THE NEXT", 36, Kit::Palette::Purple);

    Engine::RectTransform& row = Kit::PlaceFromTop(*frame.panel, "Row", {0, 860}, {960, 560});
    constexpr float Spacing = 330;
    // Clip 5 moves the row left by one slot, and its 1.85 seconds equal the view's
    // _scrollAnimationDuration, so change the two together; the slots' unlock clip and
    // _unlockAnimationDuration pair up likewise at 0.72. The other clips hold the row at 0, so
    // leaving clip 5 brings it back to its starting place.
    view._offersRootAnimator = &row.Object().AddComponent<Engine::Animator>(
        StateController("ChainOfferRow", {{0, Slide("RowIdle", 0.1f, 0, 0)},
                                          {1, Slide("RowAppear", 0.1f, 0, 0)},
                                          {2, Slide("RowBought", 0.1f, 0, 0)},
                                          {3, Slide("RowUnlock", 0.1f, 0, 0)},
                                          {4, Slide("RowLocked", 0.1f, 0, 0)},
                                          {5, Slide("RowScroll", 1.85f, 0, -Spacing)},
                                          {6, Slide("RowHideBought", 0.1f, 0, 0)}}));
    for (int slot = 0; slot < 3; ++slot) {
        auto& root = row.Object().CreateChild<Engine::RectTransform>("OfferRoot" + std::to_string(slot));
        root.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        // Slots stand at -330, 0 and 330. The scroll distance uses the same Spacing, so after a
        // scroll each slot lies exactly where its left neighbour was.
        root.SetAnchoredPosition({(static_cast<float>(slot) - 1) * Spacing, 0});
        root.SetSizeDelta({280, 560});
        view._offerItemViews.emplace_back(&AddSlot(root.Object(), accent));
        if (slot < 2) {
            auto& arrow = row.Object().CreateChild<Engine::RectTransform>("IMG_Arrow" + std::to_string(slot));
            arrow.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            // Half a step further than its slot: arrow 0 at -165 and arrow 1 at 165, each midway
            // between two slots. As children of the row, the arrows scroll along with them.
            arrow.SetAnchoredPosition({(static_cast<float>(slot) - 0.5f) * Spacing, 0});
            arrow.SetSizeDelta({60, 60});
            Kit::AddImage(arrow, "Icons/Forward", accent, Engine::ImageType::Simple).SetRaycastTarget(false);
            view._arrows.emplace_back(&arrow.Object());
        }
    }
    return frame.popUp;
}

// Registers builders, not finished scenes: each call of a factory makes a new template. The two
// chain addresses share one builder and differ only in the flag.
void Add(Engine::AssetCatalog& catalog) {
    catalog.Add<Engine::SceneTemplate>(std::string(CrmPopup), [] { return BuildCrmPopup(); });
    catalog.Add<Engine::SceneTemplate>(std::string(CrmDualOfferPopup),
                                       [] { return BuildCrmDualOfferPopup(); });
    catalog.Add<Engine::SceneTemplate>(std::string(CrmRateShowPopUp), [] { return BuildCrmRateShowPopUp(); });
    catalog.Add<Engine::SceneTemplate>(std::string(CrmChain3OfferPopup),
                                       [] { return BuildCrmChainOfferPopup(false); });
    catalog.Add<Engine::SceneTemplate>(std::string(CrmChain6OfferPopup),
                                       [] { return BuildCrmChainOfferPopup(true); });
}

}  // namespace Tovak::Application::Views::CrmPopUpTemplates
