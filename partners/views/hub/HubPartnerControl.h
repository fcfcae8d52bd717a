/*
 * Keeps a slot's own copy of its collab and the figures derived from it, beside references to the
 * widgets that show them. Init supplies the view model that SetCollabData asks for the seen score,
 * so injection has to come before the first data. SetCollabData and Reset change the state, a tap
 * on the hub button clears the progressed flag, and the accessors only read.
 */
#pragma once

#include <memory>
#include <optional>

#include "framework/views/ADisposableView.h"
#include "partners/contracts/IPartnersViewModel.h"
#include "partners/views/avatars/PartnersAvatarView.h"
#include "platform/core/Event.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"
#include "protocol/common/PartnersCollab.pb.h"

namespace Tovak::Application::Views {

// One partner slot of the hub: an invite button while it is empty, else the partner's name, the progress
// towards the next milestone and that milestone's payout, or a completed mark once every milestone is
// reached. The flags stand for the slot's animator parameters.
class HubPartnerControl : public Framework::ADisposableView {
public:
    // On show while the slot has no partner; SetCollabData hides it and Reset brings it back.
    Engine::Ref<Engine::Button> _inviteBtn;
    Engine::Ref<Engine::Button> _hubBtn;
    // The partner's side of the slot, switched on when the invite button goes off.
    Engine::Ref<Engine::SceneObject> _partnerView;
    Engine::Ref<Engine::Label> _partnerName;
    Engine::Ref<PartnersAvatarView> _profileAvatarView;
    // Its right anchor carries the progress as a fraction of the parent's width.
    Engine::Ref<Engine::RectTransform> _progressFill;
    Engine::Ref<Engine::Label> _progressText;
    Engine::Ref<Engine::Label> _rewardText;
    Engine::Ref<Engine::SceneObject> _completedMark;

    void Init(std::shared_ptr<IPartnersViewModel> partners) { partners_ = std::move(partners); }
    using Level = Di::Level<HubPartnerControl, Framework::ADisposableView>;
    using Injection = Di::Method<&HubPartnerControl::Init>;
    using References =
        Engine::References<&HubPartnerControl::_inviteBtn, &HubPartnerControl::_hubBtn,
                           &HubPartnerControl::_partnerView, &HubPartnerControl::_partnerName,
                           &HubPartnerControl::_profileAvatarView, &HubPartnerControl::_progressFill,
                           &HubPartnerControl::_progressText, &HubPartnerControl::_rewardText,
                           &HubPartnerControl::_completedMark>;

    // Copies the collab, so the caller's own need only last for the call.
    void SetCollabData(const Api::PartnersCollab& collab);
    void Reset();
    void SetInteractable(bool interactable);
    // Null from the invite button.
    Core::Event<const Api::PartnersCollab*>& OnClicked() { return *clicked_; }

    // Empty until the first SetCollabData and after Reset; a tap on the hub button then raises
    // null.
    const std::optional<Api::PartnersCollab>& Collab() const { return collab_; }
    bool HasPartner() const { return hasPartner_; }
    // True when the partner has collected more points than the seen score held at the last
    // SetCollabData.
    bool WasProgressed() const { return wasProgressed_; }
    bool IsCompleted() const { return isCompleted_; }
    // Points gained since the last milestone reached, out of ProgressMaximum; both are 0 for an
    // empty or completed slot.
    int ProgressValue() const { return progressValue_; }
    int ProgressMaximum() const { return progressMaximum_; }

protected:
    void OnStart() override;

private:
    void ShowProgress(float fraction);

    // May be null, in which case the seen score counts as 0.
    std::shared_ptr<IPartnersViewModel> partners_;
    // Listeners of OnClicked get a pointer into this copy. Reset ends it and SetCollabData
    // overwrites it, so a listener that needs the data later has to copy it.
    std::optional<Api::PartnersCollab> collab_;
    bool hasPartner_ = false;
    bool wasProgressed_ = false;
    bool isCompleted_ = false;
    int progressValue_ = 0;
    int progressMaximum_ = 0;
    Engine::NotCopied<Core::Event<const Api::PartnersCollab*>> clicked_;
};

}  // namespace Tovak::Application::Views
