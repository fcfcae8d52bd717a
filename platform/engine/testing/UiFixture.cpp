#include "platform/engine/testing/UiFixture.h"

namespace Tovak::Engine::Testing {

RectTransform& UiFixture::AddRect(SceneObject& parent, std::string name, Vector2 anchorMin, Vector2 anchorMax,
                                  Vector2 pivot, Vector2 position, Vector2 sizeDelta) {
    auto& rect = parent.CreateChild<RectTransform>(std::move(name));
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetPivot(pivot);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(sizeDelta);
    return rect;
}

}  // namespace Tovak::Engine::Testing
