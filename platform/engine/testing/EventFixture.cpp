#include "platform/engine/testing/EventFixture.h"

namespace Tovak::Engine::Testing {

RectTransform& EventFixture::AddBox(SceneObject& parent, std::string name, Vector2 corner, Vector2 size) {
    RectTransform& rect = AddRect(parent, std::move(name), {0, 0}, {0, 0}, {0, 0}, corner, size);
    rect.Object().AddComponent<Image>();
    return rect;
}

void EventFixture::Drag(Vector2 from, Vector2 to, int steps) {
    Press(from);
    for (int i = 1; i <= steps; ++i) {
        MoveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    }
    Release(to);
}

}  // namespace Tovak::Engine::Testing
