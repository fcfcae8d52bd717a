#pragma once

#include <memory>
#include <string>

#include "collections/contracts/ICollectionsService.h"
#include "collections/contracts/IEggsViewModel.h"
#include "collections/contracts/popups/ICollectionsPopUps.h"
#include "framework/views/ADisposableView.h"
#include "platform/core/TimeSpan.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/rx/SerialDisposable.h"

namespace Tovak::Engine {
class Button;
class Label;
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

// The HUD's collections button: it opens the album and shows itself once the collections are enabled (at
// once, or when the service reports its set-up). While an egg incubates it counts down to its end; while eggs
// wait and none incubates it shows their number and "INCUBATE!"; an egg that is ready hides the timer.
class CollectionsIconView : public Framework::ADisposableView {
public:
    static constexpr std::string_view StateParameterName = "state";

    Engine::Ref<Engine::Button> _openButton;
    Engine::Ref<Engine::Animator> _iconAnimator;
    Engine::Ref<Engine::SceneObject> _notificationObject;
    Engine::Ref<Engine::Label> _notificationsCounter;
    Engine::Ref<Engine::SceneObject> _timerIconObject;
    Engine::Ref<Engine::Animator> _timerAnimator;
    Engine::Ref<Engine::Label> _timerLabel;

    void Init(std::shared_ptr<ICollectionsService> collectionsService,
              std::shared_ptr<ICollectionsPopUps> popUps, std::shared_ptr<IEggsViewModel> eggsViewModel);
    using Level = Di::Level<CollectionsIconView, Framework::ADisposableView>;
    using Injection = Di::Method<&CollectionsIconView::Init>;
    using References =
        Engine::References<&CollectionsIconView::_openButton, &CollectionsIconView::_iconAnimator,
                           &CollectionsIconView::_notificationObject,
                           &CollectionsIconView::_notificationsCounter,
                           &CollectionsIconView::_timerIconObject, &CollectionsIconView::_timerAnimator,
                           &CollectionsIconView::_timerLabel>;

    void SetIconState(bool visible);
    void RefreshNotification();
    void HideTimer();
    void UpdateTimer(Core::DateTime endTime);
    // The time left as the timer shows it, one second rounded up: 1 h 5 min 3 s reads 01:05:04.
    static std::string GetTimeLeft(Core::TimeSpan left);

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<ICollectionsService> _collectionsService;
    std::shared_ptr<ICollectionsPopUps> _popUps;
    std::shared_ptr<IEggsViewModel> _eggsViewModel;
    Engine::NotCopied<Rx::SerialDisposable> _timerUpdateDisposable;
};

}  // namespace Tovak::Application::Views
