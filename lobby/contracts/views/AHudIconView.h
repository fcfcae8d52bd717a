#pragma once

#include <memory>

#include "framework/views/ADisposableView.h"
#include "platform/di/Declarations.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"

namespace Tovak::Engine {
class Animator;
class Button;
}  // namespace Tovak::Engine

namespace Tovak::Application {

class ILobbyViewModel;

// The base of the HUD's icon buttons: a tap runs OnIconPressed; the icon ignores taps while the lobby
// blocks play (only where a lobby was injected); its own start, IconStart, runs at once or, with
// _delayedStart, after HudIconAppearDelay (1.5 s). SetActive shows the feature's state: the button's input,
// the animator's int "state" (1 or 0) and, with _needToHideInHierarchy, the icon's object itself.
class AHudIconView : public Framework::ADisposableView {
public:
    static constexpr const char* StateAnimatorParameterName = "state";

    Engine::Ref<Engine::Button> _iconButton;
    // May be left unset.
    Engine::Ref<Engine::Animator> _animator;
    bool _delayedStart = false;
    bool _needToHideInHierarchy = false;

    using Level = Di::Level<AHudIconView, Framework::ADisposableView>;
    using References = Engine::References<&AHudIconView::_iconButton, &AHudIconView::_animator>;

    void Init(Di::Optional<ILobbyViewModel> lobbyViewModel);
    using Injection = Di::Method<&AHudIconView::Init>;

    void SetActive(bool active);
    void SetInputActive(bool active);

protected:
    AHudIconView() = default;

    void OnCreate() override;
    void OnStart() override;
    virtual void IconStart() {}
    virtual void OnIconPressed() = 0;

private:
    int _stateAnimatorParameterNameHash = 0;
    std::shared_ptr<ILobbyViewModel> _lobbyViewModel;
};

}  // namespace Tovak::Application
