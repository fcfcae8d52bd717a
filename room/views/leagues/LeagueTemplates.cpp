#include "room/views/leagues/LeagueTemplates.h"

#include <array>
#include <string>
#include <utility>

#include "framework/avatars/ProfileAvatarView.h"
#include "framework/flyingtokens/FlyingTokenTargetView.h"
#include "framework/popups/GenericPopUpTemplate.h"
#include "framework/popups/PopUpTextView.h"
#include "framework/ui/ViewKit.h"
#include "liveops/contracts/views/EventIconTimerView.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/assets/AssetCatalog.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/layout/HorizontalLayoutGroup.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/engine/ui/widgets/RectMask2D.h"
#include "platform/engine/ui/widgets/ScrollRect.h"
#include "platform/engine/ui/widgets/Slider.h"
#include "protocol/common.pb.h"
#include "room/views/leagues/FlyingTokenLeaderboardIconView.h"
#include "room/views/leagues/LeaderboardIconView.h"
#include "room/views/leagues/LeaderboardInfoPopupController.h"
#include "room/views/leagues/LeaderboardListView.h"
#include "room/views/leagues/LeaderboardPlaceItemView.h"
#include "room/views/leagues/LeaderboardPopUpView.h"
#include "room/views/leagues/LeaderboardRewardItemView.h"
#include "room/views/leagues/LeaderboardRewardPopUpView.h"

