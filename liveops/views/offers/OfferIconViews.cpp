/*
 * Ties the two kinds of offer icon to their view models. SetData stores the offer, has the base
 * class decide on visibility and then set up countdown and picture; the base class calls back here
 * for viability, taps and the end of the countdown. Without a view model, taps and refreshes do
 * nothing.
 */
#include "liveops/views/offers/OfferIconViews.h"

#include <utility>

#include "protocol/common/CRMPopup.pb.h"
#include "protocol/common/PopupChainOffer.pb.h"

namespace Tovak::Application::Views {

void CrmOfferIconView::SetData(ICrmViewModel::Popup offer) {
    // The offer is stored before the check, which reads it through IsDataEmpty and IsOfferViable.
    // A null offer hides the icon and skips Setup.
    _offer = std::move(offer);
    CheckIconState(CurrentState());
    if (_offer != nullptr) {
        Setup(*_offer);
    }
}

std::string CrmOfferIconView::GetPopupId() const {
    return _offer != nullptr ? _offer->popup_id() : std::string();
}

void CrmOfferIconView::OnOfferClaimed() {
    CheckIconState(CurrentState());
}

void CrmOfferIconView::OnDestroy() {
    refresh_->Dispose();
    showing_->Dispose();
    AOfferIconView::OnDestroy();
}

void CrmOfferIconView::OnTimerEnded() {
    if (_crmViewModel != nullptr) {
        // Setting the serial disposable drops the subscription to an earlier fetch, and the empty
        // error handler lets a failed one pass without effect on the icon.
        refresh_->Set(
            _crmViewModel->UpdateCrmPopupsData().Subscribe([](Rx::Unit) {}, [](std::exception_ptr) {}));
    }
}

bool CrmOfferIconView::IsOfferViable() const {
    return _offer != nullptr && EndsLater(_offer->end_date());
}

void CrmOfferIconView::OnButtonClicked() {
    if (_crmViewModel != nullptr && _offer != nullptr) {
        showing_->Set(_crmViewModel->ShowCrmPopupWithoutNotifying(*_offer).Subscribe(
            [](Rx::Unit) {}, [](std::exception_ptr) {}));
    }
}

void ChainOfferIconView::OnStart() {
    AOfferIconView::OnStart();
    if (_chainOfferViewModel != nullptr) {
        // Keep puts the connection in the base class's list, which its OnDestroy clears, so this
        // class needs no teardown of its own.
        Keep(_chainOfferViewModel->OnDataChanged().Connect([this] { OnOfferClaimed(); }));
    }
}

void ChainOfferIconView::SetData(IChainOfferViewModel::ChainOffer offer) {
    _offer = std::move(offer);
    CheckIconState(CurrentState());
    if (_offer != nullptr) {
        Setup(_offer->popup_info());
    }
}

std::string ChainOfferIconView::GetPopupId() const {
    return _offer != nullptr ? _offer->popup_info().popup_id() : std::string();
}

void ChainOfferIconView::OnOfferClaimed() {
    CheckIconState(CurrentState());
}

void ChainOfferIconView::OnTimerEnded() {
    if (_chainOfferViewModel != nullptr && _offer != nullptr) {
        _chainOfferViewModel->UpdateData(*_offer);
    }
}

bool ChainOfferIconView::IsOfferViable() const {
    // HasEndlessOffers is asked of the view model as a whole, not of this offer. Without a view
    // model the icon stays hidden.
    return _offer != nullptr && EndsLater(_offer->popup_info().end_date()) &&
           _chainOfferViewModel != nullptr && _chainOfferViewModel->HasEndlessOffers();
}

void ChainOfferIconView::OnButtonClicked() {
    if (_chainOfferViewModel != nullptr && _offer != nullptr) {
        _chainOfferViewModel->ShowChainOfferPopup(*_offer);
    }
}

}  // namespace Tovak::Application::Views
