/*
 * Reads the moments pop-ups and turns their controls into screen points, searching again at each
 * call. The album is the hub: its tutorial, menu, history and list of past albums are reached
 * through it, so closing it ends all of those answers. An open set belongs either to a past album
 * or to the album itself, and one helper decides which, for all questions about sets and cards.
 * Controls that something else covers are withheld: the menu button under the open menu, the set's
 * close under a zoomed card, the past album's back button under an open set. Counts and states use
 * -1 for "not open", apart from 0.
 */
#include "apps/vandrel-play/probes/MomentsProbe.h"

#include "apps/vandrel-play/UiScreenPoints.h"
#include "apps/vandrel-play/probes/PopUpProbe.h"
#include "collections/contracts/popups/CollectionsPopUpViews.h"
#include "collections/moments/views/MomentsAlbumHistoryPopup.h"
#include "collections/moments/views/MomentsAlbumMenuView.h"
#include "collections/moments/views/MomentsAlbumPopUpView.h"
#include "collections/moments/views/MomentsCardView.h"
#include "collections/moments/views/MomentsHistoryPopup.h"
#include "collections/moments/views/MomentsLobbyButton.h"
#include "collections/moments/views/MomentsPackRewardPopUpView.h"
#include "collections/moments/views/MomentsRewardPopUps.h"
#include "collections/moments/views/MomentsSetPopUpView.h"
#include "collections/moments/views/ReceivingPacksDummy.h"
#include "collections/moments/views/ZoomObjectService.h"
#include "lobby/views/bottom/LobbyBottomView.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/widgets/Button.h"
#include "protocol/api/Egg.pb.h"
#include "protocol/api/MomentsAlbumResponse.pb.h"
#include "protocol/common/BonusReward.pb.h"
#include "protocol/common/CollectionItem.pb.h"
#include "protocol/common/MomentsSet.pb.h"