namespace Tovak::Application::Views::LeagueTemplates {
namespace {

namespace Kit = Framework::ViewKit;
namespace Palette = Kit::Palette;
using Engine::Color;
using Engine::RectTransform;
using Engine::SceneObject;

constexpr Color Dim = Color(0.04f, 0.01f, 0.10f, 0.82f);
constexpr Color BandInk = Color::FromBytes(0x4A, 0x25, 0x00);
constexpr Color RowColor = Color::FromBytes(0x4B, 0x2C, 0x8A);
constexpr Color PlayerRowColor = Color::FromBytes(0x1E, 0x6E, 0x5A);
constexpr float PanelWidth = 1000;
constexpr float PanelHeight = 1700;
constexpr float ListTop = 700;
constexpr float ListHeight = 640;

struct League {
    Api::LeaderboardLeagueType type;
    const char* title;
    Color color;
};

constexpr std::array<League, 7> Leagues{{
    {Api::league_tin, "TIN", Color::FromBytes(0x90, 0xA4, 0xAE)},
    {Api::league_bronze, "BRONZE", Color::FromBytes(0xCD, 0x7F, 0x32)},
    {Api::league_silver, "SILVER", Color::FromBytes(0xC8, 0xC8, 0xD4)},
    {Api::league_gold, "GOLD", Palette::Gold},
    {Api::league_diamond, "DIAMOND", Color::FromBytes(0x4F, 0xC3, 0xF7)},
    {Api::league_master, "MASTER", Color::FromBytes(0xB3, 0x88, 0xFF)},
    {Api::league_baller, "BALLER", Palette::Pink},
}};

RectTransform& Stretched(SceneObject& parent, std::string name) {
    auto& rect = parent.CreateChild<RectTransform>(std::move(name));
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    return rect;
}

// A child anchored at the parent's top left: its left edge `at.x` across, its top edge `at.y` down.
RectTransform& FromTopLeft(SceneObject& parent, std::string name, Engine::Vector2 at, Engine::Vector2 size) {
    return Kit::Place(parent, std::move(name), {0, 1}, {0, 1}, {0, 1}, {at.x, -at.y}, size);
}

Engine::Label& Text(RectTransform& rect, std::string text, float size, Color color,
                    Engine::TextAlignment alignment = Engine::TextAlignment::Center,
                    Engine::FontStyle style = Engine::FontStyle::Bold) {
    Engine::Label& label = Kit::AddLabel(rect, std::move(text), size, color, style, alignment);
    label.SetWordWrapping(false);
    return label;
}

Engine::Button& AddButton(RectTransform& rect, std::string text, Color color, float fontSize) {
    Engine::Image& background = Kit::AddImage(rect, "UI/Button", color);
    Text(Kit::Inset(rect.Object(), "TMP_Label", 16), std::move(text), fontSize, Color::White());
    auto& button = rect.Object().AddComponent<Engine::Button>();
    button.SetTargetGraphic(&background);
    return button;
}

Engine::Button& IconButton(SceneObject& parent, std::string name, Engine::Vector2 at, float size, const char* icon,
                           Color color) {
    RectTransform& rect = Kit::PlaceFromTop(parent, std::move(name), at, {size, size});
    Engine::Image& disc = Kit::AddImage(rect, "UI/Circle", color, Engine::ImageType::Simple);
    Kit::AddImage(Kit::Centred(rect.Object(), "Icon", {size * 0.55f, size * 0.55f}), icon, Color::White(),
                  Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    auto& button = rect.Object().AddComponent<Engine::Button>();
    button.SetTargetGraphic(&disc);
    return button;
}

const char* IconOf(Api::ItemId item) {
    switch (item) {
        case Api::Coins:
            return "Icons/Coin";
        case Api::BingoCredits:
            return "Icons/Credits";
        case Api::LeaguePoints:
            return "Icons/Star";
        default:
            return "Icons/Star";
    }
}

// A small reward tile: the item's icon and its amount side by side.
template <class View>
View& AddTile(SceneObject& row, std::string name, Api::ItemId item, float height) {
    auto& rect = row.CreateChild<RectTransform>(std::move(name));
    rect.SetSizeDelta({height * 2.8f, height});
    Kit::AddImage(rect, "UI/Button", Color(0, 0, 0, 0.3f));
    RectTransform& icon = FromTopLeft(rect.Object(), "IMG_Icon", {6, 6}, {height - 12, height - 12});
    Kit::AddImage(icon, IconOf(item), item == Api::Coins ? Palette::Gold : Color::White(), Engine::ImageType::Simple)
        .SetPreserveAspect(true);
    RectTransform& amount = FromTopLeft(rect.Object(), "TMP_Amount", {height, 0}, {height * 1.7f, height});
    auto& view = rect.Object().AddComponent<View>();
    view._amountLabel = &Text(amount, "0", height * 0.42f, Palette::Gold, Engine::TextAlignment::Left);
    view._animationStart = &icon;
    return view;
}

// A row of reward tiles: coins, credits, the daub boosters and a dynamic tile for anything else.
RewardView& AddRewardRow(SceneObject& parent, std::string name, Engine::Vector2 at, Engine::Vector2 size,
                         float tileHeight) {
    RectTransform& rect = Kit::PlaceFromTop(parent, std::move(name), at, size);
    auto& layout = rect.Object().AddComponent<Engine::HorizontalLayoutGroup>();
    layout.SetSpacing(10);
    layout.SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    auto& view = rect.Object().AddComponent<RewardView>();
    for (Api::ItemId item : {Api::Coins, Api::BingoCredits, Api::DoubleDaubBooster, Api::InstantWinBooster}) {
        auto& tile = AddTile<RewardItemView>(rect.Object(), "Reward_" + Api::ItemId_Name(item), item, tileHeight);
        tile._itemId = item;
        view._rewardItemViews.emplace_back(&tile);
    }
    auto& dynamic = AddTile<DynamicRewardItemView>(rect.Object(), "Reward_Dynamic", Api::None, tileHeight);
    dynamic.Object().SetActive(false);
    view._dynamicRewardItemView = &dynamic;
    return view;
}

Framework::ProfileAvatarView& AddAvatar(SceneObject& parent, Engine::Vector2 at, float size) {
    RectTransform& rect = FromTopLeft(parent, "GRP_Avatar", at, {size, size});
    Kit::AddImage(rect, "UI/Circle", Palette::Soft, Engine::ImageType::Simple);
    Engine::Image& face = Kit::AddImage(Kit::Centred(rect.Object(), "IMG_Avatar", {size - 14, size - 14}),
                                        "Icons/Smile", Palette::Purple, Engine::ImageType::Simple);
    Engine::Image& frame = Kit::AddImage(Kit::Centred(rect.Object(), "IMG_Frame", {size, size}), "UI/Ring",
                                         Palette::Gold, Engine::ImageType::Simple);
    frame.SetRaycastTarget(false);
    auto& avatar = rect.Object().AddComponent<Framework::ProfileAvatarView>();
    avatar._avatarImage = &face;
    avatar._frameImage = &frame;
    return avatar;
}

// A row's parts over a rect of RowWidth x RowHeight.
LeaderboardPlaceItemView& FillPlaceRow(SceneObject& row, Color background) {
    Kit::AddImage(row.TransformAs<RectTransform>(), "UI/Panel", background);
    auto& view = row.AddComponent<LeaderboardPlaceItemView>();
    const float middle = (RowHeight - 96) / 2;
    // The top three on medals, the next seven on a teal disc.
    const std::array<std::pair<std::pair<int, int>, Color>, 4> medals{{{{1, 1}, Palette::Gold},
                                                                       {{2, 2}, Color::FromBytes(0xC8, 0xC8, 0xD4)},
                                                                       {{3, 3}, Color::FromBytes(0xCD, 0x7F, 0x32)},
                                                                       {{4, 10}, Palette::Teal}}};
    for (const auto& [range, color] : medals) {
        RectTransform& medal = FromTopLeft(row, "IMG_Place_" + std::to_string(range.first), {20, middle}, {96, 96});
        Kit::AddImage(medal, "UI/Circle", color, Engine::ImageType::Simple);
        medal.Object().SetActive(false);
        LeaderboardPlaceGraphics graphics;
        graphics.StartPlace = range.first;
        graphics.EndPlace = range.second;
        graphics.Graphics = &medal.Object();
        graphics.PlaceTextColor = range.first <= 3 ? BandInk : Color::White();
        view._placeGraphics.push_back(graphics);
    }
    view._place = &Text(FromTopLeft(row, "TMP_Place", {20, middle}, {96, 96}), "", 44, Palette::Soft);
    view._avatar = &AddAvatar(row, {134, (RowHeight - 100) / 2}, 100);
    RectTransform& loading = FromTopLeft(row, "GRP_Loading", {134, (RowHeight - 100) / 2}, {100, 100});
    Text(loading, "...", 44, Palette::Gold);
    view._loading = &loading.Object();
    view._name = &Text(FromTopLeft(row, "TMP_Name", {252, 0}, {300, RowHeight}), "", 42, Color::White(),
                       Engine::TextAlignment::Left);
    view._score = &Text(FromTopLeft(row, "TMP_Score", {536, 0}, {150, RowHeight}), "", 42, Palette::Gold,
                        Engine::TextAlignment::Right);
    view._reward = &AddRewardRow(row, "GRP_Reward", {RowWidth / 2 - 100, (RowHeight - 56) / 2}, {170, 56}, 56);
    return view;
}

void SetSizes(SceneObject& object, Engine::Vector2 size) {
    object.TransformAs<RectTransform>().SetSizeDelta(size);
}

// A clip that pulses the object's scale, looping.
Engine::Animation& Pulse(SceneObject& object, const std::string& name) {
    auto clip = std::make_shared<Engine::AnimationClip>(name);
    clip->SetLength(1.0f);
    clip->SetWrapMode(Engine::WrapMode::Loop);
    const Engine::AnimationCurve scale({{0, 1}, {0.5f, 1.12f}, {1.0f, 1}});
    clip->SetCurve("", "localScale.x", scale);
    clip->SetCurve("", "localScale.y", scale);
    auto& animation = object.AddComponent<Engine::Animation>();
    animation.SetPlayAutomatically(false);
    animation.SetClip(clip);
    return animation;
}

// A hint bubble with its text; hidden at first.
SceneObject& Hint(SceneObject& parent, std::string name, Engine::Vector2 at, Engine::Vector2 size, std::string text,
                  Engine::Label** label = nullptr) {
    RectTransform& rect = Kit::PlaceFromTop(parent, std::move(name), at, size);
    Kit::AddImage(rect, "UI/Panel", Palette::Blue);
    Engine::Label& line = Kit::AddLabel(Kit::Inset(rect.Object(), "TMP_Hint", 30), std::move(text), 40,
                                        Color::White(), Engine::FontStyle::Bold);
    line.SetWordWrapping(true);
    if (label != nullptr) {
        *label = &line;
    }
    rect.Object().SetActive(false);
    return rect.Object();
}

// The row of cosmetic chips (frame, nameplate, gift) with the plus signs between them.
LeaderboardTitleRewardView& AddCosmetics(SceneObject& parent, Engine::Vector2 at, float width) {
    RectTransform& cosmetics = Kit::PlaceFromTop(parent, "GRP_Unlockables", at, {width, 84});
    auto& unlockables = cosmetics.Object().AddComponent<LeaderboardTitleRewardView>();
    auto& row = cosmetics.Object().AddComponent<Engine::HorizontalLayoutGroup>();
    row.SetSpacing(14);
    row.SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    row.SetChildControlWidth(false);
    row.SetChildControlHeight(false);
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    const auto chip = [&cosmetics](std::string name, std::string text, Color color, float chipWidth) -> SceneObject& {
        auto& rect = cosmetics.Object().CreateChild<RectTransform>(std::move(name));
        rect.SetSizeDelta({chipWidth, 72});
        Kit::AddImage(rect, "UI/Button", color);
        Text(Kit::Inset(rect.Object(), "TMP_Chip", 10), std::move(text), 34, Color::White());
        return rect.Object();
    };
    unlockables._avatarFrameReward = &chip("GRP_Frame", "AVATAR FRAME", Palette::Purple, 260);
    unlockables._avatarFramePlus = &chip("TMP_FramePlus", "+", Color(0, 0, 0, 0), 40);
    unlockables._chatNameplateReward = &chip("GRP_Nameplate", "NAMEPLATE", Palette::Teal, 240);
    unlockables._chatNameplatePlus = &chip("TMP_NameplatePlus", "+", Color(0, 0, 0, 0), 40);
    unlockables._giftReward = &chip("GRP_Gift", "GIFT", Palette::Pink, 140);
    return unlockables;
}

// The carousel of the seven league tiles, one shown at a time, with the buttons to the leagues beside it.
void AddCarousel(SceneObject& panel, LeaderboardPopUpView& view) {
    RectTransform& pager = Kit::PlaceFromTop(panel, "GRP_Leagues", {0, 96}, {700, 300});
    for (const League& league : Leagues) {
        RectTransform& page = Stretched(pager.Object(), std::string("Tile_") + league.title);
        auto& tile = page.Object().AddComponent<LeaderboardTitleItemView>();
        tile._type = league.type;
        RectTransform& card = Kit::PlaceFromTop(page.Object(), "IMG_Card", {0, 10}, {640, 280});
        Kit::AddImage(card, "UI/Panel", league.color);
        Text(Kit::PlaceFromTop(card.Object(), "TMP_Title", {0, 18}, {600, 90}), std::string(league.title) + " LEAGUE",
             56, BandInk);
        Text(Kit::PlaceFromTop(card.Object(), "TMP_RewardCaption", {0, 110}, {600, 50}), "LEAGUE REWARD", 32, BandInk);
        tile._rewards = &AddRewardRow(card.Object(), "GRP_Rewards", {0, 170}, {600, 80}, 80);
        RectTransform& claimed = Kit::PlaceFromTop(card.Object(), "GRP_Claimed", {0, 160}, {600, 100});
        Kit::AddImage(claimed, "UI/Button", Palette::Green);
        Text(Kit::Inset(claimed.Object(), "TMP_Claimed", 20), "REACHED", 48, Color::White());
        claimed.Object().SetActive(false);
        tile._rewardClaimedState = &claimed.Object();
        RectTransform& finished = Kit::PlaceFromTop(card.Object(), "GRP_Finished", {0, 160}, {600, 100});
        Kit::AddImage(finished, "UI/Button", Color(0, 0, 0, 0.45f));
        Text(Kit::Inset(finished.Object(), "TMP_Finished", 20), "WEEK OVER", 48, Color::White());
        finished.Object().SetActive(false);
        tile._eventFinished = &finished.Object();
        page.Object().SetActive(false);
        view._leagueTitleItemViews.emplace_back(&tile);
    }
    view._prevLeagueButton = &IconButton(panel, "BTN_PrevLeague", {-430, 196}, 100, "Icons/Back", Palette::Purple);
    view._nextLeagueButton = &IconButton(panel, "BTN_NextLeague", {430, 196}, 100, "Icons/Forward", Palette::Purple);
}

void AddInfoPanel(SceneObject& panel, LeaderboardPopUpView& view) {
    RectTransform& info = Kit::Centred(panel, "GRP_Info", {900, 1100});
    Kit::AddImage(info, "UI/Panel", Palette::Background);
    Text(Kit::PlaceFromTop(info.Object(), "TMP_InfoTitle", {0, 40}, {800, 90}), "HOW LEAGUES WORK", 58, Palette::Gold);
    const char* lines[] = {"Play rounds to earn league points.", "Climb the board of your league all week.",
                           "The best move up to the next league.", "Every place earns its reward when the week ends."};
    float top = 190;
    for (const char* line : lines) {
        Engine::Label& label = Kit::AddLabel(Kit::PlaceFromTop(info.Object(), "TMP_Line", {0, top}, {780, 150}), line,
                                             44, Color::White(), Engine::FontStyle::Normal);
        label.SetWordWrapping(true);
        top += 170;
    }
    view._infoPopupCloseButton = &AddButton(Kit::PlaceFromTop(info.Object(), "BTN_InfoClose", {0, 900}, {420, 130}),
                                            "GOT IT", Palette::Green, 50);
    info.Object().AddComponent<Engine::Animator>(Framework::MakePopUpAnimatorController());
    auto& controller = info.Object().AddComponent<LeaderboardInfoPopupController>();
    controller._infoPopupAnimator = info.Object().GetComponent<Engine::Animator>();
    view._infoPopupAnimator = info.Object().GetComponent<Engine::Animator>();
    view._popupInfoTitleHint = &Hint(info.Object(), "GRP_InfoTitleHint", {0, -120}, {700, 110}, "NEW: LEAGUES!");
    info.Object().SetActive(false);
}

}  // namespace

std::shared_ptr<Engine::SceneTemplate> BuildPlaceRow() {
    auto row = Engine::SceneTemplate::Create<RectTransform>("LeaderboardPlaceItem");
    SetSizes(row->Root(), {RowWidth, RowHeight});
    FillPlaceRow(row->Root(), RowColor);
    return row;
}

std::shared_ptr<Engine::SceneTemplate> BuildSpacerRow() {
    auto row = Engine::SceneTemplate::Create<RectTransform>("LeaderboardEmptyPlaceItem");
    SetSizes(row->Root(), {RowWidth, RowHeight});
    row->Root().AddComponent<LeaderboardEmptyPlaceItemView>();
    Text(Stretched(row->Root(), "TMP_Dots"), "\u2022   \u2022   \u2022", 44, Palette::Soft);
    return row;
}

std::shared_ptr<Engine::SceneTemplate> BuildPopUp() {
    auto popUp = Engine::SceneTemplate::Create<RectTransform>("LeaderboardPopUp");
    SceneObject& root = popUp->Root();
    auto& rootRect = root.TransformAs<RectTransform>();
    rootRect.SetAnchors({0, 0}, {1, 1});
    rootRect.SetSizeDelta({0, 0});
    Stretched(root, "Backdrop").Object().AddComponent<Engine::Image>().SetColor(Dim);
    RectTransform& rim = Kit::Centred(root, "Rim", {PanelWidth + 16, PanelHeight + 16});
    Kit::AddImage(rim, "UI/Panel", Palette::Gold);
    RectTransform& panelRect = Kit::Centred(rim.Object(), "Panel", {PanelWidth, PanelHeight});
    Kit::AddImage(panelRect, "UI/Panel", Palette::Panel);
    SceneObject& panel = panelRect.Object();
    auto& view = root.AddComponent<LeaderboardPopUpView>();

    RectTransform& band = Kit::PlaceFromTop(panel, "Band", {0, -56}, {PanelWidth - 200, 124});
    Kit::AddImage(band, "UI/Button", Palette::Gold);
    Text(Kit::Inset(band.Object(), "TMP_Title", 50), "LEAGUES", 60, BandInk);
    view._closeButton = &IconButton(panel, "BTN_Close", {PanelWidth / 2 - 24, -44}, 96, "Icons/Close", Palette::Pink);
    view._infoPopupOpenButton = &IconButton(panel, "BTN_Info", {-PanelWidth / 2 + 24, -44}, 96, "Icons/Info",
                                            Palette::Blue);
    AddCarousel(panel, view);

    // The week's countdown, or the rewarding phase's.
    RectTransform& active = Kit::PlaceFromTop(panel, "GRP_Active", {0, 410}, {800, 70});
    Text(FromTopLeft(active.Object(), "TMP_EndsIn", {0, 0}, {420, 70}), "WEEK ENDS IN", 40, Palette::Soft,
         Engine::TextAlignment::Right);
    view._timerText =
        &Text(FromTopLeft(active.Object(), "TMP_Timer", {440, 0}, {360, 70}), "", 46, Palette::Gold,
              Engine::TextAlignment::Left);
    view._activeStateObjects.emplace_back(&active.Object());
    RectTransform& inactive = Kit::PlaceFromTop(panel, "GRP_Inactive", {0, 410}, {800, 70});
    Text(FromTopLeft(inactive.Object(), "TMP_RewardsIn", {0, 0}, {420, 70}), "REWARDS IN", 40, Palette::Soft,
         Engine::TextAlignment::Right);
    view._inactiveTimerText = &Text(FromTopLeft(inactive.Object(), "TMP_InactiveTimer", {440, 0}, {360, 70}), "", 46,
                                    Palette::Gold, Engine::TextAlignment::Left);
    view._inactiveStateObjects.emplace_back(&inactive.Object());

    // The progress bar.
    RectTransform& barRoot = Kit::PlaceFromTop(panel, "GRP_Progress", {0, 490}, {860, 90});
    auto& bar = barRoot.Object().AddComponent<LeaderboardProgressBar>();
    RectTransform& normal = Stretched(barRoot.Object(), "GRP_Normal");
    Kit::AddImage(normal, "UI/Button", Color(0, 0, 0, 0.35f));
    RectTransform& fillArea = Kit::Inset(normal.Object(), "GRP_FillArea", 0);
    RectTransform& fill = Stretched(fillArea.Object(), "IMG_Fill");
    Kit::AddImage(fill, "UI/Button", Palette::Green).SetRaycastTarget(false);
    auto& slider = normal.Object().AddComponent<Engine::Slider>();
    slider.SetFillRect(&fill);
    slider.SetInteractable(false);
    bar._progressBarSlider = &slider;
    bar._progressText = &Text(Stretched(normal.Object(), "TMP_Progress"), "", 44, Color::White());
    bar._normalState = &normal.Object();
    RectTransform& last = Stretched(barRoot.Object(), "GRP_Last");
    Kit::AddImage(last, "UI/Button", Palette::Pink);
    bar._progressTextOnLast = &Text(Stretched(last.Object(), "TMP_ProgressOnLast"), "", 44, Color::White());
    last.Object().SetActive(false);
    bar._lastState = &last.Object();
    RectTransform& future = Stretched(barRoot.Object(), "GRP_Future");
    Kit::AddImage(future, "UI/Button", Color(1, 1, 1, 0.12f));
    bar._startScoreText = &Text(Stretched(future.Object(), "TMP_StartScore"), "", 44, Palette::Soft);
    future.Object().SetActive(false);
    bar._futureState = &future.Object();
    bar._startScoreTextFormat = "{0} points to enter";
    view._progressBar = &bar;
    view._rewardHintProgressAnimation = &Pulse(barRoot.Object(), "ProgressPulse");

    // The cosmetics the league before this one unlocks.
    view._unlockableRewards = &AddCosmetics(panel, {0, 596}, 860);

    // The list, its slots, the marker at its side and what shows when it is empty or loading.
    RectTransform& listRect = Kit::PlaceFromTop(panel, "GRP_List", {0, ListTop}, {RowWidth + 40, ListHeight});
    Kit::AddImage(listRect, "UI/Panel", Color(0, 0, 0, 0.25f));
    listRect.Object().AddComponent<Engine::RectMask2D>();
    RectTransform& content = listRect.Object().CreateChild<RectTransform>("Content");
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, ListHeight});
    auto& scroll = listRect.Object().AddComponent<Engine::ScrollRect>();
    scroll.SetContent(&content);
    scroll.SetHorizontal(false);
    RectTransform& slot = listRect.Object().CreateChild<RectTransform>("Slot");
    slot.SetSizeDelta({RowWidth, RowHeight});
    slot.Object().SetActive(false);
    Framework::ListParams params;
    params.itemPrefab = &slot;
    params.padding = {20, 20, 12, 12};
    params.spacing = 10;
    params.defaultItemSize = RowHeight;
    params.recycleBinCapacity = 3;
    view._list = &listRect.Object().AddComponent<LeaderboardListView>(params);
    view._list->_slot = &slot;
    RectTransform& empty = Kit::Centred(listRect.Object(), "GRP_NoOne", {820, 200});
    Engine::Label& emptyLabel = Kit::AddLabel(empty, "Nobody has scored in this league yet", 46, Palette::Soft,
                                              Engine::FontStyle::Normal);
    emptyLabel.SetWordWrapping(true);
    empty.Object().SetActive(false);
    view._noOneInLeageuState = &empty.Object();
    RectTransform& loading = Kit::Centred(listRect.Object(), "GRP_Loading", {400, 120});
    Kit::AddImage(loading, "UI/Button", Palette::Purple);
    Text(Kit::Inset(loading.Object(), "TMP_Loading", 20), "LOADING...", 44, Color::White());
    loading.Object().SetActive(false);
    view._loading = &loading.Object();

