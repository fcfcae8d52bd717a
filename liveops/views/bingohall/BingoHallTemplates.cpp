/*
 * Builds scene templates in code: each Build function creates a root, adds its view component,
 * places drawn children under it and stores in the view references to the parts that change at run
 * time. The five pop-ups go through Frame first, which sizes the panel, fills the view's header
 * and close button and adds the opening animator; their own content then follows at fixed offsets
 * down the panel. Texts set at run time start empty here, while fixed captions are written in
 * place. Object names matter where an animation finds its target by name, so those names and the
 * animation paths have to change together.
 */
#include "liveops/views/bingohall/BingoHallTemplates.h"

#include <string>

#include "framework/popups/GenericPopUpTemplate.h"
#include "framework/ui/ViewKit.h"
#include "framework/ui/ViewKitControls.h"
#include "framework/ui/ViewKitPopUps.h"
#include "liveops/views/bingohall/BingoHallAgentPopUpView.h"
#include "liveops/views/bingohall/BingoHallHeaderView.h"
#include "liveops/views/bingohall/BingoHallIconView.h"
#include "liveops/views/bingohall/BingoHallPopUpView.h"
#include "liveops/views/bingohall/BingoHallRewardClaimPopUpView.h"
#include "liveops/views/bingohall/BingoHallRewardPopUpViews.h"
#include "liveops/views/bingohall/BingoHallTrackItemView.h"
#include "liveops/views/events/EventWidgetTemplates.h"
#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/layout/LayoutElement.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/engine/ui/widgets/InputField.h"

