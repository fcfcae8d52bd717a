#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/contracts/IApplicationService.h"
#include "framework/images/IImageViewModel.h"
#include "framework/popups/PopUpTextView.h"
#include "liveops/contracts/IEventService.h"
#include "liveops/contracts/popups/LiveOpsPopUpViews.h"
#include "liveops/views/popups/OneRewardEventLogicView.h"
#include "onboarding/contracts/IFeaturesUnlockService.h"
#include "platform/core/DateTime.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/rx/SerialDisposable.h"

namespace Tovak::Api {
class TovakEvent;
}  // namespace Tovak::Api

namespace Tovak::Engine {
class Texture;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

// What a timed event asks and pays: its picture, the task and its stage, the progress since the pop-up was
// last seen, the stage rewards waiting, the payout, the time left and a button in the event's colour with its
// text (the server's, shown as it is). The button and the close cross both close it; it takes the player
// nowhere. A pop-up whose event is no longer running closes as it opens, and one open when its event ends
// closes then. The events feature's first showing marks it new and holds the feature guide
// (AnimationStart) until the pop-up closes or is destroyed.
class EventPopUpView : public Application::EventPopUpView {
public:
    static constexpr const char* PlayNowText = "PLAY NOW!";

    Engine::Ref<Engine::Image> _buttonImage;
    Engine::Ref<Engine::Label> _buttonText;
    Engine::Ref<Engine::RawImage> _picture;
    Engine::Ref<Engine::SceneObject> _loading;
    Engine::Ref<OneRewardEventLogicView> _logicView;
    Engine::Ref<Engine::SceneObject> _timer;
    Engine::Ref<Engine::Label> _timerText;
    Engine::Ref<Engine::SceneObject> _newEventText;

    void Init(std::shared_ptr<IEventService> eventService,
              Di::Optional<IFeaturesUnlockService> featuresUnlockService,
              Di::Optional<Framework::IApplicationService> applicationService,
              Di::Optional<Framework::IImageViewModel> imageViewModel);
    using Level = Di::Level<EventPopUpView, Application::EventPopUpView>;
    using Injection = Di::Method<&EventPopUpView::Init>;
    using References = Engine::References<&EventPopUpView::_buttonImage, &EventPopUpView::_buttonText,
                                          &EventPopUpView::_picture, &EventPopUpView::_loading,
                                          &EventPopUpView::_logicView, &EventPopUpView::_timer,
                                          &EventPopUpView::_timerText, &EventPopUpView::_newEventText>;

    Framework::AudioItem AppearanceSound() const override { return Framework::AudioItem::PopupAppearance; }
    void SetData(const std::string& eventId) override;
    void Open() override;
    void Confirm() override;
    void Close() override;
    void SetTexture(std::shared_ptr<Engine::Texture> texture);

    // The event shown; none before SetData or when it had ended.
    const Api::TovakEvent* EventData() const { return eventData_.get(); }

protected:
    void OnDestroy() override;

    std::shared_ptr<IEventService> _eventService;
    std::shared_ptr<IFeaturesUnlockService> _featuresUnlockService;
    std::shared_ptr<Framework::IApplicationService> ApplicationService;
    std::shared_ptr<Framework::IImageViewModel> _imageViewModel;

private:
    void UpdateTimer();
    void StartTimer();
    void FinishGuideAnimation();

    std::string eventId_;
    std::shared_ptr<Api::TovakEvent> eventData_;
    std::optional<Core::DateTime> _endTime;
    bool guideAnimation_ = false;
    bool closing_ = false;
    Engine::NotCopied<Rx::SerialDisposable> _timerUpdateDisposable;
    Engine::NotCopied<Rx::SerialDisposable> _imageLoading;
};

}  // namespace Tovak::Application::Views
