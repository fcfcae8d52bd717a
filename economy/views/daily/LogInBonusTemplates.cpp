/*
 * Builds in code the scene templates of two pop-ups, the log-in calendar and the calendar gift,
 * and registers a builder for each in the asset catalog. The Add helpers make a rectangle under a
 * parent, put a component on it and return a reference, which the caller stores in the fields of
 * the view above it. Days, gifts and the tooltip change their look through animators from Toggles,
 * whose clips find children by name, so an object's name and the path in its clips must be changed
 * together. Order of creation matters too, since later siblings are drawn over earlier ones.
 */
#include "economy/views/daily/LogInBonusTemplates.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "economy/views/daily/GiftPicture.h"
#include "economy/views/daily/LogInBonusPopUpViews.h"
#include "economy/views/rewards/RewardItemIcons.h"
#include "economy/views/rewards/RewardPopUpFrame.h"
#include "framework/popups/PopUpTextView.h"
#include "framework/ui/ViewKit.h"
#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/assets/AssetCatalog.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/particles/TrailRenderer.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/engine/ui/widgets/Slider.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Application::Views::LogInBonusTemplates {
namespace {

namespace Kit = Framework::ViewKit;
namespace Palette = Kit::Palette;
using Engine::Color;

constexpr Color Dark = Color(0.08f, 0.03f, 0.18f, 0.85f);
constexpr Color TileColor = Color::FromBytes(0x4B, 0x2C, 0x8A);
// Matched by position with GiftDays: AddProgress reads both with one counter, so a new gift needs
// an entry in each.
constexpr Color GiftColors[] = {Color::FromBytes(0x43, 0xA0, 0x47), Color::FromBytes(0x1E, 0x88, 0xE5),
                                Color::FromBytes(0xE9, 0x1E, 0x63), Color::FromBytes(0xFF, 0x8F, 0x00)};
constexpr float TileWidth = 196;
constexpr float TileHeight = 270;
constexpr float BarWidth = 780;
constexpr float TooltipHeight = 300;
// Where the bar's gifts sit: the days 5, 10, 20 and 30 of a thirty-day calendar, as the log-in's pay rules
// place them.
constexpr float GiftDays[] = {5, 10, 20, 30};

// An animator whose integer parameters select, by "state", which children show; other parameters are kept
// for the views to set.
std::shared_ptr<Engine::AnimatorController> Toggles(
    const std::string& name, const std::vector<std::pair<int, std::map<std::string, bool>>>& states,
    const std::vector<const char*>& extraParameters = {}) {
    auto controller = std::make_shared<Engine::AnimatorController>(name);
    controller->AddParameter("state", Engine::AnimatorControllerParameterType::Int);
    for (const char* parameter : extraParameters) {
        controller->AddParameter(parameter, Engine::AnimatorControllerParameterType::Int);
    }
    auto& layer = controller->AddLayer("Base Layer");
    // Each entry becomes one clip and one state: for the name Tooltip and the value 1, the clip
    // Tooltip1 and the state State1, entered when the parameter equals 1.
    for (const auto& [value, shown] : states) {
        auto clip = std::make_shared<Engine::AnimationClip>(name + std::to_string(value));
        clip->SetLength(0.1f);
        for (const auto& [path, active] : shown) {
            // A constant curve makes the child flip at once instead of blending. A child left out
            // of a state's map gets no curve in that clip, so callers list the same children for
            // every state.
            clip->SetCurve(path, "active", Engine::AnimationCurve::Constant(0, 0.1f, active ? 1 : 0));
        }
        const std::string state = "State" + std::to_string(value);
        layer.AddState(state, clip);
        // Starting from any state lets a view jump straight to a value, whatever was shown before.
        // Without the bar on self-transitions, the condition would stay true while the state is
        // active and keep restarting it.
        layer.AddAnyStateTransition(state).SetCanTransitionToSelf(false).AddCondition(
            Engine::AnimatorConditionMode::Equals, static_cast<float>(value), "state");
    }
    return controller;
}

// For decoration: with the raycast target off, the image does not catch presses meant for a widget
// it covers.
Engine::Image& Plain(Engine::RectTransform& rect, const char* sprite, Color color,
                     Engine::ImageType type = Engine::ImageType::Sliced) {
    Engine::Image& image = Kit::AddImage(rect, sprite, color, type);
    image.SetRaycastTarget(false);
    return image;
}

// One stack: the item's icon, at three sizes for the currencies the store scales.
LogInBonusStackView& AddStack(Engine::SceneObject& parent, Api::ItemId item, float size) {
    Engine::RectTransform& rect =
        Kit::PlaceFromTop(parent, "Stack_" + Api::ItemId_Name(item), {0, 0}, {size, size});
    auto& stack = rect.Object().AddComponent<LogInBonusStackView>();
    stack._itemId = item;
    // Just these two kinds get several sizes; any other kind gets a single image at full size,
    // which is not listed in _variants and stays visible.
    const bool scaled = item == Api::Coins || item == Api::BingoCredits;
    const std::vector<float> sizes = scaled ? std::vector<float>{0.7f, 0.85f, 1} : std::vector<float>{1};
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const float side = size * sizes[i];
        // The offset centres a smaller variant vertically in the stack's square: at size 110 the
        // first has a side of 77 and begins 16.5 down.
        Engine::RectTransform& variant = Kit::PlaceFromTop(rect.Object(), "Variant" + std::to_string(i),
                                                           {0, (size - side) / 2}, {side, side});
        Engine::Image& image =
            Kit::AddImage(variant, RewardItemIcon(item), Color::White(), Engine::ImageType::Simple);
        image.SetPreserveAspect(true);
        image.SetRaycastTarget(false);
        if (scaled) {
            stack._variants.emplace_back(&variant.Object());
            // The variants overlap, so one is left on to begin with, the smallest.
            variant.Object().SetActive(i == 0);
        }
    }
    return stack;
}

