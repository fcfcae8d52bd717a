#pragma once

#include <memory>
#include <vector>

#include "framework/views/ADisposableView.h"
#include "platform/core/Event.h"
#include "platform/di/Declarations.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"

namespace Tovak::Engine {
class Button;
class Scene;
}  // namespace Tovak::Engine

namespace Tovak::Application {

class ILobbyViewModel;

// The plain lobby screen's one control: PLAY enters the first room of the games list through the lobby's
// service, and takes input only while the lobby allows play.
class LobbyPlaceholderView : public Framework::ADisposableView {
public:
    Engine::Ref<Engine::Button> _playButton;

    using Level = Di::Level<LobbyPlaceholderView, Framework::ADisposableView>;
    using References = Engine::References<&LobbyPlaceholderView::_playButton>;

    void Init(std::shared_ptr<ILobbyViewModel> lobby);
    using Injection = Di::Method<&LobbyPlaceholderView::Init>;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    std::shared_ptr<ILobbyViewModel> lobby_;
    Engine::NotCopied<std::vector<Core::EventConnection>> connections_;
};

// The lobby scene while the lobby's own screen is not handed in: a camera over the game's background, the
// title, a panel saying what the lobby holds, and the PLAY button.
void BuildLobbyPlaceholder(Engine::Scene& scene);

}  // namespace Tovak::Application
