/*
 * Builds the friends pop-up and the grand prize pop-up as scene templates, and registers their
 * builders in the asset catalogue. Small helpers make the repeated parts (tiles, reward rows,
 * tabs, animator controllers), and the Build functions use them to lay out a section and store its
 * widgets in the view's fields. Positions along the progress bar come from BarX and the shared
 * GoalFills table, so the notches, the rewards and the view's fill amounts agree. Siblings created
 * later are drawn on top, which makes the order of the Build calls matter: the tooltip comes after
 * the track, and the information panel after both tabs.
 */
#include "social/views/popups/FriendsPopUpTemplates.h"

#include <memory>
#include <string>
#include <utility>

#include "framework/popups/GenericPopUpTemplate.h"
#include "framework/popups/PopUpTextView.h"
#include "framework/ui/ViewKit.h"
#include "framework/ui/ViewKitPopUps.h"
#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/assets/AssetCatalog.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/LayoutIntent.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/layout/HorizontalLayoutGroup.h"
#include "platform/engine/ui/layout/VerticalLayoutGroup.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/engine/ui/widgets/Toggle.h"
#include "platform/engine/ui/widgets/ToggleGroup.h"
#include "protocol/common/RewardItem.pb.h"
#include "social/contracts/popups/SocialPopUpAddresses.h"
#include "social/views/friends/FriendPanelTemplates.h"
#include "social/views/friends/FriendRequestsView.h"
#include "social/views/leaderboard/FriendsLeaderboardTemplate.h"
#include "social/views/leaderboard/FriendsLeaderboardView.h"
#include "social/views/popups/ReferralFriendInvitePopupView.h"
#include "social/views/popups/SocialPopUpKit.h"
#include "social/views/popups/TabSwitch.h"

