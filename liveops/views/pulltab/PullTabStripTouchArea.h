#pragma once

#include "platform/engine/events/IEventSystemHandler.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"

namespace Tovak::Views {

class PullTabDragHandler;

// The engine's side of a strip's touch area: the pointer's drag on the strip's rectangle (its transparent
// image takes the touches) handed to the row's PullTabDragHandler in the strip's own layout units, so half
// the strip is half on any window. Main thread only.
class PullTabStripTouchArea final : public Engine::Component,
                                    public Engine::IBeginDragHandler,
                                    public Engine::IDragHandler,
                                    public Engine::IEndDragHandler {
public:
    static constexpr bool runsEachFrame = false;

    // The handler that hears the drags; it outlives the area (the pop-up owns both).
    void SetHandler(PullTabDragHandler* handler) { *handler_ = handler; }

    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;

private:
    // The pointer in the strip's local space; none when it cannot be placed there.
    bool Local(const Engine::PointerEventData& eventData, Engine::Vector2 screen, Engine::Vector2& at) const;

    Engine::NotCopied<PullTabDragHandler*> handler_;
};

}  // namespace Tovak::Views
