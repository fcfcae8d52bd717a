#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/input/Key.h"
#include "platform/engine/input/TouchPhase.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/render/Letterbox.h"

union SDL_Event;

namespace Tovak::Core {
class FrameLoop;
}  // namespace Tovak::Core

namespace Tovak::Engine {

class Input;

// What a window event means to the engine, read from SDL's events by TranslateSdlEvent.
struct WindowEvent {
    enum class Kind {
        PointerPress,
        PointerRelease,
        PointerMove,
        Touch,
        KeyPress,
        KeyRelease,
        Text,
        // The mouse wheel turned by `scroll` notches (y up is away from the user, x right).
        Scroll,
        // The window's close button or the system's quit.
        Quit,
        // Minimised (or sent to the background), and back.
        Pause,
        Resume,
        Focus,
        // The drawing surface changed its size: the letterbox and the world's screen follow.
        Resized,
    };

    Kind kind = Kind::PointerMove;
    // Screen points: pixels from the letterbox's lower-left corner, y up.
    Vector2 position;
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Engine::Key key = Engine::Key::Escape;
    std::string text;
    Vector2 scroll;
    bool focused = false;
};

// How window coordinates map to the screen: SDL reports the mouse in window points, which a high-density
// display draws with more pixels than it has points.
struct WindowGeometry {
    int windowWidth = Letterbox::ReferenceWidth;
    int windowHeight = Letterbox::ReferenceHeight;
    int pixelWidth = Letterbox::ReferenceWidth;
    int pixelHeight = Letterbox::ReferenceHeight;

    Letterbox Box() const { return Letterbox::Fit(pixelWidth, pixelHeight); }
    // A window point as a screen point.
    Vector2 ToScreen(float windowX, float windowY) const;
};

// The engine's key for an SDL key code; nothing for the keys the game does not read. The system's back key
// (AC Back) is Escape, the back key.
std::optional<Key> KeyFromSdl(int keycode);

// What one SDL event means: the mouse's first button is the primary pointer (mouse events that SDL makes
// from touches are left out, the touches come as touches), the wheel the scroll, Escape the back key, typed
// text the text, the window's close the quit, minimising a pause and restoring a resume. Events of no
// interest give nothing; key repeats are dropped. A pure function: the tests drive it with events they build.
std::vector<WindowEvent> TranslateSdlEvent(const SDL_Event& event, const WindowGeometry& geometry);

// Feeds the event to the frame's input and the loop's lifecycle; Resized is the window's to handle.
void ApplyWindowEvent(const WindowEvent& event, Input& input, Core::FrameLoop& loop);

}  // namespace Tovak::Engine
