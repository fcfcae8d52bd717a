/*
 * Connects the round screen's pop-up addresses with the functions that build their templates. Add
 * hands the catalogue one builder per address, some defined here and others in neighbouring
 * modules, so the service can later load a pop-up by address alone. The two bingos-left pop-ups
 * grow from BingosLeftFrame, which wires the shared parts to the view, after which each builder
 * adds its own buttons. Pop-ups listed in the StandIns table are made from the framework's generic
 * template with their own name, texts and icon.
 */
#include "bingo/views/popups/BingoPopUpTemplates.h"

#include <string>

#include "bingo/views/buddy/BuddyTemplates.h"
#include "bingo/views/popups/BingoPopUpFrame.h"
#include "bingo/views/popups/LateRoundJoinConfirmationPopUpView.h"
#include "bingo/views/popups/NotEnoughLuckyCoinsPopUpTemplate.h"
#include "bingo/views/popups/PromptPopUpTemplates.h"
#include "bingo/views/rules/RulesPopUpTemplates.h"
#include "bingo/views/winners/WinnerPopUpTemplate.h"
#include "framework/popups/GenericPopUpTemplate.h"
#include "framework/popups/PopUpIconView.h"
#include "framework/popups/PopUpTextView.h"
#include "framework/ui/ViewKit.h"
#include "platform/engine/assets/AssetCatalog.h"
#include "platform/engine/render/DrawnSprites.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/Label.h"

