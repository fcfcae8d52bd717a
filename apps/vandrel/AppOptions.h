#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tovak::Apps {

// The backend a program talks to; kept for the network layer.
enum class BackendEnvironment { Production, Staging, Development };

// The services the game composes: the production ones or the mock set.
enum class ServicesKind { Production, Mock };

// The test scene the mock services open: the lobby on a canned show, a game on the scripted room, the
// trivia or the prize-wheel show, the flying tokens, the booster tokens, the test views, the partners
// event, the golden ball drop on its canned event or its statistics simulation, the slot room on its
// simulator, the pull-tab party on its simulation, or a solo mini-slot (Goldvale, Sunqueen) on its simulator.
enum class MockScene {
    Lobby,
    Game,
    ShowTrivia,
    ShowWheel,
    FlyingTokens,
    BoosterTokens,
    TestViews,
    Partners,
    GoldenBall,
    GoldenBallSimulation,
    SlotRoom,
    HostMode,
    PullTab,
    Goldvale,
    Sunqueen
};

// The scene's name on the command line ("show-trivia"), and the scene of a name; none for another name.
std::string_view ToString(MockScene scene);
std::optional<MockScene> MockSceneNamed(std::string_view name);

std::string_view ToString(BackendEnvironment environment);

// A release build (NDEBUG) ships only the production services.
#ifdef NDEBUG
inline constexpr bool ReleaseBuild = true;
#else
inline constexpr bool ReleaseBuild = false;
#endif

// What the command line of a program asks for.
struct AppOptions {
    // The persistent data directory; the program's default when empty.
    std::filesystem::path dataDir;
    // A window (the default when a display exists) or headless.
    std::optional<bool> window;
    // How many frames to run; without it a window runs until it is closed and a headless run draws
    // DefaultHeadlessFrames.
    std::optional<long long> frames;
    // Where the last frame is written as PNG; with "{frame}" in it, every frame.
    std::string screenshot;
    BackendEnvironment backend = BackendEnvironment::Production;
    ServicesKind services = ServicesKind::Production;
    // With the mock services only.
    MockScene mockScene = MockScene::Lobby;
    // A "vandrel://" link the program is started with.
    std::string launchUrl;
    bool help = false;
    // Whether the run is configured as a release build is: its terminal shows warnings and errors only (the
    // rest goes to the log file), and the game opens on the log-in, not on the development environment
    // panel. The build decides; not an option of the command line, tests choose it.
    bool releaseBuild = ReleaseBuild;
    // Whether a headless run draws every frame (a window always does, and so does a run that writes every
    // frame's picture). A run that draws its own pictures when it wants them, as the play program's tour,
    // spares the drawing of the rest. Not an option of the command line.
    bool drawHeadlessFrames = true;

    static constexpr long long DefaultHeadlessFrames = 60;
};

struct ParsedOptions {
    AppOptions options;
    // Why the command line was refused; empty when it was taken.
    std::string error;
};

// Reads the arguments after the program's name: --data-dir PATH, --window, --headless, --frames N,
// --screenshot PATH, --backend production|staging|development, --services production|mock (a release build
// refuses mock), --mock-scene lobby|game|show-trivia|show-wheel|flying-tokens|
// booster-tokens|test-views|partners (with --services mock only), --help (-h), and a "vandrel://" link.
// Options take their value as the next argument or after '='.
ParsedOptions ParseOptions(const std::vector<std::string>& arguments);
// The help text of the program.
std::string Usage(std::string_view program);

}  // namespace Tovak::Apps
