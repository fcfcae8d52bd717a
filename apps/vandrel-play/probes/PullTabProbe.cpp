/*
 * Answers questions about the pull-tab party by looking its views up in the world anew on each
 * call, so nothing found is kept between calls. Readings about the lobby button start from the
 * first active button view, and the rest start from the open pop-up. Card and row readings also
 * pass through one shared gate, which demands a settled reveal screen and a view holding the
 * current card, and which hands back the rarity that picks the row lists. When something on the
 * way is absent, the answer is an empty optional, an empty string, false or zero.
 */
#include "apps/vandrel-play/probes/PullTabProbe.h"

#include "apps/vandrel-play/UiScreenPoints.h"
#include "apps/vandrel-play/probes/PopUpProbe.h"
#include "liveops/contracts/views/EventIconTimerView.h"
#include "liveops/views/pulltab/PullTabCardItemView.h"
#include "liveops/views/pulltab/PullTabEventProgressBar.h"
#include "liveops/views/pulltab/PullTabPartyButtonView.h"
#include "liveops/views/pulltab/PullTabPartyPopupView.h"
#include "liveops/views/pulltab/PullTabRowItemView.h"
#include "liveops/views/pulltab/PullTabStripTouchArea.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RectTransformUtility.h"
#include "platform/engine/ui/widgets/Button.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Play {

namespace {

using Tovak::Views::PullTabPartyButtonView;
using Tovak::Views::PullTabPartyPopupView;
using Screen = PullTabPartyPopupView::ScreenState;

// A null button and one that is not interactable both give no point, so callers may pass an unset
// reference's pointer without checking it first.
std::optional<Engine::Vector2> Tappable(const Engine::Button* button) {
    return button != nullptr && button->IsInteractable() ? UiScreenPoint(*button) : std::nullopt;
}

PullTabPartyPopupView* PopUp(const Engine::World& world) {
    return OpenPopUp<PullTabPartyPopupView>(world);
}

// Takes the first view whose whole parent chain is active; a view that sits under a switched-off
// parent is passed over.
const PullTabPartyButtonView* Button(const Engine::World& world) {
    for (const PullTabPartyButtonView* view : world.FindObjectsOfType<PullTabPartyButtonView>(false)) {
        if (view->Object().ActiveInHierarchy()) {
            return view;
        }
    }
    return nullptr;
}

// The rarity of the card view on show, once the reveal screen has settled and no card slides.
const Views::PullTabCardItemView* CardView(const PullTabPartyPopupView* popUp,
                                           Api::PullTabCardRarity& rarity) {
    // A target screen other than None means a change of screen is under way, so the card is
    // withheld until it ends. An empty card id is refused here too, or it could match a view that
    // holds no card.
    if (popUp == nullptr || popUp->Screen() != Screen::Reveal || popUp->TargetScreen() != Screen::None ||
        popUp->CurrentCardId().empty()) {
        return nullptr;
    }
    // At most one rarity is reported, the first whose view holds the current card's id. The out
    // parameter is written only on a match, so callers must test the returned pointer before they
    // use the rarity.
    for (const Api::PullTabCardRarity each :
         {Api::PullTabCardRarityCommon, Api::PullTabCardRarityRare, Api::PullTabCardRarityGold}) {
        const Views::PullTabCardItemView* view = popUp->CardView(each);
        if (view != nullptr && view->CardId() == popUp->CurrentCardId()) {
            rarity = each;
            return view;
        }
    }
    return nullptr;
}

// The camera comes from the canvas above the rect. With no canvas, or a canvas without a rendering
// camera, a null camera is passed on to the conversion.
Engine::Vector2 ScreenOf(const Engine::RectTransform& rect, Engine::Vector3 world) {
    const auto* canvas = rect.Object().GetComponentInParent<Engine::Canvas>();
    const Engine::Camera* camera = canvas != nullptr ? canvas->RenderingCamera() : nullptr;
    return Engine::RectTransformUtility::WorldToScreenPoint(camera, world);
}

}  // namespace