namespace Tovak::Views::BingoHallTemplates {
namespace {

namespace Kit = Framework::ViewKit;
using Engine::Color;
using Engine::RectTransform;
using Engine::SceneObject;

// The panel width shared by the pop-ups. Content widths are taken from it, so Width - 80 gives a
// line of 840, which leaves 40 free on either side when centred.
constexpr float Width = 920;
constexpr Color Row = Color::FromBytes(0x2C, 0x17, 0x58);
// Black at 45 percent opacity, so the colour behind a bar still shows through its unfilled part.
constexpr Color Track = Color(0, 0, 0, 0.45f);
// A dark brown for text on the gold pill, where the light text colours of the row would be hard to
// read.
constexpr Color DarkInk = Color::FromBytes(0x4A, 0x25, 0x00);

// A child anchored at its parent's top left: its top-left corner `at` in from the left and down.
RectTransform& TopLeft(SceneObject& parent, std::string name, Engine::Vector2 at, Engine::Vector2 size) {
    // Anchors and pivot all sit at the top-left corner, where y grows upwards, so the downward
    // distance is negated: {146, 14} is placed at {146, -14}.
    return Kit::Place(parent, std::move(name), {0, 1}, {0, 1}, {0, 1}, {at.x, -at.y}, size);
}

// A label on one line that shrinks nothing: the layout gives it room.
Engine::Label& Line(RectTransform& rect, std::string text, float size, Color color,
                    Engine::TextAlignment alignment = Engine::TextAlignment::Center) {
    Engine::Label& label =
        Kit::AddLabel(rect, std::move(text), size, color, Engine::FontStyle::Bold, alignment);
    // Without wrapping, a text too long for its rect runs on past the edge instead of breaking
    // into a second line. Texts that may need several lines go through Kit::AddLabel directly.
    label.SetWordWrapping(false);
    return label;
}

// A bar that fills from the left: a dark track and its fill, the flat middle row of the drawn disc.
Engine::Image& FilledBar(SceneObject& parent, std::string name, Engine::Vector2 at, Engine::Vector2 size,
                         Color fillColor) {
    RectTransform& track = Kit::PlaceFromTop(parent, std::move(name), at, size);
    Kit::AddPill(track, Track);
    RectTransform& fill = Kit::Inset(track.Object(), "IMG_Fill", 4);
    // The offsets keep a rim of 4 of the track visible around the fill: in a track of 440 by 16
    // the fill measures 432 by 8.
    fill.SetOffsetMin({4, 4});
    fill.SetOffsetMax({-4, -4});
    Engine::Image& image = Kit::AddImage(fill, "UI/Circle", fillColor, Engine::ImageType::Filled);
    // The rect cuts columns 8 to 120 and rows 60 to 68 out of the circle's texture, a band without
    // the round ends, so the growing end of the bar is a straight edge. The numbers are tied to
    // the size at which the circle is drawn; another texture size needs another rect. AddImage has
    // to come first, since the texture is read from the sprite it sets.
    image.SetSprite(Engine::Sprite::Create(image.Sprite()->Texture(), {8, 60, 112, 8}));
    image.SetFillMethod(Engine::FillMethod::Horizontal);
    // The bar starts empty, and the view that receives the image moves the amount between 0 and 1.
    image.SetFillAmount(0);
    image.SetRaycastTarget(false);
    return image;
}

// The logo's place at the top of a pop-up's panel: a wide picture on a light plate.
BingoHallHeaderView& Header(SceneObject& panel) {
    RectTransform& plate = Kit::PlaceFromTop(panel, "Header", {0, 28}, {420, 150});
    Kit::AddImage(plate, "UI/Panel", Kit::Palette::Cell);
    // The logo of 390 by 130 leaves 15 of the plate at the sides and 10 above and below. Its
    // RawImage gets no texture here.
    RectTransform& logo = Kit::Centred(plate.Object(), "IMG_Logo", {390, 130});
    auto& header = plate.Object().AddComponent<BingoHallHeaderView>();
    header._logoImage = &logo.Object().AddComponent<Engine::RawImage>();
    return header;
}

// A pop-up's frame: a dimmed backdrop, a gold-rimmed panel of the height, the hall's logo and the title, the
// close cross, and the opening animation. Returns the panel.
SceneObject& Frame(SceneObject& root, Framework::APopUpView& view, const std::string& title, float height,
                   Engine::Ref<BingoHallHeaderView>& header) {
    auto& rootRect = root.TransformAs<RectTransform>();
    // Anchors at the parent's corners with a size delta of zero make the root exactly as large as
    // its parent, whatever the screen size.
    rootRect.SetAnchors({0, 0}, {1, 1});
    rootRect.SetSizeDelta({0, 0});
    SceneObject& panel = Kit::AddPopUpFrame(root, Kit::RimmedPopUpLook({Width, height})).panel.Object();
    // The view arrives as the base APopUpView, so the concrete view's header field is filled
    // through this reference parameter; callers pass their own view._header.
    header = &Header(panel);
    // The plate of the logo ends at 28 + 150 = 178, so the title at 196 starts 18 below it and
    // ends at 266. Content added by the builders begins below that.
    Line(Kit::PlaceFromTop(panel, "TMP_Title", {0, 196}, {Width - 80, 70}), title, 50, Kit::Palette::Gold);

    // With x counted from the panel's centre, the cross sits at 460 - 60 = 400 and reaches to 448,
    // which is 12 inside the right edge.
    view._closeButton =
        &Kit::AddIconButton(Kit::PlaceFromTop(panel, "BTN_Close", {Width / 2 - 60, 24}, {96, 96}),
                            Kit::Palette::Pink, "Icons/Close", 52);

    root.AddComponent<Engine::Animator>(Framework::MakePopUpAnimatorController("Rim"));
    return panel;
}

// The milestone's looks: empty, ready (the trigger "RewardReady") and claimed ("RewardClaimed", its mark
// shown), from any state.
std::shared_ptr<Engine::AnimatorController> TrackItemController() {
    using Engine::AnimatorConditionMode;
    // Makes a clip that holds the claimed mark's active flag at one value, 0 or 1. "GRP_Claimed"
    // is looked up below the object carrying the animator, so it must stay equal to the child's
    // name in TrackItem.
    auto look = [](const char* name, float claimed) {
        auto clip = std::make_shared<Engine::AnimationClip>(name);
        clip->SetCurve("GRP_Claimed", "active", Engine::AnimationCurve::Constant(0, 0.1f, claimed));
        return clip;
    };
    auto controller = std::make_shared<Engine::AnimatorController>("BingoHallTrackItem");
    // The parameters take their names from the view's constants, the same ones SetProgress fires,
    // so a renamed trigger stays in step on both sides.
    controller->AddParameter(BingoHallTrackItemView::RewardReadyTrigger,
                             Engine::AnimatorControllerParameterType::Trigger);
    controller->AddParameter(BingoHallTrackItemView::RewardClaimedTrigger,
                             Engine::AnimatorControllerParameterType::Trigger);
    auto& layer = controller->AddLayer("Base Layer");
    layer.AddState("Empty", look("BingoHallItemEmpty", 0));
    layer.AddState("Ready", look("BingoHallItemReady", 0));
    layer.AddState("Claimed", look("BingoHallItemClaimed", 1));
    // Starting from any state lets a row jump straight from Empty to Claimed, as happens when a
    // milestone was already claimed before the track is shown. No transition leads back to Empty.
    layer.AddAnyStateTransition("Ready").AddCondition(AnimatorConditionMode::If, 0,
                                                      BingoHallTrackItemView::RewardReadyTrigger);
    layer.AddAnyStateTransition("Claimed").AddCondition(AnimatorConditionMode::If, 0,
                                                        BingoHallTrackItemView::RewardClaimedTrigger);
    return controller;
}

constexpr float ItemWidth = 840;
constexpr float ItemHeight = 142;

// One milestone's row: the hall's icon, the threshold over the prize, the bar under them, and at the right
// the claim button or the claimed mark.
BingoHallTrackItemView& TrackItem(SceneObject& panel, int index, float top) {
    // The index goes into the object's name and keeps the rows apart in the scene; the milestone
    // index that a claim raises is given later through SetData.
    RectTransform& rect =
        Kit::PlaceFromTop(panel, "TrackItem_" + std::to_string(index), {0, top}, {ItemWidth, ItemHeight});
    Kit::AddImage(rect, "UI/Panel", Row);
    SceneObject& row = rect.Object();
    auto& item = row.AddComponent<BingoHallTrackItemView>();

    // Reached: the row lit green behind everything else.
    RectTransform& reached = Kit::Inset(row, "GRP_Reached", 0);
    // The tint takes no touches, so it can cover the whole row without getting in the way of the
    // claim button.
    Kit::AddImage(reached, "UI/Panel", Color::FromBytes(46, 125, 50, 150)).SetRaycastTarget(false);
    item._reachedState = &reached.Object();
    // Hidden until SetProgress sees a value of at least 1. The threshold pill is a child of this
    // group and appears and disappears with it.
    reached.Object().SetActive(false);

    // The plate is centred in the row's height: (142 - 108) / 2 = 17 above and below.
    RectTransform& iconPlate = TopLeft(row, "IMG_IconPlate", {18, 17}, {108, 108});
    Kit::AddImage(iconPlate, "UI/Circle", Kit::Palette::Cell, Engine::ImageType::Simple);
    RectTransform& icon = Kit::Centred(iconPlate.Object(), "IMG_Icon", {84, 84});
    item._iconImage = &icon.Object().AddComponent<Engine::RawImage>();

    item._thresholdText = &Line(TopLeft(row, "TMP_Threshold", {146, 14}, {290, 52}), "", 38,
                                Kit::Palette::Soft, Engine::TextAlignment::Left);
    // The reached threshold on a gold pill over the plain one.
    RectTransform& pill = TopLeft(reached.Object(), "IMG_ThresholdPill", {140, 12}, {290, 56});
    // The pill lies over the place of the plain threshold label, which is why SetProgress hides
    // that label when it shows this group; otherwise the same text would be visible twice.
    Kit::AddPill(pill, Kit::Palette::Gold).SetRaycastTarget(false);
    item._thresholdTextReached =
        &Line(Kit::Inset(pill.Object(), "TMP_ThresholdReached", 16), "", 36, DarkInk);
    item._rewardText = &Line(TopLeft(row, "TMP_Reward", {146, 70}, {440, 46}), "", 34, Color::White(),
                             Engine::TextAlignment::Left);
    // The bar's x counts from the row's centre: 420 - 60 - 220 = 140 from the left edge, so it
    // runs from 140 to 580 and stops 40 short of the claim button.
    item._progressImage = &FilledBar(row, "IMG_Progress", {-60, 118}, {440, 16}, Kit::Palette::Gold);

    // Pinned to the middle of the right edge and 20 in from it, the button covers 620 to 820 of
    // the row's 840.
    RectTransform& claim = Kit::Place(row, "BTN_Claim", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-20, 0}, {200, 92});
    Kit::CaptionedButton button = Kit::AddCaptionedButton(claim, Kit::Palette::Green, {"CLAIM", 40});
    item._claimButton = &button.button;
    // The button stays hidden until SetProgress finds the milestone reached and not yet claimed.
    claim.Object().SetActive(false);

