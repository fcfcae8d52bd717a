#pragma once

#include <string>

#include "apps/vandrel/AppHost.h"

namespace Tovak::Engine {
class Scene;
}  // namespace Tovak::Engine

namespace Tovak::Apps {

// The words of a program's first screen.
struct StartScreenText {
    std::string title;
    std::string tagline;
    std::string heading;
    std::string statusLine;
};

// The start screen's loading bar, under its canvas.
inline constexpr const char* LoadingBarPath = "Panel/IMG_Bar";

// The first scene, built in code: the program's name over the 1080 x 1920 canvas, a row of bingo balls, a
// status panel (version, backend, screen), icons, and a status line, over a camera's background with a
// drift of sparks; with an event system, so that clicks and typing reach the widgets.
void BuildStartScreen(AppContext& app, const StartScreenText& text);
// The same screen into a scene of the caller's; without the event system where one survives from elsewhere.
// The status panel names the back end given, or the --backend environment when none is.
void BuildStartScreenInto(AppContext& app, Engine::Scene& scene, const StartScreenText& text,
                          bool withEventSystem, const std::string& backend = {});

}  // namespace Tovak::Apps
