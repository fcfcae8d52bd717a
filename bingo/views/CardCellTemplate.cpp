/*
 * Builds one card cell as a tree of sprites and texts, and wires the parts into the fields of its
 * view. The child names are a contract with CardClips, whose curves find their targets by path, so
 * a renamed child must be renamed there too. The cell stays inactive while it is assembled and is
 * switched on last. A table of prize items drives the icons, their clips and the view's list of
 * item animations.
 */
#include "bingo/views/CardCellTemplate.h"

#include "bingo/views/CardClips.h"
#include "bingo/views/RoundScreenColors.h"
#include "bingo/views/WorldShapes.h"
#include "bingo/views/cells/CardCellView.h"
#include "economy/contracts/views/XpRewardView.h"
#include "framework/sprites/SpriteRendererButton.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/WorldText.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::BingoClient {

namespace {

using WorldShapes::AddSprite;
namespace Colors = RoundScreenColors;

// One prize the cell can show. The name serves twice, as the child's name under Items and in its
// clips: "Coins" gives the child Items/Coins and the clips Appear_Coins and Claim_Coins.
struct CellItem {
    Api::ItemId item;
    const char* name;
    const char* sprite;
    // A booster's daub (the free centre's too) fills the cell; prizes sit in its upper right corner, clear of
    // the number.
    bool whole;
    // Whether the item gets a claim clip; without one the claim field of its ItemAnimation is left
    // at its default.
    bool claimable;
};

constexpr CellItem CellItems[] = {
    {Api::ItemId::SingleDaubBooster, "Star", "Card/BoosterDaub", true, false},
    {Api::ItemId::DoubleDaubBooster, "DoubleDaub", "Items/DoubleDaub", false, true},
    {Api::ItemId::TripleDaubBooster, "TripleDaub", "Items/TripleDaub", false, true},
    {Api::ItemId::Coins, "Coins", "Items/Coins", false, true},
    {Api::ItemId::BingoCredits, "Credits", "Icons/Credits", false, true},
};

}  // namespace

