/*
 * Builds the tutorial's pop-ups from code: winning patterns, the two join invitations, the gift
 * pop-up and the rewards. Each builder makes a root filling its parent, has Frame add the
 * backdrop, panel and animator, lays out the panel, then adds the view component and wires its
 * buttons and labels. Gate comes last and lets taps through until the pop-up opens. Positions
 * count x from the parent's centre and y down from its top edge.
 */
#include "onboarding/views/TutorialPopUpTemplates.h"

#include <functional>
#include <string>

#include "framework/contracts/IAudioService.h"
#include "framework/contracts/IClosableManagerViewModel.h"
#include "framework/popups/GenericPopUpTemplate.h"
#include "framework/popups/PopUpTextView.h"
#include "framework/ui/ViewKit.h"
#include "framework/ui/ViewKitControls.h"
#include "framework/ui/ViewKitPopUps.h"
#include "lobby/contracts/popups/LobbyPopUpViews.h"
#include "onboarding/contracts/ITutorialViewModel.h"
#include "onboarding/views/PopUpRaycastGate.h"
#include "onboarding/views/TutorialGiftPopUpView.h"
#include "onboarding/views/TutorialPopupsView.h"
#include "onboarding/views/TutorialRewardPopupView.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/layout/VerticalLayoutGroup.h"
#include "platform/engine/ui/widgets/Button.h"
#include "room/contracts/IShowViewModel.h"
#include "room/contracts/views/AGiftPickerView.h"

namespace Tovak::Application::Views {

namespace {

namespace Kit = Framework::ViewKit;
using Engine::Color;
using Engine::SceneObject;
using Engine::Vector2;

constexpr float CellSide = 52;
constexpr float CellGap = 6;

// A pop-up's frame: the backdrop, the panel of the size given under its top edge, and the pop-up's animator;
// returns the panel.
SceneObject& Frame(SceneObject& root, Vector2 panelSize, float top) {
    auto& rect = root.TransformAs<Engine::RectTransform>();
    // Corner-to-corner anchors with no size delta make the root cover its whole parent.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    Engine::RectTransform& panel = Kit::AddPopUpFrame(root, {.size = panelSize, .top = top}).panel;
    root.AddComponent<Engine::Animator>(Framework::MakePopUpAnimatorController("IMG_Panel"));
    // Closed until opened.
    root.Transform().SetLocalScale({0, 0, 0});
    return panel.Object();
}

Engine::Button& AddButton(SceneObject& parent, std::string name, Vector2 at, Vector2 size,
                          std::string caption, Color color, Engine::Label** captionLabel = nullptr) {
    const Kit::CaptionedButton button = Kit::AddCaptionedButton(parent, std::move(name), at, size, color,
                                                                {.text = std::move(caption), .size = 48});
    // Filled only on request, for a caller whose view changes the caption later.
    if (captionLabel != nullptr) {
        *captionLabel = &button.caption;
    }
    return button.button;
}

// The round pink cross at the panel's top right corner.
Engine::Button& AddCross(SceneObject& panel, float panelWidth) {
    // The cross is placed from the panel's centre, so the width must match the one given to Frame.
    // For 900 it sits at x 380 and spans 335 to 425, 25 short of the panel's edge at 450.
    return Kit::AddIconButton(Kit::PlaceFromTop(panel, "BTN_Close", {panelWidth / 2 - 70, 20}, {90, 90}),
                              Kit::Palette::Pink, "Icons/Close", 50, "IMG_Cross");
}

// A small 5 x 5 card whose marked cells form the pattern.
void AddPattern(SceneObject& parent, std::string name, Vector2 at, std::string caption,
                const std::function<bool(int row, int column)>& marked) {
    // Five cells and four gaps: 5 x 52 + 4 x 6 = 284. The card is then 324 x 394, which leaves 20
    // on each side of the grid and room for the caption below.
    const float side = 5 * CellSide + 4 * CellGap;
    Engine::RectTransform& card = Kit::PlaceFromTop(parent, std::move(name), at, {side + 40, side + 110});
    Kit::AddImage(card, "UI/Panel", Kit::Palette::Background);
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 5; ++column) {
            // x is the cell's centre: column 0 gives -142 + 26 = -116, and each column adds 58, so
            // column 4 lands at 116 and the grid is centred.
            const float x = -side / 2 + CellSide / 2 + static_cast<float>(column) * (CellSide + CellGap);
            const float y = 20 + static_cast<float>(row) * (CellSide + CellGap);
            // Cells are numbered row by row from 0, so row 2, column 3 is "Cell_13".
            Engine::RectTransform& cell = Kit::PlaceFromTop(
                card.Object(), "Cell_" + std::to_string(row * 5 + column), {x, y}, {CellSide, CellSide});
            Kit::AddImage(cell, "UI/Panel", marked(row, column) ? Kit::Palette::Gold : Kit::Palette::Cell);
        }
    }
    // The grid ends at 20 + 284 = 304; the caption starts at 318 and ends at 378, inside the
    // card's 394.
    Kit::AddLabel(Kit::PlaceFromTop(card.Object(), "TMP_Caption", {0, side + 34}, {side + 30, 60}),
                  std::move(caption), 38, Kit::Palette::Soft);
}

