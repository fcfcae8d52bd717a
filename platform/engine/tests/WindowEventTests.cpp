// SDL's window events as the engine reads them, from events the tests build.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <vector>

#include "platform/core/TestDriver.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/render/Letterbox.h"
#include "platform/engine/render/WindowEvent.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/testing/UiFixture.h"

namespace Tovak::Engine {
namespace {

using Kind = WindowEvent::Kind;
using Testing::Near;

// Comparing the complete list of kinds also catches surplus events, and an empty list stands for
// an SDL event that is ignored.
std::vector<Kind> KindsOf(const std::vector<WindowEvent>& events) {
    std::vector<Kind> kinds;
    for (const WindowEvent& event : events) {
        kinds.push_back(event.kind);
    }
    return kinds;
}

// Positions are in window points with y pointing down, as SDL reports them. The default for which
// stands for a real mouse; SDL_TOUCH_MOUSEID marks a press that SDL made up from a touch.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.x = x;
    event.button.y = y;
    event.button.button = button;
    event.button.which = which;
    return event;
}

SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    event.key.repeat = repeat;
    return event;
}

SDL_Event Window(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    return event;
}

SDL_Event Text(const char* text) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    // The event starts zeroed and one byte less than the buffer is copied, so the text stays
    // terminated even when it is cut.
    std::strncpy(event.text.text, text, sizeof event.text.text - 1);
    return event;
}

// Fills just the precise amounts and leaves SDL's whole-number x and y at zero, so a scroll can
// reach the engine only through the precise fields.
SDL_Event Wheel(float x, float y, Uint32 direction = SDL_MOUSEWHEEL_NORMAL) {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.preciseX = x;
    event.wheel.preciseY = y;
    event.wheel.direction = direction;
    return event;
}

// SDL gives touch positions as fractions of the window from 0 to 1, unlike the points used for the
// mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