// An item view with a stack for every kind the calendars pay, and its amount under it.
LogInBonusItemView& AddItem(Engine::SceneObject& parent, std::string name, Engine::Vector2 at, float iconSize,
                            float fontSize) {
    Engine::RectTransform& rect =
        Kit::PlaceFromTop(parent, std::move(name), at, {iconSize + 60, iconSize + fontSize + 10});
    auto& item = rect.Object().AddComponent<LogInBonusItemView>();
    // A kind missing from this list has no stack in the item view, so a new reward kind has to be
    // added here to get an icon.
    for (const Api::ItemId kind : {Api::Coins, Api::BingoCredits, Api::AutoDaubBooster24,
                                   Api::DoubleDaubBooster, Api::TripleDaubBooster, Api::AutoDaubBooster}) {
        LogInBonusStackView& stack = AddStack(rect.Object(), kind, iconSize);
        // All six stacks share the same place, so each starts hidden.
        stack.Object().SetActive(false);
        item._rewardItemViews.emplace_back(&stack);
    }
    // The label is 60 wider than the icon, to leave room for long amounts, and ends exactly at the
    // item's lower edge: with an icon of 84 and a font of 32 it runs from 88 to 126, the item's
    // full height. Wrapping is off so that an amount stays on one line.
    Engine::Label& amount = Kit::AddLabel(
        Kit::PlaceFromTop(rect.Object(), "TMP_Amount", {0, iconSize + 4}, {iconSize + 60, fontSize + 6}), "0",
        fontSize, Palette::Gold);
    amount.SetWordWrapping(false);
    item._amountLabel = &amount;
    return item;
}

