#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "apps/vandrel/AppOptions.h"

namespace Tovak::Core {
class FrameLoop;
}  // namespace Tovak::Core

namespace Tovak::Engine {
class Application;
class DataPaths;
class Device;
class PreferencesStore;
class Resources;
class SpriteLibrary;
class World;
}  // namespace Tovak::Engine

namespace Tovak::Apps {

// Who the program is.
struct AppIdentity {
    // Shown in the window's title.
    std::string title;
    // The folder of its data under the XDG data home.
    std::string dataFolder;
};

// What the program has built at start-up, for its first scene.
struct AppContext {
    const AppOptions& options;
    Core::FrameLoop& loop;
    Engine::World& world;
    Engine::Resources& resources;
    Engine::SpriteLibrary& sprites;
    Engine::PreferencesStore& preferences;
    Engine::Application& application;
    Engine::Device& device;
    // Whether it draws in a window.
    bool windowed;
    // The program's folders.
    const Engine::DataPaths* paths = nullptr;
    // What the first scene keeps alive until the loop has ended (the game's project context).
    std::vector<std::shared_ptr<void>> held = {};
};

// The start-up that both programs share, and their loop. It builds the frame loop (on the system clock in
// a window; headless, on a clock stepped one frame period a frame, so that a run draws the same frames
// every time), the world, the asset types (graphics included), the resources over the assets folder, the
// preferences in the data directory, the application (launch link, frame rate, moving to the back) and the
// device (its id file in the data directory, the screen and dpi from the window), the sound (a device in a
// window, silence headless), the drawing target and the folder the drawn sprites are kept in (the user's
// cache folder, or "cache" in a data directory given on the command line); then it builds the first scene and
// runs frames until the window closes, the app quits or the frame count is reached, paced at the
// application's target frame rate in a window (60 when it leaves the pace to the platform). A minimised
// window runs no frames unless the app runs in the background. Returns the process's exit code.
int RunApp(const AppOptions& options, const AppIdentity& identity,
           const std::function<void(AppContext&)>& buildFirstScene);

// A line the user asked for (a picture written): on standard output as it stands, whatever the console
// shows (a release terminal shows warnings and errors only; standard output goes to the console).
void TellUser(const std::string& line);

// The whole program: reads the command line, prints the help or a refusal, or runs.
int AppMain(int argc, char** argv, const AppIdentity& identity,
            const std::function<void(AppContext&)>& buildFirstScene);

}  // namespace Tovak::Apps
