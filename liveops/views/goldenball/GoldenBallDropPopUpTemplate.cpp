/*
 * Assembles the drop pop-up's whole template in code: the backdrop, the panel with its controls
 * and track, the rules panel over them, and the unbuilt board with the installer of its ball pool.
 * Build adds the view component early and stores each part in it as the part is made, so the
 * finished template carries its own wiring. Positions are literal units that depend on each other,
 * so moving one row or column means checking its neighbours.
 */
#include "liveops/views/goldenball/GoldenBallDropPopUpTemplate.h"

#include <string>

#include "framework/popups/GenericPopUpTemplate.h"
#include "framework/ui/ViewKit.h"
#include "framework/ui/ViewKitPopUps.h"
#include "liveops/views/goldenball/Ball.h"
#include "liveops/views/goldenball/GameField.h"
#include "liveops/views/goldenball/GoldenBallDropInfoPopup.h"
#include "liveops/views/goldenball/GoldenBallDropMonoInstaller.h"
#include "liveops/views/goldenball/GoldenBallDropPopupView.h"
#include "liveops/views/goldenball/GoldenBallDropProgressTemplate.h"
#include "liveops/views/goldenball/GoldenBallDropProgressView.h"
#include "liveops/views/goldenball/GoldenBallMilestoneRewardPopUpTemplate.h"
#include "liveops/views/goldenball/GoldenBallTokenTargetView.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/LayoutIntent.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::Views::GoldenBallDropPopUpTemplate {
namespace {

namespace Kit = Framework::ViewKit;
using Engine::Color;
using Engine::RectTransform;

constexpr float Width = Kit::NearFullScreenPopUp.x;
constexpr float Height = Kit::NearFullScreenPopUp.y;
// The board's centre left of the panel's, for the track's column on the right.
constexpr float BoardX = -100;
// The dark label of the gold multiplier button; the other labelled buttons use white.
constexpr Color Ink = Color::FromBytes(0x4A, 0x25, 0x00);

// A button with a face of the sprite and a one-line label; the label is returned.
Engine::Label& AddButton(RectTransform& rect, const char* sprite, Color color, const std::string& text,
                         float size, Color ink, Engine::Button*& made) {
    // The sprite is compared as a std::string because comparing two const char* would compare
    // addresses. The circle is drawn whole, and other sprites are sliced so that their corners
    // keep their shape when stretched.
    Engine::Image& face = Kit::AddImage(
        rect, sprite, color,
        std::string(sprite) == "UI/Circle" ? Engine::ImageType::Simple : Engine::ImageType::Sliced);
    Engine::Label& label = Kit::AddLabel(Kit::Inset(rect.Object(), "TMP_Label", 12), text, size, ink);
    label.SetWordWrapping(false);
    auto& button = rect.Object().AddComponent<Engine::Button>();
    button.SetTargetGraphic(&face);
    // The button goes out through the reference parameter because the return value is already
    // taken by the label.
    made = &button;
    return label;
}

// Builds the rules panel hidden, under the given parent, and returns its component. The close
// button is stored in the view here, since the caller gets only the panel back.
GoldenBallDropInfoPopup& BuildInfoPanel(Engine::SceneObject& panel, GoldenBallDropPopupView& view) {
    RectTransform& cover = Kit::Inset(panel, "GoldenBallDropInfoPopup", 0);
    Kit::AddImage(cover, "UI/Panel", Kit::PopUpDim);
    Engine::LayoutIntent::Declare(cover.Object(), Engine::LayoutIntent::LiesOver,
                                  "the rules panel covers the board and its controls while it is shown");
    RectTransform& box = Kit::Centred(cover.Object(), "Box", {860, 980});
    Kit::AddImage(box, "UI/Panel", Kit::Palette::Gold);
    // The inner box is 24 smaller each way than the gold one behind it, which leaves a gold border
    // 12 wide on each side.
    RectTransform& inner = Kit::Centred(box.Object(), "Inner", {836, 956});
    Kit::AddImage(inner, "UI/Panel", Kit::Palette::Panel);
    Kit::AddLabel(Kit::PlaceFromTop(inner.Object(), "TMP_Title", {0, 50}, {760, 90}), "HOW TO PLAY", 64,
                  Kit::Palette::Gold)
        .SetWordWrapping(false);
    const char* rules[] = {
        "Pick a multiplier: each ball costs that many golden balls.",
        "Press DROP under a tube to send the balls down the board.",
        "Each basket pays its points; bumpers pay tokens when charged.",
        "Points fill the track and reach its rewards.",
    };
    // Rows start at 180, 330, 480 and 630 and are 130 tall, so the last ends at 760, above the
    // button at 800. A fifth rule would run into the button.
    float y = 180;
    for (const char* rule : rules) {
        Kit::AddLabel(Kit::PlaceFromTop(inner.Object(), "TMP_Rule", {0, y}, {720, 130}), rule, 42,
                      Kit::Palette::Soft, Engine::FontStyle::Normal)
            .SetWordWrapping(true);
        y += 150;
    }
    RectTransform& button = Kit::PlaceFromTop(inner.Object(), "BTN_CloseInfo", {0, 800}, {520, 120});
    Engine::Button* closeInfo = nullptr;
    // The text is left empty because GoldenBallDropInfoPopup::Show sets it at each showing.
    Engine::Label& buttonText =
        AddButton(button, "UI/Button", Kit::Palette::Green, "", 54, Color::White(), closeInfo);
    view._closeInfoButton = closeInfo;
    auto& info = cover.Object().AddComponent<GoldenBallDropInfoPopup>();
    info._buttonText = &buttonText;
    // The panel starts inactive, so the board is uncovered until Show is called.
    cover.Object().SetActive(false);
    return info;
}

}  // namespace