    RectTransform& markerRange = Kit::PlaceFromTop(panel, "GRP_MarkerRange", {PanelWidth / 2 - 16, ListTop},
                                                   {24, ListHeight});
    RectTransform& marker = Kit::Centred(markerRange.Object(), "IMG_Marker", {24, 60});
    Kit::AddImage(marker, "UI/Pill", PlayerRowColor);
    auto& stack = marker.Object().AddComponent<ScrollBarStackItem>();
    // Heights below the range's top edge, where its local origin is.
    stack._minValue = -ListHeight + 30;
    stack._maxValue = -30;
    stack._scrollbar = view._list.Get();
    view._stackItem = &stack;

    // The player's own row, pinned under the list.
    RectTransform& pinned = Kit::PlaceFromTop(panel, "GRP_CurrentUser", {0, ListTop + ListHeight + 16},
                                              {RowWidth, RowHeight});
    view._currentUserItem = &FillPlaceRow(pinned.Object(), PlayerRowColor);
    pinned.Object().SetActive(false);

    RectTransform& confirm = Kit::PlaceFromTop(panel, "BTN_Confirm", {0, PanelHeight - 160}, {520, 130});
    view._confirmButton = &AddButton(confirm, "PLAY NOW", Palette::Green, 54);
    view._confirmButtonText = confirm.Object().Find("TMP_Label")->GetComponent<Engine::Label>();

