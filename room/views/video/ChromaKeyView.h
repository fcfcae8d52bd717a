#pragma once

#include <memory>

#include "framework/views/ADisposableView.h"
#include "platform/engine/scene/References.h"
#include "room/contracts/IStreamService.h"

namespace Tovak::Engine {
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

// Hands the stream service the surface of the local camera's picture when it starts, which starts the
// preview on it.
class ChromaKeyView : public Framework::ADisposableView {
public:
    Engine::Ref<Engine::SceneObject> _localVideoSurface;
    using References = Engine::References<&ChromaKeyView::_localVideoSurface>;

    void Init(std::shared_ptr<IStreamService> streamService) { _streamService = std::move(streamService); }
    using Level = Di::Level<ChromaKeyView, Framework::ADisposableView>;
    using Injection = Di::Method<&ChromaKeyView::Init>;

protected:
    void OnStart() override;

private:
    std::shared_ptr<IStreamService> _streamService;
};

}  // namespace Tovak::Application::Views
