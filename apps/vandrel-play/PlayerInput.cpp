/*
 * Plays a player's gestures into the engine's input as a queue of small closures. The gesture
 * methods just append to actions_; ApplyNext takes one closure off the front and runs it, so the
 * input changes only as fast as the caller asks. A gesture queued while another waits is played
 * after it.
 */
#include "apps/vandrel-play/PlayerInput.h"

#include <utility>

#include "platform/engine/input/Input.h"

namespace Tovak::Play {

void PlayerInput::Tap(Engine::Vector2 point) {
    actions_.emplace_back([point](Engine::Input& input) { input.PressPointer(point); });
    actions_.emplace_back([point](Engine::Input& input) { input.ReleasePointer(point); });
}

void PlayerInput::Swipe(Engine::Vector2 from, Engine::Vector2 to, int moves) {
    Drag(from, to, moves);
    Release(to);
}

void PlayerInput::Drag(Engine::Vector2 from, Engine::Vector2 to, int moves) {
    actions_.emplace_back([from](Engine::Input& input) { input.PressPointer(from); });
    for (int move = 1; move <= moves; ++move) {
        // The fraction runs from 1/moves up to 1: 4 moves over x 0 to 100 give 25, 50, 75 and 100.
        // With moves at 0 the loop is skipped, so nothing is divided by zero.
        const Engine::Vector2 at =
            from + (to - from) * (static_cast<float>(move) / static_cast<float>(moves));
        actions_.emplace_back([at](Engine::Input& input) { input.MovePointer(at); });
    }
}

void PlayerInput::Release(Engine::Vector2 at) {
    actions_.emplace_back([at](Engine::Input& input) { input.ReleasePointer(at); });
}

void PlayerInput::Type(std::string text) {
    actions_.emplace_back([text = std::move(text)](Engine::Input& input) { input.TypeText(text); });
}

void PlayerInput::PressKey(Engine::Key key) {
    actions_.emplace_back([key](Engine::Input& input) { input.PressKey(key); });
    actions_.emplace_back([key](Engine::Input& input) { input.ReleaseKey(key); });
}

bool PlayerInput::ApplyNext() {
    if (actions_.empty()) {
        return false;
    }
    auto action = std::move(actions_.front());
    actions_.pop_front();
    action(input_);
    return true;
}

}  // namespace Tovak::Play
