// Clicks and typing the way a window gets them: SDL events on SDL's queue, read by a window on SDL's dummy
// video driver (no display), through its input translation to the frame's input, the event system and the
// widgets, one frame at a time on the manual clock.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/testing/ScopedEnvironment.h"
#include "platform/engine/render/WindowTarget.h"
#include "platform/engine/testing/EventFixture.h"
#include "platform/engine/ui/AText.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/engine/ui/widgets/InputField.h"

namespace Tovak::Engine {
namespace {

// A 540 x 960 window over a screen with a button from (100, 100) to (500, 300) in layout units and a name
// field from (100, 1500) to (700, 1600). A layout unit is half a window point, and window points count down
// from the top: the button's middle is at (150, 860), the field's at (200, 185).
struct WindowScreen : Testing::EventFixture {
    static constexpr SDL_Point onButton{150, 860};
    static constexpr SDL_Point beside{400, 860};
    static constexpr SDL_Point onField{200, 185};

    Core::ScopedEnvironment video{"SDL_VIDEODRIVER", "dummy"};
    std::unique_ptr<WindowTarget> window = WindowTarget::Open("Test", 960);
    Button& button = AddBox(canvasObject, "Button", {100, 100}, {400, 200}).Object().AddComponent<Button>();
    InputField& field =
        AddBox(canvasObject, "Field", {100, 1500}, {600, 100}).Object().AddComponent<InputField>();
    int clicks = 0;
    std::vector<std::string> submitted;

    WindowScreen() {
        if (window != nullptr) {
            window->FitScreen(world);
        }
        (void)button.OnClick().Add([this] { ++clicks; });
        (void)field.OnSubmitted().Add([this](const std::string& text) { submitted.push_back(text); });
    }

    // Puts the event on SDL's queue, as the system does.
    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1); }
    static void Mouse(Uint32 type, SDL_Point at) {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = at.x;
            event.motion.y = at.y;
        } else {
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = at.x;
            event.button.y = at.y;
        }
        Push(event);
    }
    static void Key(Uint32 type, SDL_Keycode key) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = key;
        Push(event);
    }
    static void Text(const char* text) {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        std::strncpy(event.text.text, text, sizeof event.text.text - 1);
        Push(event);
    }
    // A frame with what the window got since the last one.
    void Frame() {
        window->PumpEvents(world);
        driver.Step();
    }
};

TEST(WindowInputTests, AClickOnAButtonFromTheWindowRunsItsListenersAndAPressTakenAwayDoesNot) {
    WindowScreen f;
    if (f.window == nullptr) {
        GTEST_SKIP() << "SDL's dummy video driver is not there";
    }
    // Hovered, pressed and released over the button in frames of their own.
    WindowScreen::Mouse(SDL_MOUSEMOTION, WindowScreen::onButton);
    f.Frame();
    WindowScreen::Mouse(SDL_MOUSEBUTTONDOWN, WindowScreen::onButton);
    f.Frame();
    EXPECT_EQ(f.clicks, 0);
    WindowScreen::Mouse(SDL_MOUSEBUTTONUP, WindowScreen::onButton);
    f.Frame();
    EXPECT_EQ(f.clicks, 1);

    // Pressed on the button, moved off it and released there.
    WindowScreen::Mouse(SDL_MOUSEBUTTONDOWN, WindowScreen::onButton);
    f.Frame();
    WindowScreen::Mouse(SDL_MOUSEMOTION, WindowScreen::beside);
    f.Frame();
    WindowScreen::Mouse(SDL_MOUSEBUTTONUP, WindowScreen::beside);
    f.Frame();
    EXPECT_EQ(f.clicks, 1);

    // A quick click, whose press and release come in one frame.
    WindowScreen::Mouse(SDL_MOUSEBUTTONDOWN, WindowScreen::onButton);
    WindowScreen::Mouse(SDL_MOUSEBUTTONUP, WindowScreen::onButton);
    f.Frame();
    EXPECT_EQ(f.clicks, 2);
}

TEST(WindowInputTests, TextTypedInTheWindowGoesIntoTheFieldFocusedByAClick) {
    WindowScreen f;
    if (f.window == nullptr) {
        GTEST_SKIP() << "SDL's dummy video driver is not there";
    }
    WindowScreen::Text("x");
    f.Frame();
    EXPECT_EQ(f.field.Text(), "");

    WindowScreen::Mouse(SDL_MOUSEBUTTONDOWN, WindowScreen::onField);
    WindowScreen::Mouse(SDL_MOUSEBUTTONUP, WindowScreen::onField);
    f.Frame();
    ASSERT_TRUE(f.field.IsFocused());
    WindowScreen::Text("Bob");
    WindowScreen::Text("\xC3\xA9");
    f.Frame();
    EXPECT_EQ(f.field.Text(), "Bob\xC3\xA9");
    WindowScreen::Key(SDL_KEYDOWN, SDLK_BACKSPACE);
    f.Frame();
    WindowScreen::Key(SDL_KEYUP, SDLK_BACKSPACE);
    WindowScreen::Key(SDL_KEYDOWN, SDLK_RETURN);
    f.Frame();
    EXPECT_EQ(f.field.Text(), "Bob");
    EXPECT_EQ(f.submitted, std::vector<std::string>{"Bob"});
}

}  // namespace
}  // namespace Tovak::Engine