namespace Tovak::Application::Views::FriendsPopUpTemplates {
namespace {

namespace Kit = Framework::ViewKit;
namespace Palette = Kit::Palette;
using Engine::AnimationCurve;
using Engine::AnimatorConditionMode;
using Engine::Color;
using Engine::Keyframe;
using Engine::RectTransform;
using Engine::SceneObject;

using SocialPopUpKit::Button;
using SocialPopUpKit::Frame;
using SocialPopUpKit::Text;
constexpr Color Track = Color(0, 0, 0, 0.35f);
constexpr Color TileColor = Color::FromBytes(0x4B, 0x2C, 0x8A);
constexpr float PanelWidth = Kit::NearFullScreenPopUp.x;
constexpr float PanelHeight = Kit::NearFullScreenPopUp.y;
// The bar's left edge and length, across the panel's middle.
constexpr float BarLeft = -440;
// From -440 the bar ends at 350, where the major goal's gift is centred.
constexpr float BarLength = 790;
// The distance from the tab's top down to the bar's middle line, not its upper edge: at 44 high
// the bar runs from 328 to 372. The notches and the gift subtract half their own size from it to
// be centred on the bar.
constexpr float BarTop = 350;

// Turns a fill share into an x measured from the panel's middle: 0 gives -440, 0.5 gives -45 and 1
// gives 350.
float BarX(float fill) {
    return BarLeft + BarLength * fill;
}

// Puts the same curve on x and y so the object keeps its proportions; z isn't animated.
void Scale(Engine::AnimationClip& clip, const std::string& path, const AnimationCurve& curve) {
    for (const char* axis : {"x", "y"}) {
        clip.SetCurve(path, std::string("localScale.") + axis, curve);
    }
}

std::shared_ptr<Engine::AnimationClip> Clip(std::string name, const AnimationCurve& curve) {
    auto clip = std::make_shared<Engine::AnimationClip>(std::move(name));
    Scale(*clip, "", curve);
    return clip;
}

// The tooltip: shrunk away at "state" 0, popped in otherwise.
std::shared_ptr<Engine::AnimatorController> TooltipController() {
    auto controller = std::make_shared<Engine::AnimatorController>("GoalTooltip");
    controller->AddParameter("state", Engine::AnimatorControllerParameterType::Int);
    auto& layer = controller->AddLayer("Base Layer");
    // The two conditions are opposites (not 0, and 0), so every value of "state" belongs to
    // exactly one of the states. Going from 1 to 2 leaves the tooltip shown without popping in
    // again.
    layer.AddState("Hidden", Clip("TooltipHidden", AnimationCurve::Constant(0, 0.1f, 0)))
        .AddTransition("Shown")
        .AddCondition(AnimatorConditionMode::NotEqual, 0, "state");
    // Grows from 0 to 1.08 in 0.15 seconds, then settles at full size by 0.25.
    layer
        .AddState("Shown", Clip("TooltipShown",
                                AnimationCurve({Keyframe(0, 0), Keyframe(0.15f, 1.08f), Keyframe(0.25f, 1)})))
        .AddTransition("Hidden")
        .AddCondition(AnimatorConditionMode::Equals, 0, "state");
    return controller;
}

// The major goal's gift: it swells and throbs while its reward is being collected ("state" 1).
std::shared_ptr<Engine::AnimatorController> MajorGoalController() {
    auto controller = std::make_shared<Engine::AnimatorController>("MajorGoal");
    controller->AddParameter("state", Engine::AnimatorControllerParameterType::Int);
    auto& layer = controller->AddLayer("Base Layer");
    // Only 1 leaves Idle and only 0 leaves Collecting; any other value of "state" keeps the
    // present one.
    layer.AddState("Idle", Clip("MajorIdle", AnimationCurve::Constant(0, 0.1f, 1)))
        .AddTransition("Collecting")
        .AddCondition(AnimatorConditionMode::Equals, 1, "state");
    // Swells to 1.18 twice, dipping to 1.05 between, and ends at 1.1, so the gift is still larger
    // than at rest when the curve runs out.
    auto throb =
        Clip("MajorCollecting", AnimationCurve({Keyframe(0, 1), Keyframe(0.3f, 1.18f), Keyframe(0.6f, 1.05f),
                                                Keyframe(0.9f, 1.18f), Keyframe(1.2f, 1.1f)}));
    layer.AddState("Collecting", throb)
        .AddTransition("Idle")
        .AddCondition(AnimatorConditionMode::Equals, 0, "state");
    return controller;
}

// A mini goal's reward: "reward" shrinks it away (its prize taken), "reset" brings it back.
std::shared_ptr<Engine::AnimatorController> MiniRewardController() {
    auto controller = std::make_shared<Engine::AnimatorController>("MiniGoalReward");
    controller->AddParameter("state", Engine::AnimatorControllerParameterType::Int);
    controller->AddParameter("reward", Engine::AnimatorControllerParameterType::Trigger);
    controller->AddParameter("reset", Engine::AnimatorControllerParameterType::Trigger);
    auto& layer = controller->AddLayer("Base Layer");
    // Full size is held here until "reward" is set. The two triggers are not interchangeable: each
    // has a transition from one state only.
    layer.AddState("Shown", Clip("MiniShown", AnimationCurve::Constant(0, 0.1f, 1)))
        .AddTransition("Taken")
        .AddCondition(AnimatorConditionMode::If, 0, "reward");
    // A short swell to 1.2, then down to 0 at 0.35 seconds. The curve ends at 0, so the tile can't
    // be seen again until "reset" leads back to Shown.
    layer
        .AddState("Taken", Clip("MiniTaken",
                                AnimationCurve({Keyframe(0, 1), Keyframe(0.12f, 1.2f), Keyframe(0.35f, 0)})))
        .AddTransition("Shown")
        .AddCondition(AnimatorConditionMode::If, 0, "reset");
    return controller;
}

// Square, with the icon at 55% of the side: a 64 button carries an icon of 35.2.
Engine::Button& IconButton(SceneObject& parent, std::string name, Engine::Vector2 at, float size,
                           const char* icon, Color color) {
    return Kit::AddIconButton(Kit::PlaceFromTop(parent, std::move(name), at, {size, size}), color, icon,
                              size * 0.55f);
}

// A reward tile: the item's icon on a card with its amount under it.
DynamicRewardItemView& AddTile(SceneObject& parent, std::string name, Engine::Vector2 size) {
    auto& rect = parent.CreateChild<RectTransform>(std::move(name));
    // Only a size is set, no position: in a reward row the layout group places the tile, and in
    // the track the slot is as large as the tile.
    rect.SetSizeDelta(size);
    Kit::AddImage(rect, "UI/Panel", TileColor);
    // The icon and the amount scale with the tile's height. At 180 the icon is 90 square and
    // starts at 10, and the amount starts at 100.8, just under it.
    RectTransform& icon =
        Kit::PlaceFromTop(rect.Object(), "IMG_Icon", {0, 10}, {size.y * 0.5f, size.y * 0.5f});
    Engine::Image& image = Kit::AddImage(icon, "Icons/Star", Color::White(), Engine::ImageType::Simple);
    // Keeps an item's icon from being stretched when its picture isn't square.
    image.SetPreserveAspect(true);
    // The card behind is what a mini goal's button uses as its target, so the icon leaves the taps
    // to it.
    image.SetRaycastTarget(false);
    RectTransform& amount =
        Kit::PlaceFromTop(rect.Object(), "TMP_Amount", {0, size.y * 0.56f}, {size.x - 12, size.y * 0.36f});
    auto& view = rect.Object().AddComponent<DynamicRewardItemView>();
    view._amountLabel = &Text(amount, "0", size.y * 0.26f, Palette::Gold);
    view._animationStart = &icon;
    view._icon = &image;
    return view;
}

// Makes a centred row with one hidden tile, handed to the view as _dynamicRewardItemView. The
// width should be chosen for the number of tiles expected, counting 12 between neighbours.
RewardView& AddRewardRow(SceneObject& parent, std::string name, Engine::Vector2 at, Engine::Vector2 size,
                         Engine::Vector2 tile) {
    RectTransform& rect = Kit::PlaceFromTop(parent, std::move(name), at, size);
    auto& layout = rect.Object().AddComponent<Engine::HorizontalLayoutGroup>();
    layout.SetSpacing(12);
    layout.SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    // Tiles keep the size given by AddTile; the group only sets them side by side and centres
    // them.
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    auto& view = rect.Object().AddComponent<RewardView>();
    auto& dynamic = AddTile(rect.Object(), "Reward_Dynamic", tile);
    dynamic.Object().SetActive(false);
    view._dynamicRewardItemView = &dynamic;
    return view;
}

// A tab's button: a toggle in the group, gold when on.
Engine::Toggle& AddTab(SceneObject& parent, std::string name, std::string caption, float x,
                       Engine::ToggleGroup& group) {
    // Used with x at -245 and 245, the 470 wide tabs run from -480 to -10 and from 10 to 480,
    // leaving 20 between them.
    RectTransform& rect = Kit::PlaceFromTop(parent, std::move(name), {x, 150}, {470, 90});
    Kit::AddImage(rect, "UI/Button", Color(0, 0, 0, 0.3f));
    // The purple fill covers the whole dim button and is the toggle's graphic, so it shows only
    // while the tab is on. The caption is created after it, to stay readable on top.
    RectTransform& on = Kit::Inset(rect.Object(), "IMG_On", 0);
    Engine::Image& onImage = Kit::AddImage(on, "UI/Button", Palette::Purple);
    Text(Kit::Inset(rect.Object(), "TMP_Caption", 20), std::move(caption), 42, Color::White());
    auto& toggle = rect.Object().AddComponent<Engine::Toggle>();
    toggle.SetTargetGraphic(&onImage);
    toggle.SetGraphic(&onImage);
    // Sharing a group makes the tabs exclusive: turning one on turns the other off.
    toggle.SetGroup(&group);
    return toggle;
}

// The track: three mini goals' rewards above the bar, the major goal's gift at its end, the counter below.
void BuildTrack(SceneObject& tab, ReferralFriendInvitePopupView& view) {
    Text(Kit::PlaceFromTop(tab, "TMP_Headline", {0, 0}, {800, 50}), "Invite friends, win prizes!", 42,
         Palette::Gold);
    view._popupInfoButton = &IconButton(tab, "BTN_Info", {445, -6}, 64, "Icons/Info", Palette::Blue);
    // The pivot is on the bar's left edge, at half its height, so BarLeft and BarTop can be used
    // as they are.
    RectTransform& bar =
        Kit::Place(tab, "IMG_Bar", {0.5f, 1}, {0.5f, 1}, {0, 0.5f}, {BarLeft, -BarTop}, {BarLength, 44});
    Kit::AddImage(bar, "UI/Pill", Track);
    // Stretched over the bar and 16 smaller each way, which leaves a rim of 8 all round: 774 x 28
    // inside 790 x 44.
    RectTransform& fill =
        Kit::Place(bar.Object(), "IMG_Fill", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-16, -16});
    Engine::Image& fillImage = fill.Object().AddComponent<Engine::Image>();
    fillImage.SetColor(Palette::Green);
    // A filled image is cropped by its fill amount instead of resized, so progress changes without
    // touching the layout. It starts at 0.
    fillImage.SetType(Engine::ImageType::Filled);
    fillImage.SetRaycastTarget(false);
    fillImage.SetFillMethod(Engine::FillMethod::Horizontal);
    fillImage.SetFillAmount(0);
    view._progressFill = &fillImage;
    // The view gets the whole table that also places the goals below, so a change to GoalFills
    // moves the notches and the fill together.
    view._miniGoalsFillAmountSettings.assign(std::begin(GoalFills), std::end(GoalFills));