std::shared_ptr<Engine::SceneTemplate> Build() {
    auto made = Engine::SceneTemplate::Create<RectTransform>("GoldenBallDropPopup");
    Engine::SceneObject& root = made->Root();
    auto& rootRect = root.TransformAs<RectTransform>();
    // Anchors at opposite corners with a zero size delta make the root fill its parent at whatever
    // size that has.
    rootRect.SetAnchors({0, 0}, {1, 1});
    rootRect.SetSizeDelta({0, 0});
    // The backdrop is a child of the root and not of the panel, so it does not scale with the
    // panel in the opening animation.
    Kit::Inset(root, "Backdrop", 0).Object().AddComponent<Engine::Image>().SetColor(Kit::PopUpDim);
    RectTransform& panelRect = Kit::Centred(root, "Panel", {Width, Height});
    Kit::AddImage(panelRect, "UI/Panel", Kit::Palette::Background);
    Engine::SceneObject& panel = panelRect.Object();
    auto& view = root.AddComponent<GoldenBallDropPopupView>();

    // The header: rules on the left, the title, the close cross on the right.
    RectTransform& header = Kit::PlaceFromTop(panel, "Header", {0, 0}, {Width, 150});
    Kit::AddImage(header, "UI/Panel", Kit::Palette::Purple);
    Kit::AddLabel(Kit::Centred(header.Object(), "TMP_Title", {740, 100}), "GOLDEN BALL DROP", 56,
                  Kit::Palette::Gold)
        .SetWordWrapping(false);
    // A scratch pointer that each AddButton call below overwrites, so its value has to be stored
    // in the view before the next call.
    Engine::Button* button = nullptr;
    RectTransform& info =
        Kit::Place(header.Object(), "BTN_Info", {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {80, 0}, {96, 96});
    AddButton(info, "UI/Circle", Kit::Palette::Blue, "?", 56, Color::White(), button);
    view._infoButton = button;
    RectTransform& close =
        Kit::Place(header.Object(), "BTN_Close", {1, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {-80, 0}, {96, 96});
    Kit::AddImage(close, "UI/Circle", Kit::Palette::Pink, Engine::ImageType::Simple);
    Kit::AddImage(Kit::Centred(close.Object(), "Icon", {60, 60}), "Icons/Close", Color::White(),
                  Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    auto& closeButton = close.Object().AddComponent<Engine::Button>();
    // The target graphic is the pink circle on the button's own object, not the cross, which is an
    // image on a child.
    closeButton.SetTargetGraphic(close.Object().GetComponent<Engine::Image>());
    view._closeButton = &closeButton;

    // The balance on the left, the multiplier stepper on the right.
    RectTransform& balance = Kit::Place(panel, "Balance", {0, 1}, {0, 1}, {0, 1}, {40, -175}, {420, 110});
    Kit::AddImage(balance, "UI/Button", Kit::Palette::Panel);
    Kit::AddImage(
        Kit::Place(balance.Object(), "IMG_Token", {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {60, 0}, {76, 76}),
        "UI/Circle", Color::FromBytes(0xFF, 0xC4, 0x00), Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    // The anchors stretch with the balance box, so the size is an offset from its 420 by 110: the
    // text is 290 by 90. Moved 50 right, it runs from 115 to 405, clear of the token, which ends
    // at 98.
    Engine::Label& balanceText = Kit::AddLabel(
        Kit::Place(balance.Object(), "TMP_Balance", {0, 0}, {1, 1}, {0.5f, 0.5f}, {50, 0}, {-130, -20}), "0",
        56, Color::White());
    balanceText.SetWordWrapping(false);
    view._balanceText = &balanceText;
    // The balance box is both the target component's rectangle and the object the view holds as
    // the place where tokens land.
    balance.Object().AddComponent<GoldenBallTokenTargetView>()._target = &balance;
    view._flyingTokenTargetView = &balance.Object();

    RectTransform& stepper = Kit::Place(panel, "Multiplier", {1, 1}, {1, 1}, {1, 1}, {-40, -175}, {480, 110});
    Kit::AddImage(stepper, "UI/Button", Kit::Palette::Panel);
    Kit::AddLabel(Kit::Place(stepper.Object(), "TMP_Caption", {0, 0}, {0, 1}, {0, 0.5f}, {20, 0}, {250, -20}),
                  "MULTIPLIER", 32, Kit::Palette::Soft)
        .SetWordWrapping(false);
    // Within the box's width of 480 the button runs from 288 to 468, and the caption ends at 270,
    // so a longer caption needs a narrower button.
    RectTransform& step =
        Kit::Place(stepper.Object(), "BTN_Multiplier", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-12, 0}, {180, 88});
    view._multiplierText = &AddButton(step, "UI/Button", Kit::Palette::Gold, "x1", 52, Ink, button);
    view._multiplierButton = button;

    // The board on the left, drawn where it is built (its origin at the area's centre); the milestone
    // track in the column on its right.
    view._boardArea = &Kit::PlaceFromTop(panel, "BoardArea", {BoardX, 290}, {800, 1240});
    view._progressView = &GoldenBallDropProgressTemplate::Build(panel, {415, 300}, {190, 1490});
    // Both of these are held as templates and are not placed under the panel.
    view._milestoneRewardPopUp = GoldenBallMilestoneRewardPopUpTemplate::Build();
    view._notEnoughFundsPopUp = Framework::BuildGenericPopUpTemplate();

    // The rows below the board are stacked by hand: the area ends at 290 + 1240 = 1530, the cost
    // line runs from 1580 to 1636, and the drop buttons start at 1660.
    Engine::Label& cost = Kit::AddLabel(Kit::PlaceFromTop(panel, "TMP_DropCost", {BoardX, 1580}, {760, 56}),
                                        "", 40, Kit::Palette::Soft);
    cost.SetWordWrapping(false);
    view._dropCostText = &cost;
    for (int tube = 0; tube < GameField::Tubes; ++tube) {
        // Places each button under its tube, three board units apart and scaled to the panel: tube
        // 1 is on the board's centre line and tube 0 is three units to its left. A change to the
        // tubes' spacing on the board has to be repeated here.
        const float x = BoardX + (tube - 1) * 3.0f * GoldenBallDropPopupView::BoardScale;
        RectTransform& drop =
            Kit::PlaceFromTop(panel, "BTN_Drop_" + std::to_string(tube), {x, 1660}, {200, 112});
        AddButton(drop, "UI/Button", Kit::Palette::Green, "DROP", 50, Color::White(), button);
        // Buttons are added in tube order, so a button's index in the list is its tube's number.
        view._dropBallButtons.emplace_back(button);
    }

    // Built after the panel's other children, so that it lies over them while it is shown.
    view._infoPanel = &BuildInfoPanel(panel, view);
    // The name has to stay that of the child created above, since it tells the animation what to
    // scale.
    root.AddComponent<Engine::Animator>(Framework::MakePopUpAnimatorController("Panel"));

    // The board, unbuilt, under the root (the opening's animation scales the panel only), its balls from the
    // pop-up's own context.
    GameField& field = root.CreateChild("GameField").AddComponent<GameField>();
    // Balls get a child of their own under the field, which keeps them apart from whatever else
    // the field holds.
    field._ballsContainer = &field.Object().CreateChild("Balls").Transform();
    view._gameField = &field;
    auto& installer = root.AddComponent<GoldenBallDrop::GoldenBallDropMonoInstaller>();
    // The installer throws when its template or its container is not set, so both are assigned
    // here. Using the field's own container puts the pooled balls where the field looks for them.
    installer._ballTemplate = Ball::Template();
    installer._ballsContainer = field._ballsContainer;
    return made;
}

}  // namespace Tovak::Views::GoldenBallDropPopUpTemplate
