/*
 * Answers questions about the bingo hall's pop-ups and lobby icon by reading the live views in the
 * world: whether one is open, what its labels say and where on the screen its buttons are. Queries
 * on a probe look the view up again on each call, so nothing is cached and an answer holds only
 * for the moment it was asked. Text queries fall back to an empty string and point queries return
 * an optional, so callers can poll before a view exists.
 */
#include "apps/vandrel-play/probes/BingoHallProbe.h"

#include "apps/vandrel-play/UiScreenPoints.h"
#include "apps/vandrel-play/probes/PopUpProbe.h"
#include "liveops/views/bingohall/BingoHallIconView.h"
#include "liveops/views/bingohall/BingoHallPopUpView.h"
#include "liveops/views/bingohall/BingoHallRewardClaimPopUpView.h"
#include "liveops/views/bingohall/BingoHallRewardPopUpViews.h"
#include "liveops/views/events/PendingBadgeView.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::Play {

namespace {

using Tovak::Views::BingoHallIconView;
using Tovak::Views::BingoHallPopUpView;
using Tovak::Views::BingoHallRewardClaimedPopUpView;
using Tovak::Views::BingoHallRewardClaimPopUpView;
using Tovak::Views::BingoHallRewardPopUpView;

// A label that is not set reads as empty text, so callers need to check only the view that owns
// it.
std::string TextOf(const Engine::Label* label) {
    return label != nullptr ? label->PlainText() : std::string();
}

// The lobby's icon that shows.
const BingoHallIconView* Icon(const Engine::World& world) {
    // The first icon active in the hierarchy wins; hidden ones are skipped, so null means that no
    // icon shows.
    for (const BingoHallIconView* view : world.FindObjectsOfType<BingoHallIconView>(false)) {
        if (view->Object().ActiveInHierarchy()) {
            return view;
        }
    }
    return nullptr;
}

}  // namespace

BingoHallProbe::BingoHallProbe(ProbeScope scope) : scope_(scope) {}

bool BingoHallProbe::IsBingoHallPopUp(const Framework::APopUpView& popUp) {
    // The casts test the concrete view types, so a further kind of hall pop-up has to be added
    // here to be recognised.
    return dynamic_cast<const BingoHallRewardPopUpView*>(&popUp) != nullptr ||
           dynamic_cast<const BingoHallRewardClaimPopUpView*>(&popUp) != nullptr ||
           dynamic_cast<const BingoHallRewardClaimedPopUpView*>(&popUp) != nullptr ||
           dynamic_cast<const BingoHallPopUpView*>(&popUp) != nullptr;
}

bool BingoHallProbe::RewardOpen() const {
    return OpenPopUp<BingoHallRewardPopUpView>(scope_.world) != nullptr;
}

std::string BingoHallProbe::RewardTitle() const {
    const BingoHallRewardPopUpView* popUp = OpenPopUp<BingoHallRewardPopUpView>(scope_.world);
    // Empty text can mean a closed pop-up, an unset label or a blank title; RewardOpen tells the
    // first case apart.
    return popUp != nullptr ? TextOf(popUp->_titleText.Get()) : std::string();
}

std::optional<Engine::Vector2> BingoHallProbe::RewardConfirm() const {
    // The looked-up pointer goes on unchecked, unlike in the text queries, so the helper itself
    // has to accept null for a closed pop-up.
    return ConfirmPoint(OpenPopUp<BingoHallRewardPopUpView>(scope_.world));
}

std::optional<Engine::Vector2> BingoHallProbe::RewardClose() const {
    return ClosePoint(OpenPopUp<BingoHallRewardPopUpView>(scope_.world));
}

bool BingoHallProbe::ClaimOpen() const {
    return OpenPopUp<BingoHallRewardClaimPopUpView>(scope_.world) != nullptr;
}

std::string BingoHallProbe::ClaimCode() const {
    const BingoHallRewardClaimPopUpView* popUp = OpenPopUp<BingoHallRewardClaimPopUpView>(scope_.world);
    return popUp != nullptr ? TextOf(popUp->_codeText.Get()) : std::string();
}

std::string BingoHallProbe::ClaimCountdown() const {
    const BingoHallRewardClaimPopUpView* popUp = OpenPopUp<BingoHallRewardClaimPopUpView>(scope_.world);
    return popUp != nullptr ? TextOf(popUp->_countdownText.Get()) : std::string();
}

bool BingoHallProbe::ClaimedOpen() const {
    return OpenPopUp<BingoHallRewardClaimedPopUpView>(scope_.world) != nullptr;
}

std::optional<Engine::Vector2> BingoHallProbe::ClaimedConfirm() const {
    return ConfirmPoint(OpenPopUp<BingoHallRewardClaimedPopUpView>(scope_.world));
}

bool BingoHallProbe::TrackOpen() const {
    return OpenPopUp<BingoHallPopUpView>(scope_.world) != nullptr;
}

std::string BingoHallProbe::TrackRounds() const {
    const BingoHallPopUpView* popUp = OpenPopUp<BingoHallPopUpView>(scope_.world);
    return popUp != nullptr ? TextOf(popUp->_roundsText.Get()) : std::string();
}

std::optional<Engine::Vector2> BingoHallProbe::TrackClose() const {
    return ClosePoint(OpenPopUp<BingoHallPopUpView>(scope_.world));
}

std::optional<Engine::Vector2> BingoHallProbe::LobbyIcon() const {
    const BingoHallIconView* icon = Icon(scope_.world);
    // The order matters: the icon, then its button reference, then the button's state, each
    // guarding the next. A button that shows but cannot be pressed gives no point, so a caller
    // does not tap it too early.
    return icon != nullptr && icon->_openButton && icon->_openButton->IsInteractable()
               ? UiScreenPoint(*icon->_openButton)
               : std::nullopt;
}

std::string BingoHallProbe::LobbyIconBadge() const {
    const BingoHallIconView* icon = Icon(scope_.world);
    const Application::Views::PendingBadgeView* badge = icon != nullptr ? icon->_badge.Get() : nullptr;
    // The badge's own visibility decides, not its text: a hidden badge gives "" whatever count its
    // label still holds.
    return badge != nullptr && badge->Object().ActiveInHierarchy() ? TextOf(badge->_counterText.Get())
                                                                   : std::string();
}

}  // namespace Tovak::Play
