#pragma once

#include <memory>

#include "framework/views/ADisposableView.h"
#include "platform/engine/events/IEventSystemHandler.h"
#include "room/contracts/ITouchInputService.h"

namespace Tovak::Application::Views {

// Whether the chat area was the last thing tapped: a release over it after a press on it marks it, the
// next press in the upper half of the screen clears it.
class ChatAreaSelect : public Framework::ADisposableView,
                       public Engine::IPointerDownHandler,
                       public Engine::IPointerUpHandler {
public:
    using Level = Di::Level<ChatAreaSelect, Framework::ADisposableView>;
    void Init(Di::Optional<ITouchInputService> touchInputService) {
        _touchInputService = std::move(touchInputService);
    }
    using Injection = Di::Method<&ChatAreaSelect::Init>;

    bool ChatIsSelected() const { return _isPointerInside; }
    void OnPointerDown(Engine::PointerEventData&) override {}
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnSwipeBegin() { _isPointerInside = false; }

protected:
    void OnStart() override;

private:
    bool _isPointerInside = false;
    std::shared_ptr<ITouchInputService> _touchInputService;
};

}  // namespace Tovak::Application::Views
