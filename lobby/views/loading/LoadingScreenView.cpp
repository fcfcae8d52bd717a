/*
 * Switches the filler, full, first-time and see-through screens. The base class shows the full
 * screen, and the override here picks between it and the first-time one by asking the player model
 * at the time of the call. The see-through screen has its own path, from its service's event to an
 * animator parameter and a caption. Init must run before the start step, which subscribes to that
 * service.
 */
#include "lobby/views/loading/LoadingScreenView.h"

#include <utility>

#include "platform/engine/scene/SceneObject.h"
#include "platform/rx/Observable.h"

namespace Tovak::Application::Views {

void LoadingScreenView::Init(
    Di::Optional<Framework::ILoadingScreenViewModel> loadingScreenViewModel,
    std::shared_ptr<Framework::ITransparentLoadingScreenViewModel> transparentLoadingScreenViewModel,
    Di::Optional<IPlayerViewModel> playerViewModel) {
    LoadingScreenViewModel = std::move(loadingScreenViewModel);
    _transparentLoadingScreenViewModel = std::move(transparentLoadingScreenViewModel);
    _playerViewModel = std::move(playerViewModel);
}

void LoadingScreenView::OnCreate() {
    BaseLoadingScreenView::OnCreate();
    if (_transparentLoadingScreen) {
        _transparentLoadingScreenAnimator = _transparentLoadingScreen->GetComponent<Engine::Animator>();
        _transparentLoadingScreen->SetActive(false);
    }
    if (_transparentLoadingScreenText) {
        // Read before any service text replaces it, so that an empty text can bring the built
        // caption back.
        _transparentLoadingScreenInitialText = _transparentLoadingScreenText->Text();
    }
}

void LoadingScreenView::OnStart() {
    BaseLoadingScreenView::OnStart();
    if (_transparentLoadingScreenViewModel) {
        // The handler holds a Ref rather than a bare pointer and tests it, so an event that comes
        // after the view is gone does nothing.
        Engine::Ref<LoadingScreenView> self(this);
        Rx::Observable<>::FromEvent(_transparentLoadingScreenViewModel->LoadingScreenSetActive())
            .Subscribe([self](bool active) {
                if (self) {
                    self->SetTransparentLoadingScreenActive(active);
                }
            })
            .AddTo(DisposeOnDestroy());
    }
    if (_firstTimeLoadingScreen) {
        _firstTimeLoadingScreen->SetActive(false);
    }
    // Under the app-wide object it survives already; a root of its own is kept across scene loads.
    if (Object().Parent() == nullptr) {
        Object().DontDestroyOnLoad();
    }
}

void LoadingScreenView::SetLoadingScreenActive(bool active) {
    if (_initialFiller) {
        // Hidden at once: its destruction waits for the frame's end, after the frame is drawn.
        _initialFiller->SetActive(false);
        _initialFiller->Destroy();
        // Clearing the reference makes this block run only at the first call, whether that call
        // shows or hides.
        _initialFiller = {};
    }
    // Without a player model, or once the first-time screen has been destroyed below, the full
    // screen serves alone.
    if (!_playerViewModel || !_firstTimeLoadingScreen) {
        BaseLoadingScreenView::SetLoadingScreenActive(active);
        return;
    }
    if (!active) {
        // Both screens are hidden, since the first-time answer may have changed since the showing.
        // If it was true then and is false now, the first-time screen is the one on view; it is
        // hidden here and then destroyed.
        _firstTimeLoadingScreen->SetActive(false);
        BaseLoadingScreenView::SetLoadingScreenActive(false);
        if (!_playerViewModel->IsFirstTimeLoading()) {
            _firstTimeLoadingScreen->Destroy();
            _firstTimeLoadingScreen = {};
        }
    } else if (_playerViewModel->IsFirstTimeLoading()) {
        _firstTimeLoadingScreen->SetActive(true);
    } else {
        BaseLoadingScreenView::SetLoadingScreenActive(true);
    }
}

void LoadingScreenView::SetNormalLoadingScreenActive(bool active) {
    BaseLoadingScreenView::SetLoadingScreenActive(active);
}

void LoadingScreenView::SetTransparentLoadingScreenActive(bool active) {
    if (_transparentLoadingScreen) {
        _transparentLoadingScreen->SetActive(active);
    }
    if (_transparentLoadingScreenAnimator) {
        _transparentLoadingScreenAnimator->SetInteger(std::string(StateAnimationParameterName),
                                                      active ? 1 : 0);
    }
    if (active && _transparentLoadingScreenText) {
        const std::string text = _transparentLoadingScreenViewModel
                                     ? _transparentLoadingScreenViewModel->LoadingText()
                                     : std::string();
        // The caption is touched only on showing, so it keeps its last words while hidden.
        _transparentLoadingScreenText->SetText(text.empty() ? _transparentLoadingScreenInitialText : text);
    }
}

}  // namespace Tovak::Application::Views