    // Reads entries 1 to 3 of GoalFills and skips entry 0, so the table needs at least four
    // entries.
    for (int i = 0; i < 3; ++i) {
        const float x = BarX(GoalFills[i + 1]);
        // The goal's notch on the bar.
        Kit::AddImage(Kit::PlaceFromTop(tab, "IMG_Notch" + std::to_string(i), {x, BarTop - 30}, {60, 60}),
                      "UI/Circle", Palette::Soft, Engine::ImageType::Simple);
        // Centred over its notch, from 70 to 250 below the tab's top; the notch itself runs from
        // 320 to 380.
        RectTransform& slot = Kit::PlaceFromTop(tab, "GRP_MiniGoal" + std::to_string(i), {x, 70}, {170, 180});
        auto& tile = AddTile(slot.Object(), "Reward_Mini" + std::to_string(i), {170, 180});
        // A controller is built for each tile, so no two rewards share one.
        tile.Object().AddComponent<Engine::Animator>(MiniRewardController());
        auto& button = tile.Object().AddComponent<Engine::Button>();
        // The card image was added by AddTile, so the tile must exist before its button can take
        // it as target.
        button.SetTargetGraphic(tile.Object().GetComponent<Engine::Image>());
        // Both lists grow once per pass, so the same index means the same goal in each. Keep the
        // two calls together.
        view._rewardItemViews.emplace_back(&tile);
        view._miniGoalRewardButtons.emplace_back(&button);
    }

