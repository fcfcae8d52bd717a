/*
 * Runs the invites pop-up: it fills two paged lists, shows or hides their sections, and keeps a
 * count of the remaining rows that decides when the empty notice appears. While it is open, view
 * model events drive it: an accepted request closes it, and a denied or dismissed player lowers
 * the count. Open connects those handlers, and both Close and OnDestroy drop them. After the
 * friends pop-up has been shown, the lists are filled again through the same FillPopup.
 */
#include "partners/views/invites/PartnerInvitesPopup.h"

#include <vector>

#include "framework/logging/Log.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/tasks/ToTask.h"
#include "platform/tasks/Try.h"
#include "platform/tasks/WhenAll.h"
#include "social/contracts/InvitePopupShowTrigger.h"

namespace Tovak::Application::Views {
namespace {

using Framework::Log;

}  // namespace

void PartnerInvitesPopup::OnStart() {
    APopUpView::OnStart();
    if (_inviteBtn) {
        DisposeOnDestroy().Add(
            _inviteBtn->OnClickAsObservable().Subscribe([this](Rx::Unit) { ShowFriendsPopup().Forget(); }));
    }
}

void PartnerInvitesPopup::OnDestroy() {
    fill_->Cancel();
    handlers_->clear();
    APopUpView::OnDestroy();
}

void PartnerInvitesPopup::Open() {
    APopUpView::Open();
    const bool tutorial = partners_->ShowTutorial();
    if (_closeButton) {
        _closeButton->SetInteractable(!tutorial);
    }
    if (_inviteBtn) {
        _inviteBtn->SetInteractable(!tutorial);
    }
    // Clearing first keeps a repeated Open from connecting each handler twice, which would count
    // one denial as two.
    handlers_->clear();
    handlers_->push_back(partners_->PlayerAccepted().Connect([this](const std::string&) { Close(); }));
    handlers_->push_back(partners_->PlayerDenied().Connect([this](const std::string&) { RowRemoved(); }));
    handlers_->push_back(partners_->PlayerDismissed().Connect([this](const std::string&) { RowRemoved(); }));
}

void PartnerInvitesPopup::Close() {
    handlers_->clear();
    APopUpView::Close();
}

Tasks::Task<> PartnerInvitesPopup::FillPopup(Tasks::CancellationToken token) {
    const Core::LivenessToken alive = Token();
    // The fill stops on whichever comes first, the caller's cancellation or the destruction of
    // this view.
    Tasks::CancellationTokenSource linked =
        Tasks::CancellationTokenSource::CreateLinkedTokenSource({token, CancelOnDestroy()});
    const Tasks::CancellationToken fill = linked.Token();
    std::vector<Tasks::Task<>> pages;
    // Every fill starts both lists from empty.
    if (PartnershipInvitesListAdapter* invites = _partnershipInvitesList.Get()) {
        invites->Restart();
        pages.push_back(invites->FetchNextPageAsync(fill));
    }
    if (PartnersSuggestionsListAdapter* suggestions = _partnersSuggestionsList.Get()) {
        suggestions->Restart();
        pages.push_back(suggestions->FetchNextPageAsync(fill));
    }
    // The outcome is not read, so the counts below come from whatever rows arrived. If the
    // requests bring none and the suggestions bring 3, the requests section is hidden and
    // entriesLeft_ becomes 0 + 3 = 3.
    co_await Tasks::Try(Tasks::WhenAll(std::move(pages)));
    // The pop-up may be gone after the wait, so alive is tested before any member is touched.
    if (!alive || fill.IsCancellationRequested()) {
        co_return;
    }
    const int invites = _partnershipInvitesList ? _partnershipInvitesList->Count() : 0;
    const int suggestions = _partnersSuggestionsList ? _partnersSuggestionsList->Count() : 0;
    if (_partnerRequestsParent) {
        _partnerRequestsParent->SetActive(invites > 0);
    }
    if (_partnersSuggestionParent) {
        _partnersSuggestionParent->SetActive(suggestions > 0);
    }
    entriesLeft_ = invites + suggestions;
    UpdateState();
}

void PartnerInvitesPopup::UpdateState() {
    if (_emptyListView) {
        _emptyListView->SetActive(entriesLeft_ == 0);
    }
}

void PartnerInvitesPopup::RowRemoved() {
    // Read before the decrement: at 1 the row now leaving is the last and the notice shows, at 2
    // it stays hidden.
    const bool last = entriesLeft_ == 1;
    --entriesLeft_;
    if (_emptyListView) {
        _emptyListView->SetActive(last);
    }
}

void PartnerInvitesPopup::OnCloseAnimationFinished() {
    APopUpView::OnCloseAnimationFinished();
    Object().Destroy();
}

PartnershipEntry* PartnerInvitesPopup::GetFirstEntry() const {
    return _partnershipInvitesList ? _partnershipInvitesList->FirstEntry() : nullptr;
}

Tasks::Task<> PartnerInvitesPopup::ShowFriendsPopup() {
    if (_inviteBtn) {
        _inviteBtn->SetInteractable(false);
    }
    if (!friends_) {
        co_return;
    }
    Log::Debug("ShowFriendsPopup");
    const Core::LivenessToken alive = Token();
    const Tasks::Outcome<void> shown = co_await Tasks::Try(
        Tasks::ToTask(friends_->ShowFriendsPopUp(InvitePopupShowTrigger::PARTNERS, false, true)));
    if (!alive) {
        co_return;
    }
    if (!shown.Succeeded()) {
        // The friends button stays off for the pop-up's life.
        Log::Error("The friends pop-up failed", shown.Error());
        co_return;
    }
    if (_inviteBtn) {
        _inviteBtn->SetInteractable(true);
    }
    // An earlier refill that is still waiting is cancelled before its source is replaced, so it
    // ends at its own check and does not write its counts over the new ones.
    fill_->Cancel();
    *fill_ = Tasks::CancellationTokenSource();
    co_await FillPopup(fill_->Token());
}

}  // namespace Tovak::Application::Views
