/*
 * Builds the milestone track as a column of scene objects: the prize on top, a vertical bar with
 * four markers, the count at the foot, and two bubbles that point at the bar and the prize.
 * Build() adds the view component first and fills its references as the helpers return each part.
 * The markers, prize and bubbles each pair a small component with an Animator from TwoStates(),
 * whose parameter picks one of two looks. Clips find children by name, so an object's name and the
 * path in its clips must change together. Labels filled with progress start empty, and markers get
 * no position here.
 */
#include "liveops/views/goldenball/GoldenBallDropProgressTemplate.h"

#include <memory>
#include <string>

#include "economy/contracts/popups/RewardView.h"
#include "framework/ui/ViewKit.h"
#include "liveops/views/goldenball/GoldenBallDropBubble.h"
#include "liveops/views/goldenball/GoldenBallDropMilestoneMarkers.h"
#include "liveops/views/goldenball/GoldenBallDropProgressView.h"
#include "liveops/views/rewards/EventRewardTiles.h"
#include "liveops/views/rewards/SortedRewardViews.h"
#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/LayoutIntent.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/engine/ui/widgets/Slider.h"

namespace Tovak::Views::GoldenBallDropProgressTemplate {
namespace {

namespace Kit = Framework::ViewKit;
namespace Tiles = Application::Views::EventRewardTiles;
using Engine::AnimationCurve;
using Engine::AnimatorConditionMode;
using Engine::Color;
using Engine::Keyframe;
using Engine::RectTransform;

// Applies to the marker's GRP_Tile group only. Its contents are laid out at full tile size and
// then shrunk, while the check sits outside the group and keeps its size.
constexpr float MarkerScale = 0.4f;
// A marker's tile: its picture's size, and its amount's band and type, in the tile's own units (the marker's
// scale makes the amount some 20 px high on the screen, "10,000" still on one line).
constexpr float MarkerIconSize = 116;
constexpr float MarkerAmountHeight = 76;
constexpr float MarkerAmountSize = 50;
// A marker holds an ordinary milestone's payout, or the last one's two items.
constexpr int MarkerSlots = 2;
constexpr float BarWidth = 40;
constexpr Color Token = Color::FromBytes(0xFF, 0xC4, 0x00);

// An empty path means the object that carries the Animator, and the callers here all rely on that
// default. Only x and y are animated, so z keeps its value.
void Scale(Engine::AnimationClip& clip, const AnimationCurve& curve, const std::string& path = "") {
    for (const char* axis : {"x", "y"}) {
        clip.SetCurve(path, std::string("localScale.") + axis, curve);
    }
}

// Two states on a parameter: the first while it is off (0 or false), the second while it is on.
std::shared_ptr<Engine::AnimatorController> TwoStates(const std::string& name, const std::string& parameter,
                                                      Engine::AnimatorControllerParameterType type,
                                                      std::shared_ptr<Engine::AnimationClip> off,
                                                      std::shared_ptr<Engine::AnimationClip> on) {
    auto controller = std::make_shared<Engine::AnimatorController>(name);
    controller->AddParameter(parameter, type);
    auto& layer = controller->AddLayer("Base Layer");
    // A Bool parameter is tested as set or not set, an Int by equality with 1 or 0. An Int value
    // such as 2 matches neither condition and leaves the current state as it is.
    const bool isBool = type == Engine::AnimatorControllerParameterType::Bool;
    layer.AddState("Off", std::move(off))
        .AddTransition("On")
        .AddCondition(isBool ? AnimatorConditionMode::If : AnimatorConditionMode::Equals, 1, parameter);
    layer.AddState("On", std::move(on))
        .AddTransition("Off")
        .AddCondition(isBool ? AnimatorConditionMode::IfNot : AnimatorConditionMode::Equals, 0, parameter);
    return controller;
}

// Shown at the marker's scale, a tile's amount would read small and faint, gold on the light tile: each
// reads larger and white on a dark band across the tile's foot, its picture a little smaller above it.
void MakeAmountsLegible(Engine::SceneObject& row) {
    for (Engine::Label* label : row.GetComponentsInChildren<Engine::Label>(true)) {
        Engine::SceneObject& amount = label->Object();
        Engine::SceneObject* tile = amount.Parent();
        // Labels are picked by object name, so renaming the tile's amount object would silently
        // skip this restyling. The tile is taken to be the label's direct parent.
        if (amount.Name() != "TMP_Amount" || tile == nullptr) {
            continue;
        }
        if (Engine::SceneObject* icon = tile->Find("IMG_Icon")) {
            auto& iconRect = icon->TransformAs<RectTransform>();
            iconRect.SetAnchoredPosition({0, -8});
            iconRect.SetSizeDelta({MarkerIconSize, MarkerIconSize});
        }
        // The band ends exactly at the tile's foot. For a tile 200 high it would start at 200 - 76
        // = 124 from the top and fill the remaining 76.
        RectTransform& band = Kit::PlaceFromTop(*tile, "IMG_AmountBand",
                                                {0, Tiles::TileHeight - MarkerAmountHeight},
                                                {Tiles::TileWidth, MarkerAmountHeight});
        Kit::AddImage(band, "UI/Panel", Kit::Palette::Background).SetRaycastTarget(false);
        // A new child comes last and would be drawn over the amount. Taking the amount's index
        // puts the band just before it, and so behind the text.
        band.Object().SetSiblingIndex(amount.SiblingIndex());
        auto& amountRect = amount.TransformAs<RectTransform>();
        // The same offset as the band's with the sign turned, as anchored positions grow upwards:
        // 76 - 200 = -124 for a tile 200 high. The text box is 10 narrower than the band, so
        // digits keep off its edges.
        amountRect.SetAnchoredPosition({0, MarkerAmountHeight - Tiles::TileHeight});
        amountRect.SetSizeDelta({Tiles::TileWidth - 10, MarkerAmountHeight});
        label->SetFontSize(MarkerAmountSize);
        label->SetWordWrapping(false);
        label->SetColor(Color::White());
    }
}

// A marker: a milestone's reward tile on a disc of the bar, with a check once collected.
GoldenBallDropProgressRewardView& AddMarker(RectTransform& bar, const std::string& name) {
    auto& rect = bar.Object().CreateChild<RectTransform>(name);
    // Anchored at the bar's bottom centre with a centred pivot, so a marker's anchored y is the
    // height of its middle above the bar's foot.
    rect.SetAnchors({0.5f, 0}, {0.5f, 0});
    rect.SetPivot({0.5f, 0.5f});
    const float rowWidth = MarkerSlots * Tiles::TileWidth + 20;
    // The outer rectangle is given the reduced size directly, because only the inner group is
    // scaled. With tiles 160 wide the row is 2 * 160 + 20 = 340, and the marker 340 * 0.4 = 136.
    rect.SetSizeDelta({rowWidth * MarkerScale, Tiles::TileHeight * MarkerScale});
    rect.Object().AddComponent<Engine::CanvasGroup>();
    RectTransform& tiles = Kit::Centred(rect.Object(), "GRP_Tile", {rowWidth, Tiles::TileHeight});
    tiles.SetLocalScale({MarkerScale, MarkerScale, 1});
    // Created before the tiles, so it lies behind them. It is 20 larger than the row each way,
    // which leaves a rim of 10 a side, or 4 after scaling.
    Kit::AddImage(Kit::Centred(tiles.Object(), "IMG_Disc", {rowWidth + 20, Tiles::TileHeight + 20}),
                  "UI/Panel", Kit::Palette::Purple)
        .SetRaycastTarget(false);
    auto& rewards = Tiles::BuildRow(tiles.Object(), {0, 0}, MarkerSlots);
    rewards.Object().TransformAs<RectTransform>().SetAnchoredPosition({0, 0});
    MakeAmountsLegible(rewards.Object());
    // Centred 6 inside the marker's top right corner. At 54 across, it reaches 27 - 6 = 21 beyond
    // both edges.
    RectTransform& check =
        Kit::Place(rect.Object(), "IMG_Check", {1, 1}, {1, 1}, {0.5f, 0.5f}, {-6, -6}, {54, 54});
    Kit::AddImage(check, "UI/Circle", Kit::Palette::Green, Engine::ImageType::Simple).SetRaycastTarget(false);
    Kit::AddImage(Kit::Centred(check.Object(), "Icon", {38, 38}), "Icons/Check", Color::White(),
                  Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    auto waiting = std::make_shared<Engine::AnimationClip>("MarkerWaiting");
    waiting->SetCurve("IMG_Check", "active", AnimationCurve::Constant(0, 0.1f, 0));
    // The waiting clip also sets the scale, so that both states write the same properties and a
    // marker returned to waiting in the middle of its pop goes back to full size.
    Scale(*waiting, AnimationCurve::Constant(0, 0.1f, 1));
    auto collected = std::make_shared<Engine::AnimationClip>("MarkerCollected");
    collected->SetCurve("IMG_Check", "active", AnimationCurve::Constant(0, 0.3f, 1));
    // A short pop: up to 1.2 at 0.12 seconds and back to 1 at 0.3, while the check is already
    // visible from the start.
    Scale(*collected, AnimationCurve({Keyframe(0, 1), Keyframe(0.12f, 1.2f), Keyframe(0.3f, 1)}));
    auto& marker = rect.Object().AddComponent<GoldenBallDropProgressRewardView>();
    marker._rewardView = &rewards;
    // The Animator sits on the marker's root, the parent of IMG_Check, so the clips can reach the
    // check by its bare name.
    marker._animator = &rect.Object().AddComponent<Engine::Animator>(TwoStates(
        "GoldenBallMarker", "Collected", Engine::AnimatorControllerParameterType::Bool, waiting, collected));
    return marker;
}

// The last milestone: a gold prize box that opens (its lid off, a glow behind) at "state" 1.
GoldenBallDropMainMilestoneRewardView& AddMainMilestone(RectTransform& column, Engine::Button*& button) {
    // Later children are drawn over earlier ones, so the glow is made first and the star last. The
    // button is handed out through the reference parameter, because the track view keeps it, not
    // the prize's own component.
    RectTransform& rect = Kit::PlaceFromTop(column.Object(), "GRP_MainReward", {0, 0}, {170, 170});
    RectTransform& shine = Kit::Centred(rect.Object(), "IMG_Shine", {210, 210});
    Kit::AddImage(shine, "UI/Circle", Color(1, 0.9f, 0.4f, 0.45f), Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    RectTransform& box = Kit::PlaceFromTop(rect.Object(), "IMG_Box", {0, 60}, {140, 100});
    Engine::Image& face = Kit::AddImage(box, "UI/Panel", Token);
    Kit::AddImage(Kit::Centred(box.Object(), "IMG_Ribbon", {26, 100}), "UI/Panel", Kit::Palette::Pink)
        .SetRaycastTarget(false);
    // The lid spans 30 to 70 from the top and the box starts at 60, so the lid overlaps it by 10.
    // It is also 20 wider than the box, which makes it look like a lid.
    RectTransform& lid = Kit::PlaceFromTop(rect.Object(), "IMG_Lid", {0, 30}, {160, 40});
    Kit::AddImage(lid, "UI/Panel", Kit::Palette::Gold).SetRaycastTarget(false);
    Kit::AddImage(Kit::Centred(rect.Object(), "IMG_Star", {64, 64}), "Icons/Star", Color::White(),
                  Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    // The box's face is the tap target. Raycasts are off on the glow, ribbon, lid and star, so
    // those pictures do not take the tap in its place.
    auto& tap = rect.Object().AddComponent<Engine::Button>();
    tap.SetTargetGraphic(&face);
    button = &tap;
    auto closed = std::make_shared<Engine::AnimationClip>("MainClosed");
    // Both clips set the glow, the lid and the scale. If one left a property out, the other
    // state's value could remain after a switch.
    closed->SetCurve("IMG_Shine", "active", AnimationCurve::Constant(0, 0.1f, 0));
    closed->SetCurve("IMG_Lid", "active", AnimationCurve::Constant(0, 0.1f, 1));
    Scale(*closed, AnimationCurve::Constant(0, 0.1f, 1));
    auto open = std::make_shared<Engine::AnimationClip>("MainOpen");
    open->SetCurve("IMG_Shine", "active", AnimationCurve::Constant(0, 0.4f, 1));
    open->SetCurve("IMG_Lid", "active", AnimationCurve::Constant(0, 0.4f, 0));
    // Ends at 1.1 and not at 1, so the opened prize stays a tenth larger than the closed one.
    Scale(*open, AnimationCurve({Keyframe(0, 1), Keyframe(0.2f, 1.25f), Keyframe(0.4f, 1.1f)}));
    auto& view = rect.Object().AddComponent<GoldenBallDropMainMilestoneRewardView>();
    view._animator = &rect.Object().AddComponent<Engine::Animator>(TwoStates(
        "GoldenBallMainMilestone", "state", Engine::AnimatorControllerParameterType::Int, closed, open));
    return view;
}

// A bubble at the parent's bottom centre (moved by the track), hidden until shown: a white rounded box.
GoldenBallDropBubble& AddBubble(RectTransform& parent, const std::string& name, Engine::Vector2 at,
                                Engine::Vector2 size, RectTransform*& body) {
    auto& rect = parent.Object().CreateChild<RectTransform>(name);
    rect.SetAnchors({0.5f, 0}, {0.5f, 0});
    // With the pivot at the middle of the right edge, the given position is where the bubble
    // points, and the box extends to the left. At x -70 with a width of 300, it covers -370 to -70
    // from the parent's centre.
    rect.SetPivot({1, 0.5f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
    Engine::LayoutIntent::Declare(rect.Object(), Engine::LayoutIntent::LiesOver,
                                  "the track's bubbles show over the board for a few seconds");
    Kit::AddImage(rect, "UI/Panel", Kit::Palette::Cell).SetRaycastTarget(false);
    RectTransform& tip =
        Kit::Place(rect.Object(), "IMG_Tip", {1, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {30, 30});
    // A 30 unit square turned by 45 degrees and centred on the right edge; the half that sticks
    // out, about 21 units, forms the arrow.
    tip.SetLocalEulerAngles({0, 0, 45});
    Kit::AddImage(tip, "UI/Panel", Kit::Palette::Cell, Engine::ImageType::Simple).SetRaycastTarget(false);
    body = &Kit::Inset(rect.Object(), "GRP_Content", 16);
    auto hidden = std::make_shared<Engine::AnimationClip>("BubbleHidden");
    // Hidden means a scale of 0, not an inactive object, so the Animator on this same object stays
    // active and can play the shown state later.
    Scale(*hidden, AnimationCurve::Constant(0, 0.1f, 0));
    auto shown = std::make_shared<Engine::AnimationClip>("BubbleShown");
    Scale(*shown, AnimationCurve({Keyframe(0, 0), Keyframe(0.15f, 1.1f), Keyframe(0.25f, 1)}));
    auto& bubble = rect.Object().AddComponent<GoldenBallDropBubble>();
    bubble._animator = &rect.Object().AddComponent<Engine::Animator>(
        TwoStates("GoldenBallBubble", "state", Engine::AnimatorControllerParameterType::Int, hidden, shown));
    return bubble;
}

}  // namespace

GoldenBallDropProgressView& Build(Engine::SceneObject& parent, Engine::Vector2 at, Engine::Vector2 size) {
    RectTransform& column = Kit::PlaceFromTop(parent, "GoldenBallDropProgress", at, size);
    auto& view = column.Object().AddComponent<GoldenBallDropProgressView>();
    // The helper writes a plain pointer, so a local takes it before it is stored in the view's
    // reference.
    Engine::Button* top = nullptr;
    view._mainReward = &AddMainMilestone(column, top);
    view._topRewardBtn = top;

    // The bar from under the prize to above the count.
    const float barTop = 190;
    // The bar gets what 190 above and 110 below leave. A column 900 high gives 600: the bar runs
    // from 190 to 790, and the count starts at 900 - 96 = 804. The height must be over 300 for any
    // bar to remain.
    const float barHeight = size.y - barTop - 110;
    RectTransform& bar =
        Kit::PlaceFromTop(column.Object(), "SLD_Progress", {0, barTop}, {BarWidth, barHeight});
    Engine::Image& track = Kit::AddImage(bar, "UI/Button", Color(0, 0, 0, 0.45f));
    RectTransform& area = Kit::Inset(bar.Object(), "GRP_FillArea", 6);
    area.SetSizeDelta({-12, -12});
    auto& fill = area.Object().CreateChild<RectTransform>("IMG_Fill");
    fill.SetAnchors({0, 0}, {1, 1});
    fill.SetSizeDelta({0, 0});
    Kit::AddImage(fill, "UI/Button", Token).SetRaycastTarget(false);
    auto& slider = bar.Object().AddComponent<Engine::Slider>();
    // The slider only displays progress and fills from the foot upwards, so it takes no input.
    // Taps on the bar go to the separate button added to the same object below.
    slider.SetDirection(Engine::SliderDirection::BottomToTop);
    slider.SetFillRect(&fill);
    slider.SetInteractable(false);
    view._progress = &slider;
    view._sliderTransform = &bar;
    auto& tapBar = bar.Object().AddComponent<Engine::Button>();
    tapBar.SetTargetGraphic(&track);
    view._progressBtn = &tapBar;

    // The markers are made after the fill, so they are drawn over it. They share one starting
    // place at the bar's foot, since AddMarker() sets no position.
    view._collectedReward = &AddMarker(bar, "GRP_CollectedReward");
    view._upcomingReward1 = &AddMarker(bar, "GRP_UpcomingReward1");
    view._upcomingReward2 = &AddMarker(bar, "GRP_UpcomingReward2");
    view._upcomingReward3 = &AddMarker(bar, "GRP_UpcomingReward3");

    Engine::Label& count =
        Kit::AddLabel(Kit::PlaceFromTop(column.Object(), "TMP_Progress", {0, size.y - 96}, {size.x, 96}), "",
                      30, Kit::Palette::Gold);
    count.SetWordWrapping(true);
    view._progressText = &count;

    // The next-reward bubble points at the bar's fill from its left.
    RectTransform* body = nullptr;
    GoldenBallDropBubble& next = AddBubble(bar, "GRP_NextRewardBubble", {-70, 0}, {300, 130}, body);
    // The content goes on the body of the bubble just made. This must be done before the next
    // AddBubble() call, which points the same variable at another body.
    auto& text = body->Object().AddComponent<GoldenBallDropBubbleTextContent>();
    text._label = &Kit::AddLabel(*body, "", 34, Kit::Palette::Ink, Engine::FontStyle::Normal);
    next._content = &text;
    view._nextRewardBubble = &next;

    // The rewards-to-win bubble points at the prize from its left.
    GoldenBallDropBubble& rewards =
        AddBubble(column, "GRP_TopRewardBubble", {-110, size.y - 85}, {470, 190}, body);
    // This bubble hangs on the column, not the bar, and its height is counted from the column's
    // foot: size.y - 85 is 85 below the top, the middle of the 170 high prize.
    auto& content = body->Object().AddComponent<GoldenBallDropBubbleTopRewardContent>();
    Kit::AddLabel(Kit::PlaceFromTop(body->Object(), "TMP_Caption", {-50, 4}, {340, 44}), "REWARDS TO WIN", 30,
                  Kit::Palette::Purple)
        .SetWordWrapping(false);
    Engine::Label& milestones =
        Kit::AddLabel(Kit::Place(body->Object(), "TMP_Progress", {1, 1}, {1, 1}, {1, 1}, {0, -4}, {110, 44}),
                      "", 30, Kit::Palette::Ink);
    milestones.SetWordWrapping(false);
    content._progressText = &milestones;
    RectTransform& row =
        Kit::PlaceFromTop(body->Object(), "GRP_Row", {0, 48}, {4 * Tiles::TileWidth, Tiles::TileHeight});
    // The four tiles are laid out at full size and shrunk to fit the bubble, whose content is 470
    // - 2 * 16 = 438 wide. Tiles 160 wide would take 640 * 0.52, about 333. The pivot at the top
    // centre makes the row shrink towards its upper edge, under the caption.
    row.SetLocalScale({0.52f, 0.52f, 1});
    row.SetPivot({0.5f, 1});
    auto& tiles = Tiles::BuildRow(row.Object(), {0, 0}, 4);
    content._rewardView = &tiles;
    rewards._content = &content;
    view._topRewardBubble = &rewards;
    return view;
}

}  // namespace Tovak::Views::GoldenBallDropProgressTemplate
