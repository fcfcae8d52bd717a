/*
 * Turns button presses and the app's pause and resume into requests to the stream service, and
 * tracks whether a channel was joined.
 */
#include "room/views/video/StreamSurfaceView.h"

#include "platform/core/FrameLoop.h"
#include "platform/engine/ui/widgets/Button.h"
#include "room/contracts/IStreamService.h"

namespace Tovak::Application::Views {

void StreamSurfaceView::OnStart() {
    ADisposableView::OnStart();
    _isActiveStream = false;
    // One shared list holds every connection, so clearing it on destroy drops them together.
    auto connections = std::make_shared<std::vector<Core::EventConnection>>();
    if (auto* start = _streamStartButton.Get()) {
        connections->push_back(start->OnClick().Connect([this] { StartStream(); }));
    }
    if (auto* end = _streamEndButton.Get()) {
        connections->push_back(end->OnClick().Connect([this] { EndStream(); }));
    }
    // The flag waits for the joined channel and not for the press, so it stays false while a start
    // request is pending.
    connections->push_back(_streamService->ChannelJoined().Connect([this] { _isActiveStream = true; }));
    Core::FrameLoop& loop = Core::FrameLoop::Main();
    connections->push_back(loop.Paused().Connect([this] { _streamService->SetStreamActive(false); }));
    connections->push_back(loop.Resumed().Connect([this] { _streamService->SetStreamActive(true); }));
    DisposeOnDestroy().Add(Rx::Disposable::Create([connections] { connections->clear(); }));
}

void StreamSurfaceView::StartStream() { _streamService->SetStreamActive(true); }

// Ending clears the flag at once, without waiting for the service.
void StreamSurfaceView::EndStream() {
    _isActiveStream = false;
    _streamService->SetStreamActive(false);
}

}  // namespace Tovak::Application::Views