// Taps pass through the pop-up while it is closed.
void Gate(Framework::APopUpView& popUp) {
    auto& gate = popUp.Object().AddComponent<PopUpRaycastGate>();
    // The gate subscribes at its start only if both references are set, so both are filled in
    // here.
    gate._popUp = &popUp;
    gate._group = &popUp.Object().AddComponent<Engine::CanvasGroup>();
    // The gate reacts to opening and closing only, so the closed state has to be set by hand at
    // the start.
    gate._group->SetBlocksRaycasts(false);
}

}  // namespace

WinningPatternsPopupView& BuildWinningPatternsPopUp(SceneObject& parent) {
    Engine::RectTransform& rect = Kit::Inset(parent, "WinningPatternsPopup", 0);
    SceneObject& root = rect.Object();
    SceneObject& panel = Frame(root, {940, 1240}, 300);
    Kit::AddLabel(Kit::PlaceFromTop(panel, "TMP_Title", {0, 40}, {880, 90}), "WINNING PATTERNS", 70,
                  Kit::Palette::Gold);
    Kit::AddLabel(Kit::PlaceFromTop(panel, "TMP_Hint", {0, 130}, {880, 60}),
                  "Daub any of these to call BINGO!", 40, Kit::Palette::Soft, Engine::FontStyle::Normal);
    // Four cards in two rows, each showing one example of its kind; here the middle row, cells 10
    // to 14. Cards 324 wide at -215 and 215 leave 106 between them, and the first row ends at 614,
    // above the second at 640.
    AddPattern(panel, "GRP_Row", {-215, 220}, "ACROSS", [](int row, int) { return row == 2; });
    AddPattern(panel, "GRP_Column", {215, 220}, "DOWN", [](int, int column) { return column == 0; });
    AddPattern(panel, "GRP_Diagonal", {-215, 640}, "DIAGONAL",
               [](int row, int column) { return row == column; });
    // Both coordinates must be at an end, which marks just cells 0, 4, 20 and 24.
    AddPattern(panel, "GRP_Corners", {215, 640}, "CORNERS",
               [](int row, int column) { return (row == 0 || row == 4) && (column == 0 || column == 4); });
    auto& view = root.AddComponent<WinningPatternsPopupView>();
    // This pop-up has no cross: the green button is its close button.
    view._closeButton = &AddButton(panel, "BTN_GotIt", {0, 1090}, {420, 110}, "GOT IT!", Kit::Palette::Green);
    Gate(view);
    return view;
}

namespace {

TutorialJoinPopupView& BuildJoinPopUp(SceneObject& parent, std::string name, const char* title,
                                      const char* text, const char* icon, const char* join) {
    // Shared by both invitations, which differ only in name, texts and icon, so a layout change
    // here affects both.
    SceneObject& root = Kit::Inset(parent, std::move(name), 0).Object();
    SceneObject& panel = Frame(root, {900, 860}, 520);
    Engine::RectTransform& disc = Kit::PlaceFromTop(panel, "IMG_Disc", {0, 60}, {240, 240});
    Kit::AddImage(disc, "UI/Circle", Kit::Palette::Gold, Engine::ImageType::Simple);
    Kit::AddImage(Kit::Centred(disc.Object(), "IMG_Icon", {150, 150}), icon, Kit::Palette::Panel,
                  Engine::ImageType::Simple);
    Kit::AddLabel(Kit::PlaceFromTop(panel, "TMP_Title", {0, 330}, {840, 90}), title, 66, Kit::Palette::Gold);
    Engine::Label& body = Kit::AddLabel(Kit::PlaceFromTop(panel, "TMP_Text", {0, 440}, {780, 170}), text, 42,
                                        Kit::Palette::Soft, Engine::FontStyle::Normal);
    // The texts are whole sentences, too long for one line of the 780-wide box; the wrapped lines
    // have 170 of height before the button at 660.
    body.SetWordWrapping(true);
    auto& view = root.AddComponent<TutorialJoinPopupView>();
    view._confirmButton = &AddButton(panel, "BTN_Join", {0, 660}, {480, 120}, join, Kit::Palette::Green);
    // Must stay equal to the panel width passed to Frame above.
    view._closeButton = &AddCross(panel, 900);
    Gate(view);
    return view;
}

}  // namespace

