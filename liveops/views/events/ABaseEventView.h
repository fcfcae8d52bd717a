#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/contracts/ITransparentLoadingScreenViewModel.h"
#include "framework/views/ADisposableView.h"
#include "liveops/contracts/IEventService.h"
#include "liveops/contracts/views/EventIconTimerView.h"
#include "liveops/views/events/EventIconProgressBar.h"
#include "platform/core/Event.h"
#include "platform/di/Declarations.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/rx/SerialDisposable.h"

namespace Tovak::Api {
class TovakEvent;
}  // namespace Tovak::Api

namespace Tovak::Engine {
class Texture;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

// A view that follows one timed event: its own copy of the event, its countdown, its picture and its progress
// bar. A fresh copy of the server's event turns into an animation: each completed stage fills the bar, plays
// the icon's "state" 3 and fetches the next stage's task, then the bar rises to the new count ("state" 2). A
// tap opens the event's pop-up, the button off and the transparent loading screen on until the request ends,
// however it ends. An event without an end time has no countdown. Main thread only.
class ABaseEventView : public Framework::ADisposableView {
public:
    // The icon animator's "state": hidden, idle, progress rising, stage completed (held one frame).
    static constexpr int StateHidden = 0;
    static constexpr int StateIdle = 1;
    static constexpr int StateRising = 2;
    static constexpr int StateStageCompleted = 3;
    static int State();

    Engine::Ref<EventIconTimerView> _eventIconTimer;
    Engine::Ref<Engine::Button> _openPopupButton;
    Engine::Ref<Engine::SceneObject> _loading;
    Engine::Ref<Engine::RawImage> _iconImage;
    Engine::Ref<EventIconProgressBar> _progressBar;
    // May be absent.
    Engine::Ref<Engine::Animator> _iconAnimator;
    Engine::Ref<Engine::Animator> _timerAnimator;
    std::shared_ptr<Engine::Texture> _defaultIconImage;

    void Init(std::shared_ptr<IEventService> eventService,
              Di::Optional<Framework::ITransparentLoadingScreenViewModel> transparentLoadingScreenViewModel);
    using Level = Di::Level<ABaseEventView, Framework::ADisposableView>;
    using Injection = Di::Method<&ABaseEventView::Init>;
    using References = Engine::References<&ABaseEventView::_eventIconTimer, &ABaseEventView::_openPopupButton,
                                          &ABaseEventView::_loading, &ABaseEventView::_iconImage,
                                          &ABaseEventView::_progressBar, &ABaseEventView::_iconAnimator,
                                          &ABaseEventView::_timerAnimator>;

    virtual void SetData(const Api::TovakEvent& event);
    // Animates from the held copy to the event, not waited for.
    void UpdateProgress(const Api::TovakEvent& event);
    // The same, calling `done` when the walk has ended and the held copy is the event's.
    void UpdateProgressAsync(const Api::TovakEvent& event, std::function<void()> done);
    // The icon picture request's answer; none shows the default picture.
    void SetTexture(std::shared_ptr<Engine::Texture> texture);

    // The held copy; none before SetData.
    const Api::TovakEvent* EventData() const { return eventData_.get(); }
    // The held event's id, "" without one.
    std::string GetEventId() const;

protected:
    ABaseEventView();
    ABaseEventView(const ABaseEventView& other);
    ~ABaseEventView() override;

    virtual void OnStageCompleted(const Api::TovakEvent& event) { (void)event; }
    void OnStart() override;
    void OnDestroy() override;
    // Handlers the view keeps until it is destroyed.
    void Keep(Core::EventConnection connection) { connections_->push_back(std::move(connection)); }
    void SetTimerState(const Api::TovakEvent& event);

    std::shared_ptr<IEventService> EventService;
    std::shared_ptr<Framework::ITransparentLoadingScreenViewModel> _transparentLoadingScreenViewModel;

private:
    void OnOpenPopupClick();
    void OnTimerEnd();
    void OnProgressAnimationCompleted();
    void WalkStages(std::shared_ptr<Api::TovakEvent> target, std::function<void()> done);
    void TryIncreaseStageProgress(const Api::TovakEvent& event);
    void HandleIconAnimation(std::function<void()> then);
    void SetIconState(int state);

    std::unique_ptr<Api::TovakEvent> eventData_;
    Engine::NotCopied<std::vector<Core::EventConnection>> connections_;
    Engine::NotCopied<Rx::SerialDisposable> popUpRequest_;
};

}  // namespace Tovak::Application::Views
