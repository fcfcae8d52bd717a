/*
 * Builds the scene templates of the reward, funds and log-in pop-ups in code, and fits out the HUD
 * icon of friend-invite rewards on an object the caller supplies. Each template builder starts
 * from a RewardPopUpFrame, places its widgets at fixed distances from the panel's top, adds a view
 * component to the template's root and points the view's fields at the widgets. The finished
 * template is returned through the frame's popUp pointer. Object names and creation order matter
 * in the level-up pop-up, whose clip finds the badge by its path and whose column stacks its
 * children in order.
 */
#include "economy/views/popups/FeatureRewardPopUpTemplates.h"

#include <string>
#include <utility>

#include "economy/views/popups/BonusRewardView.h"
#include "economy/views/popups/GenericRewardPopUpView.h"
#include "economy/views/popups/LevelUpPopupView.h"
#include "economy/views/popups/LogInPromptRewardPopUpView.h"
#include "economy/views/popups/NotEnoughFundsPopUpView.h"
#include "economy/views/popups/ShowGameRewardPopUpView.h"
#include "economy/views/popups/WelcomeBonusPopupView.h"
#include "economy/views/popups/WheelRewardPopUpView.h"
#include "economy/views/rewards/RewardItemIcons.h"
#include "economy/views/rewards/RewardPopUpFrame.h"
#include "framework/popups/PopUpIconView.h"
#include "framework/popups/PopUpTextView.h"
#include "framework/ui/ViewKit.h"
#include "lobby/contracts/ILobbyViewModel.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/render/DrawnSprites.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/layout/HorizontalLayoutGroup.h"
#include "platform/engine/ui/layout/VerticalLayoutGroup.h"
#include "protocol/common/RewardItem.pb.h"
#include "protocol/common/UnlockableContentItem.pb.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Application::Views::FeatureRewardPopUpTemplates {
namespace {

namespace Kit = Framework::ViewKit;
namespace Palette = Kit::Palette;

// The common width of the reward rows, the titles and the level-up stack, so that their edges line
// up; the row of unlocked pictures takes 40 less, 840.
constexpr float RowWidth = 880;
// The kinds, in this order, that each reward row built here is given.
const std::vector<Api::ItemId> Currencies = {Api::Coins, Api::BingoCredits, Api::Xp};

// A reward pop-up of the type with its reward row `rowTop` below the panel's top and its collect button
// under it.
template <class View>
View& AddRewardPopUp(RewardPopUpFrame& frame, float rowTop, const char* collect = "COLLECT") {
    // View needs no common base for this: a type that lacks one of the four fields set below fails
    // to compile where the helper is used.
    auto& view = frame.popUp->Root().AddComponent<View>();
    view._closeButton = frame.closeButton;
    view._buttonSpeedUp = &frame.AddSpeedUpButton();
    view._rewardView = &AddRewardRow(*frame.panel, {0, rowTop}, RowWidth, Currencies);
    // The button's place is counted from the row, so moving rowTop moves both and keeps the 320
    // between their tops.
    view._confirmButton = &frame.AddButton("BTN_Collect", collect, 0, rowTop + 320, 480);
    return view;
}

// The level-up animation: the badge swells, the new level shows at its height, then it settles.
std::shared_ptr<Engine::AnimationClip> LevelUpClip() {
    auto clip = std::make_shared<Engine::AnimationClip>("LevelUp");
    // Each axis is a curve of its own; giving all three the same one keeps the badge's
    // proportions.
    for (const char* axis : {"x", "y", "z"}) {
        // The scale eases from 1 at 0.3 s to 1.35 at 0.7 s, and the key added below brings it back
        // to 1 at 1.1 s, so the rise and the fall take 0.4 s each.
        Engine::AnimationCurve curve = Engine::AnimationCurve::EaseInOut(0.3f, 1, 0.7f, 1.35f);
        Engine::Keyframe back;
        back.time = 1.1f;
        back.value = 1;
        curve.AddKey(back);
        // The path leads from the template's root, which holds the Animation, down to the badge.
        // Renaming GRP_Level or one of its parents leaves the curve without a target.
        clip->SetCurve("Rim/Panel/GRP_Level", std::string("localScale.") + axis, curve);
    }
    // The event's 0.7 s is the time of the 1.35 peak, so the two must be changed together. Its
    // name is taken from the view's constant, which keeps both sides on the same string.
    clip->AddEvent(Engine::AnimationEvent(0.7f, LevelUpPopupView::XpAnimationEvent));
    return clip;
}

// The title starts hidden, and its object is returned instead of the label so that the owner can
// switch the whole title on and off.
Engine::SceneObject& AddTitle(Engine::SceneObject& parent, const char* name, const char* text, float top) {
    Engine::RectTransform& rect = Kit::PlaceFromTop(parent, name, {0, top}, {RowWidth, 60});
    Kit::AddLabel(rect, text, 40, Palette::Soft);
    rect.Object().SetActive(false);
    return rect.Object();
}

}  // namespace

