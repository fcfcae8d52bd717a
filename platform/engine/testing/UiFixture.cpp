/*
 * Builds rect-transform children from explicit layout values; Stretched is AddRect with fixed
 * ones.
 */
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

RectTransform& Stretched(SceneObject& parent, std::string name) {
    // Anchors at the parent's opposite corners with a zero size delta make the child's size follow
    // the parent's.
    return UiFixture::AddRect(parent, std::move(name), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
}

}  // namespace Tovak::Engine::Testing