    // Centred on the bar's right end, at 350 both across and down, with 100 to each side.
    RectTransform& major = Kit::PlaceFromTop(tab, "BTN_MajorGoal", {BarX(1.0f), BarTop - 100}, {200, 200});
    // The circle is the button's target; the ring and the star drawn over it ignore raycasts and
    // leave the taps to it.
    Engine::Image& gift = Kit::AddImage(major, "UI/Circle", Palette::Gold, Engine::ImageType::Simple);
    Kit::AddImage(Kit::Centred(major.Object(), "IMG_Ring", {200, 200}), "UI/Ring", Palette::Pink,
                  Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    Kit::AddImage(Kit::Centred(major.Object(), "IMG_Gift", {110, 110}), "Icons/Star", Palette::Pink,
                  Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    auto& majorButton = major.Object().AddComponent<Engine::Button>();
    majorButton.SetTargetGraphic(&gift);
    view._majorGoalRewardButton = &majorButton;
    view._majorGoalRewardAnimator = &major.Object().AddComponent<Engine::Animator>(MajorGoalController());

    view._friendsCountText = &Text(Kit::PlaceFromTop(tab, "TMP_Invites", {-60, BarTop + 36}, {700, 64}),
                                   "Invites 0/0", 46, Color::White());
}

// The tooltip bubble above the bar, its tip pointing down at the goal it describes: the goal's reward and the
// counter towards it. Over the major goal, where the pop-up opens with it, it stands between the last mini
// goal's reward and the panel's edge, under the headline and the information button, covering none of the
// track; over a mini goal it covers that goal's reward, which it shows, and reaches no other. It is as wide
// as a mini goal's reward and the gaps beside it.
constexpr float TooltipTop = 58;
// From 58 down, a height of 192 ends at 250, exactly where the major goal's gift begins (350 -
// 100). The 58 is also the lower edge of the information button (-6 + 64).
constexpr Engine::Vector2 TooltipSize = {224, 192};

void BuildTooltip(SceneObject& tab, ReferralFriendInvitePopupView& view) {
    // A 1 x 1 anchor for the box. The view gets this object as _giftBubule and the animator sits
    // on the box inside, so moving the bubble and scaling the box don't disturb each other.
    RectTransform& bubble = Kit::PlaceFromTop(tab, "GRP_GiftBubble", {0, TooltipTop}, {1, 1});
    RectTransform& box = Kit::PlaceFromTop(bubble.Object(), "IMG_Bubble", {0, 0}, TooltipSize);
    Kit::AddImage(box, "UI/Panel", Palette::Cell);
    // A circle centred on the box's lower edge: 22 of it merges with the box in the same colour
    // and 22 sticks out below as the tip.
    Kit::AddImage(Kit::PlaceFromTop(box.Object(), "IMG_Tip", {0, TooltipSize.y - 22}, {44, 44}), "UI/Circle",
                  Palette::Cell, Engine::ImageType::Simple);
    Text(Kit::PlaceFromTop(box.Object(), "TMP_Title", {0, 10}, {204, 38}), "GOAL REWARD", 24,
         Palette::Purple);
    // Exactly two tiles fit in the row: 98 + 12 + 98 = 208.
    view._goalTooltipRewardView = &AddRewardRow(box.Object(), "GRP_Reward", {0, 54}, {208, 84}, {98, 84});
    view._friendsCountTextHint =
        &Text(Kit::PlaceFromTop(box.Object(), "TMP_Hint", {0, 142}, {204, 38}), "0/0", 32, Palette::Ink);
    // Records that the overlap is intended, with its reason; keep the text in step with where the
    // tooltip can stand.
    Engine::LayoutIntent::Declare(
        box.Object(), Engine::LayoutIntent::LiesOver,
        "a mini goal's tooltip lies over the reward it shows, for its three seconds");
    box.Object().AddComponent<Engine::Animator>(TooltipController());
    view._goalRewardTooltipAnimator = box.Object().GetComponent<Engine::Animator>();
    view._giftBubule = &bubble;
}

// The inviter's log-in reward and the eligibility rule behind the information button.
void BuildLoginReward(SceneObject& tab, ReferralFriendInvitePopupView& view, float top) {
    // The 960 wide row is filled from both ends: the caption runs from 30 to 590, and the coin,
    // placed from the right edge, starts at 960 - 370 = 590. A longer caption box would run under
    // the coin.
    RectTransform& row = Kit::PlaceFromTop(tab, "GRP_LoginReward", {0, top}, {960, 120});
    Kit::AddImage(row, "UI/Panel", Color(1, 1, 1, 0.1f));
    Text(Kit::Place(row.Object(), "TMP_Caption", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {30, 0}, {560, 60}),
         "Friend's log-in bonus:", 36, Palette::Soft, Engine::TextAlignment::Left);
    Kit::AddImage(Kit::Place(row.Object(), "IMG_Coin", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-300, 0}, {70, 70}),
                  "Icons/Coin", Color::White(), Engine::ImageType::Simple);
    // Its box is 160 wide and ends 130 from the right edge, so it starts 10 after the coin. Left
    // alignment keeps the number beside the coin however few digits it has.
    view._loginRewardText = &Text(
        Kit::Place(row.Object(), "TMP_LoginReward", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-130, 0}, {160, 70}),
        "0", 48, Palette::Gold, Engine::TextAlignment::Left);
}

void BuildInfoPanel(SceneObject& panel, ReferralFriendInvitePopupView& view) {
    RectTransform& info = Kit::Centred(panel, "GRP_InfoPanel", {PanelWidth, PanelHeight});
    // The dim sheet covers the whole panel and, unlike the decorations, keeps taking raycasts, so
    // the controls behind it can't be tapped while the card is open.
    info.Object().AddComponent<Engine::Image>().SetColor(Color(0, 0, 0, 0.55f));
    RectTransform& card = Kit::Centred(info.Object(), "IMG_Card", {760, 520});
    Kit::AddImage(card, "UI/Panel", Palette::Panel);
    Kit::AddImage(Kit::Centred(card.Object(), "Rim", {760, 520}), "UI/Frame", Palette::Gold);
    Text(Kit::PlaceFromTop(card.Object(), "TMP_Title", {0, 40}, {640, 60}), "WHEN DOES AN INVITE COUNT?", 40,
         Palette::Gold);
    // Left blank for the view to fill through _infoEligibilityText.
    Engine::Label& rule = Kit::AddLabel(
        Kit::PlaceFromTop(card.Object(), "TMP_Eligibility", {0, 140}, {640, 180}), "", 54, Color::White());
    view._infoEligibilityText = &rule;
    view._closeInfoButton =
        &Button(card.Object(), "BTN_CloseInfo", "GOT IT", {0, 360}, {340, 120}, Palette::Green);
    // Hidden until the view opens it.
    info.Object().SetActive(false);
    view._popupInfoPanel = &info.Object();
}

}  // namespace

