/*
 * Keeps a marker level with one list entry by turning the entry's place in the list into a world
 * height, which then becomes a clamped local height. OnStart ties Follow to the list's scrolling
 * and OnDestroy unties it. Without a height to follow, the marker stays where it is.
 */
#include "room/views/leagues/ScrollBarStackItem.h"

#include <algorithm>
#include <optional>

#include "platform/engine/math/Vector3.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/RectTransform.h"

namespace Tovak::Application::Views {

void ScrollBarStackItem::OnStart() {
    if (Framework::ListAdapterBase* list = _scrollbar.Get()) {
        *_moved = list->ScrollPositionChanged().Connect([this](float) { Follow(); });
    }
    Follow();
}

void ScrollBarStackItem::OnDestroy() {
    _moved->Disconnect();
}

void ScrollBarStackItem::SetTargetIndex(int index) {
    _targetIndex = index;
    // A marker for nobody is not shown.
    Object().SetActive(index >= 0 || _target);
    Follow();
}

void ScrollBarStackItem::Follow() {
    std::optional<float> worldHeight;
    Framework::ListAdapterBase* list = _scrollbar.Get();
    if (_targetIndex >= 0 && list != nullptr && list->IsInitialized() && _targetIndex < list->GetItemsCount()) {
        // Measured on the list's own rect, which scrolling does not move: the entry's middle below its top edge.
        const auto& viewport = static_cast<const Engine::RectTransform&>(list->GetTransform());
        const Engine::Rect box = viewport.Rect();
        // An entry that starts at 620 with size 124, under a content offset of 500, has its middle
        // 620 - 500 + 62 = 182 below the top edge.
        const float middle = box.y + box.height -
                             (list->ItemStart(_targetIndex) - list->ContentOffset() + list->ItemSize(_targetIndex) / 2);
        worldHeight = viewport.TransformPoint({0, middle, 0}).y;
    } else if (Engine::Transform* target = _target.Get()) {
        worldHeight = target->Position().y;
    }
    if (!worldHeight) {
        return;
    }
    Engine::Transform& marker = Object().Transform();
    // The height is known in world space but limited in local space, so it is set, read back and
    // clamped.
    marker.SetPosition({0, *worldHeight, 0});
    const float local = std::clamp(marker.LocalPosition().y, _minValue, _maxValue);
    marker.SetLocalPosition({0, local, 0});
}

}  // namespace Tovak::Application::Views
