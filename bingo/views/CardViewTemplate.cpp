/*
 * Builds a whole bingo card as a scene tree and points the CardView's fields at the nodes it
 * makes. BuildCardView serves both the 5 x 5 and the 3 x 3 card: the grid, letters and edges
 * follow from its size argument, while the result overlays are laid out once for five cells and
 * scaled down. Small helpers make the positioned children, overlay panels, trophies and multiplier
 * dial. Overlays, warnings and marks start inactive, waiting for the view to switch them on. The
 * golden ball and event item are templates of their own, kept on the view for items placed later.
 */
#include "bingo/views/CardViewTemplate.h"

#include <fmt/format.h>

#include <string>

#include "bingo/views/CardCellTemplate.h"
#include "bingo/views/CardClips.h"
#include "bingo/views/CardView.h"
#include "bingo/views/EggViewTemplate.h"
#include "bingo/views/RoundScreenColors.h"
#include "bingo/views/WorldShapes.h"
#include "bingo/views/cells/CardCellItemView.h"
#include "framework/Config.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "protocol/common/MultiplierConfigItem.pb.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::BingoClient {

namespace {

using Engine::Color;
using Engine::SceneObject;
using Engine::Vector2;
using WorldShapes::AddSprite;
using WorldShapes::AddText;
namespace Colors = RoundScreenColors;

// Sorting base of the result overlays, above the 0 to 3 used by the rim, letters and bingo button.
// What lies on an overlay adds 1 or more to it.
constexpr int OverlayOrder = 20;
constexpr const char* Letters = "BINGO";

// The overlays are laid out over a 5 x 5 grid and scaled to a smaller one.
constexpr Vector2 OverlaySize = {4.96f, 5.05f};

// The grid plus margins, with the larger one in height making room for the letters. At a pitch of
// 0.98, size 5 gives 5.22 by 6.3 and size 3 gives 3.26 by 4.34.
Vector2 CardSize(int size) {
    return {static_cast<float>(size) * CellPitch + 0.32f, static_cast<float>(size) * CellPitch + 1.4f};
}

SceneObject& Child(SceneObject& parent, std::string name, Vector2 position) {
    SceneObject& child = parent.CreateChild(std::move(name));
    child.Transform().SetLocalPosition({position.x, position.y, 0});
    return child;
}

// Makes an inactive panel centred on its parent and sized for the five-cell grid. Content added to
// it needs an order above OverlayOrder to be drawn over the panel.
SceneObject& Overlay(SceneObject& parent, std::string name, Color color) {
    SceneObject& overlay = Child(parent, std::move(name), {0, 0});
    AddSprite(overlay, "IMG_Panel", "Card/Panel", color, {0, 0}, OverlayOrder, OverlaySize);
    overlay.SetActive(false);
    return overlay;
}

// The three trophies share one position and start hidden, so showing two at once would stack them.
// They are stored in order: index 0 holds trophy 1.
CardPlaceView& Place(SceneObject& parent, Vector2 position) {
    SceneObject& group = Child(parent, "GRP_Place", position);
    auto& place = group.AddComponent<CardPlaceView>();
    for (int trophy = 1; trophy <= 3; ++trophy) {
        auto& icon =
            AddSprite(group, "IMG_Trophy" + std::to_string(trophy), "Card/Trophy" + std::to_string(trophy),
                      Color::White(), {0, 0}, OverlayOrder + 1);
        icon.GetTransform().SetLocalScale({1.3f, 1.3f, 1});
        icon.Object().SetActive(false);
        place._placeTrophies.push_back(&icon.Object());
    }
    place._placeText = &AddText(group, "TMP_Place", "", 11, Color::White(), {0, 0}, OverlayOrder + 1);
    return place;
}

CardMultiplierView& Dial(SceneObject& parent, Vector2 position) {
    SceneObject& group = Child(parent, "GRP_Multiplier", position);
    auto& dial = group.AddComponent<CardMultiplierView>();
    AddSprite(group, "IMG_Dial", "Card/Dial", Colors::Gold, {0, 0}, OverlayOrder + 1);
    // The needle sits 0.3 above this node's origin, so turning the node swings the needle around
    // the dial's centre.
    SceneObject& arrow = Child(group, "Arrow", {0, 0});
    AddSprite(arrow, "IMG_Needle", "Card/Arrow", Color::White(), {0, 0.3f}, OverlayOrder + 2);
    dial._arrow = &arrow.Transform();
    dial._multiplierText =
        &AddText(group, "TMP_Multiplier", "x 1", 5.5f, Colors::Gold, {1.45f, 0}, OverlayOrder + 1);
    // One angle per entry of the configuration's table, spread over the dial's upper arc.
    const int entries = static_cast<int>(Framework::Config::MultipliersCardsItems().size());
    // Angles fall from 70 to -70 in equal steps: three entries give 70, 0 and -70, five give 70,
    // 35, 0, -35 and -70. A single entry gets 0, which also avoids a division by zero, and an
    // empty table leaves no angles.
    for (int index = 0; index < entries; ++index) {
        dial._arrowAngles.push_back(entries == 1 ? 0.0f
                                                 : 70.0f - 140.0f * static_cast<float>(index) /
                                                               static_cast<float>(entries - 1));
    }
    return dial;
}

}  // namespace

