/*
 * Turns events fed at any moment into a state that holds still for a frame. The feeding methods
 * only append to fed_, and Touch first reduces many fingers to one pointer; Apply, run by the
 * loop's input phase, replays the list in order and works out which presses and releases really
 * change something.
 */
#include "platform/engine/input/Input.h"

#include <utility>

#include "platform/core/FrameLoop.h"

namespace Tovak::Engine {

Input::Input(Core::FrameLoop& loop) : loop_(loop) {
    handler_ = loop_.AddPhaseHandler(Core::FramePhase::Input, [this] { Apply(); });
}

Input::~Input() {
    // The handler captures this, so it must be gone before the object is.
    loop_.RemovePhaseHandler(Core::FramePhase::Input, handler_);
}

void Input::PressPointer(Vector2 position) {
    fed_.emplace_back(Kind::PointerPress, position);
}

void Input::ReleasePointer(Vector2 position) {
    fed_.emplace_back(Kind::PointerRelease, position);
}

void Input::MovePointer(Vector2 position) {
    fed_.emplace_back(Kind::PointerMove, position);
}

void Input::Touch(int fingerId, TouchPhase phase, Vector2 position) {
    if (primaryFinger_ < 0) {
        if (phase != TouchPhase::Began) {
            return;
        }
        // Chosen while feeding, not in Apply, so later touches of the same frame are already
        // filtered. If finger 1 lands while 0 is down, it stays ignored after 0 lifts, until it
        // begins anew.
        primaryFinger_ = fingerId;
        PressPointer(position);
        return;
    }
    if (fingerId != primaryFinger_) {
        return;
    }
    switch (phase) {
        case TouchPhase::Began:
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            MovePointer(position);
            return;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            primaryFinger_ = -1;
            ReleasePointer(position);
            return;
    }
}

void Input::PressKey(Key key) {
    fed_.emplace_back(Kind::KeyPress, Vector2(), key);
}

void Input::ReleaseKey(Key key) {
    fed_.emplace_back(Kind::KeyRelease, Vector2(), key);
}

void Input::TypeText(std::string_view text) {
    // The key only fills the constructor's place; Apply reads just the text of this kind.
    fed_.emplace_back(Kind::Text, Vector2(), Key::Escape, std::string(text));
}

void Input::ScrollWheel(Vector2 delta) {
    fed_.emplace_back(Kind::Scroll, delta);
}

void Input::Apply() {
    // What belongs to one frame is cleared; held states and positions carry over.
    pointerDown_ = false;
    pointerUp_ = false;
    keysDown_.reset();
    keysUp_.reset();
    text_.clear();
    scrollDelta_ = Vector2();
    const std::vector<Fed> fed = std::move(fed_);
    fed_.clear();
    for (const Fed& event : fed) {
        switch (event.kind) {
            case Kind::PointerPress:
                pointerPosition_ = event.position;
                hasPointer_ = true;
                // A repeated press moves the pointer but keeps the first press position and
                // reports no new press.
                if (!pointerHeld_) {
                    pointerPressPosition_ = event.position;
                    pointerDown_ = true;
                    pointerHeld_ = true;
                }
                break;
            case Kind::PointerRelease:
                pointerPosition_ = event.position;
                hasPointer_ = true;
                if (pointerHeld_) {
                    pointerReleasePosition_ = event.position;
                    pointerUp_ = true;
                    pointerHeld_ = false;
                }
                break;
            case Kind::PointerMove:
                pointerPosition_ = event.position;
                hasPointer_ = true;
                break;
            case Kind::KeyPress:
                // Press, release and press again in one frame leave down, up and held all true.
                if (!keysHeld_[Index(event.key)]) {
                    keysDown_[Index(event.key)] = true;
                    keysHeld_[Index(event.key)] = true;
                }
                break;
            case Kind::KeyRelease:
                if (keysHeld_[Index(event.key)]) {
                    keysUp_[Index(event.key)] = true;
                    keysHeld_[Index(event.key)] = false;
                }
                break;
            case Kind::Text:
                text_ += event.text;
                break;
            case Kind::Scroll:
                // Scroll events carry their turn in position: (0, 1) and (0, 2) add up to (0, 3).
                scrollDelta_ += event.position;
                break;
        }
    }
}

}  // namespace Tovak::Engine
