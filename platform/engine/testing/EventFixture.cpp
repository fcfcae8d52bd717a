/*
 * Plays pointer gestures into the input and steps the test driver so that the event system sees
 * them, either one event a frame or several packed into one.
 */
#include "platform/engine/testing/EventFixture.h"

#include <algorithm>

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

void EventFixture::QuickDrag(Vector2 from, Vector2 to, int moves, int frames) {
    frames = std::max(frames, 1);
    // The press, the moves and the release. With 4 moves over 2 frames, the first frame feeds the
    // press and moves 1 and 2, the second moves 3 and 4 and the release. With no moves the
    // division below is never reached.
    const int events = moves + 2;
    int fed = 0;
    for (int frame = 1; frame <= frames; ++frame) {
        for (const int last = events * frame / frames; fed < last; ++fed) {
            if (fed == 0) {
                Pointer().PressPointer(from);
            } else if (fed == events - 1) {
                Pointer().ReleasePointer(to);
            } else {
                Pointer().MovePointer(from +
                                      (to - from) * (static_cast<float>(fed) / static_cast<float>(moves)));
            }
        }
        driver.Step();
    }
}

}  // namespace Tovak::Engine::Testing
