#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/views/ADisposableView.h"
#include "net/IEventStatusService.h"
#include "partners/contracts/IPartnersViewModel.h"
#include "partners/views/track/PartnersProgressView.h"
#include "partners/views/track/PartnersProgressionItemView.h"
#include "partners/views/wheel/IPartnersMiniGame.h"
#include "partners/views/wheel/PartnersMiniGameCollabView.h"
#include "partners/views/wheel/PartnersWheelGame.h"
#include "platform/core/Event.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/widgets/Button.h"
#include "protocol/common/PartnersCollab.pb.h"

namespace Tovak::Application::Views {

// The wheel screen of one partnership: the pair's summary, the token balance, the wheel and the milestone
// track. Next and previous step through the partnerships that have a partner. A spin's points show once the
// server has answered and the wheel has stopped; the track then climbs. A completed partnership puts the
// wheel in its completed state and raises MilestoneReached; the event's end does too, once no spin runs.
class PartnersMiniGameView : public Framework::ADisposableView, public IPartnersMiniGame {
public:
    Engine::Ref<Engine::Button> _closeBtn;
    Engine::Ref<Engine::Button> _nextBtn;
    Engine::Ref<Engine::Button> _prevBtn;
    Engine::Ref<Engine::Label> _tokensBalance;
    Engine::Ref<PartnersMiniGameCollabView> _collabSummary;
    Engine::Ref<PartnersWheelGame> _partnersWheelGame;
    Engine::Ref<PartnersProgressView> _partnersProgressView;
    Engine::Ref<PartnersProgressionItemView> _partnersProgressionItem;
    Engine::Ref<Engine::Label> _tokenCollectAnim;
    // The wheel with its bet and spin buttons (the wheel alone when none).
    Engine::Ref<Engine::SceneObject> _wheelView;

    void Init(std::shared_ptr<IPartnersViewModel> partners,
              Di::Optional<Net::IEventStatusService> eventStatus) {
        partners_ = std::move(partners);
        eventStatus_ = std::move(eventStatus);
    }
    using Level = Di::Level<PartnersMiniGameView, Framework::ADisposableView>;
    using Injection = Di::Method<&PartnersMiniGameView::Init>;
    using References =
        Engine::References<&PartnersMiniGameView::_closeBtn, &PartnersMiniGameView::_nextBtn,
                           &PartnersMiniGameView::_prevBtn, &PartnersMiniGameView::_tokensBalance,
                           &PartnersMiniGameView::_collabSummary, &PartnersMiniGameView::_partnersWheelGame,
                           &PartnersMiniGameView::_partnersProgressView,
                           &PartnersMiniGameView::_partnersProgressionItem,
                           &PartnersMiniGameView::_tokenCollectAnim, &PartnersMiniGameView::_wheelView>;

    // The progression items' pictures, by the collabs' position index.
    void SetProgressionItemsSprites(std::vector<std::vector<std::shared_ptr<Engine::Sprite>>> pictures) {
        _progressionItemsImages = std::move(pictures);
    }
    void SetCollab(const Api::PartnersCollab& collab);
    // The collab shown, as the view model holds it now.
    const Api::PartnersCollab* Collab() const;
    Core::Event<const Api::PartnersCollab&>& MilestoneReached() { return *milestoneReached_; }
    Core::Event<>& DoOnDestroy() { return *doOnDestroy_; }

    Tasks::Task<std::optional<PartnersGameResult>> PlayGame(int bet) override;
    Core::Event<>& OnWheelStopped() override { return *wheelStopped_; }
    Engine::Button* SpinButton() override;
    Engine::Button* MultiplierButton() override;
    Engine::SceneObject* WheelView() override;
    Engine::SceneObject* ProgressView() override;
    Engine::Button* CloseButton() override { return _closeBtn.Get(); }
    Engine::SceneObject& RootObject() override { return Object(); }
    void Close();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void Wire();
    void ChangeCollab(int step);
    void SetSwitching(bool interactable);
    void WheelStarted();
    void WheelStopped();
    void TrackFinished();
    Tasks::Task<> WaitForEventEnd();

    std::shared_ptr<IPartnersViewModel> partners_;
    std::shared_ptr<Net::IEventStatusService> eventStatus_;
    std::optional<Api::PartnersCollab> collab_;
    std::vector<std::vector<std::shared_ptr<Engine::Sprite>>> _progressionItemsImages;
    std::optional<int> lastWin_;
    bool wired_ = false;
    Engine::NotCopied<std::vector<Core::EventConnection>> connections_;
    Engine::NotCopied<Core::Event<const Api::PartnersCollab&>> milestoneReached_;
    Engine::NotCopied<Core::Event<>> doOnDestroy_;
    Engine::NotCopied<Core::Event<>> wheelStopped_;
};

}  // namespace Tovak::Application::Views