PullTabProbe::PullTabProbe(ProbeScope scope) : scope_(scope) {}

std::optional<Engine::Vector2> PullTabProbe::LobbyButton() const {
    const PullTabPartyButtonView* view = Button(scope_.world);
    // An open pop-up withholds the point even if the button itself would still take a tap.
    return view != nullptr && PopUp(scope_.world) == nullptr ? Tappable(view->_button.Get()) : std::nullopt;
}

std::string PullTabProbe::ButtonBalance() const {
    const PullTabPartyButtonView* view = Button(scope_.world);
    return view != nullptr && view->_tokensAmountText ? view->_tokensAmountText->PlainText() : std::string();
}

std::string PullTabProbe::ButtonCountdown() const {
    const PullTabPartyButtonView* view = Button(scope_.world);
    const Application::EventIconTimerView* timer = view != nullptr ? view->_eventIconTimer.Get() : nullptr;
    // The label's text counts only while the timer is active, so text left in a stopped timer's
    // label is not reported.
    return timer != nullptr && timer->_timerText && timer->IsTimerActive() ? timer->_timerText->PlainText()
                                                                           : std::string();
}

bool PullTabProbe::PopUpOpen() const {
    return PopUp(scope_.world) != nullptr;
}

bool PullTabProbe::ShopShown() const {
    const PullTabPartyPopupView* popUp = PopUp(scope_.world);
    // While the pop-up moves from the shop to another screen its target is not None, so this turns
    // false before the shop has gone.
    return popUp != nullptr && popUp->IsInitialized() && popUp->Screen() == Screen::Shop &&
           popUp->TargetScreen() == Screen::None;
}

std::optional<Engine::Vector2> PullTabProbe::BuyButton(Api::PullTabCardRarity rarity) const {
    const PullTabPartyPopupView* popUp = PopUp(scope_.world);
    // ShopShown holds only with an open pop-up, which is why popUp needs no null check of its own
    // below.
    if (!ShopShown()) {
        return std::nullopt;
    }
    const Engine::Button* buttons[] = {popUp->_buyCommonButton.Get(), popUp->_buyRareButton.Get(),
                                       popUp->_buyGoldButton.Get()};
    // The index follows the array's order of common, rare, gold: rare gives 1, gold gives 2, and a
    // value that is neither gives 0, the common button.
    const int index = rarity == Api::PullTabCardRarityGold ? 2 : rarity == Api::PullTabCardRarityRare ? 1 : 0;
    return Tappable(buttons[index]);
}

std::string PullTabProbe::CardOnShow() const {
    Api::PullTabCardRarity rarity{};
    // The gate refuses an empty card id, so an empty result can only mean that no card is on show.
    // The rarity is needed just to make the call.
    return CardView(PopUp(scope_.world), rarity) != nullptr ? PopUp(scope_.world)->CurrentCardId()
                                                            : std::string();
}

std::optional<PullTabProbe::Strip> PullTabProbe::RowStrip(int row) const {
    const PullTabPartyPopupView* popUp = PopUp(scope_.world);
    Api::PullTabCardRarity rarity{};
    if (CardView(popUp, rarity) == nullptr) {
        return std::nullopt;
    }
    const auto rows = popUp->RowViews(rarity);
    // The range test must come first, as it guards the indexing after it. With three rows, row 3
    // and row -1 both stop here.
    if (row < 0 || row >= static_cast<int>(rows.size()) ||
        !rows[static_cast<std::size_t>(row)]->CanReveal()) {
        return std::nullopt;
    }
    const std::vector<Engine::Ref<Engine::RectTransform>>& rects =
        rarity == Api::PullTabCardRarityGold   ? popUp->_goldRows
        : rarity == Api::PullTabCardRarityRare ? popUp->_rareRows
                                               : popUp->_commonRows;
    // The row views and the row rects are separate lists, so the index is checked again against
    // this one, and an unset rect ends the search as well.
    Engine::SceneObject* strip = row < static_cast<int>(rects.size()) && rects[static_cast<std::size_t>(row)]
                                     ? rects[static_cast<std::size_t>(row)]->Object().Find("GRP_Strip")
                                     : nullptr;
    if (strip == nullptr || !strip->ActiveInHierarchy()) {
        return std::nullopt;
    }
    const auto& rect = strip->TransformAs<Engine::RectTransform>();
    // The corners run bottom left, top left, top right, bottom right; a little inside each end.
    const auto corners = rect.WorldCorners();
    // Averaging the two corners of an end gives that end's midpoint, which puts the drag on the
    // middle line even when the strip is tilted.
    const Engine::Vector2 left = (ScreenOf(rect, corners[0]) + ScreenOf(rect, corners[1])) * 0.5F;
    const Engine::Vector2 right = (ScreenOf(rect, corners[2]) + ScreenOf(rect, corners[3])) * 0.5F;
    // The inset is 4 percent of the strip's length at each end. With ends at x 100 and x 600 it is
    // 20, so the drag runs from 580 to 120.
    const Engine::Vector2 inset = (right - left) * 0.04F;
    return Strip{right - inset, left + inset};
}

