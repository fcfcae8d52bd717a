/*
 * Builds the buddy's three in-world panels and its explaining pop-up from code. Each panel builder
 * adds the view component to the object it is given, creates the child sprites and texts, and
 * stores references to them in the view, so the view finds its parts set when it starts. Parts
 * that a view switches on later are left inactive. The pop-up builder starts from the shared
 * pop-up frame instead and returns a template.
 */
#include "bingo/views/buddy/BuddyTemplates.h"

#include <string>

#include "bingo/views/RoundScreenColors.h"
#include "bingo/views/WorldShapes.h"
#include "bingo/views/buddy/BingoBuddyCardsPanelView.h"
#include "bingo/views/buddy/BingoBuddyInfoPopupView.h"
#include "bingo/views/buddy/BingoBuddyStatePanelView.h"
#include "bingo/views/buddy/BingoBuddySwitchPanelView.h"
#include "bingo/views/popups/BingoPopUpFrame.h"
#include "framework/sprites/SpriteRendererButton.h"
#include "framework/ui/ViewKit.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/render/DrawnSprites.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/WorldText.h"

namespace Tovak::BingoClient::Views::BingoBuddy {
namespace {

namespace Colors = RoundScreenColors;
namespace Kit = Framework::ViewKit;
using Engine::Color;
using WorldShapes::AddSprite;
using WorldShapes::AddText;

// Sorting orders in the panels are offsets from this base, so their layers move together; the
// highest is Order + 8, the headers of the enlarged cards.
constexpr int Order = 20;

}  // namespace

// The view is added to the given object itself, so its Object().SetActive hides everything built
// below.
BingoBuddyStatePanelView& BuildBingoBuddyStatePanel(Engine::SceneObject& object) {
    auto& view = object.AddComponent<BingoBuddyStatePanelView>();
    AddSprite(object, "IMG_Panel", "Card/Panel", Colors::Dim, {0, 0}, Order, {4.2f, 1.4f});
    using State = BingoBuddyStatePanelView::BuddyState;
    // One row yields a face, an icon reference and a message, which keeps the two lists in the
    // view aligned.
    const struct {
        State state;
        Color color;
        const char* message;
    } moods[] = {{State::Sleep, Colors::Soft, "Zzz... see you when\nthe buddy time starts!"},
                 {State::Sad, Kit::Palette::Blue, "Switch me on and\nI'll play cards for you!"},
                 {State::Waving, Colors::Gold, "Let's win this round together!"}};
    for (const auto& mood : moods) {
        Engine::SpriteRenderer& face =
            AddSprite(object, "IMG_Mood_" + std::to_string(static_cast<int>(mood.state)), "UI/Circle",
                      mood.color, {-1.55f, 0}, Order + 1, {1.1f, 1.1f});
        AddSprite(face.Object(), "IMG_Face", "Icons/Smile", Colors::Number, {0, 0}, Order + 2, {0.8f, 0.8f});
        // The three faces lie on the same spot, so they all start hidden and SetState lights the
        // one that fits.
        face.Object().SetActive(false);
        view._stateIcons.emplace_back(&face.Object());
        // Pushed in the same pass as the icon: SetState finds the icon by the position of this
        // entry.
        view._mapBuddyStates.push_back({mood.state, mood.message});
    }

    Engine::SceneObject& bubble = object.CreateChild("GRP_Bubble");
    // Over the panel's own width, clear of the cards panel's bubbles beside it.
    bubble.Transform().SetLocalPosition({0, 1.45f, 0});
    AddSprite(bubble, "IMG_Bubble", "Card/Panel", Color::White(), {0, 0}, Order + 3, {4.2f, 1.2f});
    auto& message = bubble.AddComponent<Framework::BubbleMessageView>();
    message._textMessage =
        &AddText(bubble, "TMP_Message", "", 2.5f, Colors::Number, {0, 0}, Order + 4, false);
    // Starts hidden and without text; the mood messages arrive through SetState.
    bubble.SetActive(false);
    view._bubbleMessage = &message;

    AddText(object, "TMP_Title", "BINGO BUDDY", 2.4f, Color::White(), {0, 0.22f}, Order + 2);
    // The time text is a child of this object, so SetState hides it by switching the parent off.
    Engine::SceneObject& start = object.CreateChild("GRP_StartTime");
    start.Transform().SetLocalPosition({0, 0, 0});
    view._textStartTime = &AddText(start, "TMP_StartTime", "", 3.4f, Colors::Gold, {0, -0.28f}, Order + 2);
    view._panelStartTime = &start;

    Engine::SpriteRenderer& info =
        AddSprite(object, "BTN_Info", "UI/Circle", Kit::Palette::Purple, {1.6f, 0}, Order + 1, {0.9f, 0.9f});
    AddText(info.Object(), "TMP_Info", "i", 5, Color::White(), {0, 0}, Order + 3);
    // The button's colours are the face's own, so it keeps the purple.
    auto& button = info.Object().AddComponent<Framework::SpriteRendererButton>();
    // The block is taken as a copy, changed and set back, so colours not named on the next line
    // keep their values.
    Engine::ColorBlock colors = button.colors();
    colors.normalColor = colors.highlightedColor = colors.selectedColor = Kit::Palette::Purple;
    button.SetColors(colors);
    button.SetTargetSpriteRenderer(&info);
    // The disc carries the label and the button, so switching this one object takes all three
    // away.
    view._buttonInfo = &info.Object();
    return view;
}

// Builds the switch from two faces of the same size: the track takes the presses as the toggle's
// target, and the coloured face with the ON label lies exactly over it as the toggle's graphic.
BingoBuddySwitchPanelView& BuildBingoBuddySwitchPanel(Engine::SceneObject& object) {
    auto& view = object.AddComponent<BingoBuddySwitchPanelView>();
    AddSprite(object, "IMG_Panel", "Card/Panel", Colors::Dim, {0, 0}, Order, {3.4f, 1.4f});
    AddText(object, "TMP_Buddy", "BUDDY", 3, Color::White(), {-0.8f, 0.3f}, Order + 1);
    Engine::SpriteRenderer& track = AddSprite(object, "BTN_Switch", "Card/Button", Colors::CardRim,
                                              {0.9f, 0.05f}, Order + 1, {1.4f, 0.7f});
    auto& toggle = track.Object().AddComponent<Framework::SpriteToggle>();
    toggle._target = &track;
    Engine::SpriteRenderer& on =
        AddSprite(track.Object(), "IMG_On", "Card/Button", Colors::Win, {0, 0}, Order + 2, {1.4f, 0.7f});
    AddText(on.Object(), "TMP_On", "ON", 2.6f, Color::White(), {0, 0}, Order + 3);
    toggle._graphic = &on;
    view._toggle = &toggle;

    Engine::SceneObject& end = object.CreateChild("GRP_EndTime");
    end.Transform().SetLocalPosition({-0.8f, -0.3f, 0});
    view._textEndTime = &AddText(end, "TMP_EndTime", "", 2.6f, Colors::Gold, {0, 0}, Order + 1);
    // The parent of the time text, so the view can hide the time and leave the switch in place.
    view._panelEndTime = &end;
    return view;
}

// Builds the panel in two sizes, a small block of mini cards that is always present and an
// enlarged row above it that starts hidden, then adds the two bubbles.
BingoBuddyCardsPanelView& BuildBingoBuddyCardsPanel(Engine::SceneObject& object) {
    auto& view = object.AddComponent<BingoBuddyCardsPanelView>();
    using Framework::Condition;
    // These conditions do not overlap, so one entry at most matches a count: 1 gives 1.4, 2 gives
    // 1.2 and 4 gives 1.
    view._mapMiniCards = MiniCardsMapping({{Condition::Equals, 1, {1.4f, 1.4f, 1}},
                                           {Condition::Equals, 2, {1.2f, 1.2f, 1}},
                                           {Condition::Greater, 2, {1, 1, 1}}});
    AddSprite(object, "IMG_Panel", "Card/Panel", Colors::Dim, {0, 0}, Order, {2.2f, 1.4f});
    auto& mini = object.CreateChild<Engine::RectTransform>("GRP_MiniCards");
    mini.SetSizeDelta({2, 1.2f});
    // Parity picks the column and the first two cards the upper row: card 0 is at (-0.34, 0.22)
    // and card 3 at (0.34, -0.22). The block measures 1.28 by 0.82, and even at scale 1.4 its 1.79
    // by 1.15 stays within the 2.2 by 1.4 panel.
    for (int card = 0; card < 4; ++card) {
        AddSprite(mini.Object(), "IMG_MiniCard_" + std::to_string(card), "Card/Panel", Colors::CardFace,
                  {(card % 2 == 0 ? -0.34f : 0.34f), (card < 2 ? 0.22f : -0.22f)}, Order + 1, {0.6f, 0.38f});
    }
    view._gridMiniCards = &mini;

    Engine::SceneObject& panel = object.CreateChild("GRP_PanelCards");
    panel.Transform().SetLocalPosition({-0.4f, 3.4f, 0});
    // Sorted from Order + 5 up, so the enlarged cards cover the mini cards at Order + 1.
    view._backgroundCards =
        &AddSprite(panel, "IMG_Background", "Card/Panel", Colors::CardRim, {0, 0}, Order + 5, {7.4f, 4});
    auto& grid = panel.CreateChild<Engine::RectTransform>("GRP_Cards");
    grid.SetSizeDelta({6.6f, 3});
    for (int card = 0; card < 4; ++card) {
        // Centres run -2.48, -0.83, 0.82, 2.47. Cards 1.5 wide at a step of 1.65 leave gaps of
        // 0.15, and the row ends at about 3.23 on either side, inside the 6.6 wide grid.
        Engine::SpriteRenderer& face =
            AddSprite(grid.Object(), "IMG_Card_" + std::to_string(card), "Card/Panel", Colors::CardFace,
                      {-2.48f + 1.65f * static_cast<float>(card), 0}, Order + 6, {1.5f, 2.6f});
        AddSprite(face.Object(), "IMG_Header", "Card/Cell", Colors::CardRim, {0, 0.95f}, Order + 7,
                  {1.3f, 0.4f});
        AddText(face.Object(), "TMP_Header", "BINGO", 2.4f, Color::White(), {0, 0.95f}, Order + 8);
        for (int cell = 0; cell < 25; ++cell) {
            // Cells run row by row from the upper left: the remainder by 5 is the column, the
            // quotient the row. Cell 0 sits at (-0.5, 0.5) and cell 24 at (0.5, -0.58).
            const Engine::Vector2 at{0.25f * static_cast<float>(cell % 5 - 2),
                                     0.5f - 0.27f * static_cast<float>(cell / 5)};
            // Cell 12 is column 2 of row 2, the middle of the card, and gets its own colour.
            AddSprite(face.Object(), "IMG_Cell_" + std::to_string(cell), "Card/Cell",
                      cell == 12 ? Colors::Gold : Colors::Cell, at, Order + 7, {0.22f, 0.24f});
        }
    }
    view._gridCards = &grid;
    // Switched off only after its children are in place; the view shows it on a press.
    panel.SetActive(false);
    view._panelCards = &panel;

    Engine::SceneObject& bubble = object.CreateChild("GRP_BubbleBingo");
    bubble.Transform().SetLocalPosition({0, 1.2f, 0});
    AddSprite(bubble, "IMG_Bubble", "Card/Panel", Colors::Gold, {0, 0}, Order + 3, {2.2f, 0.7f});
    auto& message = bubble.AddComponent<Framework::BubbleMessageView>();
    message._textMessage = &AddText(bubble, "TMP_Message", "BINGO!", 3.2f, Colors::Number, {0, 0}, Order + 4);
    bubble.SetActive(false);
    view._bubbleBingo = &message;

    // Above the bingo bubble, so that both can show at once, no wider than the state panel's bubble leaves.
    Engine::SceneObject& caught = object.CreateChild("GRP_BubbleYouGot");
    // The bingo bubble spans 0.85 to 1.55 in height and this one 1.63 to 2.37, which leaves 0.08
    // between them.
    caught.Transform().SetLocalPosition({0, 2.0f, 0});
    AddSprite(caught, "IMG_Bubble", "Card/Panel", Color::White(), {0, 0}, Order + 3, {2.4f, 0.74f});
    auto& catchBubble = caught.AddComponent<Application::CollectionBubbleMessageView>();
    Engine::SpriteRenderer& disc =
        AddSprite(caught, "IMG_IconDisc", "UI/Circle", Colors::Gold, {-0.82f, 0}, Order + 4, {0.56f, 0.56f});
    // The star is the sprite the icon starts with; as a child of the disc it moves along with it.
    catchBubble._icon = &AddSprite(disc.Object(), "IMG_Icon", "Icons/Star", Colors::Number, {0, 0}, Order + 5,
                                   {0.38f, 0.38f});
    // Shifted right by 0.28 to make room for the disc, whose right edge is at -0.54.
    catchBubble._textMessage =
        &AddText(caught, "TMP_Message", "", 2.5f, Colors::Number, {0.28f, 0}, Order + 4);
    caught.SetActive(false);
    view._bubbleYouGot = &catchBubble;
    return view;
}

// The view goes on the template's root, and its close and confirm buttons are taken from the
// frame, so the frame must be built first. The caller receives shared ownership of the template.
std::shared_ptr<Engine::SceneTemplate> BuildBingoBuddyInfoPopUp() {
    BingoPopUpFrame frame = BingoPopUpFrame::Build("BingoBuddyInfoPopUp", "BINGO BUDDY",
                                                   "While the buddy time runs, your buddy plays extra cards "
                                                   "beside yours. Switch it on to share its bingos!",
                                                   1000);
    auto& view = frame.popUp->Root().AddComponent<BingoBuddyInfoPopupView>();
    view._closeButton = frame.closeButton;
    Engine::RectTransform& disc = Kit::PlaceFromTop(*frame.panel, "IMG_Buddy", {0, 380}, {240, 240});
    Kit::AddImage(disc, "UI/Circle", Colors::Gold, Engine::ImageType::Simple);
    // The picture lies over the disc and takes no raycasts, so it does not catch touches itself.
    Kit::AddImage(Kit::Centred(disc.Object(), "Icon", {160, 160}), "Icons/Smile", Colors::Number,
                  Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    view._confirmButton = &frame.AddButton("BTN_Confirm", "GOT IT", 0, 760, 460, true);
    return frame.popUp;
}

}  // namespace Tovak::BingoClient::Views::BingoBuddy