// Builds both tabs' contents at once as siblings in the panel; changing tabs only switches which
// one is active.
std::shared_ptr<Engine::SceneTemplate> BuildFriendsPopUp() {
    auto popUp = Engine::SceneTemplate::Create<RectTransform>("FriendsPopUp");
    auto& view = popUp->Root().AddComponent<ReferralFriendInvitePopupView>();
    SceneObject& panel = Frame(*popUp, {PanelWidth, PanelHeight}, "FRIENDS", view);

    auto& group = panel.AddComponent<Engine::ToggleGroup>();
    Engine::Toggle& trackTab = AddTab(panel, "TGL_Invite", "INVITE", -245, group);
    Engine::Toggle& leaderboardTab = AddTab(panel, "TGL_Leaderboard", "LEADERBOARD", 245, group);
    // Turns the invite tab on without raising its change event, so the toggles match the opening
    // state before anything listens.
    trackTab.SetIsOnWithoutNotify(true);
    view._showLeaderboardToggle = &leaderboardTab;
    // Sits on the corner of the leaderboard's tab, not in the leaderboard, so it can be seen while
    // that page is hidden. The leaderboard's view receives it below as _newFriendsNotification.
    RectTransform& mark = Kit::Place(leaderboardTab.Object(), "IMG_NewFriends", {1, 1}, {1, 1}, {0.5f, 0.5f},
                                     {-14, -14}, {44, 44});
    Kit::AddImage(mark, "UI/Circle", Palette::Pink, Engine::ImageType::Simple).SetRaycastTarget(false);
    Text(mark, "!", 30, Color::White());
    mark.Object().SetActive(false);

    // The tabs end at 150 + 90 = 240, so the content starts 20 under them; the height leaves 10 at
    // the panel's foot.
    RectTransform& track =
        Kit::PlaceFromTop(panel, "GRP_TrackTab", {0, 260}, {PanelWidth, PanelHeight - 270});
    BuildTrack(track.Object(), view);
    // The counter above ends at 386 + 64 = 450, which leaves a gap of 20. The row ends at 590, 10
    // above the invite buttons.
    BuildLoginReward(track.Object(), view, 470);
    view._nativeInviteButton = &Button(track.Object(), "BTN_InviteNative", "INVITE", {-245, 600}, {450, 110},
                                       Palette::Green, "Icons/Plus");
    Engine::Button& facebook = Button(track.Object(), "BTN_InviteFacebook", "FACEBOOK", {245, 600},
                                      {450, 110}, Palette::Blue, "Icons/Smile");
    // Starts hidden; the view holds the button and can show it. The invite button keeps its place
    // on the left either way.
    facebook.Object().SetActive(false);
    view._facebookInviteButton = &facebook;
    // The requests' box over the suggestions', stacked, so the suggestions follow the requests' box as it
    // fits the requests left, and move up to its place when it hides.
    RectTransform& friends = Kit::PlaceFromTop(track.Object(), "GRP_FriendPanels", {0, 730},
                                               {FriendPanelTemplates::PanelWidth, PanelHeight - 270 - 730});
    auto& stack = friends.Object().AddComponent<Engine::VerticalLayoutGroup>();
    stack.SetSpacing(10);
    stack.SetChildAlignment(Engine::TextAnchor::UpperCenter);
    // The boxes decide their own heights, and the group moves them without resizing.
    stack.SetChildControlWidth(false);
    stack.SetChildControlHeight(false);
    stack.SetChildForceExpandWidth(false);
    stack.SetChildForceExpandHeight(false);
    // The requests must be created before the suggestions, since the stack follows the order of
    // the children.
    view._friendRequestsView = &FriendPanelTemplates::BuildFriendRequestsView(friends.Object(), 0);
    view._suggestedFriendsView = &FriendPanelTemplates::BuildSuggestedFriendsView(friends.Object(), 0);
    // Drawn last on the track tab, over the goals' rewards.
    BuildTooltip(track.Object(), view);

    // Starts at the same 260 as the track tab, because the two take turns in the same place.
    FriendsLeaderboardView& leaderboard =
        FriendsLeaderboardTemplate::Build(panel, {0, 260}, {PanelWidth - 40, PanelHeight - 290});
    leaderboard._newFriendsNotification = &mark.Object();
    view._friendsLeaderboardView = &leaderboard;
    // Created after both tabs, so the dim sheet and its card cover either one.
    BuildInfoPanel(panel, view);

    // Follows the leaderboard's toggle alone, which is enough because the group keeps the two tabs
    // opposite: off goes with the track, on with the leaderboard.
    auto& tabs = panel.AddComponent<TabSwitch>();
    tabs._toggle = &leaderboardTab;
    tabs._offObject = &track.Object();
    tabs._onObject = &leaderboard.Object();
    return popUp;
}

