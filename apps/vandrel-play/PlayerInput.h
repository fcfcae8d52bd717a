#pragma once

#include <deque>
#include <functional>
#include <string>

#include "platform/engine/input/Key.h"
#include "platform/engine/math/Vector2.h"

namespace Tovak::Engine {
class Input;
}  // namespace Tovak::Engine

namespace Tovak::Play {

// A player's hands on the program's input, one action a frame, in the order they were asked: a tap is a
// press and its release the next frame, a swipe a press, moves and a release, a drag a press and moves with
// the finger held until its release, a key a press and a release.
class PlayerInput {
public:
    explicit PlayerInput(Engine::Input& input) : input_(input) {}

    void Tap(Engine::Vector2 point);
    void Swipe(Engine::Vector2 from, Engine::Vector2 to, int moves);
    // A press and moves, the finger kept down; Release lifts it.
    void Drag(Engine::Vector2 from, Engine::Vector2 to, int moves);
    void Release(Engine::Vector2 at);
    void Type(std::string text);
    void PressKey(Engine::Key key);

    // Applies the next action; false when none was waiting.
    bool ApplyNext();
    bool Busy() const { return !actions_.empty(); }

private:
    Engine::Input& input_;
    std::deque<std::function<void(Engine::Input&)>> actions_;
};

}  // namespace Tovak::Play