CardCellView& BuildCardCell(Engine::SceneObject& parent, std::string name, Engine::Vector2 position,
                            int column) {
    using Engine::Color;
    // The base from which the sorting orders are counted: the lower edge adds 1, the experience
    // badge 3 and its text 4.
    constexpr int order = CardCellView::DefaultSpriteOrder;
    Engine::SceneObject& cell = parent.CreateChild(std::move(name));
    cell.Transform().SetLocalPosition({position.x, position.y, 0});
    // Built inactive, so that in a live scene the view is created once its parts are set.
    cell.SetActive(false);
    auto& view = cell.AddComponent<CardCellView>();

    Engine::SpriteRenderer& face = AddSprite(cell, "IMG_Cell", "Card/Cell", Colors::Cell, {0, 0}, order);
    auto& button = face.Object().AddComponent<Framework::SpriteRendererButton>();
    button.SetTargetSpriteRenderer(&face);
    // Only the pressed colour differs from the cell's own, so highlighting, selecting or disabling
    // the button leaves the face looking the same.
    Engine::ColorBlock colors;
    colors.normalColor = Colors::Cell;
    colors.highlightedColor = Colors::Cell;
    colors.selectedColor = Colors::Cell;
    colors.disabledColor = Colors::Cell;
    colors.pressedColor = Color::FromBytes(0xD6, 0xCB, 0xEE);
    button.SetColors(colors);
    view._daubButton = &button;

    Engine::SpriteRenderer& shape = AddSprite(cell, "IMG_Shape", "Card/Shape", Colors::Shape, {0, 0}, order);
    shape.Object().SetActive(false);
    view._bingoShapesObject = &shape.Object();
    Engine::SpriteRenderer& missing =
        AddSprite(cell, "IMG_MissingDaub", "Card/Missing", Colors::MissingDaub, {0, 0}, order);
    missing.Object().SetActive(false);
    view._missingDaubHighlight = &missing.Object();
    // Hidden by zero alpha and not by deactivation, unlike the marks around it: the CellHighlight
    // clip animates its alpha and scale but never its active flag, so an inactive ring would not
    // show.
    Engine::SpriteRenderer& highlight = AddSprite(cell, "IMG_Highlight", "Card/Highlight",
                                                  Color::FromBytes(0xFF, 0xA0, 0x00, 0), {0, 0}, order);
    Engine::SpriteRenderer& collection = AddSprite(cell, "IMG_CollectionHighlight", "Card/Highlight",
                                                   Color::FromBytes(0x26, 0xA6, 0x9A), {0, 0}, order);
    collection.Object().SetActive(false);
    view._collectionHighlight = &collection.Object();

    const Color columnColor = Colors::ColumnColor(column);
    Engine::SpriteRenderer& daub = AddSprite(cell, "IMG_Daub", "Card/Daub", columnColor, {0, 0}, order);
    daub.Object().SetActive(false);
    view._daubObject = &daub.Object();
    // The fill and the check are children of the ring, so switching the ring off hides all three,
    // and the daub clip's scaling of IMG_AutoDaub carries them along.
    Engine::SpriteRenderer& autoDaub =
        AddSprite(cell, "IMG_AutoDaub", "Card/AutoDaub", columnColor, {0, 0}, order);
    Engine::SpriteRenderer& autoDaubFill =
        AddSprite(autoDaub.Object(), "IMG_Fill", "Card/Daub",
                  Color(columnColor.r, columnColor.g, columnColor.b, 0.55f), {0, 0}, order);
    autoDaubFill.GetTransform().SetLocalScale({0.78f, 0.78f, 1});
    Engine::SpriteRenderer& check =
        AddSprite(autoDaub.Object(), "IMG_Check", "Card/Check", Color::White(), {0.25f, -0.25f}, order);
    check.GetTransform().SetLocalScale({0.55f, 0.55f, 1});
    autoDaub.Object().SetActive(false);
    view._autoDaubObject = &autoDaub.Object();

    // The cell's soft lower edge, one order above the cell.
    view._textShadow = &AddSprite(cell, "IMG_TextShadow", "Card/Badge", Colors::NumberShadow, {0, -0.41f},
                                  order + 1, {0.62f, 0.06f});
    Engine::WorldText& number =
        WorldShapes::AddText(cell, "TMP_Number", "", 4.4f, Colors::Number, {0, 0}, order);
    view._cellValueTexts = {&number};

    // Holds the cell's sprites at large, not just its boosters: nine here and the five prize icons
    // appended below, 14 in all. The lower edge and the experience badge stay out of it.
    view._cellBoosters = {&face, &shape,    &missing,      &highlight, &collection,
                          &daub, &autoDaub, &autoDaubFill, &check};
    // The item clips address "Items/" plus the name, relative to the cell, because the animation
    // component sits on the cell itself.
    Engine::SceneObject& items = cell.CreateChild("Items");
    auto& animation = cell.AddComponent<Engine::Animation>();
    animation.SetPlayAutomatically(false);
    view._daubAnimationClip = CardClips::CellDaub();
    view._highlightAnimationClip = CardClips::CellHighlight();
    animation.AddClip(view._daubAnimationClip);
    animation.AddClip(view._highlightAnimationClip);
    for (const CellItem& item : CellItems) {
        Engine::SpriteRenderer& icon =
            AddSprite(items, item.name, item.sprite, Color::White(),
                      item.whole ? Engine::Vector2{0, 0} : Engine::Vector2{0.28f, 0.28f}, order);
        // The icon is not scaled here. The value goes into its clips, whose curves set the size,
        // so a prize shown without its appear clip would not be cut down to 0.42.
        const float scale = item.whole ? 1.0f : 0.42f;
        // Hidden until the appear clip's "active" curve switches it on.
        icon.Object().SetActive(false);
        view._cellBoosters.push_back(&icon);
        ItemAnimation clips;
        clips._itemId = item.item;
        clips._appearAnimationClip = CardClips::ItemAppear(item.name, scale);
        animation.AddClip(clips._appearAnimationClip);
        if (item.claimable) {
            clips._claimAnimationClip = CardClips::ItemClaim(item.name, scale);
            animation.AddClip(clips._claimAnimationClip);
        }
        view._itemAnimations.push_back(clips);
    }
    view._animation = &animation;

    // The daub's experience, above the cell's other parts; hidden until it shows an amount.
    Engine::SceneObject& xp = cell.CreateChild("XP_Reward");
    // The height equals the first key of the DaubXp clip, so the badge does not jump when the clip
    // starts to raise it.
    xp.Transform().SetLocalPosition({0, 0.15f, 0});
    AddSprite(xp, "IMG_Badge", "Card/Badge", Colors::CardRim, {0, 0}, order + 3, {0.72f, 0.36f});
    auto& xpView = xp.AddComponent<Application::XpRewardView>();
    xpView._text = &WorldShapes::AddText(xp, "TMP_Xp", "", 2.6f, Colors::Gold, {0, 0}, order + 4);
    // The badge has an animation of its own because the paths in DaubXp are relative to XP_Reward,
    // and its empty path moves that object, not the cell.
    auto& xpAnimation = xp.AddComponent<Engine::Animation>();
    xpAnimation.SetPlayAutomatically(false);
    xpAnimation.SetClip(CardClips::DaubXp());
    xpView._animation = &xpAnimation;
    xp.SetActive(false);
    view._daubXpReward = &xpView;
    // Comes after every field is set. The parts switched off above keep their own inactive flag,
    // so they stay hidden when the cell comes on.
    cell.SetActive(true);
    return view;
}

}  // namespace Tovak::BingoClient