// The parts stack without overlapping in the 1000 high panel: halo 190 to 490, text 520 to 630,
// reward 640 to 810, button 850 to 970.
std::shared_ptr<Engine::SceneTemplate> BuildReferralBigRewardPopUp() {
    auto popUp = Engine::SceneTemplate::Create<RectTransform>("ReferralBigRewardPopUp");
    auto& view = popUp->Root().AddComponent<ReferralBigRewardPopupView>();
    SceneObject& panel = Frame(*popUp, {900, 1000}, "GRAND PRIZE", view);
    RectTransform& halo = Kit::PlaceFromTop(panel, "IMG_Halo", {0, 190}, {300, 300});
    Kit::AddImage(halo, "UI/Circle", Palette::Gold, Engine::ImageType::Simple);
    Kit::AddImage(Kit::Centred(halo.Object(), "IMG_Ring", {300, 300}), "UI/Ring", Palette::Pink,
                  Engine::ImageType::Simple);
    Kit::AddImage(Kit::Centred(halo.Object(), "IMG_Star", {170, 170}), "Icons/Star", Palette::Pink,
                  Engine::ImageType::Simple);
    Kit::AddLabel(Kit::PlaceFromTop(panel, "TMP_Description", {0, 520}, {780, 110}),
                  "Your friends reached the grand goal!", 44, Color::White());
    // Three tiles fit in the 820 wide row (3 x 220 + 2 x 12 = 684); a fourth would need 916.
    view._rewardView = &AddRewardRow(panel, "GRP_Reward", {0, 640}, {820, 170}, {220, 170});
    view._confirmButton = &Button(panel, "BTN_Collect", "COLLECT", {0, 850}, {460, 120}, Palette::Green);
    return popUp;
}

// Only registers the builders; a template is built when the catalogue calls its lambda.
void Add(Engine::AssetCatalog& catalog) {
    namespace Addresses = SocialPopUpAddresses;
    catalog.Add<Engine::SceneTemplate>(std::string(Addresses::FriendsPopUp),
                                       [] { return BuildFriendsPopUp(); });
    catalog.Add<Engine::SceneTemplate>(std::string(Addresses::ReferralBigRewardPopUp),
                                       [] { return BuildReferralBigRewardPopUp(); });
}

}  // namespace Tovak::Application::Views::FriendsPopUpTemplates
