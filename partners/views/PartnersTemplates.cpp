/*
 * Builds the partners event's scene templates in code: pop-ups, the lobby button with its holder,
 * and the reward and progression pieces placed inside larger screens. Each Build function creates
 * a tree, adds its view component to the root, points the view's fields at the children just made
 * and returns the shared template. Texts and marks that depend on live data start empty or
 * switched off, for the view to fill. Add ties five templates to their catalog addresses, passing
 * functions that build them. Positions are plain numbers measured from the parent's top, so moving
 * one element means checking its neighbours.
 */
#include "partners/views/PartnersTemplates.h"

#include <string>
#include <type_traits>

#include "economy/contracts/popups/RewardItemView.h"
#include "framework/assets/DefaultAssetCollections.h"
#include "framework/popups/GenericPopUpTemplate.h"
#include "framework/popups/PopUpIconView.h"
#include "framework/popups/PopUpTextView.h"
#include "framework/popups/PopUpTimerView.h"
#include "partners/contracts/PartnersButtonAddress.h"
#include "partners/contracts/popups/PartnersPopUpAddresses.h"
#include "partners/views/PartnersKit.h"
#include "partners/views/hub/PartnersScreenTemplate.h"
#include "partners/views/lobby/PartnersLobbyButtonView.h"
#include "partners/views/popups/PartnersEventCompletedPopup.h"
#include "partners/views/popups/PartnersInfoPopup.h"
#include "partners/views/popups/PartnersItemView.h"
#include "partners/views/popups/PartnersPopUpViews.h"
#include "partners/views/popups/PartnersRewardPopUpView.h"
#include "partners/contracts/views/PartnersRewardView.h"
#include "partners/views/track/PartnersProgressionItemView.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/assets/AssetCatalog.h"
#include "platform/engine/render/DrawnSprites.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/layout/HorizontalLayoutGroup.h"
#include "platform/engine/ui/layout/LayoutElement.h"
#include "platform/engine/ui/widgets/Button.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Application::Views::PartnersTemplates {
namespace {

namespace Kit = Framework::ViewKit;
using namespace PartnersKit;

// Shared by the holder and the button, so the place kept in the lobby column fits what is loaded
// into it.
constexpr Engine::Vector2 LobbyButtonSize{190, 240};
// The height also sets the height of the reward row and the side of the combined gift.
constexpr Engine::Vector2 TileSize{250, 230};
// The progression item's pictures warm from a pale heart to a gold star.
constexpr Engine::Color ProgressionTints[PartnersProgressionStates] = {
    Palette::Soft, Engine::Color::FromBytes(0xFF, 0xA0, 0x8C), Coral,
    Palette::Cell, Engine::Color::FromBytes(0xFF, 0xE8, 0x9A), Palette::Gold,
};

// One reward tile: the item's icon over its amount; off until a payout shows it.
template <class View>
View& AddRewardTile(Engine::SceneObject& parent, const std::string& name, Api::ItemId item) {
    // Gets a size but no position: the row's layout group places the tiles and leaves their size
    // alone.
    auto& rect = parent.CreateChild<Engine::RectTransform>(name);
    rect.SetSizeDelta({TileSize.x, TileSize.y});
    // Images here are decoration, so they are kept from catching taps.
    Kit::AddImage(rect, "UI/Panel", Track).SetRaycastTarget(false);
    Engine::RectTransform& icon = Kit::PlaceFromTop(rect.Object(), "IMG_Icon", {0, 16}, {140, 140});
    Engine::Image& image = Kit::AddImage(icon, Framework::DefaultAssetCollections::DrawItemIcon(item),
                                         Engine::Color::White(), Engine::ImageType::Simple);
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    auto& view = rect.Object().AddComponent<View>();
    view._itemId = item;
    // Starts at 164, just under the icon, which ends at 16 + 140 = 156, and ends at 218 inside the
    // 230 high tile.
    view._amountLabel =
        &Kit::AddLabel(Kit::PlaceFromTop(rect.Object(), "TMP_Amount", {0, 164}, {TileSize.x - 20, 54}), "0",
                       42, Palette::Gold);
    view._animationStart = &icon;
    // The branch is dropped at compile time for other views, so they need no _icon member. The
    // dynamic view needs the image because its icon is replaced for each item.
    if constexpr (std::is_base_of_v<DynamicRewardItemView, View>) {
        view._icon = &image;
    }
    rect.Object().SetActive(false);
    return view;
}

// Two partners' discs side by side, holding hands over the event's coral heart.
void AddPartnersPicture(Engine::SceneObject& panel, float top) {
    // Discs 200 wide at -110 and 110 leave a gap of 20 between them. The sign of x also picks the
    // name and the colour.
    for (float x : {-110.0f, 110.0f}) {
        Engine::RectTransform& disc =
            Kit::PlaceFromTop(panel, x < 0 ? "IMG_You" : "IMG_Partner", {x, top}, {200, 200});
        Kit::AddImage(disc, "UI/Circle", x < 0 ? Palette::Teal : Palette::Blue, Engine::ImageType::Simple);
        Kit::AddImage(Kit::Centred(disc.Object(), "Ring", {200, 200}), "UI/Ring", Palette::Gold,
                      Engine::ImageType::Simple);
        Kit::AddImage(Kit::Centred(disc.Object(), "Icon", {110, 110}), "Icons/Smile", Engine::Color::White(),
                      Engine::ImageType::Simple);
    }
    // Added after the discs so that it lies over them, covering the gap. It ends 240 below top, so
    // with top at 190 the next element can start at 430.
    Kit::AddImage(Kit::PlaceFromTop(panel, "IMG_Heart", {0, top + 130}, {110, 110}), "Icons/Heart", Coral,
                  Engine::ImageType::Simple);
}

}  // namespace