// Adds the view to the given object and builds everything beneath it. The size must be 5 or 3:
// other sizes take every second letter too, so a fourth column would already ask for index 6, past
// the end of the five letters.
CardView& BuildCardView(SceneObject& card, int size) {
    auto& view = card.AddComponent<CardView>();
    const Vector2 cardSize = CardSize(size);
    AddSprite(card, "IMG_Rim", "Card/Panel", Colors::CardRim, {0, 0}, 0, cardSize);
    AddSprite(card, "IMG_Panel", "Card/Panel", Colors::CardFace, {0, 0}, 0,
              {cardSize.x - 0.16f, cardSize.y - 0.16f});

    // The letters under the card's top edge, the cells 0.98 apart below them.
    const float lettersY = cardSize.y / 2 - 0.68f;
    // The centre of the top row, not its edge. For size 5 the letters are at 3.15 - 0.68 = 2.47,
    // the top row at 1.47 and the grid's middle at 1.47 - 1.96 = -0.49, where the overlays are
    // centred.
    const float gridTop = lettersY - 1.0f;
    const float gridMiddle = gridTop - (static_cast<float>(size) - 1) * CellPitch / 2;
    SceneObject& letters = Child(card, "GRP_Letters", {0, lettersY});
    SceneObject& cells = Child(card, "GRP_CardCells", {0, 0});
    // The centre of the first column, chosen so that the columns lie evenly around x = 0: -1.96
    // for size 5, -0.98 for size 3.
    const float left = -(static_cast<float>(size) - 1) * CellPitch / 2;
    for (int column = 0; column < size; ++column) {
        // The small card uses every second letter: columns 0, 1 and 2 become 0, 2 and 4, which are
        // B, N and O with their colours.
        const int letterColumn = size == 5 ? column : column * 2;
        SceneObject& letter = Child(letters, std::string("Letter_") + Letters[letterColumn],
                                    {left + static_cast<float>(column) * CellPitch, 0});
        auto& glow = AddSprite(letter, "IMG_Glow", "Card/Highlight", Colors::Gold, {0, 0}, 1);
        glow.Object().SetActive(false);
        AddSprite(letter, "IMG_Disc", "Card/Letter", Colors::ColumnColor(letterColumn), {0, 0}, 1);
        AddText(letter, "TMP_Letter", std::string(1, Letters[letterColumn]), 5.2f, Color::White(), {0, 0}, 2);
        auto& columnView = letter.AddComponent<CardColumnView>();
        columnView._animator = &letter.AddComponent<Engine::Animator>(CardClips::ColumnLetter());
        view._cardLetters.push_back(&columnView);
    }
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column) {
            // Cells are numbered row by row from the top left, so the order of _cardCells is the
            // index order: on a 5 x 5 card, row 2, column 2 is cell 12, the middle one. Swapping
            // the loops would break that match.
            const int index = row * size + column;
            CardCellView& cell = BuildCardCell(cells, fmt::format("Cell_{:02}", index),
                                               {left + static_cast<float>(column) * CellPitch,
                                                gridTop - static_cast<float>(row) * CellPitch},
                                               size == 5 ? column : column * 2);
            view._cardCells.push_back(&cell);
        }
    }

    // The bingo button under the card.
    SceneObject& button = Child(card, "BTN_Bingo", {0, -cardSize.y / 2 - 0.52f});
    auto& face = AddSprite(button, "IMG_Button", "Card/Button", Color(0.55f, 0.46f, 0.72f, 1), {0, 0}, 2,
                           {3.1f, 0.88f});
    auto& bingoButton = face.Object().AddComponent<Framework::SpriteRendererButton>();
    // The button's own state transition is off, so it does not restyle the face when hovered or
    // pressed.
    bingoButton.SetTransition(Engine::SelectableTransition::None);
    bingoButton.SetTargetSpriteRenderer(&face);
    AddText(button, "TMP_Bingo", "BINGO", 5.2f, Colors::Background, {0, 0}, 3);
    view._bingoButton = &bingoButton;
    // The animator sits on the parent of the face and the label, so one clip can move both.
    view._bingoButtonAnimation = &button.AddComponent<Engine::Animator>(CardClips::BingoButton());

    // Result overlays over the cells.
    SceneObject& overlays = Child(card, "GRP_Overlays", {0, gridMiddle});
    // Size 3 gives 0.6, which turns the 4.96 wide panel into about 2.98, just over three cells at
    // 0.98.
    const float overlayScale = static_cast<float>(size) / 5;
    overlays.Transform().SetLocalScale({overlayScale, overlayScale, 1});
    SceneObject& good = Overlay(overlays, "GoodBingo", Colors::Win);
    AddText(good, "TMP_Title", "BINGO!", 10, Colors::Gold, {0, 1.65f}, OverlayOrder + 1);
    view._cardPlace = &Place(good, {0, 0.35f});
    view._goodBingoAnimation = &good.AddComponent<Engine::Animator>(CardClips::ResultOverlay());
    view._cardMultiplierView = &Dial(good, {-0.6f, -0.95f});
    // Hidden separately from its overlay, so showing the good bingo alone does not bring up the
    // dial.
    view._cardMultiplierView->Object().SetActive(false);

    SceneObject& jackpot = Overlay(overlays, "Jackpot", Color(0.42f, 0.16f, 0.62f, 1));
    AddText(jackpot, "TMP_Title", "JACKPOT!", 9, Colors::Gold, {0, 1.65f}, OverlayOrder + 1);
    view._jackpotPlace = &Place(jackpot, {0, 0.2f});
    view._jackpotBingoAnimation = &jackpot.AddComponent<Engine::Animator>(CardClips::ResultOverlay());

    SceneObject& bad = Overlay(overlays, "BadBingo", Colors::Bad);
    AddText(bad, "TMP_Title", "BAD BINGO", 8, Color::White(), {0, 0.75f}, OverlayOrder + 1);
    AddText(bad, "TMP_Hint", "Daub only the numbers called", 3.2f, Colors::Soft, {0, -0.1f}, OverlayOrder + 1,
            false);
    // This field takes the overlay object itself, while the good bingo and jackpot fields take an
    // animator; this overlay has none.
    view._badBingoAnimation = &bad;

    SceneObject& lock = Overlay(overlays, "AntiBadBingo", Colors::Dim);
    AddText(lock, "TMP_Title", "CARD LOCKED", 5.5f, Color::White(), {0, 1.2f}, OverlayOrder + 1);
    AddText(lock, "TMP_Hint", "A bad bingo pauses the card", 3.2f, Colors::Soft, {0, 0.5f}, OverlayOrder + 1,
            false);
    view._antiBadBingoTimer =
        &AddText(lock, "TMP_Timer", "--:--", 12, Colors::Gold, {0, -0.75f}, OverlayOrder + 1);
    view._antiBadBingo = &lock;

    // The reward area at the overlays' foot, with its collection-card and egg parts. The card does not know
    // what its place pays (coins or bingo credits come with the round's reward), so its badge shows a
    // trophy, not a currency.
    SceneObject& rewards = Child(overlays, "GRP_Rewards", {0, -2.0f});
    AddSprite(rewards, "IMG_Pill", "Card/Badge", Colors::Background, {0, 0}, OverlayOrder + 1, {3.6f, 0.7f});
    AddSprite(rewards, "IMG_Trophy", "Card/Trophy1", Color::White(), {-1.3f, 0}, OverlayOrder + 2)
        .GetTransform()
        .SetLocalScale({0.5f, 0.5f, 1});
    AddText(rewards, "TMP_Rewards", "REWARD", 3.4f, Color::White(), {0.2f, 0}, OverlayOrder + 2);
    SceneObject& petReward = Child(rewards, "GRP_PetReward", {1.5f, 0.9f});
    // The sprite inside the hidden container, kept separately so that ShowCollectionPet and
    // LoadCollectionArt can set its picture before the container is shown.
    view._petCardRewardSprite =
        &AddSprite(petReward, "IMG_Card", "Items/Pet", Color::White(), {0, 0}, OverlayOrder + 2);
    petReward.SetActive(false);
    SceneObject& eggReward = Child(rewards, "GRP_EggReward", {-1.5f, 0.9f});
    AddSprite(eggReward, "IMG_Egg", "Items/Egg", Color::FromBytes(0xFF, 0xCA, 0x28), {0, 0},
              OverlayOrder + 2);
    eggReward.SetActive(false);
    // The pet and egg parts are inactive on their own as well, so each needs both itself and this
    // container switched on to be seen.
    rewards.SetActive(false);
    view._cardRewardsContainer = &rewards;
    view._petCardRewardContainer = &petReward;
    view._eggCardRewardContainer = &eggReward;

    // The refused-bingo warning above the card.
    SceneObject& watchOut = Child(card, "WatchOut", {0, cardSize.y / 2 + 0.3f});
    AddSprite(watchOut, "IMG_Pill", "Card/Badge", Colors::Bad, {0, 0}, OverlayOrder + 3, {4.4f, 0.62f});
    AddText(watchOut, "TMP_Text", "Watch out! Daub called numbers only", 2.9f, Color::White(), {0, 0},
            OverlayOrder + 4);
    watchOut.SetActive(false);
    view._watchOutBadBingoAnimation = &watchOut;

    view._eggViews.push_back(&BuildEggView(card, {cardSize.x / 2 - 0.12f, cardSize.y / 2 - 0.02f}));
    // The round marks in the card's upper left corner, across from the egg.
    auto mark = [&card, &cardSize](const char* name, const char* sprite, float x) -> SceneObject& {
        auto& icon = AddSprite(card, name, sprite, Color::White(),
                               {-cardSize.x / 2 + x, cardSize.y / 2 - 0.02f}, OverlayOrder + 3);
        icon.GetTransform().SetLocalScale({0.5f, 0.5f, 1});
        icon.Object().SetActive(false);
        return icon.Object();
    };
    view._partnersTokenView = &mark("IMG_PartnersToken", "Items/PartnersToken", 0.12f);
    view._pullTabTokenView = &mark("IMG_PullTabToken", "Items/PullTabToken", 0.62f);
    // Only the templates are kept here; ShowEventItem, for one, makes or moves its instance when
    // there is something to place.
    view._goldenBallTemplate = BuildGoldenBallTemplate();
    view._eventItemTemplate = BuildEventItemTemplate();
    // Level with the bingo button and near the card's right edge. ShowEventItem puts the event
    // item here during a bingo quest, off the grid.
    view._bingoQuestRoot =
        &Child(card, "BingoQuestRoot", {cardSize.x / 2 - 0.55f, -cardSize.y / 2 - 0.52f}).Transform();
    return view;
}

