#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/views/ADisposableView.h"
#include "partners/contracts/IPartnersViewModel.h"
#include "platform/core/Event.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/tasks/Task.h"

namespace Tovak::Application::Views {

class HubPartnerControl;
class IPartnersMiniGame;
class PartnerInvitesPopup;
class PartnersBubble;

// The hub's tutorial over its first partnership, in eight steps: invite from the tutorial slot, accept the
// offered invite, open the partnership's wheel, spin, change the bet, spin again, look at the track and
// close the wheel. A shroud darkens the hub; the object of each step is lifted above it (keeping its place
// on the screen) with the hand on it and a hint. Continue (at the end) or skip (at any step) puts every
// lifted object back, destroys a wheel or invites pop-up still open, marks the tutorial shown and raises
// OnTutorialFinish.
class PartnersTutorialViewController : public Framework::ADisposableView {
public:
    Engine::Ref<Engine::SceneObject> _parent;
    Engine::Ref<Engine::SceneObject> _shroud;
    Engine::Ref<HubPartnerControl> _partnerHub;
    Engine::Ref<Engine::Button> _continueBtn;
    Engine::Ref<Engine::Button> _skipBtn;
    std::vector<std::string> _hintTexts;
    Engine::Ref<PartnersBubble> _hintBubble;
    Engine::Ref<Engine::SceneObject> _hand;
    // The hint bubble's anchored height: low (under the invites pop-up and the wheel screen's track), and at
    // every other step.
    float _lowHintY = 0;
    float _hintY = 0;
    // Seconds before the hand moves to the first invite's accept button.
    float _acceptPointerDelay = 0.4f;

    void Init(std::shared_ptr<IPartnersViewModel> partners) { partners_ = std::move(partners); }
    using Level = Di::Level<PartnersTutorialViewController, Framework::ADisposableView>;
    using Injection = Di::Method<&PartnersTutorialViewController::Init>;
    using References = Engine::References<
        &PartnersTutorialViewController::_parent, &PartnersTutorialViewController::_shroud,
        &PartnersTutorialViewController::_partnerHub, &PartnersTutorialViewController::_continueBtn,
        &PartnersTutorialViewController::_skipBtn, &PartnersTutorialViewController::_hintBubble,
        &PartnersTutorialViewController::_hand>;

    void StartTutorial();
    // Every wheel screen and invites pop-up the hub opens; taken only while the tutorial runs.
    void SetMinigame(IPartnersMiniGame& miniGame);
    void SetInvitePopup(PartnerInvitesPopup& popUp);
    void AdjustHintText(const std::vector<std::string>& texts) { _hintTexts = texts; }
    Core::Event<>& OnTutorialFinish() { return *finished_; }

    // The step shown (1 to 8), 0 before the start and after the end.
    int Step() const { return step_; }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void Wire();
    void OnSlotClicked(const Api::PartnersCollab* collab);
    void OnPlayerAccepted();
    void OnWheelStopped();
    void OnMultiplierClicked();
    void OnCloseClicked();
    void EndTutorial();
    Tasks::Task<> PointAtAccept();
    void Reparent(Engine::SceneObject& object);
    void ReturnToOrigin(Engine::SceneObject* object);
    void SetHandPosition(Engine::SceneObject& target);
    void HideHand();
    void ShowHint(std::size_t index);
    IPartnersMiniGame* MiniGame() const;

    std::shared_ptr<IPartnersViewModel> partners_;
    bool wired_ = false;
    bool ended_ = false;
    int step_ = 0;
    int spinsCompleted_ = 0;
    // Each lifted object, the parent it came from and its place among its siblings there.
    struct Lifted {
        Engine::Ref<Engine::SceneObject> object;
        Engine::Ref<Engine::SceneObject> parent;
        std::size_t siblingIndex = 0;
    };
    Engine::NotCopied<std::vector<Lifted>> parents_;
    IPartnersMiniGame* miniGame_ = nullptr;
    // The wheel screen's root: the stored wheel counts only while it lives.
    Engine::Ref<Engine::SceneObject> miniGameRoot_;
    Engine::Ref<Engine::SceneObject> invitesPopUp_;
    Engine::NotCopied<Core::EventConnection> accepted_;
    Engine::NotCopied<Core::EventConnection> slotClicked_;
    Engine::NotCopied<Core::EventConnection> wheelStopped_;
    Engine::NotCopied<std::vector<Core::EventConnection>> miniGameClicks_;
    Engine::NotCopied<Core::EventConnection> multiplierClicked_;
    Engine::NotCopied<Core::EventConnection> closeClicked_;
    // Continue and skip; wired when the tutorial starts, which may come before the view's own start.
    Engine::NotCopied<std::vector<Core::EventConnection>> endClicks_;
    Engine::NotCopied<Core::Event<>> finished_;
};

}  // namespace Tovak::Application::Views
