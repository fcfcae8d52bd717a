/*
 * Declares the rating pop-up's scene parts, its injected services and the state that carries it
 * from the vote to the reward. The base class has the same name in the outer namespace, which is
 * why it is written with its namespace throughout. Scene parts are public and listed in
 * References, so a new one has to be added there as well as declared. The services arrive through
 * Init, named by Injection, while the subscriptions and the collected flag stay private to the
 * methods that run the stages.
 */
#pragma once

#include <memory>
#include <vector>

#include "app/contracts/IPlayerViewModel.h"
#include "economy/contracts/ICrmViewModel.h"
#include "economy/contracts/popups/OfferPopUpViews.h"
#include "economy/views/crm/PayoutRowView.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/flyingtokens/IFlyingTokenViewModel.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/ui/AText.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/engine/ui/widgets/Toggle.h"
#include "platform/engine/ui/widgets/ToggleGroup.h"
#include "room/contracts/IShowViewModel.h"

namespace Tovak::Framework {
class IApplicationService;
class IFlyingTokenViewModel;
}  // namespace Tovak::Framework

namespace Tovak::Application {
class ICrmViewModel;
class IPlayerViewModel;
class IShowViewModel;
}  // namespace Tovak::Application

namespace Tovak::Application::Views {

// The rate-the-show pop-up of a live room: stars to vote (the last one on decides the "rating"), then the
// reward to collect. It closes itself 5 s before the coming round when there is more time than that. It
// has no picture, no tinted button and no loader.
class CrmRateShowPopUpView final : public Application::CrmRateShowPopUpView {
public:
    using Application::CrmRateShowPopUpView::CrmRateShowPopUpView;

    // Seconds from the vote to the animator's change, then from there to the swap of the panels:
    // by default 1 + 0.75 = 1.75 s in all.
    double _confirmDelay = 1;
    double _switchDelay = 0.75;
    // After Open this panel is live and the reward's is not; the end of the second wait turns that
    // round.
    Engine::Ref<Engine::CanvasGroup> _rateState;
    Engine::Ref<Engine::CanvasGroup> _rewardState;
    Engine::Ref<Engine::Button> _confirmRateButton;
    Engine::Ref<Engine::Button> _claimRewardButton;
    Engine::Ref<Engine::ToggleGroup> _rateToggleGroup;
    // The order is the rating: the first toggle is worth 1. Empty entries are skipped but still
    // take up their number.
    std::vector<Engine::Ref<Engine::Toggle>> _rateToggles;
    std::vector<Engine::Ref<Engine::Animator>> _rateAnimations;
    Engine::Ref<Engine::AText> _title;
    Engine::Ref<Engine::AText> _description;
    Engine::Ref<PayoutRowView> _rewardView;
    using Level = Di::Level<CrmRateShowPopUpView, Application::CrmRateShowPopUpView>;
    using References =
        Engine::References<&CrmRateShowPopUpView::_rateState, &CrmRateShowPopUpView::_rewardState,
                           &CrmRateShowPopUpView::_confirmRateButton,
                           &CrmRateShowPopUpView::_claimRewardButton, &CrmRateShowPopUpView::_rateToggleGroup,
                           &CrmRateShowPopUpView::_rateToggles, &CrmRateShowPopUpView::_rateAnimations,
                           &CrmRateShowPopUpView::_title, &CrmRateShowPopUpView::_description,
                           &CrmRateShowPopUpView::_rewardView>;

    void Init(std::shared_ptr<ICrmViewModel> crmViewModel, std::shared_ptr<IShowViewModel> showViewModel,
              std::shared_ptr<IPlayerViewModel> playerViewModel,
              std::shared_ptr<Framework::IApplicationService> applicationService,
              Di::Optional<Framework::IFlyingTokenViewModel> flyingTokenViewModel);
    using Injection = Di::Method<&CrmRateShowPopUpView::Init>;

    // These three do nothing, so code that holds the pop-up by its base type can call them without
    // effect.
    void TurnOffPopupUi() override {}
    void SetButtonData(Color32, const std::string&) override {}
    void SetBackgroundImage(const std::string&) override {}
    void SetData(const Api::CRMPopupRateHostConfig& config) override;
    void Open() override;
    // Expects a star to be on, which the vote button enforces by staying off until then. Called
    // with none on, it still confirms and leaves "rating" at -1.
    void Vote();
    // The first call after Open starts the collection; a later one only hurries the tokens and
    // switches input off.
    void CollectReward();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    // A null panel is ignored, so a scene may lack either one.
    void SetPanelLive(Engine::CanvasGroup* panel, bool live);
    void UpdateVoteButton();

    std::shared_ptr<ICrmViewModel> _crmViewModel;
    std::shared_ptr<IShowViewModel> _showViewModel;
    std::shared_ptr<IPlayerViewModel> _playerViewModel;
    std::shared_ptr<Framework::IApplicationService> _applicationService;
    std::shared_ptr<Framework::IFlyingTokenViewModel> _flyingTokenViewModel;
    // The automatic close. It is kept apart from the other subscriptions because Vote has to end
    // it early.
    Engine::NotCopied<Rx::Disposable> _popupDisposable;
    // The two chained waits after the vote, held as one subscription, so ending it stops whichever
    // wait is running.
    Engine::NotCopied<Rx::Disposable> _switchDisposable;
    Engine::NotCopied<Rx::Disposable> _collectDisposable;
    // Tells the first press on the collect button from later ones.
    bool _isCollected = false;
};

}  // namespace Tovak::Application::Views