// Builds the golden ball with an amount text that starts hidden. Positions are relative to the
// cell it is placed on.
std::shared_ptr<Engine::SceneTemplate> BuildGoldenBallTemplate() {
    return Engine::SceneTemplate::Build("GoldenBall", [](SceneObject& root) {
        // In the cell's lower left corner, clear of the number.
        auto& ball = AddSprite(root, "IMG_Ball", "Items/GoldenBall", Color::White(), {-0.27f, -0.27f}, 3);
        ball.GetTransform().SetLocalScale({0.42f, 0.42f, 1});
        auto& amount = root.AddComponent<Views::CardCellItemView>();
        amount._itemId = Api::ItemId::GoldenBallTokens;
        // The amount on a small badge that shows with it, at the ball's lower right: below the number, the
        // ball's star left clear.
        amount._textAmount = &AddText(root, "TMP_Amount", "", 2.0f, Color::White(), {0.06f, -0.38f}, 5);
        // Parented to the text's object, so the one SetActive call below hides both; its order of
        // 4 lies between the ball's 3 and the text's 5.
        AddSprite(amount._textAmount->Object(), "IMG_Badge", "Card/Badge", Colors::Bad, {0, 0}, 4,
                  {0.34f, 0.22f});
        amount._textAmount->Object().SetActive(false);
    });
}

// Just a picture, without the item view and amount text that the golden ball carries.
std::shared_ptr<Engine::SceneTemplate> BuildEventItemTemplate() {
    return Engine::SceneTemplate::Build("EventItem", [](SceneObject& root) {
        // In the cell's upper left corner, clear of the number and of the prizes on the right.
        AddSprite(root, "IMG_Item", "Items/EventItem", Color::White(), {-0.27f, 0.27f}, 3)
            .GetTransform()
            .SetLocalScale({0.42f, 0.42f, 1});
    });
}

// The returned view is not needed here: it stays on the root as a component and can be fetched
// from there.
std::shared_ptr<Engine::SceneTemplate> BuildCardViewTemplate() {
    return Engine::SceneTemplate::Build("CardView", [](SceneObject& root) { BuildCardView(root, 5); });
}

// The same builder with three columns and rows, so a change in BuildCardView affects both cards.
std::shared_ptr<Engine::SceneTemplate> BuildSpeedCardViewTemplate() {
    return Engine::SceneTemplate::Build("SpeedCardView", [](SceneObject& root) { BuildCardView(root, 3); });
}

}  // namespace Tovak::BingoClient
