/*
 * Builds the scene templates of the round reward pop-up and of its row in code, and wires the
 * created objects into the view fields that drive them. Build fills the panel from back to front,
 * then hands a row template from BuildRow to the installer on the pop-up's root, from which the
 * pop-up view can later get its pool. Parts that depend on the round start inactive and are
 * switched on by the views. Positions are fixed numbers that fit together, so a changed slot size
 * or pitch affects the stack, the banner and the row's scale.
 */
#include "economy/views/round/RoundRewardPopUpTemplate.h"

#include <array>
#include <string>
#include <utility>

#include "economy/views/rewards/RewardItemIcons.h"
#include "economy/views/rewards/RewardPopUpFrame.h"
#include "economy/views/round/MultiplierRewardView.h"
#include "economy/views/round/RoundRewardBigWinView.h"
#include "economy/views/round/RoundRewardPopUpMonoInstaller.h"
#include "economy/views/round/RoundRewardPopupView.h"
#include "framework/popups/PopUpTextView.h"
#include "framework/ui/ViewKit.h"
#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/RectTransform.h"
#include "protocol/common/enums.pb.h"
#include "room/contracts/LeagueAddresses.h"

namespace Tovak::Application::Views::RoundRewardPopUpTemplate {
namespace {

namespace Kit = Framework::ViewKit;
namespace Palette = Kit::Palette;

constexpr float PanelWidth = 960;
constexpr float PanelHeight = 1640;
// A landed row is scaled by 0.8 to 800 by 136, which fits the 820 by 136 slot built below; a
// change here or to FlightScale needs the other sizes changed too.
constexpr Engine::Vector2 RowSize{1000, 170};
// Used for the pop-up's slots and for the place labels in each row, so a row's last label serves
// place 5 and above.
constexpr int SlotCount = 5;
constexpr float FirstSlotTop = 250;
// Slot tops lie at 250, 410, 570, 730 and 890; slots 136 high leave gaps of 24, and the last ends
// at 1026, above the banner at 1040.
constexpr float SlotPitch = 160;
constexpr Engine::Color RowColor = Engine::Color::FromBytes(0x55, 0x30, 0x9A);
constexpr Engine::Color Silver = Engine::Color::FromBytes(0xC9, 0xD1, 0xDB);
constexpr Engine::Color Bronze = Engine::Color::FromBytes(0xD0, 0x8A, 0x4B);

// Grows the row's content from 0.4 to full size in 0.3 seconds. The curves name the child
// "Content", so BuildRow must keep that name; they leave the root alone, whose scale belongs to
// the flight tween.
std::shared_ptr<Engine::AnimationClip> EntryClip() {
    auto clip = std::make_shared<Engine::AnimationClip>("RewardEntry");
    for (const char* axis : {"x", "y", "z"}) {
        clip->SetCurve("Content", std::string("localScale.") + axis, Engine::AnimationCurve::EaseInOut(0, 0.4f, 0.3f, 1));
    }
    return clip;
}

Engine::Color MedalColor(int place) {
    switch (place) {
        case 1:
            return Palette::Gold;
        case 2:
            return Silver;
        case 3:
            return Bronze;
        default:
            return Palette::Purple;
    }
}

// Lays one label layer over the whole content, with its own medal, number and call texts. The
// layers of all places lie on top of each other and start hidden; SetPlace switches on the one
// that fits. The texts are left empty for the label's SetData.
PlaceRewardLabelView& AddPlaceLabel(Engine::SceneObject& content, int place) {
    auto& rect = content.CreateChild<Engine::RectTransform>("Place_" + std::to_string(place));
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    auto& label = rect.Object().AddComponent<PlaceRewardLabelView>();
    Engine::RectTransform& medal = Kit::PlaceFromTop(rect.Object(), "IMG_Medal", {-400, 25}, {120, 120});
    Kit::AddImage(medal, "UI/Circle", MedalColor(place), Engine::ImageType::Simple);
    Engine::RectTransform& number = Kit::Inset(medal.Object(), "TMP_CoinPlace", 6);
    label._coinPlaceText = &Kit::AddLabel(number, "", 56, Palette::Ink);
    Engine::RectTransform& ordinal = Kit::PlaceFromTop(rect.Object(), "TMP_Place", {-235, 30}, {190, 110});
    label._placeText = &Kit::AddLabel(ordinal, "", 66, Engine::Color::White());
    Engine::RectTransform& call = Kit::PlaceFromTop(rect.Object(), "TMP_Call", {0, 45}, {280, 80});
    label._callText = &Kit::AddLabel(call, "", 44, Palette::Soft, Engine::FontStyle::Normal);
    Engine::RectTransform& jackpotCall = Kit::PlaceFromTop(rect.Object(), "TMP_JackpotCall", {0, 92}, {280, 60});
    label._jackpotCallText = &Kit::AddLabel(jackpotCall, "", 38, Palette::Gold, Engine::FontStyle::Normal);
    rect.Object().SetActive(false);
    return label;
}

}  // namespace

std::shared_ptr<Engine::SceneTemplate> BuildRow() {
    auto row = Engine::SceneTemplate::Create<Engine::RectTransform>("RoundRewardItem");
    Engine::SceneObject& root = row->Root();
    // Placed by its top edge, as the slots are.
    auto& rootRect = root.TransformAs<Engine::RectTransform>();
    rootRect.SetPivot({0.5f, 1});
    rootRect.SetSizeDelta(RowSize);
    auto& view = root.AddComponent<RoundRewardItemView>();

    // The entry clip scales this child while the flight scales the root, so the two can overlap
    // without overwriting each other's scale.
    auto& content = root.CreateChild<Engine::RectTransform>("Content");
    content.SetAnchors({0, 0}, {1, 1});
    content.SetSizeDelta({0, 0});
    Kit::AddImage(content, "UI/Panel", RowColor);
    // Added in order of place, as SetPlace takes the label for place n from index n - 1.
    for (int place = 1; place <= SlotCount; ++place) {
        view._placeLabelViews.emplace_back(&AddPlaceLabel(content.Object(), place));
    }

    Engine::RectTransform& badge = Kit::PlaceFromTop(content.Object(), "IMG_JackpotBadge", {10, -22}, {230, 56});
    Kit::AddImage(badge, "UI/Pill", Palette::Pink);
    Engine::RectTransform& badgeText = Kit::Inset(badge.Object(), "TMP_Jackpot", 12);
    Kit::AddLabel(badgeText, "JACKPOT", 34, Engine::Color::White());
    badge.Object().SetActive(false);
    view._jackpotBadge = &badge.Object();

    Engine::RectTransform& jackpot = Kit::PlaceFromTop(content.Object(), "Jackpot", {330, 35}, {300, 100});
    Engine::RectTransform& coin = Kit::PlaceFromTop(jackpot.Object(), "IMG_Icon", {-110, 10}, {80, 80});
    Kit::AddImage(coin, RewardItemIcon(Api::Coins), Engine::Color::White(), Engine::ImageType::Simple);
    Engine::RectTransform& amount = Kit::PlaceFromTop(jackpot.Object(), "TMP_Amount", {40, 10}, {210, 80});
    auto& jackpotItem = jackpot.Object().AddComponent<RewardItemView>();
    // The tile's item and the icon above name the same currency; they have to change together.
    jackpotItem._itemId = Api::Coins;
    jackpotItem._amountLabel = &Kit::AddLabel(amount, "", 54, Palette::Gold);
    jackpot.Object().SetActive(false);
    view._jackpotRewardItem = &jackpotItem;

    // On the root, as the clip's curves name Content as a child of the animated object.
    auto& animation = root.AddComponent<Engine::Animation>();
    animation.SetClip(EntryClip());
    view._animation = &animation;
    return row;
}

std::shared_ptr<Engine::SceneTemplate> Build() {
    RewardPopUpFrame frame =
        RewardPopUpFrame::Build("RoundRewardPopUp", "ROUND WON!", "Here's what you won this round", PanelHeight,
                                PanelWidth);
    Engine::SceneObject& panel = *frame.panel;
    auto& view = frame.popUp->Root().AddComponent<RoundRewardPopupView>();
    view._closeButton = frame.closeButton;
    // Added before the rest of the panel's content, so that COLLECT, made later, lies over it and
    // takes the tap first.
    view._buttonSpeedUp = &frame.AddSpeedUpButton();

    // A faint trophy star behind the slots, so a round of one or two places does not leave the panel bare.
    Engine::RectTransform& star = Kit::PlaceFromTop(panel, "IMG_Trophy", {0, FirstSlotTop + 60}, {700, 700});
    Kit::AddImage(star, "Icons/Star", Engine::Color(1.0f, 0.84f, 0.31f, 0.10f), Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    // The stack frames the fourth and fifth slots: it runs from 718 to 1048, starting 12 above the
    // fourth slot's top and ending 22 below the fifth slot.
    Engine::RectTransform& stack = Kit::PlaceFromTop(panel, "GRP_Stack", {0, FirstSlotTop + 3 * SlotPitch - 12},
                                                     {850, 2 * SlotPitch + 10});
    Kit::AddImage(stack, "UI/Panel", Engine::Color(0, 0, 0, 0.22f));
    stack.Object().SetActive(false);
    view._stackContainer = &stack.Object();
    // A slot is only the place its row flies to: drawn, it stood as an empty box until the row landed.
    for (int i = 0; i < SlotCount; ++i) {
        // The order matters: the pop-up flies line i of the sorted round to container i.
        Engine::RectTransform& slot =
            Kit::PlaceFromTop(panel, "Slot_" + std::to_string(i + 1), {0, FirstSlotTop + i * SlotPitch}, {820, 136});
        slot.Object().SetActive(false);
        view._rewardContainers.emplace_back(&slot);
    }
    Engine::RectTransform& pivot = Kit::PlaceFromTop(panel, "RewardSpawnPivot", {0, 520}, {10, 10});
    view._rewardSpawnPivot = &pivot;

    Engine::RectTransform& buddy = Kit::PlaceFromTop(panel, "IMG_Buddy", {-PanelWidth / 2 + 80, 100}, {90, 90});
    Kit::AddImage(buddy, "Icons/Smile", Palette::Teal, Engine::ImageType::Simple);
    buddy.Object().SetActive(false);
    view._iconBuddy = &buddy.Object();

    Engine::RectTransform& banner = Kit::PlaceFromTop(panel, "BigWin", {0, 1040}, {540, 100});
    auto& bigWin = banner.Object().AddComponent<RoundRewardBigWinView>();
    // Made before the texts, so that it lies behind them.
    Engine::RectTransform& ribbon = Kit::Inset(banner.Object(), "IMG_Ribbon", 0);
    Kit::AddImage(ribbon, "UI/Button", Palette::Pink);
    ribbon.Object().SetActive(false);
    bigWin._ribbon = &ribbon.Object();
    constexpr std::array<std::pair<Api::MultiplierWinType, const char*>, 5> wins = {{
        {Api::multiplier_win_type_big, "BIG WIN!"},
        {Api::multiplier_win_type_mega, "MEGA WIN!"},
        {Api::multiplier_win_type_epic, "EPIC WIN!"},
        {Api::multiplier_win_type_legendary, "LEGENDARY WIN!"},
        {Api::multiplier_win_type_ludicrous, "LUDICROUS WIN!"},
    }};
    // The five texts share one spot; each win type occurs once in the list, so SetMultiplier
    // leaves at most one visible. A normal win has no entry and shows none.
    for (const auto& [winType, text] : wins) {
        Engine::RectTransform& label = Kit::Inset(banner.Object(), std::string("TMP_") + text, 20);
        Kit::AddLabel(label, text, 52, Palette::Gold);
        label.Object().SetActive(false);
        Framework::MultiplierBigWinTypeGraphicsData data;
        data.WinType = winType;
        data.Graphics.emplace_back(&label.Object());
        bigWin._graphicsDatas.push_back(std::move(data));
    }
    view._bigWin = &bigWin;

    // The summed payout: a multiplier reward view over the reward row's tiles.
    auto& payout = AddRewardRow<MultiplierRewardView>(panel, {0, 1155}, PanelWidth - 60,
                                                      {Api::Coins, Api::BingoCredits, Api::Xp}, false);
    // The league points' tile is the league's own, which tells the league of the points collected.
    AddLoadedTile(payout, panel, "Loader_LeaguePoints", LeaderboardRewardItemAddress);
    // Starts hidden; the pop-up view passes a multiplier on only from 2 up.
    Engine::RectTransform& multiplier = Kit::PlaceFromTop(panel, "GRP_Multiplier", {PanelWidth / 2 - 100, 1045}, {160, 90});
    Kit::AddImage(multiplier, "UI/Button", Palette::Pink);
    Engine::RectTransform& multiplierText = Kit::Inset(multiplier.Object(), "TMP_Multiplier", 10);
    payout._multiplierText = &Kit::AddLabel(multiplierText, "x 1", 50, Engine::Color::White());
    multiplier.Object().SetActive(false);
    payout._multiplier = &multiplier.Object();
    view._rewardView = &payout;

    view._confirmButton = &frame.AddButton("BTN_Collect", "COLLECT", 0, 1460, 480);

    // The last child made on the panel, so that rows fly over everything else in it; it fills the
    // panel and is the parent of the pooled rows.
    Engine::SceneObject& rows = panel.CreateChild<Engine::RectTransform>("Rows").Object();
    auto& rowsRect = rows.TransformAs<Engine::RectTransform>();
    rowsRect.SetAnchors({0, 0}, {1, 1});
    rowsRect.SetSizeDelta({0, 0});
    // Must sit on the same object as the view, whose OnStart looks for it there with GetComponent.
    auto& installer = frame.popUp->Root().AddComponent<RoundRewardPopUpMonoInstaller>();
    installer._roundRewardItemViewPoolRoot = &rows.Transform();
    installer._roundRewardItemViewTemplate = BuildRow();
    return frame.popUp;
}

}  // namespace Tovak::Application::Views::RoundRewardPopUpTemplate