bool PullTabProbe::RowOpen(int row) const {
    const PullTabPartyPopupView* popUp = PopUp(scope_.world);
    Api::PullTabCardRarity rarity{};
    if (CardView(popUp, rarity) == nullptr) {
        return false;
    }
    const auto rows = popUp->RowViews(rarity);
    // An out-of-range row reads as not open, the same answer as for a closed row.
    return row >= 0 && row < static_cast<int>(rows.size()) &&
           rows[static_cast<std::size_t>(row)]->Row().is_open();
}

int PullTabProbe::RowsWon() const {
    const PullTabPartyPopupView* popUp = PopUp(scope_.world);
    Api::PullTabCardRarity rarity{};
    if (CardView(popUp, rarity) == nullptr) {
        return 0;
    }
    int won = 0;
    for (const Views::PullTabRowItemView* row : popUp->RowViews(rarity)) {
        // A row adds one however many times its completion animation has played, so a row with two
        // plays still counts once.
        won += row->CompleteAnimationsPlayed() > 0 ? 1 : 0;
    }
    return won;
}

std::string PullTabProbe::Balance() const {
    const PullTabPartyPopupView* popUp = PopUp(scope_.world);
    return popUp != nullptr && popUp->_balanceText ? popUp->_balanceText->PlainText() : std::string();
}

std::string PullTabProbe::BarText() const {
    const PullTabPartyPopupView* popUp = PopUp(scope_.world);
    const Views::PullTabEventProgressBar* bar =
        popUp != nullptr ? popUp->_milestoneProgressBar.Get() : nullptr;
    // The label lies two references deep, and each is tested before it is followed, so a partly
    // wired bar reads as empty text.
    return bar != nullptr && bar->_bar && bar->_bar->_progressText ? bar->_bar->_progressText->PlainText()
                                                                   : std::string();
}

std::optional<Engine::Vector2> PullTabProbe::PopUpClose() const {
    const PullTabPartyPopupView* popUp = PopUp(scope_.world);
    return popUp != nullptr ? Tappable(popUp->_closeButton.Get()) : std::nullopt;
}

std::string PullTabProbe::RulesButtonText() const {
    const PullTabPartyPopupView* popUp = PopUp(scope_.world);
    return popUp != nullptr && popUp->_infoPanel && popUp->_infoPanel->ActiveInHierarchy() &&
                   popUp->_closeInfoText
               ? popUp->_closeInfoText->PlainText()
               : std::string();
}

std::optional<Engine::Vector2> PullTabProbe::RulesClose() const {
    const PullTabPartyPopupView* popUp = PopUp(scope_.world);
    // Non-empty text proves that the pop-up exists and its rules panel is active, so popUp can be
    // followed here without a check. A panel whose label is empty yields no button.
    return !RulesButtonText().empty() ? Tappable(popUp->_closeInfoButton.Get()) : std::nullopt;
}

}  // namespace Tovak::Play