std::shared_ptr<Engine::SceneTemplate> BuildLevelUpPopUp(std::shared_ptr<Framework::GiftCollection> gifts) {
    // The parts fit the 1320 height: the badge runs from 210 to 430 and the stack from 450 to
    // 1300.
    RewardPopUpFrame frame = RewardPopUpFrame::Build("LevelUpPopUp", "LEVEL UP!", "You reached a new level!", 1320);
    Engine::SceneObject& panel = *frame.panel;
    Engine::RectTransform& badge = Kit::PlaceFromTop(panel, "GRP_Level", {0, 210}, {220, 220});
    Kit::AddImage(badge, "UI/Circle", Palette::Gold, Engine::ImageType::Simple);
    Engine::Label& level = Kit::AddLabel(Kit::Centred(badge.Object(), "TMP_Level", {200, 120}), "1", 96, Palette::Ink);

    // Below the badge, the title, the unlock panel, the rewards and the button stack up centred, so the
    // space is shared evenly whichever of them show.
    Engine::RectTransform& stack = Kit::PlaceFromTop(panel, "GRP_Content", {0, 450}, {RowWidth, 850});
    auto& column = stack.Object().AddComponent<Engine::VerticalLayoutGroup>();
    column.SetSpacing(30);
    column.SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    // With size control and forced expansion off, the children keep the sizes they are given and
    // the column only places them, 30 apart.
    column.SetChildControlWidth(false);
    column.SetChildControlHeight(false);
    column.SetChildForceExpandWidth(false);
    column.SetChildForceExpandHeight(false);
    // The column follows the order of creation, so the title, the unlock panel, the reward row and
    // the button must be made in that order. The top of 0 is no more than a start, since the
    // column sets the position.
    Engine::SceneObject& title = AddTitle(stack.Object(), "TMP_RewardsTitle", "YOUR LEVEL-UP REWARDS", 0);

    // The unlock panel: the player's picture in the frame, or the nameplate, with its title.
    Engine::RectTransform& unlock = Kit::PlaceFromTop(stack.Object(), "GRP_Unlock", {0, 0}, {RowWidth, 300});
    Kit::AddImage(unlock, "UI/Panel", Engine::Color(1, 1, 1, 0.08f));
    auto& content = unlock.Object().AddComponent<UnlockableRewardView>();
    // The three titles share one place, from 16 to 76, just above the pictures that start at 80.
    content._avatarTitle = &AddTitle(unlock.Object(), "TMP_AvatarTitle", "NEW AVATAR FRAME", 16);
    content._nameplateTitle = &AddTitle(unlock.Object(), "TMP_NameplateTitle", "NEW CHAT NAMEPLATE", 16);
    content._giftTitle = &AddTitle(unlock.Object(), "TMP_GiftTitle", "NEW GIFT", 16);
    // The unlocked pictures side by side, centred: only the unlocked kinds show.
    Engine::RectTransform& items = Kit::PlaceFromTop(unlock.Object(), "GRP_Items", {0, 80}, {RowWidth - 40, 200});
    auto& row = items.Object().AddComponent<Engine::HorizontalLayoutGroup>();
    row.SetSpacing(60);
    row.SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    // The pictures keep their own sizes too: an avatar and a nameplate together take 180 + 60 +
    // 380 = 620 of the 840.
    row.SetChildControlWidth(false);
    row.SetChildControlHeight(false);
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    // This holder is what the row moves; the picture and the ring are centred inside it and so
    // stay together.
    Engine::RectTransform& avatarRect = items.Object().CreateChild<Engine::RectTransform>("Avatar");
    avatarRect.SetSizeDelta({180, 180});
    // The picture is 150 wide in a ring of 180, which leaves 15 on each side for the rim.
    Engine::Image& picture = Kit::AddImage(Kit::Centred(avatarRect.Object(), "IMG_Avatar", {150, 150}), "Icons/Smile",
                                           Palette::Purple, Engine::ImageType::Simple);
    Engine::Image& ring = Kit::AddImage(Kit::Centred(avatarRect.Object(), "IMG_Frame", {180, 180}), "UI/Ring",
                                        Palette::Gold, Engine::ImageType::Simple);
    auto& avatar = avatarRect.Object().AddComponent<Framework::ProfileAvatarView>();
    avatar._avatarImage = &picture;
    avatar._frameImage = &ring;
    content._avatarFrame = &avatar;
    auto& nameplate = items.Object().CreateChild<Engine::RectTransform>("IMG_Nameplate");
    nameplate.SetSizeDelta({380, 100});
    content._nameplate = &Kit::AddImage(nameplate, "UI/Button", Palette::Teal);
    // Only a holder with a size is made here, with no image of its own; the gift collection goes
    // to the same component just below.
    auto& giftContainer = items.Object().CreateChild<Engine::RectTransform>("GiftContainer");
    giftContainer.SetSizeDelta({180, 180});
    content._giftContainer = &giftContainer;
    // Moved, since nothing later in this builder needs the pointer.
    content._giftCollection = std::move(gifts);
    // The unlocked items' entries, shown by the pictures above rather than by tiles.
    content._rewardItemViews.emplace_back(&unlock.Object().CreateChild<Engine::RectTransform>("Reward_Frames")
                                               .Object()
                                               .AddComponent<FrameCompositeRewardItemView>());
    content._rewardItemViews.emplace_back(&unlock.Object().CreateChild<Engine::RectTransform>("Reward_Nameplates")
                                               .Object()
                                               .AddComponent<NameplateCompositeRewardItemView>());
    content._rewardItemViews.emplace_back(&unlock.Object().CreateChild<Engine::RectTransform>("Reward_Gifts")
                                               .Object()
                                               .AddComponent<GiftCompositeRewardItemView>());
    // An inactive child takes no room in a layout group, so while the panel is hidden the column
    // closes the gap and centres the rest.
    unlock.Object().SetActive(false);

    auto& view = frame.popUp->Root().AddComponent<LevelUpPopupView>();
    view._closeButton = frame.closeButton;
    view._buttonSpeedUp = &frame.AddSpeedUpButton();
    view._playerLevelText = &level;
    view._unlockContentPanel = &content;
    view._secondaryRewardsTitle = &title;
    view._rewardView = &AddRewardRow(stack.Object(), {0, 0}, RowWidth, Currencies);
    // A child of the stack and not of the panel, so the button shifts with the parts above it as
    // they show or hide.
    view._confirmButton = &frame.AddButton(stack.Object(), "BTN_Collect", "COLLECT", 480, true, 50);
    // Must stay on the root, because the clip's path is counted from there.
    auto& animation = frame.popUp->Root().AddComponent<Engine::Animation>();
    animation.SetClip(LevelUpClip());
    return frame.popUp;
}