TutorialPopupsView& BuildTutorialJoinPopUps(SceneObject& parent) {
    SceneObject& root = Kit::Inset(parent, "TutorialPopups", 0).Object();
    // The holder has no frame or gate of its own. Both invitations are built closed beneath it,
    // and the holder's view gets a reference to each; nothing is chosen between them here.
    auto& view = root.AddComponent<TutorialPopupsView>();
    view._onlineView = &BuildJoinPopUp(
        root, "TutorialJoinOnline", "THE SHOW IS LIVE!",
        "Your host is on air now: join the room and play your first round live.", "Icons/Play", "JOIN NOW");
    view._offlineView = &BuildJoinPopUp(root, "TutorialJoinOffline", "YOUR FIRST GAME",
                                        "Learn to play in a quick round of your own, then meet the hosts.",
                                        "Icons/Smile", "PLAY NOW");
    return view;
}

TutorialGiftPopUpView& BuildTutorialGiftPopUp(SceneObject& parent, const GiftPickerBuilder& picker) {
    SceneObject& root = Kit::Inset(parent, "TutorialGiftPopUp", 0).Object();
    SceneObject& panel = Frame(root, {1000, 1000}, 440);
    Kit::AddLabel(Kit::PlaceFromTop(panel, "TMP_Title", {0, 40}, {760, 90}), "SEND A GIFT", 66,
                  Kit::Palette::Gold);
    auto& view = root.AddComponent<TutorialGiftPopUpView>();
    view._closeButton = &AddCross(panel, 1000);
    // The picker is supplied by the caller and may be empty. The pop-up is then built without one,
    // and SEND finds no chosen gift and sends nothing.
    if (picker) {
        view._giftView = &picker(Kit::PlaceFromTop(panel, "GRP_Picker", {0, 150}, {940, 640}).Object());
    }
    // Two buttons 440 wide at -235 and 235 leave a gap of 30 between them. They start at 820,
    // below the picker area's end at 790.
    view._buyButton =
        &AddButton(panel, "BTN_BuyCoins", {-235, 820}, {440, 130}, "BUY COINS", Kit::Palette::Green);
    Engine::Label* sendCaption = nullptr;
    view._sendButton =
        &AddButton(panel, "BTN_Send", {235, 820}, {440, 130}, "SEND", Kit::Palette::Pink, &sendCaption);
    // The view overwrites this label with the seconds left after a send, then puts "SEND" back.
    view._sendButtonText = sendCaption;
    Gate(view);
    return view;
}

TutorialRewardPopupView& BuildTutorialRewardPopUp(SceneObject& parent) {
    SceneObject& root = Kit::Inset(parent, "TutorialRewardPopUp", 0).Object();
    SceneObject& panel = Frame(root, {1040, 940}, 440);
    Kit::AddLabel(Kit::PlaceFromTop(panel, "TMP_Title", {0, 40}, {900, 90}), "YOUR REWARDS", 66,
                  Kit::Palette::Gold);
    Engine::RectTransform& list = Kit::PlaceFromTop(panel, "GRP_Rewards", {0, 160}, {1000, 570});
    // The list is left empty here. Rows added to it stack from the top, centred and 30 apart,
    // keeping their own size because the layout neither controls nor stretches them. Three rows
    // 170 high, for instance, would fill it exactly: 3 x 170 + 2 x 30 = 570.
    auto& layout = list.Object().AddComponent<Engine::VerticalLayoutGroup>();
    layout.SetSpacing(30);
    layout.SetChildAlignment(Engine::TextAnchor::UpperCenter);
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandHeight(false);
    auto& view = root.AddComponent<TutorialRewardPopupView>();
    // The view gets the list object itself, so rows placed under it fall under the layout above.
    view._rewardList = &list.Object();
    view._closeButton =
        &AddButton(panel, "BTN_Collect", {0, 780}, {440, 120}, "COLLECT", Kit::Palette::Green);
    Gate(view);
    return view;
}

}  // namespace Tovak::Application::Views