// The children are made in drawing order: back, today's frame, label and items first, then the
// locked and claimed covers, whose translucent panels dim what was made before them. Moving a
// cover up would leave the items bright on top of it.
LogInBonusDayView& AddDay(Engine::SceneObject& parent, int day, Engine::Vector2 at) {
    Engine::RectTransform& rect =
        Kit::PlaceFromTop(parent, "Day" + std::to_string(day), at, {TileWidth, TileHeight});
    Engine::Image& back = Kit::AddImage(rect, "UI/Panel", TileColor);
    Engine::RectTransform& glow =
        Kit::Place(rect.Object(), "IMG_Today", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    Plain(glow, "UI/Frame", Palette::Gold);
    Kit::AddLabel(Kit::PlaceFromTop(rect.Object(), "TMP_Day", {0, 10}, {TileWidth - 20, 40}),
                  "DAY " + std::to_string(day), 30, Palette::Soft);
    auto& view = rect.Object().AddComponent<LogInBonusDayView>();
    // The day's first item large in the middle, a second one small under it.
    for (int i = 0; i < 2; ++i) {
        // The sizes are fitted to the tile: the first item runs from 50 to 176, the second from
        // 184 to 262, inside a height of 270.
        LogInBonusItemView& item =
            AddItem(rect.Object(), "Item" + std::to_string(i), {0, i == 0 ? 50.0f : 184.0f},
                    i == 0 ? 84.0f : 44.0f, i == 0 ? 32.0f : 24.0f);
        item.Object().SetActive(false);
        view._rewardItemViews.emplace_back(&item);
    }
    Engine::RectTransform& target = Kit::PlaceFromTop(rect.Object(), "Target", {0, 120}, {60, 60});
    view._dayTarget = &target;
    // The looks of the states: a lock over a locked day, a check mark over a claimed one.
    Engine::RectTransform& locked =
        Kit::Place(rect.Object(), "GRP_Locked", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    Plain(locked, "UI/Panel", Color(0.05f, 0.02f, 0.12f, 0.45f));
    Engine::RectTransform& claimed =
        Kit::Place(rect.Object(), "GRP_Claimed", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    Plain(claimed, "UI/Panel", Color(0.05f, 0.02f, 0.12f, 0.6f));
    Plain(Kit::Centred(claimed.Object(), "IMG_Check", {110, 110}), "UI/Circle", Palette::Green,
          Engine::ImageType::Simple);
    Plain(Kit::Centred(claimed.Object(), "IMG_CheckMark", {70, 70}), "Icons/Check", Color::White(),
          Engine::ImageType::Simple);
    auto& button = rect.Object().AddComponent<Engine::Button>();
    button.SetTargetGraphic(&back);
    // A new tile cannot be pressed until its button is enabled. The back panel is the target
    // graphic, as the icons, frame and covers have their raycasts off.
    button.SetInteractable(false);
    view._claimButton = &button;
    // Claiming shows the same children as Unlocked, so the tile keeps its look during a claim and
    // changes when the state becomes Claimed. The names in these maps are those given to the three
    // groups above.
    view._animator = &rect.Object().AddComponent<Engine::Animator>(Toggles(
        "Day",
        {{LogInBonusDayView::Claimed, {{"GRP_Locked", false}, {"GRP_Claimed", true}, {"IMG_Today", false}}},
         {LogInBonusDayView::Locked, {{"GRP_Locked", true}, {"GRP_Claimed", false}, {"IMG_Today", false}}},
         {LogInBonusDayView::Unlocked, {{"GRP_Locked", false}, {"GRP_Claimed", false}, {"IMG_Today", true}}},
         {LogInBonusDayView::Claiming,
          {{"GRP_Locked", false}, {"GRP_Claimed", false}, {"IMG_Today", true}}}}));
    return view;
}

// The animator sits on the outer rectangle and toggles the child GRP_Panel, so it stays active
// while the tooltip is closed; on the panel itself it would be switched off along with it and
// could not open it again. The gifts argument must not exceed the length of GiftDays.
LogInBonusTooltipView& AddTooltip(Engine::SceneObject& parent, float top, int gifts) {
    Engine::RectTransform& rect = Kit::PlaceFromTop(parent, "Tooltip", {0, top}, {BarWidth, TooltipHeight});
    auto& view = rect.Object().AddComponent<LogInBonusTooltipView>();
    Engine::RectTransform& panel =
        Kit::Place(rect.Object(), "GRP_Panel", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    Kit::AddImage(panel, "UI/Panel", Color::FromBytes(0x24, 0x10, 0x4A));
    Plain(Kit::Place(panel.Object(), "IMG_Rim", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}), "UI/Frame",
          Palette::Gold);
    // Positions are measured from the centre, where the bar runs from -390 to 390: day 10 of 30
    // lands at -390 + 260 = -130. AddProgress uses the same formula for its gifts, which keeps
    // each pointer in line with its gift. Before it is turned, the 44 high square has half its
    // height below the panel's edge, so that a corner shows as the arrow.
    for (int i = 0; i < gifts; ++i) {
        Engine::RectTransform& tip =
            Kit::PlaceFromTop(panel.Object(), "Tip" + std::to_string(i),
                              {-BarWidth / 2 + BarWidth * GiftDays[i] / 30, TooltipHeight - 22}, {44, 44});
        tip.SetLocalEulerAngles({0, 0, 45});
        Plain(tip, "UI/Panel", Palette::Gold);
        view._tips.emplace_back(&tip.Object());
    }
    view._titleText = &Kit::AddLabel(
        Kit::PlaceFromTop(panel.Object(), "TMP_Title", {0, 18}, {BarWidth - 120, 56}), "", 40, Palette::Gold);
    // Three slots at x -230, 0 and 230, each 170 wide, which leaves gaps of 60. SetPayout fills
    // them from the left and hides the rest.
    for (int i = 0; i < 3; ++i) {
        LogInBonusItemView& item = AddItem(panel.Object(), "Item" + std::to_string(i),
                                           {(static_cast<float>(i) - 1) * 230, 90}, 110, 36);
        view._rewardItemViews.emplace_back(&item);
    }
    Engine::RectTransform& close =
        Kit::PlaceFromTop(panel.Object(), "BTN_Close", {BarWidth / 2 - 40, 12}, {64, 64});
    Engine::Image& closeBack = Kit::AddImage(close, "UI/Circle", Palette::Pink, Engine::ImageType::Simple);
    Plain(Kit::Centred(close.Object(), "Icon", {36, 36}), "Icons/Close", Color::White(),
          Engine::ImageType::Simple);
    auto& closeButton = close.Object().AddComponent<Engine::Button>();
    closeButton.SetTargetGraphic(&closeBack);
    view._closeButton = &closeButton;
    view._animator = &rect.Object().AddComponent<Engine::Animator>(
        Toggles("Tooltip", {{0, {{"GRP_Panel", false}}}, {1, {{"GRP_Panel", true}}}}));
    // Matches state 0, so the panel does not show before the animator has applied its first state.
    panel.Object().SetActive(false);
    return view;
}

// Makes each gift and its day mark in the same pass, so that both lists have the order of
// GiftDays, on which the view's matching by position relies.
LogInBonusProgressView& AddProgress(Engine::SceneObject& parent, float top) {
    constexpr int Gifts = 4;
    // The extra 100 gives 50 on each side for the gift at the bar's end: centred at 390 and 96
    // wide, it reaches 438 of 440.
    Engine::RectTransform& rect = Kit::PlaceFromTop(parent, "Calendar", {0, top}, {BarWidth + 100, 260});
    auto& view = rect.Object().AddComponent<LogInBonusProgressView>();
    Kit::AddLabel(Kit::PlaceFromTop(rect.Object(), "TMP_Caption", {0, 0}, {BarWidth, 44}), "REWARD CALENDAR",
                  32, Palette::Soft);
    Engine::RectTransform& bar = Kit::PlaceFromTop(rect.Object(), "SLD_Progress", {0, 150}, {BarWidth, 40});
    Plain(bar, "UI/Pill", Dark);
    Engine::RectTransform& fill =
        Kit::Place(bar.Object(), "IMG_Fill", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    Plain(fill, "UI/Pill", Palette::Gold);
    auto& slider = bar.Object().AddComponent<Engine::Slider>();
    slider.SetFillRect(&fill);
    // The slider is for display; its value is set by the view and not by dragging.
    slider.SetInteractable(false);
    view._progressSlider = &slider;
    for (int i = 0; i < Gifts; ++i) {
        // The fill and the gifts agree when the last pay rule is for day 30: day 5 fills 5/30, or
        // 130 of 780, and its gift stands at -260, which is 130 from the left end. Rules for other
        // days would need GiftDays and this 30 changed with them.
        const float x = -BarWidth / 2 + BarWidth * GiftDays[i] / 30;
        Engine::RectTransform& giftRect =
            Kit::PlaceFromTop(rect.Object(), "Gift" + std::to_string(i), {x, 44}, {96, 96});
        auto& gift = giftRect.Object().AddComponent<LogInBonusGiftView>();
        Engine::RectTransform& closed = Kit::Centred(giftRect.Object(), "GRP_Closed", {96, 96});
        // An image without a sprite and fully transparent: unseen, it gives the button a press
        // area of the whole 96 square, whatever the outline of the picture. As a child of
        // GRP_Closed it is hidden together with that group.
        Engine::Image& box = Kit::AddImage(Kit::Centred(closed.Object(), "IMG_Hit", {96, 96}),
                                           std::shared_ptr<Engine::Sprite>(), Color(0, 0, 0, 0));
        AddGiftPicture(closed.Object(), "IMG_Gift", {0, 0}, 96, GiftColors[i]);
        Engine::RectTransform& opened = Kit::Centred(giftRect.Object(), "GRP_Opened", {96, 96});
        AddGiftPicture(opened.Object(), "IMG_Gift", {0, 0}, 96, GiftColors[i], true);
        opened.Object().SetActive(false);
        auto& button = giftRect.Object().AddComponent<Engine::Button>();
        button.SetTargetGraphic(&box);
        gift._button = &button;
        // The extra parameter is the one LogInBonusGiftView::SetColor writes; the transitions
        // depend on "state" alone.
        gift._animator = &giftRect.Object().AddComponent<Engine::Animator>(
            Toggles("Gift",
                    {{0, {{"GRP_Closed", true}, {"GRP_Opened", false}}},
                     {1, {{"GRP_Closed", false}, {"GRP_Opened", true}}}},
                    {"color"}));
        view._gifts.emplace_back(&gift);

        Engine::RectTransform& pointRect =
            Kit::PlaceFromTop(rect.Object(), "CheckPoint" + std::to_string(i), {x, 198}, {70, 60});
        auto& point = pointRect.Object().AddComponent<LogInBonusCheckPointView>();
        point._dayText =
            &Kit::AddLabel(Kit::Centred(pointRect.Object(), "TMP_Day", {70, 50}), "", 34, Color::White());
        Engine::RectTransform& mark = Kit::Centred(pointRect.Object(), "IMG_Check", {50, 50});
        Plain(mark, "UI/Circle", Palette::Green, Engine::ImageType::Simple);
        Plain(Kit::Centred(mark.Object(), "Icon", {32, 32}), "Icons/Check", Color::White(),
              Engine::ImageType::Simple);
        // The mark starts in the unclaimed look, with the day's number showing; SetClaimedState
        // swaps the two.
        mark.Object().SetActive(false);
        point._checkMark = &mark.Object();
        view._checkPoints.emplace_back(&point);
    }
    // The left end of the bar, at the bar's own top of 150, and the place where Collect sends the
    // flying token.
    view._firstCheckPointTransform =
        &Kit::PlaceFromTop(rect.Object(), "FirstCheckPoint", {-BarWidth / 2, 150}, {10, 10});
    Engine::RectTransform& token = Kit::PlaceFromTop(rect.Object(), "FlyingToken", {0, 100}, {70, 70});
    Plain(token, "Icons/Star", Palette::Gold, Engine::ImageType::Simple);
    view._flyingTokenView = &token.Object().AddComponent<Framework::FlyingTokenView>();
    // Collect switches the token on for its flight, and the view's OnEnable hides it again each
    // time the view is enabled.
    token.Object().SetActive(false);
    return view;
}

}  // namespace

// The view goes on the template's root and is wired as its parts are made. It keeps plain
// addresses of objects inside the same tree, so a part that is removed or replaced must have its
// field updated too.
std::shared_ptr<Engine::SceneTemplate> BuildLogInBonusPopUp() {
    RewardPopUpFrame frame = RewardPopUpFrame::Build("LogInBonusPopUp", "LOG-IN BONUS",
                                                     "Come back every day for bigger rewards!", 1400, 1000);
    Engine::SceneObject& root = frame.popUp->Root();
    auto& view = root.AddComponent<LogInBonusPopUpView>();
    view._closeButton = frame.closeButton;
    view._buttonSpeedUp = &frame.AddSpeedUpButton();
    for (int day = 1; day <= 7; ++day) {
        const bool firstRow = day <= 4;
        const int inRow = firstRow ? day - 1 : day - 5;
        const float rowCount = firstRow ? 4 : 3;
        // Subtracting half of the row's last index centres the row. With a step of 216, days 1 to
        // 4 stand at -324, -108, 108 and 324, and days 5 to 7 at -216, 0 and 216.
        const float x = (static_cast<float>(inRow) - (rowCount - 1) / 2) * (TileWidth + 20);
        // Added in day order, so day 1 is at index 0. The rows are 290 apart, a tile's height of
        // 270 and a gap of 20.
        view._rewardViews.emplace_back(&AddDay(*frame.panel, day, {x, firstRow ? 190.0f : 480.0f}));
    }
    view._progressView = &AddProgress(*frame.panel, 780);
    Engine::RectTransform& timer = Kit::PlaceFromTop(*frame.panel, "GRP_Timer", {0, 1066}, {620, 70});
    Plain(timer, "UI/Button", Dark);
    Kit::AddLabel(Kit::PlaceFromTop(timer.Object(), "TMP_Caption", {-110, 10}, {360, 50}), "NEXT REWARD IN",
                  30, Palette::Soft);
    auto& timerView = timer.Object().AddComponent<LogInBonusTimerView>();
    timerView._timerText = &Kit::AddLabel(Kit::PlaceFromTop(timer.Object(), "TMP_Timer", {170, 8}, {220, 54}),
                                          "", 38, Color::White());
    view._timerView = &timerView;
    view._confirmButton = &frame.AddButton("BTN_Claim", "CLAIM", 0, 1176, 480);
    // The tooltip over everything else of the panel.
    view._progressView->_tooltipView = &AddTooltip(*frame.panel, 780 + 40 - TooltipHeight, 4);
    return frame.popUp;
}

std::shared_ptr<Engine::SceneTemplate> BuildLogInBonusRewardPopUp() {
    RewardPopUpFrame frame = RewardPopUpFrame::Build("LogInBonusRewardPopUp", "CALENDAR GIFT",
                                                     "You reached a gift of the calendar!", 800);
    Engine::SceneObject& root = frame.popUp->Root();
    auto& view = root.AddComponent<LogInBonusRewardPopUpView>();
    view._closeButton = frame.closeButton;
    view._buttonSpeedUp = &frame.AddSpeedUpButton();
    // The width is taken from the frame, less 60, so the row follows a change of the pop-up's
    // width.
    view._rewardView = &AddRewardRow(*frame.panel, {0, 240}, frame.width - 60,
                                     {Api::Coins, Api::BingoCredits, Api::AutoDaubBooster24});
    view._confirmButton = &frame.AddButton("BTN_Collect", "COLLECT", 0, 560, 480);
    return frame.popUp;
}

// Registers functions, not finished templates, so nothing is built by this call itself. The
// lambdas capture nothing and can run at any later time. The names here are the address constants,
// string views that are copied into strings for the catalog's keys.
void Add(Engine::AssetCatalog& catalog) {
    catalog.Add<Engine::SceneTemplate>(std::string(LogInBonusPopUp), [] { return BuildLogInBonusPopUp(); });
    catalog.Add<Engine::SceneTemplate>(std::string(LogInBonusRewardPopUp),
                                       [] { return BuildLogInBonusRewardPopUp(); });
}

}  // namespace Tovak::Application::Views::LogInBonusTemplates
