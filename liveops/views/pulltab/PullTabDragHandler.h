#pragma once

#include "platform/core/Event.h"
#include "platform/engine/math/Vector2.h"

namespace Tovak::Views {

struct DragBeginData {
    Engine::Vector2 StartPosition;
};

struct DragProgressData {
    // 0..1: how far left of the start the pointer is, in strip widths.
    float Progress = 0;
    Engine::Vector2 DragDelta;
    Engine::Vector2 CurrentPosition;
};

struct DragEndData {
    // As Progress, not clamped.
    float FinalProgress = 0;
    Engine::Vector2 DragDelta;
    Engine::Vector2 EndPosition;
};

// The touch area over a pull-tab strip: a drag to the left, measured in the strip's own layout units (so half
// the strip is half on any window), as a progress from 0 to 1; rightward and vertical movement do not count.
// Disabled, it hears no drag. Main thread only.
class PullTabDragHandler {
public:
    // The strip's width in layout units, and the layout units of one screen pixel.
    PullTabDragHandler(float stripWidth, float layoutUnitsPerPixel);

    Core::Event<const DragBeginData&>& DragBegan() { return dragBegan_; }
    Core::Event<const DragProgressData&>& DragProgressed() { return dragProgressed_; }
    Core::Event<const DragEndData&>& DragEnded() { return dragEnded_; }

    bool IsEnabled() const { return isEnabled_; }
    void SetEnabled(bool enabled) { isEnabled_ = enabled; }
    bool IsDragging() const { return isDragging_; }
    // Ends the gesture without an event; its later drag and end events are ignored.
    void CancelActiveDrag() { isDragging_ = false; }
    void SetLayoutUnitsPerPixel(float units) { layoutUnitsPerPixel_ = units; }

    // The pointer's callbacks, in screen pixels.
    void OnBeginDrag(const Engine::Vector2& position);
    void OnDrag(const Engine::Vector2& position);
    void OnEndDrag(const Engine::Vector2& position);

private:
    float UnclampedProgress(const Engine::Vector2& delta) const;

    float stripWidth_;
    float layoutUnitsPerPixel_;
    Engine::Vector2 startDragPosition_;
    bool isDragging_ = false;
    bool isEnabled_ = true;
    Core::Event<const DragBeginData&> dragBegan_;
    Core::Event<const DragProgressData&> dragProgressed_;
    Core::Event<const DragEndData&> dragEnded_;
};

}  // namespace Tovak::Views