    // The mark has the same anchors, offset and size as the claim button, so one takes the other's
    // place and they must not be shown together.
    RectTransform& claimed =
        Kit::Place(row, "GRP_Claimed", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-20, 0}, {200, 92});
    Kit::AddPill(claimed, Kit::Palette::Teal).SetRaycastTarget(false);
    Kit::AddImage(
        Kit::Place(claimed.Object(), "IMG_Check", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {18, 0}, {48, 48}),
        "Icons/Check", Color::White(), Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    // The label stretches with the pill: it starts at 70, just after the check mark that ends at
    // 18 + 48 = 66, and being 80 narrower than the pill's 200 it ends at 190, 10 before the right
    // edge.
    Line(Kit::Place(claimed.Object(), "TMP_Claimed", {0, 0}, {1, 1}, {0, 0.5f}, {70, 0}, {-80, 0}), "USED",
         34, Color::White(), Engine::TextAlignment::Left);
    claimed.Object().SetActive(false);

    // The animator belongs on the row itself, because the clips address "GRP_Claimed" relative to
    // it and the item view looks for the animator on its own object.
    row.AddComponent<Engine::Animator>(TrackItemController());
    return item;
}

// A short text field of the pop-up's width, its placeholder shown while it is empty.
Engine::InputField& CodeField(SceneObject& parent, float top) {
    RectTransform& field = Kit::PlaceFromTop(parent, "INP_Code", {0, top}, {560, 130});
    Kit::AddImage(field, "UI/Panel", Kit::Palette::Gold);
    RectTransform& box = Kit::Inset(field.Object(), "Box", 6);
    // An inset of 6 on each side leaves the gold image behind as a border: the field of 560 by 130
    // gets a white box of 548 by 118.
    box.SetOffsetMin({6, 6});
    box.SetOffsetMax({-6, -6});
    Kit::AddImage(box, "UI/Panel", Color::White());
    auto& input = box.Object().AddComponent<Engine::InputField>();
    // The input field writes the typed text into this one-line label and swaps in the placeholder
    // while there is none, so both labels have the same inset.
    input.SetTextComponent(&Line(Kit::Inset(box.Object(), "Text", 24), "", 64, Kit::Palette::Ink));
    input.SetPlaceholder(&Kit::AddLabel(Kit::Inset(box.Object(), "Placeholder", 24), "Player's code", 48,
                                        Color::FromBytes(150, 140, 170), Engine::FontStyle::Italic));
    // Typing stops at 12 characters; longer codes need this limit raised, and the label's size of
    // 64 checked against the box.
    input.SetCharacterLimit(12);
    return input;
}

// A result of the agent's check: a disc with its mark, a headline and a line under it.
SceneObject& Result(SceneObject& parent, std::string name, Color color, const char* mark,
                    std::string headline, std::string line) {
    // The group is 420 high and its parts stack inside it: the disc to 180, the headline from 210
    // to 280 and the line from 290 to 400. The returned object is what the view switches on or
    // off.
    RectTransform& group = Kit::PlaceFromTop(parent, std::move(name), {0, 0}, {Width, 420});
    RectTransform& disc = Kit::PlaceFromTop(group.Object(), "IMG_Disc", {0, 0}, {180, 180});
    Kit::AddImage(disc, "UI/Circle", color, Engine::ImageType::Simple);
    Kit::AddImage(Kit::Centred(disc.Object(), "IMG_Mark", {110, 110}), mark, Color::White(),
                  Engine::ImageType::Simple);
    Line(Kit::PlaceFromTop(group.Object(), "TMP_Headline", {0, 210}, {Width - 80, 70}), std::move(headline),
         52, color);
    Kit::AddLabel(Kit::PlaceFromTop(group.Object(), "TMP_Line", {0, 290}, {Width - 120, 110}),
                  std::move(line), 38, Kit::Palette::Soft, Engine::FontStyle::Normal);
    return group.Object();
}

}  // namespace

