#pragma once

#include <memory>

#include "framework/views/ADisposableView.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/rx/SerialDisposable.h"

namespace Tovak::Engine {
class Label;
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Application {
class ILobbyViewModel;
}  // namespace Tovak::Application

namespace Tovak::Application::Views {

// The lobby's toast: each of the lobby's toast messages shows for 2 s, a newer one in its place.
class LobbyToastView : public Framework::ADisposableView {
public:
    static constexpr double ShowSeconds = 2;

    Engine::Ref<Engine::SceneObject> _toast;
    Engine::Ref<Engine::Label> _text;

    using Level = Di::Level<LobbyToastView, Framework::ADisposableView>;
    using References = Engine::References<&LobbyToastView::_toast, &LobbyToastView::_text>;

    void Init(std::shared_ptr<ILobbyViewModel> lobbyViewModel);
    using Injection = Di::Method<&LobbyToastView::Init>;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void Show(const std::string& message);

    std::shared_ptr<ILobbyViewModel> _lobbyViewModel;
    Engine::NotCopied<Rx::SerialDisposable> _hide;
};

}  // namespace Tovak::Application::Views
