/*
 * Builds the pop-up's template on the shared pop-up frame and registers the builder under the
 * view's address. The frame supplies the panel, the title, the text and the close button; this
 * code adds the reward and the collect button and hands them to the view. What the reward line
 * says is left to the view.
 */
#include "bingo/views/popups/AutoDaubUnlockedPopUpTemplate.h"

#include <string>

#include "bingo/views/RoundScreenColors.h"
#include "bingo/views/popups/AutoDaubUnlockedPopUpView.h"
#include "bingo/views/popups/BingoPopUpFrame.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/popups/PopUpTextView.h"
#include "framework/ui/ViewKit.h"
#include "platform/engine/assets/AssetCatalog.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/RectTransform.h"

namespace Tovak::BingoClient::AutoDaubUnlockedPopUpTemplate {
namespace {

namespace Kit = Framework::ViewKit;
namespace Colors = RoundScreenColors;

}  // namespace

std::shared_ptr<Engine::SceneTemplate> Build() {
    BingoPopUpFrame frame =
        BingoPopUpFrame::Build("AutoDaubUnlockedPopUp", "FREE DAUB HINT",
                               "Called numbers now light up on your cards, so you never miss a daub.", 1000);
    auto& view = frame.popUp->Root().AddComponent<AutoDaubUnlockedPopUpView>();

    Engine::RectTransform& disc = Kit::PlaceFromTop(*frame.panel, "IMG_Reward", {0, 350}, {260, 260});
    // The view hides and shrinks this disc's object. The check is placed inside it, so it vanishes
    // with the disc.
    view._rewardIcon = &Kit::AddImage(disc, "UI/Circle", Colors::Gold, Engine::ImageType::Simple);
    Engine::RectTransform& check = Kit::Centred(disc.Object(), "Icon", {150, 150});
    // The check is decoration, so it is kept from catching taps.
    Kit::AddImage(check, "Icons/Check", Colors::Panel, Engine::ImageType::Simple).SetRaycastTarget(false);

    Engine::RectTransform& line = Kit::PlaceFromTop(*frame.panel, "TMP_Reward", {0, 630}, {840, 110});
    // Empty until the view gets its payout and writes a line per item.
    view._rewardText = &Kit::AddLabel(line, "", 60, Colors::Gold);

    view._confirmButton = &frame.AddButton("BTN_Collect", "COLLECT", 0, 790, 460, true);
    // The close button already exists in the frame; it only has to be made known to the view.
    view._closeButton = frame.closeButton;
    return frame.popUp;
}

void Add(Engine::AssetCatalog& catalog) {
    catalog.Add<Engine::SceneTemplate>(std::string(AutoDaubUnlockedPopUpView::TemplateAddress),
                                       [] { return Build(); });
}

}  // namespace Tovak::BingoClient::AutoDaubUnlockedPopUpTemplate