namespace Tovak::Play {

namespace {

namespace Views = Application::Views;

// Gives a point only while the element's whole parent chain is active. It does not ask whether a
// button can be pressed, so a disabled one on show still has a point.
std::optional<Engine::Vector2> Shown(const Engine::Component* element) {
    return element != nullptr && element->Object().ActiveInHierarchy() ? UiScreenPoint(*element)
                                                                       : std::nullopt;
}

// Lets the references held by the views be passed directly; an unset one ends as a null pointer in
// the overload above and gives no point.
template <class T>
std::optional<Engine::Vector2> Shown(const Engine::Ref<T>& element) {
    return Shown(element.Get());
}

Views::MomentsAlbumPopUpView* Album(const Engine::World& world) {
    return OpenPopUp<Views::MomentsAlbumPopUpView>(world);
}

// The set pop-up open in the past album, else in the album.
Views::MomentsSetPopUpView* Set(const Engine::World& world) {
    // An open past album settles the matter: if it has no set open, the answer is null, even if
    // the album beneath has one. A set that is still held but already closed counts as none.
    if (auto* past = OpenPopUp<Views::MomentsPastAlbumPopupView>(world)) {
        Views::MomentsSetPopUpView* set = past->OpenedSet();
        return set != nullptr && !set->IsClosed() ? set : nullptr;
    }
    Views::MomentsAlbumPopUpView* album = Album(world);
    Views::MomentsSetPopUpView* set = album != nullptr ? album->OpenedSet() : nullptr;
    return set != nullptr && !set->IsClosed() ? set : nullptr;
}

const Views::MomentsAlbumMenuView* Menu(const Engine::World& world) {
    const Views::MomentsAlbumPopUpView* album = Album(world);
    // The menu is part of the album and is there even when hidden, so only an active one is
    // returned. Callers can take a non-null result to mean that the menu is open.
    const Views::MomentsAlbumMenuView* menu = album != nullptr ? album->_menuView.Get() : nullptr;
    return menu != nullptr && menu->Object().ActiveInHierarchy() ? menu : nullptr;
}

}  // namespace

MomentsProbe::MomentsProbe(ProbeScope scope) : scope_(scope) {}

bool MomentsProbe::IsMomentsPopUp(const Framework::APopUpView& popUp) {
    // Tests the pop-up's type against the intro, the pack reward, the album kind and the two
    // completion pop-ups. A new kind of moments pop-up that derives from none of these needs its
    // own line here to be recognised.
    return dynamic_cast<const Application::MomentsIntroPopUpView*>(&popUp) != nullptr ||
           dynamic_cast<const Application::MomentsPackRewardPopup*>(&popUp) != nullptr ||
           dynamic_cast<const Application::AMomentsAlbumPopupView*>(&popUp) != nullptr ||
           dynamic_cast<const Application::MomentsSetCompletePopup*>(&popUp) != nullptr ||
           dynamic_cast<const Application::MomentsAlbumCompletePopup*>(&popUp) != nullptr;
}

bool MomentsProbe::IntroOpen() const {
    return OpenPopUp<Application::MomentsIntroPopUpView>(scope_.world) != nullptr;
}

std::optional<Engine::Vector2> MomentsProbe::IntroConfirm() const {
    return ConfirmPoint(OpenPopUp<Application::MomentsIntroPopUpView>(scope_.world));
}

int MomentsProbe::PackState() const {
    const auto* pack = OpenPopUp<Views::MomentsPackRewardPopUpView>(scope_.world);
    // The number is the animation script's state as an integer, so callers that compare it depend
    // on the order of that enum. -1 stands for no open pack or no script.
    return pack != nullptr && pack->_animationScript
               ? static_cast<int>(pack->_animationScript->CurrentState())
               : -1;
}

std::string MomentsProbe::PackTrigger() const {
    const auto* pack = OpenPopUp<Views::MomentsPackRewardPopUpView>(scope_.world);
    // Empty means no pack, no label, or a label without text.
    return pack != nullptr && pack->_triggerLabel ? pack->_triggerLabel->Text() : std::string();
}

std::optional<Engine::Vector2> MomentsProbe::PackStage() const {
    const auto* pack = OpenPopUp<Views::MomentsPackRewardPopUpView>(scope_.world);
    // The stage is a button too; it has a point only while its object is active.
    return pack != nullptr ? Shown(pack->_stageButton) : std::nullopt;
}

std::optional<Engine::Vector2> MomentsProbe::PackCollect() const {
    return ConfirmPoint(OpenPopUp<Views::MomentsPackRewardPopUpView>(scope_.world));
}

std::optional<Engine::Vector2> MomentsProbe::PackSeeAlbum() const {
    const auto* pack = OpenPopUp<Views::MomentsPackRewardPopUpView>(scope_.world);
    return pack != nullptr ? Shown(pack->_goToAlbumButton) : std::nullopt;
}

std::optional<Engine::Vector2> MomentsProbe::LobbyButton() const {
    const auto* bar = scope_.world.FindObjectOfType<Views::LobbyBottomView>();
    return bar != nullptr ? Shown(bar->_momentsButton) : std::nullopt;
}

std::string MomentsProbe::LobbyButtonInfo() const {
    const auto* button = scope_.world.FindObjectOfType<Views::MomentsLobbyButton>();
    // The label may keep its text while hidden, so its visibility is checked before the text is
    // read.
    return button != nullptr && button->_infoLabel && button->_infoLabel->Object().ActiveInHierarchy()
               ? button->_infoLabel->Text()
               : std::string();
}

bool MomentsProbe::LobbyButtonNewBadge() const {
    const auto* button = scope_.world.FindObjectOfType<Views::MomentsLobbyButton>();
    return button != nullptr && button->_newBadge && button->_newBadge->ActiveInHierarchy();
}

bool MomentsProbe::AlbumOpen() const {
    return Album(scope_.world) != nullptr;
}

int MomentsProbe::AlbumSets() const {
    const Views::MomentsAlbumPopUpView* album = Album(scope_.world);
    // Tells an album that is open but has no sets yet (0) from no album (-1).
    return album != nullptr ? static_cast<int>(album->SetButtons().size()) : -1;
}

std::optional<Engine::Vector2> MomentsProbe::AlbumClose() const {
    return ClosePoint(Album(scope_.world));
}

std::optional<Engine::Vector2> MomentsProbe::AlbumMenu() const {
    const Views::MomentsAlbumPopUpView* album = Album(scope_.world);
    // While the menu is open its button gives no point, so a caller that waits for this point also
    // waits for the menu to be gone.
    return album != nullptr && Menu(scope_.world) == nullptr ? Shown(album->_menuBtn) : std::nullopt;
}

int MomentsProbe::TutorialPage() const {
    const Views::MomentsAlbumPopUpView* album = Album(scope_.world);
    const Views::MomentsTutorialPopUpView* tutorial = album != nullptr ? album->Tutorial() : nullptr;
    // The album may still hold a tutorial that has been closed, so the pointer alone does not
    // prove that it is open. Page 0 is a real page, hence -1 for none.
    return tutorial != nullptr && !tutorial->IsClosed() ? tutorial->PageIndex() : -1;
}

std::optional<Engine::Vector2> MomentsProbe::TutorialNext() const {
    const Views::MomentsAlbumPopUpView* album = Album(scope_.world);
    const Views::MomentsTutorialPopUpView* tutorial = album != nullptr ? album->Tutorial() : nullptr;
    // Both this and TutorialDone depend on which button the tutorial shows at the moment; a hidden
    // one gives no point.
    return tutorial != nullptr && !tutorial->IsClosed() ? Shown(tutorial->_nextButton) : std::nullopt;
}

std::optional<Engine::Vector2> MomentsProbe::TutorialDone() const {
    const Views::MomentsAlbumPopUpView* album = Album(scope_.world);
    const Views::MomentsTutorialPopUpView* tutorial = album != nullptr ? album->Tutorial() : nullptr;
    return tutorial != nullptr && !tutorial->IsClosed() ? Shown(tutorial->_doneButton) : std::nullopt;
}

std::optional<Engine::Vector2> MomentsProbe::MenuHistory() const {
    const Views::MomentsAlbumMenuView* menu = Menu(scope_.world);
    return menu != nullptr ? Shown(menu->_historyBtn) : std::nullopt;
}

std::optional<Engine::Vector2> MomentsProbe::MenuPastAlbums() const {
    const Views::MomentsAlbumMenuView* menu = Menu(scope_.world);
    return menu != nullptr ? Shown(menu->_albumsHistoryBtn) : std::nullopt;
}

std::optional<Engine::Vector2> MomentsProbe::MenuClose() const {
    const Views::MomentsAlbumMenuView* menu = Menu(scope_.world);
    // The last of the close buttons is taken, and only when there are at least two. With two in
    // the list the second is used; with a single one there is no point.
    return menu != nullptr && menu->_closeBtns.size() > 1 ? Shown(menu->_closeBtns.back()) : std::nullopt;
}

std::string MomentsProbe::OpenSet() const {
    const Views::MomentsSetPopUpView* set = Set(scope_.world);
    // A set can be open before it has data; that reads as an empty id, just like no set.
    return set != nullptr && set->Data() != nullptr ? set->Data()->set_id() : std::string();
}

std::optional<Engine::Vector2> MomentsProbe::OwnedCard() const {
    const Views::MomentsSetPopUpView* set = Set(scope_.world);
    if (set == nullptr) {
        return std::nullopt;
    }
    for (const Views::MomentsCardView* card : set->Cards()) {
        // The first active card decides. If its button is hidden the answer is no point, and later
        // cards are not tried.
        if (card->IsActive()) {
            return Shown(card->_button);
        }
    }
    return std::nullopt;
}

bool MomentsProbe::CardZoomed() const {
    const Views::MomentsSetPopUpView* set = Set(scope_.world);
    // A zoomed object alone is not enough: the overlay must accept touches as well. In between,
    // ZoomOverlay gives no point although a card is already zoomed.
    return set != nullptr && set->_zoomObjectService && set->_zoomObjectService->Zoomed() != nullptr &&
           set->_zoomObjectService->_touchOverlay->IsInteractable();
}

std::optional<Engine::Vector2> MomentsProbe::ZoomOverlay() const {
    const Views::MomentsSetPopUpView* set = Set(scope_.world);
    // CardZoomed has already proved that the zoom service is set, which makes the access to its
    // overlay valid.
    return set != nullptr && CardZoomed() ? Shown(set->_zoomObjectService->_touchOverlay) : std::nullopt;
}

std::optional<Engine::Vector2> MomentsProbe::SetClose() const {
    const Views::MomentsSetPopUpView* set = Set(scope_.world);
    // Takes turns with ZoomOverlay: with a card zoomed only the overlay can have a point,
    // otherwise only the set's close.
    return set != nullptr && !CardZoomed() ? ClosePoint(set) : std::nullopt;
}

int MomentsProbe::HistoryRows() const {
    const Views::MomentsAlbumPopUpView* album = Album(scope_.world);
    const Views::MomentsHistoryPopup* history = album != nullptr ? album->History() : nullptr;
    // A history that is missing, closed or without its view is -1. An open one whose data has not
    // been set reads as 0 rows, so 0 can mean "still empty" as well as "nothing won".
    if (history == nullptr || history->IsClosed() || !history->_historyView) {
        return -1;
    }
    const auto* data = history->_historyView->Data();
    return data != nullptr ? data->Count() : 0;
}

std::optional<Engine::Vector2> MomentsProbe::HistoryClose() const {
    const Views::MomentsAlbumPopUpView* album = Album(scope_.world);
    const Views::MomentsHistoryPopup* history = album != nullptr ? album->History() : nullptr;
    // The history can outlive its closing inside the album, so IsClosed is asked before its close
    // point is.
    return history != nullptr && !history->IsClosed() ? ClosePoint(history) : std::nullopt;
}

int MomentsProbe::PastAlbums() const {
    const Views::MomentsAlbumPopUpView* album = Album(scope_.world);
    const Views::MomentsAlbumHistoryPopup* past = album != nullptr ? album->AlbumsHistory() : nullptr;
    // Follows the same scheme as HistoryRows: -1 while the list is not open, 0 while it has no
    // data.
    if (past == nullptr || past->IsClosed() || !past->_historyView) {
        return -1;
    }
    const auto* data = past->_historyView->Data();
    return data != nullptr ? data->Count() : 0;
}

std::optional<Engine::Vector2> MomentsProbe::PastAlbumCell() const {
    const Views::MomentsAlbumPopUpView* album = Album(scope_.world);
    const Views::MomentsAlbumHistoryPopup* past = album != nullptr ? album->AlbumsHistory() : nullptr;
    if (past == nullptr || past->IsClosed() || !past->_historyView) {
        return std::nullopt;
    }
    // Asks for the cell at index 0, the first in the list, and gets one only while it is visible.
    // After the list has been scrolled away from it there is no point, even with past albums
    // listed.
    const Views::MomentsAlbumHistoryCellViewHolder* cell = past->_historyView->GetItemViewsHolderIfVisible(0);
    return cell != nullptr ? Shown(cell->Button()) : std::nullopt;
}

bool MomentsProbe::PastAlbumOpen() const {
    return OpenPopUp<Views::MomentsPastAlbumPopupView>(scope_.world) != nullptr;
}

std::optional<Engine::Vector2> MomentsProbe::PastAlbumBack() const {
    const auto* past = OpenPopUp<Views::MomentsPastAlbumPopupView>(scope_.world);
    // With the past album open, Set looks at that album's set alone, so a set open in the current
    // album does not hold this button back.
    return past != nullptr && Set(scope_.world) == nullptr ? Shown(past->_backToLobbyBtn) : std::nullopt;
}

bool MomentsProbe::SetCompleteShown() const {
    const auto* reward = OpenPopUp<Views::MomentsSetCompletePopUpView>(scope_.world);
    // The pop-up being open is not enough; it counts as shown once it has a logo.
    return reward != nullptr && reward->Logo() != nullptr;
}

std::optional<Engine::Vector2> MomentsProbe::SetCompleteCollect() const {
    // Does not wait for the logo, so the collect point may be there before SetCompleteShown turns
    // true.
    return ConfirmPoint(OpenPopUp<Views::MomentsSetCompletePopUpView>(scope_.world));
}

}  // namespace Tovak::Play