// Builds the lobby icon: a round button with the hall's picture, a loading ring, a caption and a
// badge. The caption starts at 126 and so overlaps the disc's lower edge by 4; it ends at 174,
// within the root's height of 176.
std::shared_ptr<Engine::SceneTemplate> BuildIcon() {
    auto made = Engine::SceneTemplate::Create<RectTransform>("BingoHallIcon");
    SceneObject& root = made->Root();
    root.TransformAs<RectTransform>().SetSizeDelta({140, 176});
    // The lobby's icon column stacks its icons at their layout heights: the icon keeps its whole height there
    // (without it the column laid it out 0 high, its disc hanging past the column's end out of reach).
    auto& element = root.AddComponent<Engine::LayoutElement>();
    element.SetMinHeight(176);
    element.SetPreferredHeight(176);
    auto& view = root.AddComponent<BingoHallIconView>();
    RectTransform& disc = Kit::PlaceFromTop(root, "IMG_Disc", {0, 0}, {130, 130});
    Engine::Image& face = Kit::AddImage(disc, "UI/Circle", Kit::Palette::Cell, Engine::ImageType::Simple);
    auto& button = disc.Object().AddComponent<Engine::Button>();
    // The disc's face is what receives the tap and shows the button's state. The ring, picture and
    // caption lying on it have their raycast target switched off so that they do not catch the tap
    // first.
    button.SetTargetGraphic(&face);
    view._openButton = &button;
    RectTransform& loading = Kit::Centred(disc.Object(), "IMG_Loading", {60, 60});
    Kit::AddImage(loading, "UI/Ring", Kit::Palette::Purple, Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    view._loadingMarker = &loading.Object();
    RectTransform& icon = Kit::Centred(disc.Object(), "IMG_Icon", {104, 104});
    auto& raw = icon.Object().AddComponent<Engine::RawImage>();
    raw.SetRaycastTarget(false);
    view._iconImage = &raw;
    RectTransform& caption = Kit::PlaceFromTop(root, "IMG_Caption", {0, 126}, {150, 48});
    Kit::AddPill(caption, Kit::Palette::Purple).SetRaycastTarget(false);
    Line(Kit::Inset(caption.Object(), "TMP_Caption", 8), "HALL", 30, Kit::Palette::Gold);
    view._badge = &Application::Views::EventWidgetTemplates::BuildPendingBadge(root, {50, -6}, 54);
    // The path names the picture from the root down, so renaming IMG_Disc or IMG_Icon means
    // changing it here as well.
    view._animator = &root.AddComponent<Engine::Animator>(
        Application::Views::EventWidgetTemplates::ShownController("BingoHallIcon", "IMG_Disc/IMG_Icon"));
    return made;
}

// Builds the track: a line for the rounds, a row per milestone and the address at the bottom.
std::shared_ptr<Engine::SceneTemplate> BuildTrackPopUp() {
    constexpr float height = 1500;
    auto made = Engine::SceneTemplate::Create<RectTransform>("BingoHallPopUp");
    SceneObject& root = made->Root();
    auto& view = root.AddComponent<BingoHallPopUpView>();
    SceneObject& panel = Frame(root, view, "YOUR HALL REWARDS", height, view._header);
    view._roundsText =
        &Line(Kit::PlaceFromTop(panel, "TMP_Rounds", {0, 270}, {Width - 80, 60}), "", 42, Color::White());
    // Rows follow each other at 142 + 12 = 154, so six of them take the top from 348 to 1272. The
    // address then runs from 1284 to 1454, within the panel's 1500; another row would need a
    // higher panel.
    float top = 348;
    for (int index = 0; index < TrackItems; ++index) {
        // The views are stored from top to bottom, so a position in the list equals the row's
        // place on the track.
        view._trackItemViews.emplace_back(&TrackItem(panel, index, top));
        top += ItemHeight + 12;
    }
    view._addressText =
        &Kit::AddLabel(Kit::PlaceFromTop(panel, "TMP_Address", {0, top + 12}, {Width - 80, 170}), "", 36,
                       Kit::Palette::Soft, Engine::FontStyle::Normal);
    return made;
}

std::shared_ptr<Engine::SceneTemplate> BuildAgentPopUp() {
    constexpr float height = 1100;
    auto made = Engine::SceneTemplate::Create<RectTransform>("BingoHallAgentPopUp");
    SceneObject& root = made->Root();
    auto& view = root.AddComponent<BingoHallAgentPopUpView>();
    // Confirming must leave the pop-up open, because the outcome of the code check is shown in
    // this same pop-up.
    view.CloseOnConfirm = false;
    SceneObject& panel = Frame(root, view, "VALIDATE A PRIZE CODE", height, view._header);

    // The input and result groups share one rect, from 290 to 850, and take turns in it above the
    // confirm button at 900.
    RectTransform& validation = Kit::PlaceFromTop(panel, "GRP_Validation", {0, 290}, {Width, 560});
    Kit::AddLabel(Kit::PlaceFromTop(validation.Object(), "TMP_Info", {0, 0}, {Width - 120, 160}),
                  "Type the code the player shows you to hand over the prize.", 40, Kit::Palette::Soft,
                  Engine::FontStyle::Normal);
    view._codeInput = &CodeField(validation.Object(), 200);
    view._validationState = &validation.Object();

    RectTransform& result = Kit::PlaceFromTop(panel, "GRP_Result", {0, 290}, {Width, 560});
    // Success and failure lie on the same spot, and neither is switched off here. Whoever shows
    // the result group has to leave just one of them active.
    view._resultSuccess = &Result(result.Object(), "GRP_Success", Kit::Palette::Green, "Icons/Check",
                                  "CODE VALIDATED", "Hand the player the prize of this code.");
    view._resultFail =
        &Result(result.Object(), "GRP_Fail", Kit::Palette::Pink, "Icons/Close", "CODE NOT VALID",
                "The code is wrong or has run out. Ask the player for a new one.");
    view._resultState = &result.Object();
    // The pop-up opens on the code input, with the result group hidden.
    result.Object().SetActive(false);

    Kit::CaptionedButton confirm = Kit::AddCaptionedButton(panel, "BTN_Confirm", {0, height - 200},
                                                           {520, 140}, Kit::Palette::Green, {"CONFIRM", 54});
    view._confirmButton = &confirm.button;
    return made;
}

// Builds the pop-up that shows the player's code with a countdown bar and its text. It has no
// confirm button: the player can only close it, while the line about waiting is fixed text without
// a reference in the view.
std::shared_ptr<Engine::SceneTemplate> BuildRewardClaimPopUp() {
    constexpr float height = 1120;
    auto made = Engine::SceneTemplate::Create<RectTransform>("BingoHallRewardClaimPopUp");
    SceneObject& root = made->Root();
    auto& view = root.AddComponent<BingoHallRewardClaimPopUpView>();
    SceneObject& panel = Frame(root, view, "YOUR PRIZE CODE", height, view._header);
    Kit::AddLabel(Kit::PlaceFromTop(panel, "TMP_Info", {0, 280}, {Width - 120, 110}),
                  "Show this code at the hall's desk to claim your prize.", 38, Kit::Palette::Soft,
                  Engine::FontStyle::Normal);
    RectTransform& plate = Kit::PlaceFromTop(panel, "IMG_CodePlate", {0, 420}, {620, 200});
    Kit::AddImage(plate, "UI/Panel", Kit::Palette::Cell);
    view._codeText = &Line(Kit::Inset(plate.Object(), "TMP_Code", 20), "", 120, Kit::Palette::Ink);
    view._countdownImage = &FilledBar(panel, "IMG_Countdown", {0, 672}, {620, 40}, Kit::Palette::Gold);
    view._countdownText =
        &Line(Kit::PlaceFromTop(panel, "TMP_Countdown", {0, 730}, {Width - 120, 64}), "", 46, Color::White());
    Line(Kit::PlaceFromTop(panel, "TMP_Waiting", {0, 810}, {Width - 120, 56}),
         "Waiting for the hall to confirm...", 34, Kit::Palette::Soft);
    Kit::CaptionedButton close = Kit::AddCaptionedButton(panel, "BTN_Done", {0, height - 200}, {520, 140},
                                                         Kit::Palette::Purple, {"CLOSE", 54});
    // A second way to close beside the cross, which Frame has already stored in _closeButton.
    view._closeButtonAlternative = &close.button;
    return made;
}

std::shared_ptr<Engine::SceneTemplate> BuildRewardPopUp() {
    constexpr float height = 1320;
    auto made = Engine::SceneTemplate::Create<RectTransform>("BingoHallRewardPopUp");
    SceneObject& root = made->Root();
    auto& view = root.AddComponent<BingoHallRewardPopUpView>();
    SceneObject& panel = Frame(root, view, "HALL REWARD", height, view._header);
    // The heading and the info line below use AddLabel in boxes 170 high, so a long hall name can
    // wrap; the prize texts between them stay on one line.
    view._titleText = &Kit::AddLabel(Kit::PlaceFromTop(panel, "TMP_Heading", {0, 276}, {Width - 100, 170}),
                                     "", 42, Color::White());
    RectTransform& plate = Kit::PlaceFromTop(panel, "IMG_RewardPlate", {0, 466}, {240, 240});
    Kit::AddImage(plate, "UI/Circle", Kit::Palette::Cell, Engine::ImageType::Simple);
    view._rewardImage =
        &Kit::Centred(plate.Object(), "IMG_Reward", {190, 190}).Object().AddComponent<Engine::RawImage>();
    view._rewardText = &Line(Kit::PlaceFromTop(panel, "TMP_Reward", {0, 730}, {Width - 100, 80}), "", 64,
                             Kit::Palette::Gold);
    view._rewardsText = &Line(Kit::PlaceFromTop(panel, "TMP_Rewards", {0, 816}, {Width - 100, 56}), "", 38,
                              Kit::Palette::Soft);
    view._infoText = &Kit::AddLabel(Kit::PlaceFromTop(panel, "TMP_Info", {0, 896}, {Width - 100, 170}), "",
                                    38, Color::White(), Engine::FontStyle::Normal);
    Kit::CaptionedButton claim = Kit::AddCaptionedButton(panel, "BTN_Claim", {0, height - 200}, {560, 140},
                                                         Kit::Palette::Green, {"GET MY CODE", 52});
    view._confirmButton = &claim.button;
    return made;
}

// Builds the closing message after a prize was handed over. Its texts are fixed, so the view needs
// references only to the header and the two buttons.
std::shared_ptr<Engine::SceneTemplate> BuildRewardClaimedPopUp() {
    constexpr float height = 860;
    auto made = Engine::SceneTemplate::Create<RectTransform>("BingoHallRewardClaimedPopUp");
    SceneObject& root = made->Root();
    auto& view = root.AddComponent<BingoHallRewardClaimedPopUpView>();
    SceneObject& panel = Frame(root, view, "PRIZE CLAIMED!", height, view._header);
    RectTransform& disc = Kit::PlaceFromTop(panel, "IMG_Disc", {0, 290}, {200, 200});
    Kit::AddImage(disc, "UI/Circle", Kit::Palette::Green, Engine::ImageType::Simple);
    Kit::AddImage(Kit::Centred(disc.Object(), "IMG_Check", {120, 120}), "Icons/Check", Color::White(),
                  Engine::ImageType::Simple);
    Kit::AddLabel(Kit::PlaceFromTop(panel, "TMP_Info", {0, 516}, {Width - 120, 110}),
                  "Enjoy your prize, and keep playing for the next one!", 40, Kit::Palette::Soft,
                  Engine::FontStyle::Normal);
    // The button's top is counted from the panel's height: 860 - 200 = 660, and with 140 of height
    // it ends 60 above the bottom edge, as in the other pop-ups.
    Kit::CaptionedButton collect = Kit::AddCaptionedButton(panel, "BTN_Collect", {0, height - 200},
                                                           {520, 140}, Kit::Palette::Green, {"COLLECT", 54});
    view._confirmButton = &collect.button;
    return made;
}

}  // namespace Tovak::Views::BingoHallTemplates