std::shared_ptr<Engine::SceneTemplate> BuildGenericRewardPopUp() {
    RewardPopUpFrame frame = RewardPopUpFrame::Build("GenericRewardPopUp", "REWARD", "Here's something for you!", 760);
    auto& view = frame.popUp->Root().AddComponent<GenericRewardPopUpView>();
    view._closeButton = frame.closeButton;
    view._buttonSpeedUp = &frame.AddSpeedUpButton();
    // Its rewards come from many features: eggs, packs and frames have tiles of their own.
    RewardView& rewards = PlaceRewardRow(*frame.panel, {0, 240}, RowWidth).Object().AddComponent<RewardView>();
    // The row is filled step by step here, as the plain rows of the other pop-ups lack the
    // collection tiles that are added next.
    FillRewardRowWithRibbons(rewards, Currencies);
    AddCollectionTiles(rewards);
    view._rewardView = &rewards;
    // The same 320 below the row's top as in AddRewardPopUp: 240 + 320 = 560.
    view._confirmButton = &frame.AddButton("BTN_Collect", "COLLECT", 0, 560, 480);
    return frame.popUp;
}

std::shared_ptr<Engine::SceneTemplate> BuildWheelRewardPopUp() {
    // One panel offers two ways to take the prize, the gift card above and the credits below, each
    // with its own button, so it is taller than the plain reward pop-ups: 1220 against 760.
    RewardPopUpFrame frame =
        RewardPopUpFrame::Build("WheelRewardPopUp", "GIFT CARD WON!", "Claim your gift card, or take the credits instead", 1220);
    Engine::SceneObject& panel = *frame.panel;
    // The card ends at 240 + 300 = 540, which leaves 30 before its button at 570.
    Engine::RectTransform& card = Kit::PlaceFromTop(panel, "GRP_GiftCard", {0, 240}, {520, 300});
    Kit::AddImage(card, "UI/Panel", Palette::Teal);
    Kit::AddLabel(Kit::PlaceFromTop(card.Object(), "TMP_GiftCard", {0, 30}, {480, 60}), "GIFT CARD", 44,
                  Engine::Color::White());
    Engine::Label& value = Kit::AddLabel(Kit::PlaceFromTop(card.Object(), "TMP_Value", {0, 100}, {480, 160}), "$0",
                                         120, Palette::Gold);
    auto& view = frame.popUp->Root().AddComponent<WheelRewardPopUpView>();
    view._closeButton = frame.closeButton;
    view._buttonSpeedUp = &frame.AddSpeedUpButton();
    view._amazonGiftCardValue = &value;
    // The gift card has a field of its own; _confirmButton, which holds the collect button in the
    // other reward pop-ups, goes to the credits.
    view._giftCardButton = &frame.AddButton("BTN_GiftCard", "CLAIM GIFT CARD", 0, 570, 560, false);
    frame.AddLine("TMP_Or", "or take", 720, 60, 40);
    view._rewardView = &AddRewardRow(panel, {0, 780}, RowWidth, Currencies);
    // Placed 280 below its row, not the 320 that AddRewardPopUp would give.
    view._confirmButton = &frame.AddButton("BTN_Credits", "TAKE CREDITS", 0, 1060, 480);
    return frame.popUp;
}

