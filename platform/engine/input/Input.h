#pragma once

#include <bitset>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Event.h"
#include "platform/engine/input/Key.h"
#include "platform/engine/input/TouchPhase.h"
#include "platform/engine/math/Vector2.h"

namespace Tovak::Core {
class FrameLoop;
}  // namespace Tovak::Core

namespace Tovak::Engine {

// The frame's input. The window (or a test) feeds events as they come; each frame's FramePhase::Input applies
// the events fed since the last one, in order, and the frame reads the result until the next. The primary
// pointer is the mouse's first button or the first finger down (while it is down other fingers are ignored);
// positions are in pixels from the screen's lower-left corner, y up. A press and a release fed in the same
// frame read as both down and up in it. Main thread only.
class Input {
public:
    explicit Input(Core::FrameLoop& loop);
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // Pressed, released, or held at the end of this frame's events.
    bool PointerDown() const { return pointerDown_; }
    bool PointerUp() const { return pointerUp_; }
    bool PointerHeld() const { return pointerHeld_; }
    // Where the pointer last was.
    Vector2 PointerPosition() const { return pointerPosition_; }
    // Where this frame's press and release were fed (the last of each). A slow frame may bring a press, the
    // moves after it and its release together: the press is still where it began, the release where it ended.
    Vector2 PointerPressPosition() const { return pointerPressPosition_; }
    Vector2 PointerReleasePosition() const { return pointerReleasePosition_; }
    // Whether any pointer event has been applied yet: until then the pointer is nowhere (a touch screen
    // untouched, a window the mouse has not entered), and nothing is under it.
    bool HasPointer() const { return hasPointer_; }

    bool KeyDown(Key key) const { return keysDown_[Index(key)]; }
    bool KeyUp(Key key) const { return keysUp_[Index(key)]; }
    bool KeyHeld(Key key) const { return keysHeld_[Index(key)]; }
    // The device's back key, pressed this frame.
    bool BackKeyDown() const { return KeyDown(Key::Escape); }
    // The text typed this frame (UTF-8), for the focused input field.
    const std::string& TextInput() const { return text_; }
    // The scroll wheel's turn this frame (the sum of the turns fed); y up is away from the user.
    Vector2 ScrollDelta() const { return scrollDelta_; }

    // Feeding. A press of what is already held and a release of what is not are ignored.
    void PressPointer(Vector2 position);
    void ReleasePointer(Vector2 position);
    void MovePointer(Vector2 position);
    void Touch(int fingerId, TouchPhase phase, Vector2 position);
    void PressKey(Key key);
    void ReleaseKey(Key key);
    void TypeText(std::string_view text);
    void ScrollWheel(Vector2 delta);

private:
    enum class Kind { PointerPress, PointerRelease, PointerMove, KeyPress, KeyRelease, Text, Scroll };
    struct Fed {
        explicit Fed(Kind what, Vector2 where = {}, Key which = Key::Escape, std::string typed = {})
            : kind(what), position(where), key(which), text(std::move(typed)) {}
        Kind kind;
        Vector2 position;
        Key key;
        std::string text;
    };
    static constexpr std::size_t keyCount = static_cast<std::size_t>(Key::Count);
    static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }

    void Apply();

    Core::FrameLoop& loop_;
    Core::EventHandlerId handler_ = 0;
    std::vector<Fed> fed_;
    // The finger that reads as the pointer; -1 for none.
    int primaryFinger_ = -1;

    bool pointerDown_ = false;
    bool pointerUp_ = false;
    bool pointerHeld_ = false;
    bool hasPointer_ = false;
    Vector2 pointerPosition_;
    Vector2 pointerPressPosition_;
    Vector2 pointerReleasePosition_;
    std::bitset<keyCount> keysDown_;
    std::bitset<keyCount> keysUp_;
    std::bitset<keyCount> keysHeld_;
    std::string text_;
    Vector2 scrollDelta_;
};

}  // namespace Tovak::Engine
