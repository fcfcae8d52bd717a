/*
 * Turns SDL's events into the engine's own and hands them on, in two steps. TranslateSdlEvent
 * reads one SDL event with the window's geometry and returns an empty vector or a single
 * WindowEvent, changing no state. ApplyWindowEvent then makes at most one call for it, on the
 * input or the frame loop. Positions become screen points in the first step, so the geometry
 * passed in has to be the window's current one.
 */
#include "platform/engine/render/WindowEvent.h"

#include <SDL.h>

#include "platform/core/FrameLoop.h"
#include "platform/engine/input/Input.h"

namespace Tovak::Engine {

// Scales window points to pixels on each axis, then lets the letterbox place the pixel. With a
// window 400 points wide drawn with 800 pixels, x = 100 becomes pixel 200. A window size of 0
// gives a scale of 1 instead of a division by zero.
Vector2 WindowGeometry::ToScreen(float windowX, float windowY) const {
    const float scaleX =
        windowWidth > 0 ? static_cast<float>(pixelWidth) / static_cast<float>(windowWidth) : 1;
    const float scaleY =
        windowHeight > 0 ? static_cast<float>(pixelHeight) / static_cast<float>(windowHeight) : 1;
    return Box().ToScreen({windowX * scaleX, windowY * scaleY});
}

// Letters and digits are mapped by their distance from the first one: SDLK_c lies 2 past SDLK_a,
// so it gives Key::A + 2. This holds only while Key keeps A to Z and Digit0 to Digit9 unbroken and
// in that order.
std::optional<Key> KeyFromSdl(int keycode) {
    if (keycode >= SDLK_a && keycode <= SDLK_z) {
        return static_cast<Key>(static_cast<int>(Key::A) + (keycode - SDLK_a));
    }
    // The keypad's digits have key codes of their own outside this range, so they end at the
    // default below.
    if (keycode >= SDLK_0 && keycode <= SDLK_9) {
        return static_cast<Key>(static_cast<int>(Key::Digit0) + (keycode - SDLK_0));
    }
    switch (keycode) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        default:
            return std::nullopt;
    }
}

namespace {

// Fields that the kind does not use keep their defaults: a Quit event still has key Escape, so
// read kind before any other field.
WindowEvent Make(WindowEvent::Kind kind) {
    WindowEvent made;
    made.kind = kind;
    return made;
}

WindowEvent At(WindowEvent::Kind kind, Vector2 position) {
    WindowEvent made = Make(kind);
    made.position = position;
    return made;
}

std::vector<WindowEvent> FromWindowEvent(const SDL_WindowEvent& window) {
    switch (window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            return {Make(WindowEvent::Kind::Quit)};
        case SDL_WINDOWEVENT_MINIMIZED:
            return {Make(WindowEvent::Kind::Pause)};
        // Maximising counts as a Resume even when the window was not minimised, so the loop can
        // get a Resume with no Pause before it.
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            return {Make(WindowEvent::Kind::Resume)};
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST: {
            WindowEvent focus = Make(WindowEvent::Kind::Focus);
            focus.focused = window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
            return {focus};
        }
        // SDL sends this for a resize by the user and by a call alike. SDL_WINDOWEVENT_RESIZED,
        // which may follow it, falls to the default, so one resize is not reported twice.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            return {Make(WindowEvent::Kind::Resized)};
        default:
            return {};
    }
}

}  // namespace

