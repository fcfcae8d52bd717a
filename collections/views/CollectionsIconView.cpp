#include "collections/views/CollectionsIconView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "fmt/format.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::Application::Views {
namespace {

void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active) {
    if (Engine::SceneObject* found = object.Get()) {
        found->SetActive(active);
    }
}

}  // namespace

void CollectionsIconView::Init(std::shared_ptr<ICollectionsService> collectionsService,
                               std::shared_ptr<ICollectionsPopUps> popUps,
                               std::shared_ptr<IEggsViewModel> eggsViewModel) {
    _collectionsService = std::move(collectionsService);
    _popUps = std::move(popUps);
    _eggsViewModel = std::move(eggsViewModel);
}

void CollectionsIconView::OnStart() {
    ADisposableView::OnStart();
    Engine::Ref<CollectionsIconView> self(this);
    if (Engine::Button* open = _openButton.Get()) {
        DisposeOnDestroy().Add(open->OnClickAsObservable().Subscribe([self](Rx::Unit) {
            if (self && self->_popUps != nullptr) {
                (void)self->_popUps->ShowCollectionsPopup().Subscribe();
            }
        }));
    }
    if (_collectionsService != nullptr && _collectionsService->IsFeatureEnabled()) {
        SetIconState(true);
    } else if (_collectionsService != nullptr) {
        SetIconState(false);
        DisposeOnDestroy().Add(Rx::Observable<>::FromEvent(_collectionsService->OnInitComplete(), Token())
                                   .Subscribe([self](Rx::Unit) {
                                       if (self) {
                                           self->SetIconState(true);
                                       }
                                   }));
    }
    if (_eggsViewModel != nullptr) {
        DisposeOnDestroy().Add(Rx::Observable<>::FromEvent(_eggsViewModel->OnEggOpened(), Token())
                                   .Subscribe([self](const std::string&) {
                                       if (self) {
                                           self->RefreshNotification();
                                       }
                                   }));
        DisposeOnDestroy().Add(Rx::Observable<>::FromEvent(_eggsViewModel->OnEggReadyToOpen(), Token())
                                   .Subscribe([self](Rx::Unit) {
                                       if (self) {
                                           self->HideTimer();
                                       }
                                   }));
    }
    RefreshNotification();
}

void CollectionsIconView::OnEnable() {
    ADisposableView::OnEnable();
    RefreshNotification();
}

void CollectionsIconView::OnDisable() {
    _timerUpdateDisposable->Set(Rx::Disposable());
    ADisposableView::OnDisable();
}

void CollectionsIconView::SetIconState(bool visible) {
    if (Engine::Animator* animator = _iconAnimator.Get()) {
        animator->SetInteger(StateParameterName, visible ? 1 : 0);
        animator->Object().SetActive(visible);
    }
}

// The eggs' list and their incubation come with the eggs' view model; until it reports them the badge and
// the timer stay hidden.
void CollectionsIconView::RefreshNotification() {
    SetActive(_notificationObject, false);
    SetActive(_timerIconObject, false);
    _timerUpdateDisposable->Set(Rx::Disposable());
}

void CollectionsIconView::HideTimer() {
    if (Engine::Animator* animator = _timerAnimator.Get()) {
        animator->SetInteger(StateParameterName, 0);
    }
}

std::string CollectionsIconView::GetTimeLeft(Core::TimeSpan left) {
    const Core::TimeSpan shown = left + Core::TimeSpan::FromSeconds(1);
    const long long hours = std::max(0LL, static_cast<long long>(std::floor(shown.TotalHours())));
    return fmt::format("{:02}:{:02}:{:02}", hours, shown.Minutes(), shown.Seconds());
}

}  // namespace Tovak::Application::Views