    // The tutorial's hand and hints.
    RectTransform& hand = Kit::PlaceFromTop(panel, "GRP_TutorialHand", {360, ListTop + ListHeight + 60}, {120, 120});
    Kit::AddImage(hand, "UI/Circle", Palette::Gold, Engine::ImageType::Simple);
    Text(Stretched(hand.Object(), "TMP_Hand"), "\u261D", 80, BandInk);
    Pulse(hand.Object(), "HandPulse").SetPlayAutomatically(true);
    hand.Object().SetActive(false);
    view._tutorialHand = &hand.Object();
    view._noPointsHint = &Hint(panel, "GRP_NoPointsHint", {0, ListTop + 200}, {780, 200},
                               "Play a round to earn your first league points!");
    Engine::Label* pointsText = nullptr;
    view._hasPointsHint = &Hint(panel, "GRP_HasPointsHint", {0, ListTop + 200}, {780, 200}, "", &pointsText);
    view._hasPointsHintText = pointsText;
    RectTransform& next = Kit::PlaceFromTop(panel, "BTN_PointsHint", {0, ListTop + 420}, {300, 110});
    view._pointsHintButton = &AddButton(next, "NEXT", Palette::Green, 46);
    next.Object().SetActive(false);
    Engine::Label* rewardText = nullptr;
    SceneObject& rewardHint = Hint(panel, "GRP_RewardHint", {0, 300}, {800, 180}, "", &rewardText);
    view._rewardHint = &rewardHint;
    view._rewardHintText = rewardText;
    view._rewardHintButton = &AddButton(Kit::PlaceFromTop(rewardHint, "BTN_RewardHint", {0, 190}, {260, 100}), "OK",
                                        Palette::Green, 44);

