#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/contracts/ApplicationState.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/images/IImageHandle.h"
#include "framework/images/IImageViewModel.h"
#include "framework/views/ADisposableView.h"
#include "liveops/contracts/views/EventIconTimerView.h"
#include "platform/core/DateTime.h"
#include "platform/core/Event.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/rx/SerialDisposable.h"

namespace Tovak::Api {
class CRMPopup;
}  // namespace Tovak::Api

namespace Tovak::Application::Views {

// An offer's icon in the icon column: its picture, a countdown to the offer's end and a tap that opens the
// offer. It shows while its offer is viable, checked at its data, at every application state change and
// when its kind says so. An offer without an end date runs until the server drops it: its countdown is off.
class AOfferIconView : public Framework::ADisposableView {
public:
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::Animator> _timerAnimator;
    Engine::Ref<EventIconTimerView> _timerView;
    Engine::Ref<Engine::Image> _icon;

    void Init(Di::Optional<Framework::IImageViewModel> imageViewModel,
              Di::Optional<Framework::IApplicationService> applicationService);
    using Level = Di::Level<AOfferIconView, Framework::ADisposableView>;
    using Injection = Di::Method<&AOfferIconView::Init>;
    using References = Engine::References<&AOfferIconView::_button, &AOfferIconView::_animator,
                                          &AOfferIconView::_timerAnimator, &AOfferIconView::_timerView,
                                          &AOfferIconView::_icon>;

    void CheckIconState(Framework::ApplicationState state);
    void SetIconActive(bool active);
    void Setup(const Api::CRMPopup& popup);
    // The pop-up id of the offer held; empty without one.
    virtual std::string GetPopupId() const = 0;

protected:
    AOfferIconView();
    AOfferIconView(const AOfferIconView& other);
    ~AOfferIconView() override;

    virtual void OnTimerEnded() = 0;
    virtual bool IsOfferViable() const = 0;
    virtual bool IsDataEmpty() const = 0;
    virtual void OnButtonClicked() = 0;

    void OnStart() override;
    void OnDestroy() override;
    // Whether the offer's end date is later than UTC now; an offer without one stays.
    static bool EndsLater(const std::string& endDate);
    void Keep(Core::EventConnection connection) { connections_->push_back(std::move(connection)); }
    Framework::ApplicationState CurrentState() const;

    std::shared_ptr<Framework::IImageViewModel> _imageViewModel;
    std::shared_ptr<Framework::IApplicationService> ApplicationService;

private:
    void ReleaseImage();
    void SetSprite();

    std::shared_ptr<Framework::IImageHandle> _imageHandle;
    // The offer's countdown runs (it has an end date).
    bool hasEndTime_ = false;
    Engine::NotCopied<Rx::SerialDisposable> imageLoad_;
    Engine::NotCopied<std::vector<Core::EventConnection>> connections_;
};

}  // namespace Tovak::Application::Views
