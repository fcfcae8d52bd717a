/*
 * Turns pointer positions into begin, progress and end events for a strip pulled to the left. A
 * begin must come first: it sets the start point from which later positions are measured.
 */
#include "liveops/views/pulltab/PullTabDragHandler.h"

#include <algorithm>

namespace Tovak::Views {

PullTabDragHandler::PullTabDragHandler(float stripWidth, float layoutUnitsPerPixel)
    : stripWidth_(stripWidth), layoutUnitsPerPixel_(layoutUnitsPerPixel) {}

// With a width of 400 and 0.5 units per pixel, 200 pixels to the left give 0.25. A pull to the
// right gives 0.
float PullTabDragHandler::UnclampedProgress(const Engine::Vector2& delta) const {
    if (stripWidth_ <= 0 || delta.x >= 0) {
        return 0;
    }
    return -delta.x * layoutUnitsPerPixel_ / stripWidth_;
}

void PullTabDragHandler::OnBeginDrag(const Engine::Vector2& position) {
    if (!isEnabled_) {
        return;
    }
    isDragging_ = true;
    startDragPosition_ = position;
    dragBegan_.RaiseSafe(DragBeginData{position});
}

void PullTabDragHandler::OnDrag(const Engine::Vector2& position) {
    if (!isEnabled_ || !isDragging_) {
        return;
    }
    const Engine::Vector2 delta(position.x - startDragPosition_.x, position.y - startDragPosition_.y);
    dragProgressed_.RaiseSafe(
        DragProgressData{std::clamp(UnclampedProgress(delta), 0.0F, 1.0F), delta, position});
}

void PullTabDragHandler::OnEndDrag(const Engine::Vector2& position) {
    if (!isEnabled_ || !isDragging_) {
        return;
    }
    isDragging_ = false;
    const Engine::Vector2 delta(position.x - startDragPosition_.x, position.y - startDragPosition_.y);
    // Unlike OnDrag, the end passes on progress above 1, so listeners can see an overshoot.
    dragEnded_.RaiseSafe(DragEndData{UnclampedProgress(delta), delta, position});
}

}  // namespace Tovak::Views