std::shared_ptr<Engine::SceneTemplate> BuildWelcomeBonusPopUp() {
    RewardPopUpFrame frame = RewardPopUpFrame::Build("WelcomeBonusPopUp", "WELCOME BONUS",
                                                     "Welcome to the game! Here's a gift to start with.", 760);
    // The row at 240 puts the button at 560 in a panel 760 high. The studio game's pop-up uses the
    // same numbers and differs in its texts and its view type.
    AddRewardPopUp<WelcomeBonusPopupView>(frame, 240);
    return frame.popUp;
}

std::shared_ptr<Engine::SceneTemplate> BuildStudioGameRewardPopUp() {
    RewardPopUpFrame frame =
        RewardPopUpFrame::Build("StudioGameRewardPopUp", "BIG WIN!", "Here's what you won in the studio game!", 760);
    AddRewardPopUp<ShowGameRewardPopUpView>(frame, 240);
    return frame.popUp;
}

std::shared_ptr<Engine::SceneTemplate> BuildNotEnoughFundsPopUp() {
    RewardPopUpFrame frame = RewardPopUpFrame::Build("NotEnoughFundsPopUp", "", "", 820);
    Engine::SceneObject& panel = *frame.panel;
    // The icon ends at 430, 40 above the main button at 470.
    Engine::RectTransform& icon = Kit::PlaceFromTop(panel, "IMG_Icon", {0, 230}, {200, 200});
    Engine::Image& image = Kit::AddImage(icon, "UI/Circle", Engine::Color::White(), Engine::ImageType::Simple);
    // The icon's area is square, so a picture of another shape would be stretched without this.
    image.SetPreserveAspect(true);
    // The root carries two components: this one holds the icon's image, while the view added next
    // holds the buttons.
    auto& icons = frame.popUp->Root().AddComponent<Framework::PopUpIconView>();
    icons._iconImage = &image;
    auto& view = frame.popUp->Root().AddComponent<NotEnoughFundsPopUpView>();
    view._closeButton = frame.closeButton;
    view._confirmButton = &frame.AddButton("BTN_Store", "GET MORE", 0, 470, 520);
    // Without a video the invite stands alone in the middle.
    Engine::SceneObject& more = frame.AddButtonRow("GRP_More", 640);
    view._watchRewardedVideo = &frame.AddButton(more, "BTN_Watch", "WATCH A VIDEO", 410, false, 38);
    view._friendInviteButton = &frame.AddButton(more, "BTN_Invite", "INVITE FRIENDS", 410, false, 38);
    return frame.popUp;
}

