/*
 * Shows one player as a row and sends the player's answer to the view model. SetData binds the row
 * and resets its look, since the same row can be bound to one player after another. Deny hides the
 * row at once, while Accept waits for the result and then hides a request or marks a suggestion as
 * invited. Removing the player from the list data is left to the adapters, which listen to the
 * view model's events.
 */
#include "partners/views/invites/PartnershipEntry.h"

#include <string>

#include "framework/api/HttpApiErrorException.h"
#include "framework/contracts/IAudioService.h"
#include "framework/logging/Log.h"
#include "framework/ui/FittedName.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tasks/Try.h"

namespace Tovak::Application::Views {
namespace {

using Framework::Log;

}  // namespace

const std::string& PartnershipEntry::PlayerId() const {
    // A static empty string gives the returned reference something that outlives the call when no
    // player is bound.
    static const std::string none;
    return partner_ ? partner_->player_id() : none;
}

void PartnershipEntry::OnStart() {
    ADisposableView::OnStart();
    if (_acceptButton) {
        DisposeOnDestroy().Add(
            _acceptButton->OnClickAsObservable().Subscribe([this](Rx::Unit) { Accept().Forget(); }));
    }
    if (_denyButton) {
        _denyButton->SetInteractable(!partners_->ShowTutorial());
        DisposeOnDestroy().Add(_denyButton->OnClickAsObservable().Subscribe([this](Rx::Unit) { Deny(); }));
    }
}

void PartnershipEntry::SetData(const Api::BasePlayerInfo& player, bool isInvitation) {
    // The row keeps its own copy, so a later click does not depend on the list's data staying in
    // place.
    partner_ = player;
    if (!_acceptLabel || !_denyLabel) {
        Log::Error("A partners invite row has no labels on its buttons");
        return;
    }
    isInvitation_ = isInvitation;
    _acceptLabel->SetText(isInvitation ? "Accept" : "Invite");
    _denyLabel->SetText(isInvitation ? "Deny" : "Dismiss");
    const std::string& name = player.display_name();
    if (_playerNameLabel) {
        _playerNameLabel->SetRichText(true);
        // The name is fitted to the label's current width, so a change to the box in the template
        // needs no change here.
        const float width = _playerNameLabel->Object().TransformAs<Engine::RectTransform>().Rect().width;
        _playerNameLabel->SetText(Framework::FittedName(*_playerNameLabel, name, width));
    }
    if (_avatarView) {
        _avatarView->Show(name, player.profile_picture());
    }
    if (_acceptButton) {
        // Undoes the disabling in Accept, which may have been left by the row's previous use.
        _acceptButton->SetInteractable(true);
    }
    if (!isInvitation) {
        SetInvited(false);
    } else if (_buttons) {
        _buttons->SetActive(true);
        if (_invitedInfo) {
            _invitedInfo->SetActive(false);
        }
    }
}

void PartnershipEntry::SetInvited(bool invited) {
    if (_buttons) {
        _buttons->SetActive(!invited);
    }
    if (_invitedInfo) {
        _invitedInfo->SetActive(invited);
    }
}

void PartnershipEntry::Deny() {
    if (!partner_) {
        return;
    }
    if (AudioService) {
        AudioService->PlaySound(Framework::AudioItem::ButtonTap);
    }
    Object().SetActive(false);
    partners_->DeclinePartnerInvite(partner_->player_id(), isInvitation_);
}

Tasks::Task<> PartnershipEntry::Accept() {
    if (!partner_) {
        co_return;
    }
    if (AudioService) {
        AudioService->PlaySound(Framework::AudioItem::ButtonTap);
    }
    // Off during the request, so a second click cannot send it twice.
    if (_acceptButton) {
        _acceptButton->SetInteractable(false);
    }
    const Core::LivenessToken alive = Token();
    // Copied before the wait, so the branch at the end follows the kind of request that was sent
    // even if the row is bound again meanwhile.
    const bool isInvitation = isInvitation_;
    Tasks::Outcome<bool> outcome = co_await Tasks::Try(
        partners_->AcceptPartnerInvite(partner_->player_id(), isInvitation, CancelOnDestroy()));
    if (!alive) {
        co_return;
    }
    if (_acceptButton) {
        _acceptButton->SetInteractable(true);
    }
    if (!outcome.Succeeded()) {
        try {
            // Rethrown to sort the failure by type: an API error hides the row, while anything
            // else is logged and leaves the row in place with its button on.
            std::rethrow_exception(outcome.Error());
        } catch (const Framework::HttpApiErrorException&) {
            Log::Warn("Requested player not found");
            Object().SetActive(false);
        } catch (...) {
            Log::Error("Accepting a partner failed", std::current_exception());
        }
        co_return;
    }
    // A result of false changes nothing more: the row stays and can be tried again.
    if (!outcome.Value()) {
        co_return;
    }
    if (isInvitation) {
        Object().SetActive(false);
    } else {
        SetInvited(true);
    }
}

}  // namespace Tovak::Application::Views