    AddInfoPanel(panel, view);
    root.AddComponent<Engine::Animator>(Framework::MakePopUpAnimatorController());
    return popUp;
}

std::shared_ptr<Engine::SceneTemplate> BuildRewardPopUp() {
    constexpr float Width = 940;
    constexpr float Height = 1280;
    auto popUp = Engine::SceneTemplate::Create<RectTransform>("LeaderboardRewardPopUp");
    SceneObject& root = popUp->Root();
    auto& rootRect = root.TransformAs<RectTransform>();
    rootRect.SetAnchors({0, 0}, {1, 1});
    rootRect.SetSizeDelta({0, 0});
    Stretched(root, "Backdrop").Object().AddComponent<Engine::Image>().SetColor(Dim);
    RectTransform& rim = Kit::Centred(root, "Rim", {Width + 16, Height + 16});
    Kit::AddImage(rim, "UI/Panel", Palette::Gold);
    RectTransform& panelRect = Kit::Centred(rim.Object(), "Panel", {Width, Height});
    Kit::AddImage(panelRect, "UI/Panel", Palette::Panel);
    SceneObject& panel = panelRect.Object();
    auto& view = root.AddComponent<LeaderboardRewardPopUpView>();

    RectTransform& band = Kit::PlaceFromTop(panel, "Band", {0, -56}, {Width - 160, 124});
    Kit::AddImage(band, "UI/Button", Palette::Gold);
    RectTransform& changeTitle = Kit::Inset(band.Object(), "TMP_ChangeTitle", 40);
    Text(changeTitle, "LEAGUE UP!", 56, BandInk);
    RectTransform& finishTitle = Kit::Inset(band.Object(), "TMP_FinishTitle", 40);
    Text(finishTitle, "WEEK RESULTS", 56, BandInk);
    view._changeLeagueComponents.emplace_back(&changeTitle.Object());
    view._finishLeagueComponents.emplace_back(&finishTitle.Object());

    // The league's badge, one per league.
    for (const League& league : Leagues) {
        RectTransform& badge = Kit::PlaceFromTop(panel, std::string("IMG_League_") + league.title, {0, 110},
                                                 {300, 300});
        Kit::AddImage(badge, "UI/Circle", league.color, Engine::ImageType::Simple);
        Kit::AddImage(Kit::Centred(badge.Object(), "IMG_Star", {180, 180}), "Icons/Star", Color::White(),
                      Engine::ImageType::Simple);
        badge.Object().SetActive(false);
        LeaderboardLeagueData data;
        data.Type = league.type;
        data.Graphics.emplace_back(&badge.Object());
        view._graphics.push_back(std::move(data));
    }
    // The place's decoration: a medal for the top three, a ribbon for the rest of the top 50.
    const std::array<std::tuple<int, int, Color>, 4> places{{{1, 1, Palette::Gold},
                                                            {2, 2, Color::FromBytes(0xC8, 0xC8, 0xD4)},
                                                            {3, 3, Color::FromBytes(0xCD, 0x7F, 0x32)},
                                                            {4, 50, Palette::Teal}}};
    for (const auto& [from, to, color] : places) {
        RectTransform& medal = Kit::PlaceFromTop(panel, "GRP_Place_" + std::to_string(from), {230, 290}, {130, 130});
        Kit::AddImage(medal, "UI/Circle", color, Engine::ImageType::Simple);
        auto& place = medal.Object().AddComponent<LeaderboardPlaceRewardView>();
        place._placeMin = from;
        place._placeMax = to;
        place._placeText = &Text(Stretched(medal.Object(), "TMP_Place"), "", 44, from <= 3 ? BandInk : Color::White());
        medal.Object().SetActive(false);
        view._placeRewardViews.emplace_back(&place);
    }
    RectTransform& changeLine = Kit::PlaceFromTop(panel, "TMP_ChangeLeague", {0, 440}, {Width - 80, 90});
    view._changeLeagueText = &Text(changeLine, "", 46, Palette::Gold);
    view._changeLeagueComponents.emplace_back(&changeLine.Object());
    RectTransform& completeLine = Kit::PlaceFromTop(panel, "TMP_Complete", {0, 440}, {Width - 80, 90});
    view._completeText = &Text(completeLine, "", 42, Palette::Gold);
    view._finishLeagueComponents.emplace_back(&completeLine.Object());
    RectTransform& score = Kit::PlaceFromTop(panel, "GRP_Score", {0, 540}, {600, 70});
    Text(FromTopLeft(score.Object(), "TMP_ScoreCaption", {0, 0}, {330, 70}), "FINAL SCORE", 40, Palette::Soft,
         Engine::TextAlignment::Right);
    view._scoreText = &Text(FromTopLeft(score.Object(), "TMP_Score", {350, 0}, {250, 70}), "", 48, Color::White(),
                            Engine::TextAlignment::Left);

    // The cosmetics that come with a new league.
    LeaderboardTitleRewardView& unlockables = AddCosmetics(panel, {0, 640}, Width - 80);
    unlockables.Object().SetActive(false);
    view._unlockContentPanel = &unlockables;

    view._rewardView = &AddRewardRow(panel, "RewardView", {0, 780}, {Width - 60, 120}, 110);
    RectTransform& collect = Kit::PlaceFromTop(panel, "BTN_Collect", {0, Height - 220}, {480, 130});
    view._confirmButton = &AddButton(collect, "COLLECT", Palette::Green, 54);
    RectTransform& speedUp = Stretched(panel, "BTN_SpeedUp");
    speedUp.Object().SetAsFirstSibling();
    Engine::Image& clear = speedUp.Object().AddComponent<Engine::Image>();
    clear.SetColor(Color::Clear());
    view._buttonSpeedUp = &speedUp.Object().AddComponent<Engine::Button>();
    view._buttonSpeedUp->SetTargetGraphic(&clear);
    speedUp.Object().SetActive(false);
    root.AddComponent<Engine::Animator>(Framework::MakePopUpAnimatorController());
    return popUp;
}

