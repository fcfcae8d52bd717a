/*
 * Builds the scene templates of the event pop-ups in code. One function template lays out the
 * frame, picture, countdown, task body and button, adds the requested view component to the root
 * and stores the made parts in its fields. The collection kinds then add the reward row, tooltip,
 * multiplier and info panel, and the item kind adds its pictures and name last. These later steps
 * find earlier parts by object name, so both the names and the build order matter. Texts left
 * empty and parts made inactive here are filled or shown by the views at run time.
 */
#include "liveops/views/popups/EventPopUpTemplates.h"

#include <string>
#include <utility>

#include "economy/contracts/popups/UnlockableRewardItemView.h"
#include "framework/assets/DefaultAssetCollections.h"
#include "framework/popups/GenericPopUpTemplate.h"
#include "framework/ui/ViewKit.h"
#include "framework/ui/ViewKitPopUps.h"
#include "liveops/views/events/EventWidgetTemplates.h"
#include "liveops/views/popups/CollectionEventPopupView.h"
#include "liveops/views/popups/EventPopUpView.h"
#include "liveops/views/rewards/EventRewardTiles.h"
#include "liveops/views/rewards/SortedRewardViews.h"
#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/LayoutIntent.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Application::Views::EventPopUpTemplates {
namespace {

namespace Kit = Framework::ViewKit;
using Engine::Color;
using Engine::RectTransform;

// Vertical positions count down from the panel's top and horizontal ones from its middle. The body
// starts at 530 and is 600 high, so it ends at 1130; the plain pop-up's button then takes 1150 to
// 1290 of the 1340.
constexpr float Width = 940;
constexpr float PopUpHeight = 1340;
// The collection pop-ups add a row of what is still to win under the stage's payout.
constexpr float CollectionHeight = 1800;
// The dark brown for text on the gold pills. The tooltip uses Kit::Palette::Ink, which is a
// separate constant, so changing one leaves the other as it is.
constexpr Color Ink = Color::FromBytes(0x4A, 0x25, 0x00);

// The 96-wide button is centred at 470 - 24 = 446, so it reaches 494, 24 past the panel's side,
// and it starts 44 above the panel's top.
Engine::Button& AddCloseButton(Engine::SceneObject& panel) {
    return Kit::AddIconButton(Kit::PlaceFromTop(panel, "BTN_Close", {Width / 2 - 24, -44}, {96, 96}),
                              Kit::Palette::Pink, "Icons/Close", 52);
}

// The body: the stage, the task's picture and text, the bar, the badge and the payout.
OneRewardEventLogicView& BuildLogicView(Engine::SceneObject& panel) {
    // AddItemParts looks up GRP_Logic and, inside it, GRP_TaskIcons by name, so a rename here has
    // to be made there too.
    RectTransform& body = Kit::PlaceFromTop(panel, "GRP_Logic", {0, 530}, {Width, 600});
    auto& logic = body.Object().AddComponent<OneRewardEventLogicView>();
    logic._eventTasksData = EventTasksData::Make();

    RectTransform& stage = Kit::PlaceFromTop(body.Object(), "GRP_Stage", {0, 0}, {280, 64});
    Kit::AddImage(stage, "UI/Pill", Kit::Palette::Gold).SetRaycastTarget(false);
    logic._targetText = &Kit::AddLabel(Kit::Inset(stage.Object(), "TMP_Stage", 20), "", 40, Ink);
    // The target is the whole pill and not its label, so switching it takes the background and the
    // text together.
    logic._target = &stage.Object();

    RectTransform& icons = Kit::PlaceFromTop(body.Object(), "GRP_TaskIcons", {-340, 90}, {140, 140});
    Kit::AddImage(icons, "UI/Circle", Kit::Palette::Purple, Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    // One icon is made for each entry of the task table, so the table has to be set before this
    // loop. They are stacked on the same centre and all start inactive, which leaves it to the
    // logic view to show the one that fits the task.
    for (const EventTaskViewData& task : logic._eventTasksData._taskViewDatas) {
        RectTransform& icon =
            Kit::Centred(icons.Object(), "IMG_" + Api::PlayerEvent_Name(task.Task), {90, 90});
        Kit::AddImage(icon, task.Icon, Color::White(), Engine::ImageType::Simple).SetRaycastTarget(false);
        icon.Object().SetActive(false);
        // The two lists grow in step: entry i of the data describes icon i. Adding to one without
        // the other would pair tasks with the wrong pictures.
        logic._eventTaskIconData.push_back({task.Task, task.ItemId});
        logic._eventTaskIcons.emplace_back(&icon.Object());
    }
    RectTransform& title = Kit::PlaceFromTop(body.Object(), "TMP_Task", {80, 90}, {660, 140});
    Engine::Label& titleText =
        Kit::AddLabel(title, "", 54, Color::White(), Engine::FontStyle::Bold, Engine::TextAlignment::Left);
    // The task's text may need more than one line, so it wraps inside its 660 by 140 box.
    titleText.SetWordWrapping(true);
    logic._titleText = &titleText;

    logic._eventProgressBar = &EventWidgetTemplates::BuildProgressBar(body.Object(), {0, 270}, {800, 72});
    // The bar is 800 wide and so ends at 400; the badge is placed at 360, near that end, and 38
    // higher than the bar's top. It is made after the bar it overlaps.
    logic._badge = &EventWidgetTemplates::BuildPendingBadge(body.Object(), {360, 232}, 64);
    // Four slots for the stage's payout. The collection row asks for three and puts the avatar
    // frame in as one more.
    logic._rewardView = &EventRewardTiles::BuildRow(body.Object(), {0, 380}, 4);
    return logic;
}

using EventWidgetTemplates::ShownController;

// The mark scales with the button: a size of 96 gives a mark of 53.76, and 60 gives 33.6.
Engine::Button& AddRoundButton(Engine::SceneObject& parent, const std::string& name, Engine::Vector2 at,
                               float size, Color color, const std::string& text) {
    return Kit::AddMarkButton(Kit::PlaceFromTop(parent, name, at, {size, size}), color, text, size * 0.56f);
}

// What is still to win in the whole event: its items in three slots and the avatar frame beside them, with
// the prize info's mark and the tooltip over them; the multiplier on the picture's corner; the info button
// and its panel over the whole pop-up.
void AddCollectionParts(CollectionEventPopupView& view, Engine::SceneObject& panel,
                        Engine::SceneObject& root) {
    // This is 20 below the end of the body at 1130. The plain pop-up has its button at this
    // height; on the taller panel the button moves to 1800 - 190 = 1610, which frees the space for
    // the row and the tooltip.
    constexpr float Top = 1150;
    RectTransform& header = Kit::PlaceFromTop(panel, "TMP_StillToWin", {0, Top}, {Width - 80, 56});
    Kit::AddLabel(header, "STILL TO WIN", 42, Kit::Palette::Gold, Engine::FontStyle::Bold);
    SortedCompositeRewardView& all = EventRewardTiles::BuildRow(panel, {0, Top + 66}, 3);
    // The same builder makes the stage's payout row in the body, so this row gets a name of its
    // own to tell them apart.
    all.Object().SetName("GRP_AllRewards");
    view._allRewardsView = &all;

    // The avatar frame stands last in the row's slots, so the row centres whatever it shows.
    auto& avatar = all.Object().Find("GRP_Slots")->CreateChild<RectTransform>("GRP_Avatar");
    // A tile's size keeps the frame in line with the other slots. The lookup above relies on
    // BuildRow naming its slot container GRP_Slots.
    avatar.SetSizeDelta({EventRewardTiles::TileWidth, EventRewardTiles::TileHeight});
    Kit::AddImage(avatar, "UI/Panel", Color(1, 0.84f, 0.31f, 0.22f)).SetRaycastTarget(false);
    RectTransform& frame = Kit::PlaceFromTop(avatar.Object(), "IMG_Icon", {0, 14}, {130, 130});
    Engine::Image& frameImage =
        Kit::AddImage(frame, Framework::DefaultAssetCollections::DrawItemIcon(Api::Frame), Color::White(),
                      Engine::ImageType::Simple);
    frameImage.SetPreserveAspect(true);
    frameImage.SetRaycastTarget(false);
    auto& avatarItem = avatar.Object().AddComponent<UnlockableRewardItemView>();
    avatarItem._itemId = Api::Frame;
    avatarItem._icon = &frameImage;
    avatarItem._amountLabel = &Kit::AddLabel(
        Kit::PlaceFromTop(avatar.Object(), "TMP_Amount", {0, 148}, {EventRewardTiles::TileWidth - 10, 54}),
        "FRAME", 38, Kit::Palette::Gold);
    avatarItem._animationStart = &frame;
    // This reward view is separate from the row's. SetupPayouts gives both the same unlockable,
    // and switches this one's object off when there is none.
    auto& avatarView = avatar.Object().AddComponent<RewardView>();
    avatarView._unlockableRewardItemView = &avatarItem;
    view._avatarRewardView = &avatarView;
    // As a child of the avatar tile the button is hidden along with it, so without an unlockable
    // left the tooltip can no longer be called up by this tap.
    view._prizeInfoButton =
        &AddRoundButton(avatar.Object(), "BTN_PrizeInfo", {EventRewardTiles::TileWidth / 2 - 6, -22}, 60,
                        Kit::Palette::Blue, "i");

    // The tooltip stands under the rewards, its bubble shown while "state" is 1.
    RectTransform& tooltip =
        Kit::PlaceFromTop(panel, "GRP_Tooltip", {0, Top + 76 + EventRewardTiles::TileHeight}, {760, 96});
    // The animator sits on the outer object and only this bubble is switched, so the animator's
    // own object stays active while the tooltip is hidden. The bubble's name must match the one
    // passed to ShownController below. The outer object starts at the row's offset of 66, plus a
    // tile's height, plus a gap of 10.
    RectTransform& bubble = Kit::Inset(tooltip.Object(), "IMG_Bubble", 0);
    Kit::AddImage(bubble, "UI/Panel", Color::White()).SetRaycastTarget(false);
    Engine::Label& tip =
        Kit::AddLabel(Kit::Inset(bubble.Object(), "TMP_Tip", 18), "Finish every stage to win it all!", 38,
                      Kit::Palette::Ink, Engine::FontStyle::Bold);
    tip.SetWordWrapping(false);
    bubble.Object().SetActive(false);
    view._bigRewardTooltip =
        &tooltip.Object().AddComponent<Engine::Animator>(ShownController("Tooltip", "IMG_Bubble"));

    // The card-price multiplier on the picture's top right corner.
    Engine::SceneObject& picture = *panel.Find("GRP_Picture");
    // Anchors and pivot are all {1, 1}, so the offset of -20, -20 is measured from the picture's
    // top right corner and still holds if the picture is resized.
    RectTransform& multiplier =
        Kit::Place(picture, "GRP_Multiplier", {1, 1}, {1, 1}, {1, 1}, {-20, -20}, {170, 72});
    Kit::AddImage(multiplier, "UI/Panel", Kit::Palette::Gold).SetRaycastTarget(false);
    // The drawn "X1" stands only until the view's Open writes the real multiplier in the same
    // form, such as "X2".
    view._multiplierValueText =
        &Kit::AddLabel(Kit::Inset(multiplier.Object(), "TMP_Multiplier", 10), "X1", 40, Ink);

    // Mirrors the close cross: centred at -446, it reaches 24 past the left side at the same
    // height.
    view._popupInfoButton =
        &AddRoundButton(panel, "BTN_Info", {-Width / 2 + 24, -44}, 96, Kit::Palette::Blue, "?");

    // The info panel covers the pop-up's panel; its sheet shows while "state" is 1.
    RectTransform& info = Kit::Centred(root, "GRP_InfoPanel", {Width, CollectionHeight});
    // The panel hangs under the root and not under the pop-up's panel, so it has to repeat that
    // panel's size, 940 by 1800, to cover it. Changing CollectionHeight moves both.
    RectTransform& sheet = Kit::Inset(info.Object(), "IMG_Sheet", 0);
    // The decorative images here have their raycast target turned off; this one does not, because
    // the sheet has to catch the taps meant for the pop-up beneath it.
    Kit::AddImage(sheet, "UI/Panel", Color(0.1f, 0.04f, 0.22f, 1));
    Kit::AddLabel(Kit::PlaceFromTop(sheet.Object(), "TMP_InfoTitle", {0, 120}, {Width - 100, 80}),
                  "HOW TO PLAY", 60, Kit::Palette::Gold, Engine::FontStyle::Bold);
    const char* const lines[] = {"Play bingo rounds while the event runs.",
                                 "Daub the event's pictures on your cards to collect them.",
                                 "Each stage you fill pays its reward; finish them all for the big prize.",
                                 "A higher card price collects more with every daub."};
    // The four rows start at 280, 480, 680 and 880. Each is 170 high, which leaves 30 between
    // them, and the last ends at 1050, well above the back button at 1580. A longer list has to
    // stay within that room.
    float y = 280;
    for (const char* line : lines) {
        RectTransform& row = Kit::PlaceFromTop(sheet.Object(), "TMP_Line", {0, y}, {Width - 140, 170});
        Kit::AddLabel(row, line, 44, Color::White()).SetWordWrapping(true);
        y += 200;
    }
    RectTransform& back =
        Kit::PlaceFromTop(sheet.Object(), "BTN_Back", {0, CollectionHeight - 220}, {460, 130});
    Engine::Image& backFace = Kit::AddImage(back, "UI/Button", Kit::Palette::Green);
    Kit::AddLabel(Kit::Inset(back.Object(), "TMP_Label", 24), "GOT IT", 52, Color::White());
    auto& backButton = back.Object().AddComponent<Engine::Button>();
    backButton.SetTargetGraphic(&backFace);
    view._infoPanelBackButton = &backButton;
    Engine::LayoutIntent::Declare(sheet.Object(), Engine::LayoutIntent::LiesOver,
                                  "the info panel covers the pop-up and takes its taps until it is closed");
    // The whole object starts inactive here, whereas for the tooltip only the bubble does.
    info.Object().SetActive(false);
    view._infoPanelAnimator =
        &info.Object().AddComponent<Engine::Animator>(ShownController("InfoPanel", "IMG_Sheet"));
}

// The event's item beside the task and on the picture's corner, and its name under the task.
void AddItemParts(ItemCollectionEventPopupView& view, Engine::SceneObject& panel) {
    // Both lookups count on parts made by BuildPopUp, so this can only run on a panel that has
    // been through it.
    Engine::SceneObject& icons = *panel.Find("GRP_Logic")->Find("GRP_TaskIcons");
    // At 96 the item is slightly larger than the 90-wide task icons and is added after them in the
    // same container. The heart is what shows until SetupImages gets the event's own picture.
    RectTransform& task = Kit::Centred(icons, "IMG_Item", {96, 96});
    view._itemTaskImage = &Kit::AddImage(task, "Icons/Heart", Color::White(), Engine::ImageType::Simple);
    view._itemTaskImage->SetPreserveAspect(true);
    view._itemTaskImage->SetRaycastTarget(false);
    Engine::SceneObject& picture = *panel.Find("GRP_Picture");
    // Anchored to the bottom left corner of the picture, opposite the multiplier at the top right,
    // so the two do not meet.
    RectTransform& corner = Kit::Place(picture, "IMG_Item", {0, 0}, {0, 0}, {0, 0}, {24, 24}, {130, 130});
    Kit::AddImage(corner, "UI/Circle", Kit::Palette::Gold, Engine::ImageType::Simple).SetRaycastTarget(false);
    // A 96-wide picture in the 130-wide circle leaves a gold ring of 17 on each side at its
    // middle.
    RectTransform& item = Kit::Centred(corner.Object(), "IMG_Picture", {96, 96});
    view._itemImage = &Kit::AddImage(item, "Icons/Heart", Color::White(), Engine::ImageType::Simple);
    view._itemImage->SetPreserveAspect(true);
    view._itemImage->SetRaycastTarget(false);
    // The width of 660 is also the limit SetupImages cuts the name to, and matches the title's box
    // above it.
    RectTransform& name = Kit::PlaceFromTop(*panel.Find("GRP_Logic"), "TMP_ItemName", {80, 200}, {660, 50});
    view._taskTargetText = &Kit::AddLabel(name, "", 38, Kit::Palette::Gold, Engine::FontStyle::Bold,
                                          Engine::TextAlignment::Left);
    // The name is cut to fit one line, so it must not wrap.
    view._taskTargetText->SetWordWrapping(false);
}

// The event pop-up's parts on the root, its panel `height` high; the panel's object is returned through
// `panelOut` for the kinds that add to it.
template <class View>
View& BuildPopUp(Engine::SceneObject& root, float height, Engine::SceneObject*& panelOut) {
    auto& rootRect = root.TransformAs<RectTransform>();
    // Anchors at opposite corners with no size difference make the root fill whatever holds it.
    rootRect.SetAnchors({0, 0}, {1, 1});
    rootRect.SetSizeDelta({0, 0});
    // The rimmed look over a plain dim.
    Kit::PopUpFrameLook look = Kit::RimmedPopUpLook({Width, height});
    look.backdropSprite = nullptr;
    Engine::SceneObject& panel = Kit::AddPopUpFrame(root, look).panel.Object();
    // The component is added before the parts, so each can be stored as soon as it exists. View
    // has to have the fields set below, which EventPopUpView and the types derived from it do.
    auto& view = root.AddComponent<View>();

    RectTransform& frame = Kit::PlaceFromTop(panel, "GRP_Picture", {0, 30}, {Width - 60, 390});
    Kit::AddImage(frame, "UI/Panel", Color(0.08f, 0.03f, 0.18f, 1)).SetRaycastTarget(false);
    RectTransform& picture = Kit::Inset(frame.Object(), "RAW_Picture", 10);
    // The picture ends up 10 inside its frame on every side: 880 by 390 becomes 860 by 370, and
    // the rest shows as a border.
    picture.SetSizeDelta({-20, -20});
    auto& raw = picture.Object().AddComponent<Engine::RawImage>();
    raw.SetRaycastTarget(false);
    view._picture = &raw;
    // SetData shows this ring with the picture off, and SetTexture swaps the two once a texture
    // arrives.
    RectTransform& loading = Kit::Centred(frame.Object(), "GRP_Loading", {120, 120});
    Kit::AddImage(loading, "UI/Ring", Kit::Palette::Soft, Engine::ImageType::Simple).SetRaycastTarget(false);
    view._loading = &loading.Object();
    RectTransform& fresh = Kit::PlaceFromTop(frame.Object(), "GRP_NewEvent", {-310, 20}, {200, 64});
    Kit::AddImage(fresh, "UI/Pill", Kit::Palette::Pink).SetRaycastTarget(false);
    Kit::AddLabel(Kit::Inset(fresh.Object(), "TMP_New", 16), "NEW!", 38, Color::White());
    // Stays off until SetData finds the events' first-showing step active.
    fresh.Object().SetActive(false);
    view._newEventText = &fresh.Object();

    RectTransform& timer = Kit::PlaceFromTop(panel, "GRP_Timer", {0, 440}, {440, 64});
    Kit::AddImage(timer, "UI/Pill", Color(0.08f, 0.03f, 0.18f, 0.92f)).SetRaycastTarget(false);
    // The caption stretches over the left half of the 440-wide pill: it starts at 30 and is 220 -
    // 30 = 190 wide, so it ends at the middle.
    RectTransform& endsIn =
        Kit::Place(timer.Object(), "TMP_EndsIn", {0, 0}, {0.5f, 1}, {0, 0.5f}, {30, 0}, {-30, 0});
    Kit::AddLabel(endsIn, "ENDS IN", 34, Kit::Palette::Soft, Engine::FontStyle::Bold,
                  Engine::TextAlignment::Left);
    // The digits mirror the caption in the right half, from 220 to 410, and are aligned right, so
    // the two texts grow towards each other.
    RectTransform& left =
        Kit::Place(timer.Object(), "TMP_Timer", {0.5f, 0}, {1, 1}, {1, 0.5f}, {-30, 0}, {-30, 0});
    Engine::Label& timerText =
        Kit::AddLabel(left, "", 38, Color::White(), Engine::FontStyle::Bold, Engine::TextAlignment::Right);
    timerText.SetWordWrapping(false);
    // The view gets the pill and the digits separately: hiding the pill takes the caption away
    // too, while the digits alone are rewritten each second.
    view._timer = &timer.Object();
    view._timerText = &timerText;

    view._logicView = &BuildLogicView(panel);

    // Measured from the given height, so the button keeps 50 free below it on either panel: 190
    // minus its own 140.
    RectTransform& button = Kit::PlaceFromTop(panel, "BTN_Play", {0, height - 190}, {580, 140});
    Engine::Image& face = Kit::AddImage(button, "UI/Button", Kit::Palette::Green);
    Engine::Label& label =
        Kit::AddLabel(Kit::Inset(button.Object(), "TMP_Label", 30), "", 54, Color::White());
    // SetData writes either the default text or the event's own, cut to this box's width, so the
    // label stays on one line.
    label.SetWordWrapping(false);
    auto& confirm = button.Object().AddComponent<Engine::Button>();
    confirm.SetTargetGraphic(&face);
    // The same image is the button's target graphic and the one SetData tints with the event's
    // colour.
    view._buttonImage = &face;
    view._buttonText = &label;
    view._confirmButton = &confirm;
    view._closeButton = &AddCloseButton(panel);

    // The panel scales in and out; the backdrop covers the screen throughout.
    root.AddComponent<Engine::Animator>(Framework::MakePopUpAnimatorController("Rim"));
    // The caller's pointer is set only here, so it is of use only after this function has
    // returned.
    panelOut = &panel;
    return view;
}

}  // namespace

std::shared_ptr<Engine::SceneTemplate> BuildEventPopUp() {
    auto made = Engine::SceneTemplate::Create<RectTransform>("EventPopUp");
    // The plain pop-up adds nothing to the panel; the pointer is here because BuildPopUp needs
    // somewhere to put it.
    Engine::SceneObject* panel = nullptr;
    BuildPopUp<EventPopUpView>(made->Root(), PopUpHeight, panel);
    return made;
}

std::shared_ptr<Engine::SceneTemplate> BuildCollectionEventPopUp() {
    auto made = Engine::SceneTemplate::Create<RectTransform>("AnimalCollectionEventPopUp");
    Engine::SceneObject* panel = nullptr;
    auto& view = BuildPopUp<CollectionEventPopupView>(made->Root(), CollectionHeight, panel);
    AddCollectionParts(view, *panel, made->Root());
    return made;
}

std::shared_ptr<Engine::SceneTemplate> BuildItemCollectionEventPopUp() {
    auto made = Engine::SceneTemplate::Create<RectTransform>("ItemCollectionEventPopUp");
    Engine::SceneObject* panel = nullptr;
    // The item view derives from the collection view, so AddCollectionParts can fill its inherited
    // fields, and AddItemParts then fills its own.
    auto& view = BuildPopUp<ItemCollectionEventPopupView>(made->Root(), CollectionHeight, panel);
    AddCollectionParts(view, *panel, made->Root());
    AddItemParts(view, *panel);
    return made;
}

}  // namespace Tovak::Application::Views::EventPopUpTemplates