std::shared_ptr<Engine::SceneTemplate> BuildLogInPromptPopUp() {
    RewardPopUpFrame frame = RewardPopUpFrame::Build("LogInPromptPopUp", "SAVE YOUR PROGRESS",
                                                     "Log in to keep your progress and get this reward:", 820);
    // The three log-in buttons take the place of a confirm button, and no speed-up button is
    // added.
    auto& view = frame.popUp->Root().AddComponent<LogInPromptRewardPopUpView>();
    view._closeButton = frame.closeButton;
    view._rewardView = &AddRewardRow(*frame.panel, {0, 240}, RowWidth, Currencies);
    Engine::SceneObject& buttons = frame.AddButtonRow("GRP_LogIn", 580);
    view._facebookLogInButton = &frame.AddButton(buttons, "BTN_Facebook", "FACEBOOK", 360, false, 46);
    view._appleLogInButton = &frame.AddButton(buttons, "BTN_Apple", "APPLE", 360, false, 46);
    view._googleLogInButton = &frame.AddButton(buttons, "BTN_Google", "GOOGLE", 360, false, 46);
    return frame.popUp;
}

// Works on an object that already exists and must have a RectTransform, as its transform is used
// as one. The returned reference is to a component on that object, so it lasts no longer than the
// object does.
BonusRewardView& BuildFriendInviteRewardsIcon(Engine::SceneObject& object) {
    auto& rect = object.TransformAs<Engine::RectTransform>();
    Engine::Image& disc = Kit::AddImage(rect, "UI/Circle", Palette::Pink, Engine::ImageType::Simple);
    // The picture is no raycast target, so it takes no touches itself and the disc behind it stays
    // the area to tap.
    Kit::AddImage(Kit::Centred(object, "IMG_Icon", {90, 90}), "Icons/Mail", Engine::Color::White(),
                  Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    // A top of -10 lifts the badge 10 above the icon's upper edge, and 48 moves it off centre, so
    // the count sits at the corner instead of over the picture.
    Engine::RectTransform& badge = Kit::PlaceFromTop(object, "GRP_Count", {48, -10}, {64, 64});
    Kit::AddImage(badge, "UI/Circle", Palette::Gold, Engine::ImageType::Simple);
    Engine::Label& count = Kit::AddLabel(Kit::Centred(badge.Object(), "TMP_Count", {60, 60}), "0", 36, Palette::Ink);
    auto& button = object.AddComponent<Engine::Button>();
    button.SetTargetGraphic(&disc);
    auto& view = object.AddComponent<BonusRewardView>();
    view._iconButton = &button;
    view._countText = &count;
    view._needToHideInHierarchy = true;
    return view;
}

}  // namespace Tovak::Application::Views::FeatureRewardPopUpTemplates