TEST(LetterboxTests, TheReferenceShapeIsCentredWithBarsOnTheLongSides) {
    struct Case {
        int width;
        int height;
        Letterbox box;
    };
    // In the 1000 x 960 case the height limits the scale to 960 / 1920 = 0.5, which gives a box
    // 540 wide and (1000 - 540) / 2 = 230 on each side. At 540 x 1200 the bars are (1200 - 960) /
    // 2 = 120 high. An empty surface still gets a box of 1 x 1, so the box never has a zero size
    // to divide by.
    const Case cases[] = {
        {1080, 1920, {0, 0, 1080, 1920}},
        {540, 960, {0, 0, 540, 960}},
        {1000, 960, {230, 0, 540, 960}},  // wider: bars at the sides
        {540, 1200, {0, 120, 540, 960}},  // taller: bars above and below
        {541, 960, {0, 0, 540, 960}},     // a pixel wider rounds into the box's margin
        {0, 0, {0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        const Letterbox box = Letterbox::Fit(c.width, c.height);
        // Comparing vectors of the four numbers prints them all on a failure and needs no equality
        // operator on Letterbox.
        EXPECT_EQ(std::vector<int>({box.x, box.y, box.width, box.height}),
                  std::vector<int>({c.box.x, c.box.y, c.box.width, c.box.height}))
            << c.width << " x " << c.height;
    }
    const Letterbox box = Letterbox::Fit(1000, 960);
    // Surface pixels count y downwards and the screen counts it upwards, so the box's bottom left
    // pixel corner (230, 960) becomes the origin, and its top right (770, 0) becomes (540, 960).
    EXPECT_TRUE(Near(box.ToScreen({230, 960}), {0, 0}));
    EXPECT_TRUE(Near(box.ToScreen({770, 0}), {540, 960}));
    EXPECT_TRUE(Near(box.ToSurface(box.ToScreen({400, 123})), {400, 123}));
}

TEST(WindowEventTests, TheMouseIsThePrimaryPointerOnTheScreenYUp) {
    // A window of 500 x 480 points drawn with twice the pixels: the screen is 540 x 960 from pixel 230.
    const WindowGeometry geometry{500, 480, 1000, 960};
    struct Case {
        const char* name;
        SDL_Event event;
        std::vector<Kind> kinds;
        Vector2 position;
    };
    // The press at point (115, 0) is pixel (230, 0) and so the screen's top left, (0, 960). The
    // finger at (0.5, 0.25) is pixel (500, 240), which gives 500 - 230 = 270 across and 960 - 240
    // = 720 up. The mouse press made from a touch must vanish, or one tap would arrive both as a
    // touch and as a pointer press.
    const Case cases[] = {
        {"press", MouseButton(SDL_MOUSEBUTTONDOWN, 115, 0), {Kind::PointerPress}, {0, 960}},
        {"release", MouseButton(SDL_MOUSEBUTTONUP, 385, 480), {Kind::PointerRelease}, {540, 0}},
        {"move",
         [] {
             SDL_Event e{};
             e.type = SDL_MOUSEMOTION;
             e.motion.x = 250;
             e.motion.y = 240;
             return e;
         }(),
         {Kind::PointerMove},
         {270, 480}},
        {"the right button", MouseButton(SDL_MOUSEBUTTONDOWN, 250, 240, SDL_BUTTON_RIGHT), {}, {}},
        {"a mouse press made from a touch",
         MouseButton(SDL_MOUSEBUTTONDOWN, 250, 240, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
         {},
         {}},
        {"a finger", Finger(SDL_FINGERDOWN, 3, 0.5f, 0.25f), {Kind::Touch}, {270, 720}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<WindowEvent> events = TranslateSdlEvent(c.event, geometry);
        EXPECT_EQ(KindsOf(events), c.kinds);
        if (!events.empty()) {
            EXPECT_TRUE(Near(events[0].position, c.position));
        }
    }
}

TEST(WindowEventTests, KeysTextAndTheWindowsLifeBecomeEngineEvents) {
    // A default geometry will do, because no position is checked in this test.
    const WindowGeometry geometry;
    struct Case {
        const char* name;
        SDL_Event event;
        std::vector<Kind> kinds;
        // Compared only for key presses and releases; the other rows leave the default.
        Engine::Key key = Engine::Key::Escape;
    };
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    const Case cases[] = {
        {"Escape is the back key", Key(SDL_KEYDOWN, SDLK_ESCAPE), {Kind::KeyPress}, Engine::Key::Escape},
        {"the system's back key", Key(SDL_KEYUP, SDLK_AC_BACK), {Kind::KeyRelease}, Engine::Key::Escape},
        {"a letter", Key(SDL_KEYDOWN, SDLK_q), {Kind::KeyPress}, Engine::Key::Q},
        {"a digit", Key(SDL_KEYDOWN, SDLK_7), {Kind::KeyPress}, Engine::Key::Digit7},
        {"the keypad's enter", Key(SDL_KEYDOWN, SDLK_KP_ENTER), {Kind::KeyPress}, Engine::Key::Return},
        {"a repeat", Key(SDL_KEYDOWN, SDLK_BACKSPACE, 1), {}},
        {"a key the game does not read", Key(SDL_KEYDOWN, SDLK_F5), {}},
        {"typed text", Text("h\xC3\xA9"), {Kind::Text}},
        {"the close button", Window(SDL_WINDOWEVENT_CLOSE), {Kind::Quit}},
        {"the system's quit", quit, {Kind::Quit}},
        {"minimised", Window(SDL_WINDOWEVENT_MINIMIZED), {Kind::Pause}},
        {"restored", Window(SDL_WINDOWEVENT_RESTORED), {Kind::Resume}},
        {"focus lost", Window(SDL_WINDOWEVENT_FOCUS_LOST), {Kind::Focus}},
        {"resized", Window(SDL_WINDOWEVENT_SIZE_CHANGED), {Kind::Resized}},
        {"moved", Window(SDL_WINDOWEVENT_MOVED), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<WindowEvent> events = TranslateSdlEvent(c.event, geometry);
        // This must be an ASSERT: once the lists are equal, a non-empty events list means that
        // c.kinds[0] exists, which the next line reads.
        ASSERT_EQ(KindsOf(events), c.kinds);
        if (!events.empty() && (c.kinds[0] == Kind::KeyPress || c.kinds[0] == Kind::KeyRelease)) {
            EXPECT_EQ(events[0].key, c.key);
        }
    }
    // The accented letter takes two bytes in UTF-8, and both must arrive together in a single
    // event's text.
    EXPECT_EQ(TranslateSdlEvent(Text("h\xC3\xA9"), geometry)[0].text, "h\xC3\xA9");
    // Losing and gaining focus are told apart by the focused flag, not by the kind.
    EXPECT_FALSE(TranslateSdlEvent(Window(SDL_WINDOWEVENT_FOCUS_LOST), geometry)[0].focused);
    EXPECT_TRUE(TranslateSdlEvent(Window(SDL_WINDOWEVENT_FOCUS_GAINED), geometry)[0].focused);
}

// The events fed through Input and the loop, as the window feeds them.
struct Fed {
    // The driver must be declared before the world, which is built on the driver's loop and is
    // destroyed first.
    Core::TestDriver driver;
    World world{driver.Loop()};
    // Points and pixels are equal and the window has the reference shape, so there are no bars and
    // no scaling; only y is turned over.
    WindowGeometry geometry{540, 960, 540, 960};

    void Feed(const SDL_Event& event) {
        // One SDL event may become no engine event at all, in which case nothing is applied.
        for (const WindowEvent& translated : TranslateSdlEvent(event, geometry)) {
            ApplyWindowEvent(translated, world.Input(), world.Loop());
        }
    }
};

TEST(WindowEventTests, AClickTypedTextTheWheelAndTheBackKeyReachTheFramesInput) {
    Fed f;
    f.Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 900));
    f.Feed(Text("ok"));
    // Two notches away from the user, one of them from a system that flips the wheel.
    f.Feed(Wheel(0, 1));
    // The flipped direction reverses both axes, so (0.5, -1) counts as (-0.5, 1). Added to the
    // first notch that makes (-0.5, 2), which shows that scrolling within a frame is summed.
    f.Feed(Wheel(0.5f, -1, SDL_MOUSEWHEEL_FLIPPED));
    f.driver.Step();
    EXPECT_TRUE(Near(f.world.Input().ScrollDelta(), {-0.5f, 2}));
    const Input& input = f.world.Input();
    EXPECT_TRUE(input.PointerDown());
    EXPECT_TRUE(input.PointerHeld());
    // The click at y = 900 from the top is 960 - 900 = 60 from the bottom.
    EXPECT_TRUE(Near(input.PointerPosition(), {100, 60}));
    EXPECT_EQ(input.TextInput(), "ok");

    f.Feed(MouseButton(SDL_MOUSEBUTTONUP, 110, 890));
    f.Feed(Key(SDL_KEYDOWN, SDLK_ESCAPE));
    f.driver.Step();
    EXPECT_TRUE(input.PointerUp());
    EXPECT_FALSE(input.PointerHeld());
    EXPECT_TRUE(Near(input.PointerPosition(), {110, 70}));
    EXPECT_TRUE(input.BackKeyDown());
    // Text and scrolling belong to a single frame: nothing new was fed for this one, so both are
    // back to empty.
    EXPECT_EQ(input.TextInput(), "");
    EXPECT_TRUE(Near(input.ScrollDelta(), {0, 0}));
}

TEST(WindowEventTests, MinimisingPausesRestoringResumesAndClosingQuits) {
    Fed f;
    // No frame is stepped in this test, so the loop's state has to change as soon as an event is
    // applied. Focus and pause are checked separately, since a window can lose focus without being
    // minimised.
    Core::FrameLoop& loop = f.driver.Loop();
    f.Feed(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_FALSE(loop.HasFocus());
    f.Feed(Window(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_TRUE(loop.IsPaused());
    f.Feed(Window(SDL_WINDOWEVENT_RESTORED));
    EXPECT_FALSE(loop.IsPaused());
    f.Feed(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_TRUE(loop.HasFocus());
    EXPECT_FALSE(loop.IsQuitting());
    f.Feed(Window(SDL_WINDOWEVENT_CLOSE));
    EXPECT_TRUE(loop.IsQuitting());
}

}  // namespace
}  // namespace Tovak::Engine