namespace Tovak::BingoClient::BingoPopUpTemplates {
namespace {

// The generic pop-up under a pop-up's own name, with its title and text.
std::shared_ptr<Engine::SceneTemplate> StandIn(const char* name, const char* title, const char* text,
                                               const char* button, const char* icon) {
    // The generic template has to carry a PopUpTextView and a PopUpIconView on its root: both are
    // looked up there and used without a null check.
    auto popUp = Framework::BuildGenericPopUpTemplate();
    popUp->Root().SetName(name);
    auto* texts = popUp->Root().GetComponent<Framework::PopUpTextView>();
    texts->_titleText->SetText(title);
    texts->_descriptionText->SetText(text);
    texts->_confirmButtonText->SetText(button);
    Engine::Image* image = popUp->Root().GetComponent<Framework::PopUpIconView>()->_iconImage.Get();
    // The icon is found by name among the drawn sprites and then tinted purple, which replaces the
    // generic template's picture and colour.
    image->SetSprite(Engine::DrawnSprites::Find(icon));
    image->SetColor(Framework::ViewKit::Palette::Purple);
    return popUp;
}

// The fields are plain pointers to string literals, which live as long as the program, so a row
// can be copied freely.
struct StandInRow {
    const char* address;
    const char* name;
    const char* title;
    const char* text;
    const char* button;
    const char* icon;
};

// A further generic pop-up needs just one more row: Add loops over the table. Its address must not
// be registered by another line of Add as well.
constexpr StandInRow StandIns[] = {
    {NotEnoughBoostersPopUp, "NotEnoughBoostersPopUp", "NO POWER-UPS",
     "You have no power-ups left. Get more in the store and win bigger!", "GET MORE", "Icons/Star"},
};

// A frame with the bingos-left headline, wired to the view.
template <class View>
BingoPopUpFrame BingosLeftFrame(const char* name, const char* title, const char* text, View*& view) {
    // From the panel's top, the description fills 130 to 330 and the headline 340 to 490. That
    // leaves the space down to 820 for the caller's buttons.
    BingoPopUpFrame frame = BingoPopUpFrame::Build(name, title, text, 820);
    Engine::Label& count = frame.AddHeadline(340);
    // view is an output parameter: the caller passes a null pointer and gets the new component,
    // which lives in the template, to attach its buttons to.
    view = &frame.popUp->Root().AddComponent<View>();
    view->_bingoLeftText = &count;
    view->_closeButton = frame.closeButton;
    return frame;
}

}  // namespace

std::shared_ptr<Engine::SceneTemplate> BuildWaitForNextRoundPopUp() {
    WaitForNextRoundPopUpView* view = nullptr;
    BingoPopUpFrame frame =
        BingosLeftFrame("WaitForNextRoundPopUp", "YOU'RE IN!",
                        "Your cards are ready for the next round. This round ends in", view);
    // 580 + 140 = 720, so the button ends 100 above the panel's lower edge.
    view->_confirmButton = &frame.AddButton("BTN_Confirm", "OK", 0, 580, 460, true);
    // Returning popUp keeps the tree alive after the local frame is gone, and with it the parts
    // the view points to.
    return frame.popUp;
}

std::shared_ptr<Engine::SceneTemplate> BuildLateRoundJoinConfirmationPopUp() {
    LateRoundJoinConfirmationPopUpView* view = nullptr;
    BingoPopUpFrame frame =
        BingosLeftFrame("LateRoundJoinConfirmationPopUp", "ROUND IN PROGRESS",
                        "This round has already started. Join it now, or wait for the next round?", view);
    // Two 390 wide buttons centred at -215 and 215 cover -410 to -20 and 20 to 410: a gap of 40
    // between them and 50 left to each edge of the 920 wide panel.
    view->_confirmButton = &frame.AddButton("BTN_Confirm", "JOIN NOW", -215, 580, 390, true);
    view->_waitButton = &frame.AddButton("BTN_Wait", "WAIT", 215, 580, 390, false);
    return frame.popUp;
}

// Hands over builders, not finished templates, so no pop-up is built by these lambdas until the
// catalogue calls them. LogInPromptPopUp is absent because the economy's views register it.
void Add(Engine::AssetCatalog& catalog) {
    catalog.Add<Engine::SceneTemplate>(WinnerPopUp, [] { return BuildWinnerPopUp(); });
    catalog.Add<Engine::SceneTemplate>(WaitForNextRoundPopUp, [] { return BuildWaitForNextRoundPopUp(); });
    catalog.Add<Engine::SceneTemplate>(LateRoundJoinConfirmationPopUp,
                                       [] { return BuildLateRoundJoinConfirmationPopUp(); });
    catalog.Add<Engine::SceneTemplate>(NotEnoughLuckyCoinsPopUp,
                                       [] { return NotEnoughLuckyCoinsPopUpTemplate::Build(); });
    catalog.Add<Engine::SceneTemplate>(ChangeNamePopUp,
                                       [] { return PromptPopUpTemplates::BuildChangeNamePopUp(); });
    catalog.Add<Engine::SceneTemplate>(RateUsPopUp, [] { return PromptPopUpTemplates::BuildRateUsPopUp(); });
    catalog.Add<Engine::SceneTemplate>(BingoBuddyInfoPopUp,
                                       [] { return Views::BingoBuddy::BuildBingoBuddyInfoPopUp(); });
    catalog.Add<Engine::SceneTemplate>(ChatPopUp, [] { return PromptPopUpTemplates::BuildChatPopUp(); });
    catalog.Add<Engine::SceneTemplate>(PlaySlotsPopUp,
                                       [] { return PromptPopUpTemplates::BuildPlaySlotsPopUp(); });
    catalog.Add<Engine::SceneTemplate>(BingoShapePopUp,
                                       [] { return RulesPopUpTemplates::BuildBingoShapePopUp(); });
    catalog.Add<Engine::SceneTemplate>(SpeedBingoPopUp,
                                       [] { return RulesPopUpTemplates::BuildSpeedBingoPopUp(); });
    for (const StandInRow& row : StandIns) {
        // The row is captured by value, so the builder does not depend on the loop variable after
        // Add returns.
        catalog.Add<Engine::SceneTemplate>(
            row.address, [row] { return StandIn(row.name, row.title, row.text, row.button, row.icon); });
    }
}

}  // namespace Tovak::BingoClient::BingoPopUpTemplates
