/*
 * Draws one pay line and recycles line objects through a pool, which calls its maker only when no
 * idle line is left.
 */
#include "slots/room/views/SlotLineView.h"

#include "platform/engine/graphics/LineRenderer.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"

namespace Tovak::SlotClient {

SlotLineView* SlotLineView::Pool::Spawn() {
    // An idle line may have been destroyed in the meantime; its empty reference is dropped and the
    // next one tried.
    while (!_idle.empty()) {
        Engine::Ref<SlotLineView> line = _idle.back();
        _idle.pop_back();
        if (line) {
            line->Object().SetActive(true);
            return line.Get();
        }
    }
    SlotLineView* made = _make ? _make() : nullptr;
    if (made != nullptr) {
        ++_made;
        made->Object().SetActive(true);
    }
    return made;
}

void SlotLineView::Pool::Despawn(SlotLineView& line) {
    // The limit counts idle lines, not those in use: with a limit of 5 and 5 idle, the next one
    // returned is destroyed. A line must be returned only once per spawn, or it would be idle
    // twice and go to two callers.
    if (static_cast<int>(_idle.size()) >= _maxSize) {
        --_made;
        line.Object().Destroy();
        return;
    }
    line.Object().SetActive(false);
    _idle.emplace_back(&line);
}

void SlotLineView::SetData(const std::vector<Engine::Vector3>& positions, Engine::Color color) {
    std::vector<Engine::Vector3> local;
    local.reserve(positions.size());
    for (const Engine::Vector3& position : positions) {
        local.push_back(Object().Transform().InverseTransformPoint(position));
    }
    if (_line) {
        _line->SetPositions(local);
        _line->SetStartColor(color);
        _line->SetEndColor(color);
    }
    // An empty path clears the polyline but leaves the ornaments where they were, as front() and
    // back() need at least one point.
    if (local.empty()) {
        return;
    }
    if (_head) {
        _head->SetLocalPosition(local.front());
    }
    if (_tail) {
        _tail->SetLocalPosition(local.back());
    }
}

}  // namespace Tovak::SlotClient