// Wires a pop-up with two ways out, the close cross and the confirm button, and a pointing hand
// for the view to place. The confirm button ends at 895 + 130 = 1025, inside the 1060 high panel.
std::shared_ptr<Engine::SceneTemplate> BuildTutorialLobbyPopup() {
    // Narrow enough to stand aside of the lobby's icon column, where the lifted button and its hand go.
    Frame frame = BuildFrame("PartnersTutorialLobbyPopup", "PARTNERS", {640, 1060});
    Engine::SceneObject& panel = *frame.panel;
    AddPartnersPicture(panel, 190);
    AddText(panel, "TMP_Headline", "Team up with your friends!", {0, 460}, {560, 130}, 50, Palette::Gold);
    AddText(panel, "TMP_Description",
            "Invite up to four partners, spin the wheel with partner tokens and reach milestones together "
            "for rewards and a grand prize.",
            {0, 610}, {560, 260}, 38, Palette::Cell, false);
    auto& view = frame.popUp->Root().AddComponent<PartnersTutorialLobbyPopup>();
    view._closeButton = frame.closeButton;
    view._panel = &panel.TransformAs<Engine::RectTransform>();
    view._confirmButton =
        &AddButton(panel, "BTN_Confirm", "LET'S GO", {0, 895}, {420, 130}, Palette::Green, 54);
    // The hand that points at the lifted lobby button from its right.
    Engine::RectTransform& hand = Kit::Centred(frame.popUp->Root(), "Hand", {10, 10});
    // The outer Hand object is just a small point to set on the target. The picture is its child,
    // shifted 150 to the right, so the near edge of the 120 wide disc stays 90 away and does not
    // cover what it points at.
    Engine::RectTransform& arrow = Kit::Centred(hand.Object(), "IMG_Hand", {120, 120});
    arrow.SetAnchoredPosition({150, 0});
    Kit::AddImage(Kit::Centred(arrow.Object(), "Disc", {120, 120}), "UI/Circle", Palette::Gold,
                  Engine::ImageType::Simple);
    Kit::AddImage(Kit::Centred(arrow.Object(), "Icon", {80, 80}), "Icons/Back", Palette::Ink,
                  Engine::ImageType::Simple);
    // Off until the view has a target for it. It hangs under the root and not the panel, so the
    // panel's animation does not move it.
    hand.Object().SetActive(false);
    view._hand = &hand.Object();
    return frame.popUp;
}