std::vector<WindowEvent> TranslateSdlEvent(const SDL_Event& event, const WindowGeometry& geometry) {
    switch (event.type) {
        case SDL_QUIT:
            return {Make(WindowEvent::Kind::Quit)};
        case SDL_APP_WILLENTERBACKGROUND:
            return {Make(WindowEvent::Kind::Pause)};
        case SDL_APP_DIDENTERFOREGROUND:
            return {Make(WindowEvent::Kind::Resume)};
        case SDL_WINDOWEVENT:
            return FromWindowEvent(event.window);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Without the first test a finger would arrive both as a pointer and as a touch. Both
            // tests cover press and release alike, so an ignored press leaves no lone release.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) {
                return {};
            }
            const Vector2 at =
                geometry.ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            return {At(event.type == SDL_MOUSEBUTTONDOWN ? WindowEvent::Kind::PointerPress
                                                         : WindowEvent::Kind::PointerRelease,
                       at)};
        }
        // No button is looked at here: moves are reported while hovering as well as while
        // dragging.
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) {
                return {};
            }
            return {At(
                WindowEvent::Kind::PointerMove,
                geometry.ToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)))};
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) {
                return {};
            }
            // A "natural scrolling" system reports the wheel flipped; the engine's y up stays away from the
            // user.
            const float sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            WindowEvent wheel = Make(WindowEvent::Kind::Scroll);
            // The precise fields keep fractions of a notch, which the whole-number x and y lose. A
            // flipped preciseY of -0.5 comes out as 0.5.
            wheel.scroll = Vector2(event.wheel.preciseX * sign, event.wheel.preciseY * sign);
            return wheel.scroll == Vector2() ? std::vector<WindowEvent>{} : std::vector<WindowEvent>{wheel};
        }
        // The fractions are multiplied by the window's size in points, not pixels, because
        // ToScreen applies the pixel scale itself: 0.25 of a 400-point window is 100 points.
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions are fractions of the window.
            WindowEvent touch =
                At(WindowEvent::Kind::Touch,
                   geometry.ToScreen(event.tfinger.x * static_cast<float>(geometry.windowWidth),
                                     event.tfinger.y * static_cast<float>(geometry.windowHeight)));
            touch.finger = static_cast<int>(event.tfinger.fingerId);
            touch.phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                          : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                       : TouchPhase::Moved;
            return {touch};
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // A held key gives one KeyPress until it is released. Held letters still repeat as
            // text, since those come through SDL_TEXTINPUT.
            if (event.key.repeat != 0) {
                return {};
            }
            // The sym follows the keyboard layout, not the key's place: Key::A is the key that
            // types "a" for this user.
            const std::optional<Key> key = KeyFromSdl(event.key.keysym.sym);
            if (!key) {
                return {};
            }
            WindowEvent pressed =
                Make(event.type == SDL_KEYDOWN ? WindowEvent::Kind::KeyPress : WindowEvent::Kind::KeyRelease);
            pressed.key = *key;
            return {pressed};
        }
        case SDL_TEXTINPUT: {
            WindowEvent typed = Make(WindowEvent::Kind::Text);
            // Copies SDL's UTF-8 characters out of the event, so the result does not depend on the
            // SDL event's lifetime.
            typed.text = event.text.text;
            return typed.text.empty() ? std::vector<WindowEvent>{} : std::vector<WindowEvent>{typed};
        }
        default:
            return {};
    }
}

// The switch names every Kind and has no default, so a compiler that checks enum switches can
// point out a new Kind that is not handled.
void ApplyWindowEvent(const WindowEvent& event, Input& input, Core::FrameLoop& loop) {
    switch (event.kind) {
        case WindowEvent::Kind::PointerPress:
            input.PressPointer(event.position);
            return;
        case WindowEvent::Kind::PointerRelease:
            input.ReleasePointer(event.position);
            return;
        case WindowEvent::Kind::PointerMove:
            input.MovePointer(event.position);
            return;
        case WindowEvent::Kind::Touch:
            input.Touch(event.finger, event.phase, event.position);
            return;
        case WindowEvent::Kind::KeyPress:
            input.PressKey(event.key);
            return;
        case WindowEvent::Kind::KeyRelease:
            input.ReleaseKey(event.key);
            return;
        case WindowEvent::Kind::Text:
            input.TypeText(event.text);
            return;
        case WindowEvent::Kind::Scroll:
            input.ScrollWheel(event.scroll);
            return;
        case WindowEvent::Kind::Quit:
            loop.Quit();
            return;
        case WindowEvent::Kind::Pause:
            loop.Pause();
            return;
        case WindowEvent::Kind::Resume:
            loop.Resume();
            return;
        case WindowEvent::Kind::Focus:
            loop.SetFocus(event.focused);
            return;
        // By now WindowTarget::PumpEvents has already fitted the world's screen.
        case WindowEvent::Kind::Resized:
            return;
    }
}

}  // namespace Tovak::Engine
