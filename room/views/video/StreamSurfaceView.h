#pragma once

#include <memory>

#include "framework/views/ADisposableView.h"
#include "platform/engine/scene/References.h"
#include "room/contracts/IStreamService.h"

namespace Tovak::Engine {
class Button;
class RawImage;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

// The broadcaster's start and end buttons; pausing the app ends the stream at once and resuming asks for a
// new slot.
class StreamSurfaceView : public Framework::ADisposableView {
public:
    Engine::Ref<Engine::Button> _streamStartButton;
    Engine::Ref<Engine::Button> _streamEndButton;
    Engine::Ref<Engine::RawImage> _streamRenderTexture;
    using References = Engine::References<&StreamSurfaceView::_streamStartButton, &StreamSurfaceView::_streamEndButton,
                                          &StreamSurfaceView::_streamRenderTexture>;

    void Init(std::shared_ptr<IStreamService> streamService) { _streamService = std::move(streamService); }
    using Level = Di::Level<StreamSurfaceView, Framework::ADisposableView>;
    using Injection = Di::Method<&StreamSurfaceView::Init>;

    void StartStream();
    void EndStream();
    bool IsActiveStream() const { return _isActiveStream; }

protected:
    void OnStart() override;

private:
    std::shared_ptr<IStreamService> _streamService;
    bool _isActiveStream = false;
};

}  // namespace Tovak::Application::Views
