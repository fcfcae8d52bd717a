/*
 * Switches the icon column between a short, still state and a full, scrolling one, and runs its
 * scroll showcase. OnStart picks the height limit; OnLateUpdate compares the column's height with
 * it and flips the scroll parts when the answer changes. Scroll events, hooked up in OnCreate,
 * drive the markers, while the loading screen's events start the showcase. OnDestroy takes down
 * the handler, the tween and the subscriptions.
 */
#include "lobby/views/layout/IconsContainer.h"

#include <utility>

#include "framework/layout/DeviceAspectRatio.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/rx/Observable.h"
#include "platform/tween/Tweens.h"

namespace Tovak::Application::Views {

// Copies only the public settings on top of the base; the scroll view, service, subscriptions and
// scrolling_ start fresh, and OnCreate looks up the copy's own scroll view. A new setting has to
// be added to this list, or copies get its default.
IconsContainer::IconsContainer(const IconsContainer& other)
    : DependentSizer(other),
      _scrollMaskImage(other._scrollMaskImage),
      _scrollBackgroundObject(other._scrollBackgroundObject),
      _scrollOverlayObject(other._scrollOverlayObject),
      _upperObjects(other._upperObjects),
      _bottomObjects(other._bottomObjects),
      _threeIconsMaxHeight(other._threeIconsMaxHeight),
      _fourIconsMaxHeight(other._fourIconsMaxHeight) {}

void IconsContainer::Init(std::shared_ptr<Framework::ILoadingScreenViewModel> loadingScreenViewModel) {
    _loadingScreenViewModel = std::move(loadingScreenViewModel);
}

void IconsContainer::OnCreate() {
    DependentSizer::OnCreate();
    _rectTransform = &OwnRect();
    _scrollView = Object().GetComponent<Engine::ScrollRect>();
    if (_scrollView) {
        *_valueChangedHandler = _scrollView->OnValueChanged().Add(
            [this](Engine::Vector2 position) { ScrollValueChanged(position); });
    }
}

bool IconsContainer::IsThreeIconsLayout() const {
    const Engine::AspectRatio shape = Framework::DeviceAspectRatio::CurrentAspectRatio(*Object().World());
    return shape == Engine::AspectRatio::Ratio4X3 || shape == Engine::AspectRatio::Ratio16X9;
}

void IconsContainer::OnStart() {
    DependentSizer::OnStart();
    _disposeOnDestroy->Clear();
    if (_loadingScreenViewModel) {
        Engine::Ref<IconsContainer> self(this);
        Rx::Observable<>::FromEvent(_loadingScreenViewModel->LoadingScreenSetActive())
            .Subscribe([self](bool active) {
                if (self) {
                    self->OnLoadingScreenActive(active);
                }
            })
            .AddTo(*_disposeOnDestroy);
    }
    _maxHeight = static_cast<float>(IsThreeIconsLayout() ? _threeIconsMaxHeight : _fourIconsMaxHeight);
    for (const Engine::Ref<Engine::SceneObject>& marker : _upperObjects) {
        if (marker) {
            marker->SetActive(false);
        }
    }
    SetDirty();
}

void IconsContainer::OnLateUpdate() {
    // Reaching the limit exactly already counts as full. Work is done only on a change, and
    // scrolling_ starts false, so a column that has never been full leaves its scroll parts as
    // they were set up.
    const bool full = _rectTransform->Rect().height >= _maxHeight;
    if (full == scrolling_) {
        return;
    }
    scrolling_ = full;
    if (_scrollView) {
        if (Engine::RectTransform* content = _scrollView->Content()) {
            content->SetAnchoredPosition({0, 0});
        }
        _scrollView->SetVertical(full);
    }
    for (const Engine::Ref<Engine::SceneObject>& object : {_scrollOverlayObject, _scrollBackgroundObject}) {
        if (object) {
            object->SetActive(full);
        }
    }
    if (_scrollMaskImage) {
        _scrollMaskImage->SetEnabled(full);
    }
}

void IconsContainer::ScrollValueChanged(Engine::Vector2 position) {
    const Engine::RectTransform* content = _scrollView ? _scrollView->Content() : nullptr;
    if (content == nullptr) {
        return;
    }
    const float height = content->Rect().height;
    // How far the list is scrolled from its top.
    const float fromTop = height - position.y * height;
    // With a height of 800 and position.y at 0.75, fromTop is 200 and both marker groups show. At
    // position.y 1 it is 0 and the upper ones hide; at 0 it is 800, past 790, and the bottom ones
    // hide.
    for (const Engine::Ref<Engine::SceneObject>& marker : _upperObjects) {
        if (marker) {
            marker->SetActive(fromTop >= MarkerDistance);
        }
    }
    for (const Engine::Ref<Engine::SceneObject>& marker : _bottomObjects) {
        if (marker) {
            marker->SetActive(fromTop <= height - MarkerDistance);
        }
    }
}

void IconsContainer::OnLoadingScreenActive(bool active) {
    if (active || !Object().ActiveInHierarchy() || !_scrollView) {
        return;
    }
    // Setting an empty disposable cancels a showcase still waiting on its timer; the Kill below
    // stops one already moving, so two never pull at the same scroll.
    _scrollAnimationDisposable->Set(Rx::Disposable());
    Engine::ScrollRect* scroll = _scrollView.Get();
    scroll->SetVerticalNormalizedPosition(0);
    Engine::Ref<Engine::ScrollRect> target(scroll);
    Tween::Kill(*scroll);
    _scrollAnimationDisposable->Set(
        Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(ShowcaseDelay)).Subscribe([target](std::int64_t) {
            if (!target) {
                return;
            }
            Engine::ScrollRect* view = target.Get();
            // The tween names the scroll rect as its target because the Kill calls, above and in
            // OnDestroy, find it by that.
            Tween::To([view] { return view->VerticalNormalizedPosition(); },
                      [view](float position) { view->SetVerticalNormalizedPosition(position); }, 1.0f,
                      ShowcaseDuration)
                .SetEase(Tween::Ease::InOutSine)
                .SetTarget(*view);
        }));
}

void IconsContainer::OnDestroy() {
    if (_scrollView) {
        _scrollView->OnValueChanged().Remove(*_valueChangedHandler);
        Tween::Kill(*_scrollView);
    }
    _disposeOnDestroy->Dispose();
    _scrollAnimationDisposable->Dispose();
    DependentSizer::OnDestroy();
}

}  // namespace Tovak::Application::Views
