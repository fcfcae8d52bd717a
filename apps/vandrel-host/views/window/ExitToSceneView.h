#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/views/ADisposableView.h"
#include "host/contracts/IHostApplicationViewModel.h"
#include "platform/core/Event.h"
#include "platform/engine/input/Key.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/rx/SerialDisposable.h"

namespace Tovak::HostApplication::Views {

// A button that loads the named scene as the only scene.
struct LoadSceneView {
    Engine::Ref<Engine::Button> button;
    std::string sceneName;

    // The button's click hands the scene's name to the loader while the returned connection lives.
    [[nodiscard]] Core::EventConnection Init(std::function<void(const std::string&)> loadScene);
};

// The exit prompt: an exit key pressed in a frame shows the prompt, with its button to another scene, for
// a few seconds; no key is read while it shows. The hosts' program has one scene to leave to: its start
// screen ("Start"), reached through the room monitor's way back.
class ExitToSceneView : public Framework::ADisposableView {
public:
    static constexpr const char* StartSceneName = "Start";

    ExitToSceneView() = default;
    ExitToSceneView(const ExitToSceneView& other)
        : ADisposableView(other),
          _exitKeys(other._exitKeys),
          _loadSceneView(other._loadSceneView),
          _activeObject(other._activeObject),
          _secondToDelay(other._secondToDelay) {}

    std::vector<Engine::Key> _exitKeys;
    LoadSceneView _loadSceneView;
    Engine::Ref<Engine::SceneObject> _activeObject;
    float _secondToDelay = 5;
    using Level = Di::Level<ExitToSceneView, Framework::ADisposableView>;
    using References = Engine::References<&ExitToSceneView::_activeObject>;

    void Init(Di::Optional<IHostApplicationViewModel> hostApplicationViewModel) {
        _hostApplicationViewModel = std::move(hostApplicationViewModel);
    }
    using Injection = Di::Method<&ExitToSceneView::Init>;

    bool IsWaiting() const { return _waitTimer; }

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void LoadScene(const std::string& name);

    std::shared_ptr<IHostApplicationViewModel> _hostApplicationViewModel;
    bool _waitTimer = false;
    // The running wait; disposed with the view, so the prompt's later hiding never runs on a destroyed one.
    Engine::NotCopied<Rx::SerialDisposable> _wait;
    Engine::NotCopied<std::vector<Core::EventConnection>> _connections;
};

}  // namespace Tovak::HostApplication::Views