// Makes an empty place that knows the real button only by address, so the lobby can lay out its
// column before the button exists.
std::shared_ptr<Engine::SceneTemplate> BuildLobbyButtonHolder() {
    auto holder = Engine::SceneTemplate::Create<Engine::RectTransform>("PartnersButtonHolder");
    Engine::SceneObject& root = holder->Root();
    root.TransformAs<Engine::RectTransform>().SetSizeDelta({LobbyButtonSize.x, LobbyButtonSize.y});
    // The lobby's icon column stacks its containers at their heights; a full column shrinks a container
    // towards its minimum height, so the place keeps the button's whole height as the other icons do.
    auto& element = root.AddComponent<Engine::LayoutElement>();
    element.SetMinHeight(LobbyButtonSize.y);
    element.SetPreferredHeight(LobbyButtonSize.y);
    // Has to be the address under which Add registers BuildLobbyButton, or the holder finds no
    // button.
    root.AddComponent<AddressablePartnersButtonView>()._assetReference =
        Engine::AssetReference<Engine::SceneTemplate>(LobbyButtonAddress);
    return holder;
}

// Stacks three parts in the 240 height: the disc from 0 to 128, the tokens from 134 to 176 and the
// timer from 182 to 236. Making one taller means moving those below it.
std::shared_ptr<Engine::SceneTemplate> BuildLobbyButton() {
    auto button = Engine::SceneTemplate::Create<Engine::RectTransform>("PartnersLobbyButton");
    Engine::SceneObject& root = button->Root();
    root.TransformAs<Engine::RectTransform>().SetSizeDelta({LobbyButtonSize.x, LobbyButtonSize.y});
    auto& view = root.AddComponent<PartnersLobbyButtonView>();
    // From the top: the heart's disc, the player's tokens in a pill under it and the time left, each clear
    // of the others and inside the button's width.
    Engine::RectTransform& disc = Kit::PlaceFromTop(root, "BTN_Partners", {0, 0}, {128, 128});
    Engine::Image& face = Kit::AddImage(disc, "UI/Circle", Coral, Engine::ImageType::Simple);
    Kit::AddImage(Kit::Centred(disc.Object(), "Ring", {128, 128}), "UI/Ring", Palette::Gold,
                  Engine::ImageType::Simple);
    Kit::AddImage(Kit::Centred(disc.Object(), "Icon", {78, 78}), "Icons/Heart", Engine::Color::White(),
                  Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    // The button sits on the disc and not on the root, with the disc's own image as its graphic.
    auto& tap = disc.Object().AddComponent<Engine::Button>();
    tap.SetTargetGraphic(&face);
    view._button = &tap;
    Engine::RectTransform& tokens = Kit::PlaceFromTop(root, "Tokens", {0, 134}, {130, 42});
    Kit::AddImage(tokens, "UI/Pill", Palette::Panel);
    // Empty until the view writes the balance, so no false number shows before the data arrives.
    view._playerTokens =
        &Kit::AddLabel(Kit::Inset(tokens.Object(), "TMP_Tokens", 6), "", 28, Engine::Color::White());
    // Centred 48 right of the middle and 36 wide, it spans 30 to 66 and so sits on the disc's
    // upper right edge, which lies at 64. The view switches it on.
    Engine::RectTransform& dot = Kit::PlaceFromTop(root, "IMG_RedDot", {48, 2}, {36, 36});
    Kit::AddImage(dot, "UI/Circle", Palette::Pink, Engine::ImageType::Simple);
    dot.Object().SetActive(false);
    view._notificationMark = &dot.Object();
    Engine::RectTransform& timer = Kit::PlaceFromTop(root, "Timer", {0, 182}, {190, 54});
    Kit::AddImage(timer, "UI/Pill", Palette::Background);
    view._timerLabel =
        &Kit::AddLabel(Kit::Inset(timer.Object(), "TMP_Timer", 8), "", 30, Engine::Color::White());
    return button;
}

// Tells the player what leftover tokens turned into. The amount is left blank for the view, and
// the panel's lowest element, the button, ends at 830 of 900.
std::shared_ptr<Engine::SceneTemplate> BuildEventEndedPopup() {
    Frame frame = BuildFrame("PartnersEventEndedPopup", "EVENT ENDED", {900, 900});
    Engine::SceneObject& panel = *frame.panel;
    AddText(panel, "TMP_Description",
            "The partners event is over. Your leftover partner tokens became:", {0, 200}, {780, 160}, 42,
            Palette::Cell, false);
    Engine::RectTransform& row = AddPanel(panel, "Payout", {0, 390}, {700, 180}, Track);
    auto& view = frame.popUp->Root().AddComponent<PartnersEventFinishedPopupView>();
    view._payoutText = &Kit::AddLabel(Kit::Inset(row.Object(), "TMP_Payout", 20), "", 72, Palette::Gold);
    view._closeButton = frame.closeButton;
    view._confirmButton =
        &AddButton(panel, "BTN_Collect", "COLLECT", {0, 700}, {460, 130}, Palette::Green, 54);
    return frame.popUp;
}

// One layout for several occasions: the caller chooses the name, title and description, and the
// view writes the payout. The description box ends at 540, where the payout row follows at 560, so
// a long text has 110 of height to wrap in.
std::shared_ptr<Engine::SceneTemplate> BuildRewardPopup(std::string name, std::string title,
                                                        std::string description) {
    Frame frame = BuildFrame(std::move(name), std::move(title), {900, 900});
    Engine::SceneObject& panel = *frame.panel;
    AddPartnersPicture(panel, 190);
    AddText(panel, "TMP_Description", std::move(description), {0, 430}, {780, 110}, 42, Palette::Cell, false);
    Engine::RectTransform& row = AddPanel(panel, "Payout", {0, 560}, {760, 130}, Track);
    auto& view = frame.popUp->Root().AddComponent<PartnersRewardPopUpView>();
    view._payoutText = &Kit::AddLabel(Kit::Inset(row.Object(), "TMP_Payout", 20), "", 54, Palette::Gold);
    view._closeButton = frame.closeButton;
    view._confirmButton =
        &AddButton(panel, "BTN_Collect", "COLLECT", {0, 730}, {460, 130}, Palette::Green, 54);
    return frame.popUp;
}

// Gives one sprite per progression state, in the same order as ProgressionTints. Names repeat
// because the states within a group differ in tint alone. AddProgressionItem indexes this list up
// to PartnersProgressionStates, so a further state needs an entry here and a tint there.
std::vector<std::shared_ptr<Engine::Sprite>> ProgressionPictures() {
    std::vector<std::shared_ptr<Engine::Sprite>> pictures;
    for (const char* name :
         {"Icons/Heart", "Icons/Heart", "Icons/Heart", "Icons/Star", "Icons/Star", "Icons/Star"}) {
        pictures.push_back(Engine::DrawnSprites::Find(name));
    }
    return pictures;
}

// Lays the pictures of all states on top of each other and leaves one switched on, so changing
// state means switching images. Every size is a share of side: at 100 the disc is 86 wide and a
// picture 56.
PartnersProgressionItemView& AddProgressionItem(Engine::SceneObject& parent, Engine::Vector2 at, float side) {
    Engine::RectTransform& rect = Kit::PlaceFromTop(parent, "PartnersProgressionItem", at, {side, side});
    auto& item = rect.Object().AddComponent<PartnersProgressionItemView>();
    // Made first so that it lies behind the disc, and wider than the disc so that its rim shows
    // around it.
    Engine::RectTransform& glow = Kit::Centred(rect.Object(), "IMG_Glow", {side, side});
    Kit::AddImage(glow, "UI/Circle", Engine::Color(1, 0.85f, 0.4f, 0.35f), Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    Kit::AddImage(Kit::Centred(rect.Object(), "IMG_Disc", {side * 0.86f, side * 0.86f}), "UI/Circle", Track,
                  Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    const std::vector<std::shared_ptr<Engine::Sprite>> pictures = ProgressionPictures();
    // Adds one image and one score effect per pass, so the same state index fits both _stateImages
    // and _updateScore. Keep the two appends in the same loop.
    for (int state = 0; state < PartnersProgressionStates; ++state) {
        Engine::RectTransform& picture =
            Kit::Centred(rect.Object(), "IMG_State" + std::to_string(state), {side * 0.56f, side * 0.56f});
        Engine::Image& image = Kit::AddImage(picture, pictures[static_cast<std::size_t>(state)],
                                             ProgressionTints[state], Engine::ImageType::Simple);
        image.SetPreserveAspect(true);
        image.SetRaycastTarget(false);
        // A new item shows the first state, where no milestone is reached.
        picture.Object().SetActive(state == 0);
        item._stateImages.emplace_back(&image);
        // The score effect: a "+" that rises over the picture for a moment.
        Engine::RectTransform& effect =
            Kit::Place(rect.Object(), "FX_Score" + std::to_string(state), {1, 1}, {1, 1}, {0.5f, 0.5f},
                       {-side * 0.12f, -side * 0.12f}, {side * 0.4f, side * 0.4f});
        // With a side of 100 the effect is 40 wide and centred 12 inside the top right corner, so
        // it reaches 8 beyond the item.
        Kit::AddImage(effect, "UI/Circle", Palette::Green, Engine::ImageType::Simple).SetRaycastTarget(false);
        Kit::AddLabel(Kit::Centred(effect.Object(), "TMP_Plus", {side * 0.4f, side * 0.4f}), "+", side * 0.3f,
                      Engine::Color::White())
            .SetRaycastTarget(false);
        // Waits switched off for the view to show it when the score changes.
        effect.Object().SetActive(false);
        item._updateScore.emplace_back(&effect.Object());
    }
    item._progressImages = pictures;
    // The glow swells and settles.
    auto clip = std::make_shared<Engine::AnimationClip>("PartnersProgressionGlow");
    // Matches the time of the last key. The curve begins and ends at scale 1, with 1.25 halfway,
    // so the glow does not jump when the clip ends or plays again.
    clip->SetLength(0.6f);
    const Engine::AnimationCurve pulse(
        {Engine::Keyframe(0, 1), Engine::Keyframe(0.3f, 1.25f), Engine::Keyframe(0.6f, 1)});
    // The curves find the glow by its child name, relative to the object that holds the animation;
    // renaming IMG_Glow means changing it here too. Only x and y are scaled, since the picture is
    // flat.
    for (const char* axis : {"x", "y"}) {
        clip->SetCurve("IMG_Glow", std::string("localScale.") + axis, pulse);
    }
    auto& animation = rect.Object().AddComponent<Engine::Animation>();
    animation.AddClip(clip);
    animation.SetClip(clip);
    // Keeps the glow still at the start. The item view holds the animation and the delay bounds of
    // 3 and 6, and decides when it plays.
    animation.SetPlayAutomatically(false);
    item._glowAnimations.emplace_back(&animation);
    item._glowMinDelay = 3;
    item._glowMaxDelay = 6;
    return item;
}

// Builds the card without a button and returns it, so the caller can add its own at
// RulesButtonTop. All else on the card ends at 895 + 60 = 955.
Engine::SceneObject& AddRulesCard(Engine::SceneObject& parent) {
    Engine::RectTransform& card = Kit::Centred(parent, "Card", RulesCardSize);
    Kit::AddImage(card, "UI/Panel", Palette::Panel);
    Engine::SceneObject& object = card.Object();
    AddText(object, "TMP_RulesTitle", "HOW IT WORKS", {0, 50}, {800, 90}, 60, Palette::Gold);
    AddText(
        object, "TMP_Rules",
        "Invite up to four friends to be your partners.\n\nSpin the wheel with partner tokens to earn points "
        "for a partnership.\n\nYou and your partner share one track: every milestone you reach together pays "
        "a reward.\n\nComplete all four partnerships to win the grand prize.",
        {0, 170}, {800, 560}, 40, Palette::Cell, false);
    // The progression item's pictures, from none reached to every milestone.
    constexpr float Side = 110;
    // The distance from one picture to the next is Side + Gap, 130.
    constexpr float Gap = 20;
    const std::vector<std::shared_ptr<Engine::Sprite>> pictures = ProgressionPictures();
    // The last picture has no gap after it, hence the subtraction: 6 * 130 - 20 = 760, which fits
    // under the 800 wide text.
    const float width = static_cast<float>(pictures.size()) * (Side + Gap) - Gap;
    Engine::RectTransform& row = Kit::PlaceFromTop(object, "PartnersItemView", {0, 760}, {width, Side});
    auto& states = row.Object().AddComponent<PartnersItemView>();
    // All states stand side by side here, unlike in the progression item, where they share one
    // spot.
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        // Anchor and pivot are both at the left middle, so the offset counts from the row's left
        // edge: the last picture starts at 5 * 130 = 650 and ends at 760, the row's width.
        Engine::RectTransform& disc =
            Kit::Place(row.Object(), "IMG_State" + std::to_string(i), {0, 0.5f}, {0, 0.5f}, {0, 0.5f},
                       {static_cast<float>(i) * (Side + Gap), 0}, {Side, Side});
        Kit::AddImage(disc, "UI/Circle", Track, Engine::ImageType::Simple).SetRaycastTarget(false);
        Engine::Image& image = Kit::AddImage(Kit::Centred(disc.Object(), "Icon", {Side * 0.6f, Side * 0.6f}),
                                             pictures[i], ProgressionTints[i], Engine::ImageType::Simple);
        image.SetPreserveAspect(true);
        image.SetRaycastTarget(false);
        // Appended from left to right, so an index in the view matches the state drawn there.
        states._itemStates.emplace_back(&image);
    }
    AddText(object, "TMP_ItemStates", "Your item grows with every milestone.", {0, 895}, {800, 60}, 34,
            Palette::Soft, false);
    return object;
}

// Does without BuildFrame because the rules card brings its own title and closing button. Root and
// panel both stretch over the full screen, and the card sits in the middle.
std::shared_ptr<Engine::SceneTemplate> BuildInfoPopup() {
    auto popUp = Engine::SceneTemplate::Create<Engine::RectTransform>("PartnersInfoPopup");
    Engine::SceneObject& root = popUp->Root();
    auto& rootRect = root.TransformAs<Engine::RectTransform>();
    rootRect.SetAnchors({0, 0}, {1, 1});
    rootRect.SetSizeDelta({0, 0});
    auto& panel = root.CreateChild<Engine::RectTransform>("Panel");
    panel.SetAnchors({0, 0}, {1, 1});
    panel.SetSizeDelta({0, 0});
    // The dim is the panel's own image, so the pop-up animation moves backdrop and card together.
    panel.Object().AddComponent<Engine::Image>().SetColor(Engine::Color(0.05f, 0.02f, 0.12f, 0.85f));
    Engine::SceneObject& card = AddRulesCard(panel.Object());
    auto& view = root.AddComponent<PartnersInfoPopup>();
    view._closeButton =
        &AddButton(card, "BTN_Close", "GOT IT", {0, RulesButtonTop}, {400, 120}, Palette::Green);
    // Looks for the child created above as "Panel"; the two names must stay the same.
    root.AddComponent<Engine::Animator>(Framework::MakePopUpAnimatorController("Panel"));
    return popUp;
}

// Prepares both ways to show a payout, single tiles and one combined gift, and gives the view
// pointers to each. Tiles and gift all start switched off, so an untouched row is empty.
PartnersRewardView& AddRewardRow(Engine::SceneObject& parent, Engine::Vector2 at, float width) {
    Engine::RectTransform& row = Kit::PlaceFromTop(parent, "GRP_Rewards", at, {width, TileSize.y});
    auto& view = row.Object().AddComponent<PartnersRewardView>();
    auto& tiles = row.Object().CreateChild<Engine::RectTransform>("GRP_Tiles");
    tiles.SetAnchors({0, 0}, {1, 1});
    tiles.SetSizeDelta({0, 0});
    // Centres the tiles and, with control and expansion off, keeps them at their own size. Three
    // tiles need 3 * 250 + 2 * 20 = 790, which just fits the 800 wide row of the event completed
    // pop-up.
    auto& layout = tiles.Object().AddComponent<Engine::HorizontalLayoutGroup>();
    layout.SetSpacing(20);
    layout.SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    // These items get a fixed tile each, named after the item. Anything else goes through the
    // dynamic tile below.
    for (Api::ItemId item : {Api::Coins, Api::BingoCredits, Api::Xp}) {
        view._rewardItemViews.emplace_back(
            &AddRewardTile<RewardItemView>(tiles.Object(), "Reward_" + Api::ItemId_Name(item), item));
    }
    // Any other item: its copies take the item's icon.
    auto& other = AddRewardTile<DynamicRewardItemView>(tiles.Object(), "Reward_Other", Api::ItemId::None);
    view._dynamicRewardItemView = &other;

    // Two or more rewards: one gift in their place.
    Engine::RectTransform& gift = Kit::Centred(row.Object(), "IMG_Combined", {TileSize.y, TileSize.y});
    Kit::AddImage(gift, "UI/Panel", Coral, Engine::ImageType::Sliced).SetRaycastTarget(false);
    // Anchored from bottom to top at the middle, so it is 44 wide and as high as the gift. The
    // band below does the same from side to side, and the two cross under the star.
    Kit::AddImage(Kit::Place(gift.Object(), "Ribbon", {0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {44, 0}),
                  "UI/Panel", Palette::Gold, Engine::ImageType::Sliced)
        .SetRaycastTarget(false);
    Kit::AddImage(Kit::Place(gift.Object(), "Band", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 44}),
                  "UI/Panel", Palette::Gold, Engine::ImageType::Sliced)
        .SetRaycastTarget(false);
    Kit::AddImage(Kit::Centred(gift.Object(), "IMG_Star", {120, 120}), "Icons/Star", Engine::Color::White(),
                  Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    gift.Object().SetActive(false);
    view._combinedRewardsView = &gift.Object();
    return view;
}

// Shows the grand prize twice, as tiles or a gift and as a line of text below. The reward row ends
// at 560 + 230 = 790, the text runs from 810 to 880 and the button ends at 1060 of 1120.
std::shared_ptr<Engine::SceneTemplate> BuildEventCompletedPopup() {
    Frame frame = BuildFrame("PartnersEventCompletedPopup", "GRAND PRIZE!", {900, 1120});
    Engine::SceneObject& panel = *frame.panel;
    AddPartnersPicture(panel, 190);
    AddText(panel, "TMP_Description", "Every partnership is complete! Your grand prize:", {0, 430},
            {780, 110}, 42, Palette::Cell, false);
    auto& view = frame.popUp->Root().AddComponent<PartnersEventCompletedPopup>();
    view._rewardView = &AddRewardRow(panel, {0, 560}, 800);
    // Blank until the view writes the payout.
    view._payoutText = &AddText(panel, "TMP_Payout", "", {0, 810}, {780, 70}, 44, Palette::Gold);
    view._closeButton = frame.closeButton;
    view._confirmButton =
        &AddButton(panel, "BTN_Collect", "COLLECT", {0, 930}, {460, 130}, Palette::Green, 54);
    return frame.popUp;
}

// Registers functions rather than finished templates, and each call of one builds a fresh tree.
// They capture nothing, so they stay valid after this function returns.
void Add(Engine::AssetCatalog& catalog) {
    namespace Addresses = PartnersPopUpAddresses;
    catalog.Add<Engine::SceneTemplate>(std::string(PartnersButtonAddress),
                                       [] { return BuildLobbyButtonHolder(); });
    // The holder registered above refers to this same address, so the two entries belong together.
    catalog.Add<Engine::SceneTemplate>(LobbyButtonAddress, [] { return BuildLobbyButton(); });
    // The main screen is put together by PartnersScreenTemplate and is merely registered here
    // beside the smaller pop-ups.
    catalog.Add<Engine::SceneTemplate>(std::string(Addresses::PartnersMainPopUp),
                                       [] { return PartnersScreenTemplate::Build(); });
    catalog.Add<Engine::SceneTemplate>(std::string(Addresses::PartnersTutorialPopUp),
                                       [] { return BuildTutorialLobbyPopup(); });
    catalog.Add<Engine::SceneTemplate>(std::string(Addresses::PartnersEventEndedPopUp),
                                       [] { return BuildEventEndedPopup(); });
}

}  // namespace Tovak::Application::Views::PartnersTemplates
