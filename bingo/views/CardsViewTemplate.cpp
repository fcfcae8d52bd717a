/*
 * Builds the scene objects of the two card panels and fills in the references CardsView works
 * with. The normal panel gets four 5 x 5 cards in a group that can slide, with anchors and edge
 * hints kept outside that group. The speed-bingo panel gets a grid of 3 x 3 cards and no group,
 * anchors or hints, which CardsView accepts as null or empty. Cards are added in index order, and
 * that order decides their pair: 0 and 1 are left, 2 and 3 right.
 */
#include "bingo/views/CardsViewTemplate.h"

#include <string>

#include "bingo/views/CardCellTemplate.h"
#include "bingo/views/CardView.h"
#include "bingo/views/CardViewTemplate.h"
#include "bingo/views/CardsView.h"
#include "bingo/views/EggViewTemplate.h"
#include "bingo/views/RoundScreenColors.h"
#include "bingo/views/SpeedBingoCardsLayoutView.h"
#include "bingo/views/WorldShapes.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/layout/GridLayoutGroup.h"
#include "platform/engine/ui/layout/TextAnchor.h"

namespace Tovak::BingoClient {

namespace {

using Engine::Color;
using Engine::SceneObject;
using Engine::Vector2;
using WorldShapes::AddSprite;
using WorldShapes::AddText;

constexpr int HintOrder = 40;
// The left pair's places; the right pair sits CardsShift further right.
constexpr float PairX = 2.68f;
// The lucky-rocket layout: the four cards two by two.
constexpr Vector2 RocketPlaces[] = {{-PairX, 3.7f}, {PairX, 3.7f}, {-PairX, -3.6f}, {PairX, -3.6f}};
// The arrows in the margins, at the panel's scale; the glow runs along the screen's edge, outside the arrow.
constexpr float EdgeX = 5.76f;
constexpr float ArrowScale = 0.71f;
constexpr float GlowOffset = 0.33f;

SceneObject& Child(SceneObject& parent, std::string name, Vector2 position) {
    SceneObject& child = parent.CreateChild(std::move(name));
    child.Transform().SetLocalPosition({position.x, position.y, 0});
    return child;
}

// A gold arrow on the panel's edge with a soft glow along it.
SceneObject& EdgeHint(SceneObject& panel, std::string name, float x, std::string_view arrow) {
    SceneObject& hint = Child(panel, std::move(name), {x, 0});
    // The glow lies on the outer side of its arrow: 0.33 beyond 5.76 puts it at -6.09 on the left
    // and 6.09 on the right.
    const float glowX = x < 0 ? -GlowOffset : GlowOffset;
    AddSprite(hint, "IMG_Glow", "Card/Badge", Color(1, 0.86f, 0.3f, 0.9f), {glowX, 0}, HintOrder,
              {0.22f, 6.0f});
    AddSprite(hint, "IMG_Arrow", arrow, Color::White(), {0, 0}, HintOrder + 1)
        .GetTransform()
        .SetLocalScale({ArrowScale, ArrowScale, 1});
    // Starts hidden; CardsView switches the whole object, so glow and arrow appear together.
    hint.SetActive(false);
    return hint;
}

void Hints(CardsView& view, SceneObject& panel) {
    view._leftCardEdgeAnimation = &EdgeHint(panel, "LeftCardEdgeAnimation", -EdgeX, "Cards/EdgeLeft");
    SceneObject& right = EdgeHint(panel, "RightCardEdgeAnimation", EdgeX, "Cards/EdgeRight");
    view._rightCardEdgeAnimation = &right;
    // The egg is built on the right hint, so it comes and goes with that arrow. CardsView sets it
    // to None when the cards are paged, so that a later ball hint shows the arrow without an egg.
    EggBingoView& egg = BuildEggView(right, {0, -0.95f});
    egg.GetTransform().SetLocalScale({1.5f, 1.5f, 1});
    view._rightArrowEgg = &egg;
    // Below the cards' bingo buttons.
    SceneObject& sliding = Child(panel, "SlidingAnimation", {0, -4.9f});
    AddSprite(sliding, "IMG_Back", "Card/Badge", Color(0.13f, 0.06f, 0.26f, 0.88f), {0, 0}, HintOrder,
              {7.8f, 1.3f});
    AddSprite(sliding, "IMG_Swipe", "Cards/Swipe", Color::White(), {-3.1f, 0}, HintOrder + 1);
    AddText(sliding, "TXT_Swipe", "Swipe to see your other cards", 3.2f, Color::White(), {0.55f, 0},
            HintOrder + 1);
    sliding.SetActive(false);
    view._slidingAnimation = &sliding;
}

}  // namespace

// The group is searched for by name and moved by swipes, while panel objects stay still. The
// returned view already has its cards, anchors, hints and camera set.
CardsView& BuildCardsView(SceneObject& parent, Engine::Camera& camera) {
    SceneObject& panel = parent.CreateChild("CardsView");
    panel.Transform().SetLocalScale({CardsPanelScale, CardsPanelScale, 1});
    auto& view = panel.AddComponent<CardsView>();
    view._camera = &camera;
    // The cards' group, which a swipe moves, sits on the screen's frame beside the panel's group, over the
    // panel at its scale: the guide finds the cards there as "GRP_Cards/GRP_Card_<1-4>".
    SceneObject* frame = parent.Transform().Parent() != nullptr ? &parent.Transform().Parent()->Object() : nullptr;
    SceneObject& group = frame != nullptr ? frame->CreateChild("GRP_Cards") : panel.CreateChild("GRP_Cards");
    // Only a group outside the panel needs the position and scale copied. Under the panel it
    // inherits them, and setting the scale there would apply it twice.
    if (frame != nullptr) {
        group.Transform().SetLocalPosition(parent.Transform().LocalPosition());
        group.Transform().SetLocalScale({CardsPanelScale, CardsPanelScale, 1});
    }
    for (int index = 0; index < 4; ++index) {
        // Gives x = -2.68, 2.68, 9.02 and 14.38. Moving the group by -11.7 brings the last two to
        // -2.68 and 2.68, just where the first pair stood. The centres of a pair are 5.36 apart,
        // which leaves a gap of 0.14 between cards 5.22 wide.
        const float x = (index % 2 == 0 ? -PairX : PairX) + (index < 2 ? 0 : CardsView::CardsShift);
        // Object names count from 1, while _cardIndex and the panel's lookups count from 0.
        SceneObject& cardObject = Child(group, "GRP_Card_" + std::to_string(index + 1), {x, 0});
        CardView& card = BuildCardView(cardObject, 5);
        card._cardIndex = index;
        view._cardViews.emplace_back(&card);
        // Both sets of anchors use the same places and hang on the panel, so they do not move with
        // a swipe. CardsView therefore subtracts the group's shift when it sends a card to one.
        view._leftCaseCardAnchors.emplace_back(
            &Child(panel, "LeftAnchor_" + std::to_string(index), RocketPlaces[index]).Transform());
        view._rightCaseCardAnchors.emplace_back(
            &Child(panel, "RightAnchor_" + std::to_string(index), RocketPlaces[index]).Transform());
    }
    // The hints are children of the panel rather than of the group, so they stay at the screen's
    // edges while the cards slide.
    Hints(view, panel);
    return view;
}

// The number of cards comes from the caller, and the grid is sized for up to eight. The view's
// group stays unset, as this mode has no paging.
CardsView& BuildSpeedBingoCardsView(SceneObject& parent, Engine::Camera& camera, int count) {
    SceneObject& panel = parent.CreateChild("SpeedCardsView");
    auto& view = panel.AddComponent<CardsView>();
    view._camera = &camera;
    auto& gridRect = panel.CreateChild<Engine::RectTransform>("GRD_SpeedCards");
    // Room for two rows of four cards with their buttons.
    constexpr Vector2 CardCell = {3 * CellPitch + 0.32f, 3 * CellPitch + 2.3f};
    gridRect.SetSizeDelta({4 * CardCell.x + 0.6f, 2 * CardCell.y});
    SceneObject& grid = gridRect.Object();
    auto& layout = grid.AddComponent<Engine::GridLayoutGroup>();
    layout.SetCellSize(CardCell);
    // Four columns are fixed, so five cards make a row of four and a second row of one.
    layout.SetConstraint(Engine::GridLayoutGroup::Constraint::FixedColumnCount);
    layout.SetConstraintCount(4);
    layout.SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    auto& speed = grid.AddComponent<SpeedBingoCardsLayoutView>();
    speed._layoutSettings = {{1, 0, 1.6f},      {2, 0.3f, 1.35f},  {3, 0.25f, 1.0f},  {4, 0.15f, 0.78f},
                             {5, 0.15f, 0.78f}, {6, 0.15f, 0.78f}, {7, 0.15f, 0.78f}, {8, 0.15f, 0.78f}};
    for (int index = 0; index < count; ++index) {
        auto& cardRect = grid.CreateChild<Engine::RectTransform>("GRP_Card_" + std::to_string(index + 1));
        // Each card's rectangle has the size of the grid's cell, which leaves room under the 3 x 3
        // cells for the bingo button.
        cardRect.SetSizeDelta(CardCell);
        CardView& card = BuildCardView(cardRect.Object(), 3);
        card._cardIndex = index;
        view._cardViews.emplace_back(&card);
    }
    return view;
}

}  // namespace Tovak::BingoClient
