#pragma once

#include "framework/ui/IScrollSnapView.h"
#include "platform/engine/events/IEventSystemHandler.h"
#include "platform/engine/scene/Component.h"

namespace Tovak::Framework {

// On a snapping view's scrollbar: a press or drag of the bar stops the snapping, the release snaps to
// the page nearest to where the bar left the list.
class ScrollSnapScrollbarHelper : public Engine::Component,
                                  public Engine::IPointerDownHandler,
                                  public Engine::IPointerUpHandler,
                                  public Engine::IBeginDragHandler,
                                  public Engine::IDragHandler,
                                  public Engine::IEndDragHandler {
public:
    // The view it serves; set by the view, which outlives its scrollbar's use of it.
    IScrollSnapView* ss = nullptr;

    void OnPointerDown(Engine::PointerEventData&) override { OnScrollBarDown(); }
    void OnPointerUp(Engine::PointerEventData&) override { OnScrollBarUp(); }
    void OnBeginDrag(Engine::PointerEventData&) override { OnScrollBarDown(); }
    void OnDrag(Engine::PointerEventData&) override {}
    void OnEndDrag(Engine::PointerEventData&) override { OnScrollBarUp(); }

    void OnScrollBarDown();
    void OnScrollBarUp();
};

}  // namespace Tovak::Framework
