/*
 * Drives one partner slot of the hub. OnStart turns taps on either button into the clicked event,
 * SetCollabData fills the slot from a collab, and Reset brings back the invite button. The bar and
 * its text come from PartnersHubRules and run from the last milestone reached to the next one,
 * counting only as much of the partner's score as the view model reports as seen.
 */
#include "partners/views/hub/HubPartnerControl.h"

#include <algorithm>
#include <string>

#include "framework/contracts/IAudioService.h"
#include "framework/ui/FittedName.h"
#include "framework/utils/NumericUtils.h"
#include "partners/contracts/IPartnersViewModel.h"
#include "partners/views/PartnersKit.h"
#include "partners/views/hub/PartnersHubRules.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Application::Views {
void HubPartnerControl::OnStart() {
    ADisposableView::OnStart();
    if (_inviteBtn) {
        DisposeOnDestroy().Add(_inviteBtn->OnClickAsObservable().Subscribe([this](Rx::Unit) {
            clicked_->Raise(nullptr);
            if (AudioService) {
                AudioService->PlaySound(Framework::AudioItem::ButtonTap);
            }
        }));
    }
    if (_hubBtn) {
        DisposeOnDestroy().Add(_hubBtn->OnClickAsObservable().Subscribe([this](Rx::Unit) {
            if (AudioService) {
                AudioService->PlaySound(Framework::AudioItem::ButtonTap);
            }
            // Cleared before the event is raised, so a listener that asks WasProgressed already
            // gets false.
            wasProgressed_ = false;
            clicked_->Raise(collab_ ? &*collab_ : nullptr);
        }));
    }
}

void HubPartnerControl::SetCollabData(const Api::PartnersCollab& collab) {
    collab_ = collab;
    // A collab without partner info is stored, but the widgets and the other state stay as they
    // were.
    if (!collab.has_base_partner_info()) {
        return;
    }
    const int seen = partners_ ? partners_->GetSeenPartnersScore(collab.collab_id()) : 0;
    hasPartner_ = true;
    // With 300 points from the partner and 200 seen, the slot counts as progressed, while the
    // total below includes just the 200.
    wasProgressed_ = collab.partner_collected_points() > seen;
    if (_inviteBtn) {
        _inviteBtn->Object().SetActive(false);
    }
    if (_partnerView) {
        _partnerView->SetActive(true);
    }
    const std::string& name = collab.base_partner_info().display_name();
    if (_partnerName) {
        _partnerName->SetRichText(true);
        const float width = _partnerName->Object().TransformAs<Engine::RectTransform>().Rect().width;
        _partnerName->SetText(Framework::FittedName(*_partnerName, name, width));
    }
    if (_profileAvatarView) {
        _profileAvatarView->Show(name, collab.base_partner_info().profile_picture());
    }
    // The result's next points into collab's milestones, so it is used only within this call. With
    // milestones at 2500 and 5000, 3000 collected and 500 seen make 3500: 1000 of 2500, a bar 0.4
    // full.
    const PartnersHubRules::SlotProgress progress =
        PartnersHubRules::Progress(collab, collab.collected_points() + seen);
    isCompleted_ = progress.Completed();
    if (_completedMark) {
        _completedMark->SetActive(isCompleted_);
    }
    if (progress.Completed()) {
        progressValue_ = progressMaximum_ = 0;
        ShowProgress(1);
        if (_progressText) {
            _progressText->SetText("COMPLETED");
        }
        if (_rewardText) {
            _rewardText->SetText("");
        }
        // No next milestone is left here, so the code below, which reads its payout, must not run.
        return;
    }
    progressValue_ = progress.value;
    progressMaximum_ = progress.maximum;
    // A maximum of zero or less gives a full bar instead of a division by zero.
    ShowProgress(
        progress.maximum > 0 ? static_cast<float>(progress.value) / static_cast<float>(progress.maximum) : 1);
    if (_progressText) {
        _progressText->SetText(std::to_string(progress.value) + " / " + std::to_string(progress.maximum));
    }
    if (_rewardText) {
        _rewardText->SetText(PartnersKit::PayoutText(progress.next->payout(), 1));
    }
}

void HubPartnerControl::Reset() {
    collab_.reset();
    hasPartner_ = false;
    isCompleted_ = false;
    progressValue_ = progressMaximum_ = 0;
    if (_inviteBtn) {
        _inviteBtn->Object().SetActive(true);
    }
    if (_partnerView) {
        _partnerView->SetActive(false);
    }
    if (_completedMark) {
        _completedMark->SetActive(false);
    }
    Object().SetActive(false);
    Object().SetActive(true);
}

void HubPartnerControl::SetInteractable(bool interactable) {
    if (_inviteBtn) {
        _inviteBtn->SetInteractable(interactable);
    }
    if (_hubBtn) {
        _hubBtn->SetInteractable(interactable);
    }
}

void HubPartnerControl::ShowProgress(float fraction) {
    if (_progressFill) {
        // The right anchor sets the length, so the bar follows its parent's width: 0.4 ends at 40%
        // of it. The clamp keeps it within the track.
        _progressFill->SetAnchors({0, 0}, {std::clamp(fraction, 0.0f, 1.0f), 1});
    }
}

}  // namespace Tovak::Application::Views
