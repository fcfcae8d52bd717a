/*
 * Shows a prompt for a limited time after an exit key goes down, and sends its button's click to
 * the host as a way back. OnUpdate starts the wait and the timer's handler ends it; _waitTimer,
 * shared by both, keeps keys unread in between.
 */
#include "apps/vandrel-host/views/window/ExitToSceneView.h"

#include "framework/logging/Log.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/rx/Observable.h"

namespace Tovak::HostApplication::Views {

Core::EventConnection LoadSceneView::Init(std::function<void(const std::string&)> loadScene) {
    if (!button) {
        return {};
    }
    // Captures this object's address, so it must not move while the connection lives. The scene's
    // name is read at the click, not here.
    return button->OnClick().Connect([this, loadScene = std::move(loadScene)] {
        if (loadScene) {
            loadScene(sceneName);
        }
    });
}

void ExitToSceneView::OnStart() {
    ADisposableView::OnStart();
    if (Engine::SceneObject* prompt = _activeObject.Get()) {
        prompt->SetActive(false);
    }
    _connections->push_back(_loadSceneView.Init([this](const std::string& name) { LoadScene(name); }));
}

void ExitToSceneView::OnUpdate() {
    if (_waitTimer) {
        return;
    }
    const Engine::Input& input = Object().World()->Input();
    for (Engine::Key key : _exitKeys) {
        if (!input.KeyDown(key)) {
            continue;
        }
        _waitTimer = true;
        if (Engine::SceneObject* prompt = _activeObject.Get()) {
            prompt->SetActive(true);
        }
        _wait->Set(Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(_secondToDelay))
                       .Subscribe([this](std::int64_t) {
                           if (Engine::SceneObject* prompt = _activeObject.Get()) {
                               prompt->SetActive(false);
                           }
                           _waitTimer = false;
                       }));
        // One key is enough: two exit keys going down in the same frame start one wait.
        return;
    }
}

void ExitToSceneView::OnDestroy() {
    _wait->Dispose();
    _connections->clear();
    ADisposableView::OnDestroy();
}

void ExitToSceneView::LoadScene(const std::string& name) {
    // Only the start scene can be reached; any other name is logged and leaves the host alone.
    if (name != StartSceneName) {
        Framework::Log::Error("ExitToSceneView: the hosts' program has no scene \"" + name + "\" to load");
        return;
    }
    if (_hostApplicationViewModel != nullptr) {
        _hostApplicationViewModel->GoBack();
    }
}

}  // namespace Tovak::HostApplication::Views