namespace {

// The icon's face: a trophy disc with the countdowns under it, the lock over it.
template <class View>
void FillIcon(SceneObject& root, View& view) {
    RectTransform& content = Stretched(root, "GRP_Content");
    RectTransform& disc = Kit::PlaceFromTop(content.Object(), "IMG_Disc", {0, 0}, {IconWidth, IconWidth});
    Kit::AddImage(disc, "UI/Circle", Palette::Gold, Engine::ImageType::Simple);
    Kit::AddImage(Kit::Centred(disc.Object(), "IMG_Star", {86, 86}), "Icons/Star", BandInk, Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    RectTransform& active = Kit::PlaceFromTop(content.Object(), "GRP_Active", {0, IconWidth - 10}, {IconWidth + 20, 50});
    Kit::AddImage(active, "UI/Pill", Palette::Purple);
    RectTransform& activeTimer = Stretched(active.Object(), "TMP_Timer");
    auto& activeCountdown = active.Object().AddComponent<EventIconTimerView>();
    activeCountdown._timerText = &Text(activeTimer, "", 30, Color::White());
    RectTransform& inactive =
        Kit::PlaceFromTop(content.Object(), "GRP_Inactive", {0, IconWidth - 10}, {IconWidth + 20, 50});
    Kit::AddImage(inactive, "UI/Pill", Palette::Pink);
    auto& inactiveCountdown = inactive.Object().AddComponent<EventIconTimerView>();
    inactiveCountdown._timerText = &Text(Stretched(inactive.Object(), "TMP_Timer"), "", 30, Color::White());
    inactive.Object().SetActive(false);
    view._eventIconActiveTimer = &activeCountdown;
    view._eventIconInactiveTimer = &inactiveCountdown;
    view._activeState = &active.Object();
    view._inactiveState = &inactive.Object();
}

}  // namespace

std::shared_ptr<Engine::SceneTemplate> BuildIcon() {
    auto icon = Engine::SceneTemplate::Create<RectTransform>("LeaderboardIcon");
    SceneObject& root = icon->Root();
    SetSizes(root, {IconWidth, IconHeight});
    auto& view = root.AddComponent<LeaderboardIconView>();
    FillIcon(root, view);
    SceneObject& content = *root.Find("GRP_Content");
    view._iconContent = &content;
    Engine::Image& hit = content.AddComponent<Engine::Image>();
    hit.SetColor(Color::Clear());
    view._openPopupButton = &content.AddComponent<Engine::Button>();
    view._openPopupButton->SetTargetGraphic(&hit);
    root.AddComponent<FlyingTokenLeaderboardIconTarget>();

    RectTransform& locked = Stretched(root, "GRP_Locked");
    Kit::AddImage(Kit::PlaceFromTop(locked.Object(), "IMG_Shade", {0, 0}, {IconWidth, IconWidth}), "UI/Circle",
                  Color(0.05f, 0.02f, 0.12f, 0.78f), Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    RectTransform& lockText = Kit::PlaceFromTop(locked.Object(), "TMP_Locked", {0, 22}, {IconWidth - 10, 100});
    Engine::Label& lockLabel = Kit::AddLabel(lockText, "", 26, Color::White());
    lockLabel.SetWordWrapping(true);
    view._lockedStateText = &lockLabel;
    view._lockedAnimation = &Pulse(locked.Object(), "LockedShake");
    locked.Object().SetActive(false);
    view._lockedState = &locked.Object();
    view._lockedStateAnimation = &Pulse(locked.Object(), "UnlockPulse");

    RectTransform& hand = Kit::PlaceFromTop(root, "GRP_Hand", {50, 80}, {90, 90});
    Kit::AddImage(hand, "UI/Circle", Color::White(), Engine::ImageType::Simple).SetRaycastTarget(false);
    Text(Stretched(hand.Object(), "TMP_Hand"), "\u261D", 60, BandInk);
    Pulse(hand.Object(), "HandPulse").SetPlayAutomatically(true);
    hand.Object().SetActive(false);
    view._handAnimation = &hand.Object();
    RectTransform& highlight = Kit::PlaceFromTop(root, "GRP_Highlight", {0, -10}, {IconWidth + 20, IconWidth + 20});
    Kit::AddImage(highlight, "UI/Ring", Palette::Gold, Engine::ImageType::Simple);
    Pulse(highlight.Object(), "HighlightPulse").SetPlayAutomatically(true);
    view._featureUnlockHighlightButton = &highlight.Object().AddComponent<Engine::Button>();
    highlight.Object().SetActive(false);
    view._featureUnlockHighlight = &highlight.Object();
    return icon;
}

FlyingTokenLeaderboardIconView& BuildFlyingIcon(SceneObject& parent) {
    RectTransform& rect = Kit::Place(parent, "LeaderboardFlyingIcon", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                     {0, 0}, {IconWidth, IconHeight});
    auto& view = rect.Object().AddComponent<FlyingTokenLeaderboardIconView>();
    FillIcon(rect.Object(), view);
    // The copy shows only while tokens land on it (the target's holders).
    auto& target = rect.Object().AddComponent<Framework::FlyingTokenTargetView>();
    target._target = &rect.Object().Find("GRP_Content/IMG_Disc")->Transform();
    view._tokenTargetView = &target;
    rect.Object().SetActive(false);
    return view;
}

std::shared_ptr<Engine::SceneTemplate> BuildRewardItem() {
    auto tile = Engine::SceneTemplate::Create<RectTransform>("LeaderboardRewardItem");
    SceneObject& root = tile->Root();
    SetSizes(root, {220, 270});
    Kit::AddImage(root.TransformAs<RectTransform>(), "UI/Panel", Color::FromBytes(0x4B, 0x2C, 0x8A));
    RectTransform& iconRect = Kit::PlaceFromTop(root, "IMG_Icon", {0, 16}, {140, 140});
    Kit::AddImage(iconRect, "UI/Circle", Palette::Gold, Engine::ImageType::Simple);
    Kit::AddImage(Kit::Centred(iconRect.Object(), "IMG_Star", {90, 90}), "Icons/Star", BandInk,
                  Engine::ImageType::Simple);
    auto& view = root.AddComponent<LeaderboardRewardItemView>();
    view._itemId = Api::LeaguePoints;
    view._amountLabel = &Text(Kit::PlaceFromTop(root, "TMP_Amount", {0, 158}, {206, 62}), "0", 48, Palette::Gold);
    view._animationStart = &iconRect;
    return tile;
}

void AddTemplates(Engine::AssetCatalog& catalog) {
    catalog.Add<Engine::SceneTemplate>(PopUpAddress, [] { return BuildPopUp(); });
    catalog.Add<Engine::SceneTemplate>(RewardPopUpAddress, [] { return BuildRewardPopUp(); });
    catalog.Add<Engine::SceneTemplate>(IconAddress, [] { return BuildIcon(); });
    catalog.Add<Engine::SceneTemplate>(RewardItemAddress, [] { return BuildRewardItem(); });
}

}  // namespace Tovak::Application::Views::LeagueTemplates
