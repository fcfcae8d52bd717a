#include "room/views/leagues/ScrollBarStackItem.h"

#include <algorithm>
#include <optional>

#include "platform/engine/math/Vector3.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/ScrollRect.h"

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
    Follow();
}

void ScrollBarStackItem::Follow() {
    std::optional<float> worldHeight;
    Framework::ListAdapterBase* list = _scrollbar.Get();
    if (_targetIndex >= 0 && list != nullptr && list->IsInitialized() && _targetIndex < list->GetItemsCount()) {
        Engine::RectTransform* content = list->GetScrollRect() ? list->GetScrollRect()->Content() : nullptr;
        if (content != nullptr) {
            // Rows hang from the content's top edge, the first at the top.
            const Engine::Rect box = content->Rect();
            const float middle = box.y + box.height - list->ItemStart(_targetIndex) - list->ItemSize(_targetIndex) / 2;
            worldHeight = content->TransformPoint({0, middle, 0}).y;
        }
    } else if (Engine::Transform* target = _target.Get()) {
        worldHeight = target->Position().y;
    }
    if (!worldHeight) {
        return;
    }
    Engine::Transform& marker = Object().Transform();
    marker.SetPosition({0, *worldHeight, 0});
    const float local = std::clamp(marker.LocalPosition().y, _minValue, _maxValue);
    marker.SetLocalPosition({0, local, 0});
}

}  // namespace Tovak::Application::Views
