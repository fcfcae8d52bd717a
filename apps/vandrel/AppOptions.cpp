/*
 * Turns the program's arguments into a ParsedOptions and supplies the texts that go with them.
 * ParseOptions walks the arguments once, left to right, writes into the options as it goes and
 * stops at the first argument it refuses, with the reason in error. A caller has to look at error
 * first, since after a refusal the options may be only partly filled. Scene names run through one
 * table in both directions, MockSceneNamed from text to value and ToString back.
 */
#include "apps/vandrel/AppOptions.h"

#include <charconv>
#include <utility>

namespace Tovak::Apps {

std::string_view ToString(BackendEnvironment environment) {
    switch (environment) {
        case BackendEnvironment::Production:
            return "production";
        case BackendEnvironment::Staging:
            return "staging";
        case BackendEnvironment::Development:
            return "development";
    }
    // Reached only by a value outside the enumeration, such as one made by a cast; the answer is
    // then the default environment's name.
    return "production";
}

namespace {

// Both lookups below search this table, so a new scene needs a row here to be accepted and to
// print its own name. The refusal text for --mock-scene and the help text list the same names by
// hand and have to be changed along with it.
constexpr std::pair<MockScene, std::string_view> MockSceneNames[] = {
    {MockScene::Lobby, "lobby"},
    {MockScene::Game, "game"},
    {MockScene::ShowTrivia, "show-trivia"},
    {MockScene::ShowWheel, "show-wheel"},
    {MockScene::FlyingTokens, "flying-tokens"},
    {MockScene::BoosterTokens, "booster-tokens"},
    {MockScene::TestViews, "test-views"},
    {MockScene::Partners, "partners"},
    {MockScene::GoldenBall, "golden-ball"},
    {MockScene::GoldenBallSimulation, "golden-ball-simulation"},
    {MockScene::SlotRoom, "slot-room"},
    {MockScene::HostMode, "host-mode"},
    {MockScene::PullTab, "pull-tab"},
    {MockScene::Goldvale, "goldvale"},
    {MockScene::Sunqueen, "sunqueen"},
};

}  // namespace

std::string_view ToString(MockScene scene) {
    for (const auto& [value, name] : MockSceneNames) {
        if (value == scene) {
            return name;
        }
    }
    // A scene without a row in the table comes out as the default scene's name rather than as an
    // empty text.
    return "lobby";
}

// The match is exact and case-sensitive: "slot-room" finds its scene, "Slot-Room" and an empty
// name find none.
std::optional<MockScene> MockSceneNamed(std::string_view name) {
    for (const auto& [value, text] : MockSceneNames) {
        if (text == name) {
            return value;
        }
    }
    return std::nullopt;
}

// A repeated option is no error; the later one replaces the earlier, so "--frames 5 --frames 9"
// runs 9 frames.
ParsedOptions ParseOptions(const std::vector<std::string>& arguments) {
    ParsedOptions parsed;
    AppOptions& options = parsed.options;
    bool mockSceneChosen = false;
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        std::string name = arguments[at];
        std::optional<std::string> attached;
        // Only arguments that begin with "--" are split, and at the first '=': "--frames=10"
        // becomes "--frames" and "10", while a link with '=' in its query stays whole. A value may
        // itself contain '='.
        if (const std::size_t equals = name.find('=');
            name.rfind("--", 0) == 0 && equals != std::string::npos) {
            attached = name.substr(equals + 1);
            name = name.substr(0, equals);
        }
        // The option's value: after '=' or the next argument.
        auto value = [&](std::string& out) {
            // An attached value counts even when it is empty, so "--data-dir=" does not swallow
            // the next argument; the option itself then decides about the empty text.
            if (attached) {
                out = *attached;
                return true;
            }
            if (at + 1 >= arguments.size()) {
                parsed.error = name + " needs a value";
                return false;
            }
            // Moving the loop's own index on keeps the value from being read again as an option.
            // The argument is taken whatever it looks like: "--screenshot --headless" names a file
            // "--headless".
            out = arguments[++at];
            return true;
        };
        // Refuses a value on options that take none, such as "--window=1"; without this the value
        // would be dropped silently.
        auto flag = [&]() {
            if (attached) {
                parsed.error = name + " takes no value";
                return false;
            }
            return true;
        };
        std::string text;
        if (name == "--help" || name == "-h") {
            if (!flag()) {
                return parsed;
            }
            // Parsing goes on after this, so a bad argument further along still refuses the whole
            // command line.
            options.help = true;
        } else if (name == "--window" || name == "--headless") {
            if (!flag()) {
                return parsed;
            }
            // The later of the two wins. When neither is given the optional stays empty, which
            // tells "not chosen" apart from a choice of headless.
            options.window = name == "--window";
        } else if (name == "--data-dir") {
            if (!value(text)) {
                return parsed;
            }
            if (text.empty()) {
                parsed.error = "--data-dir needs a directory";
                return parsed;
            }
            options.dataDir = text;
        } else if (name == "--frames") {
            if (!value(text)) {
                return parsed;
            }
            long long frames = 0;
            const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), frames);
            // from_chars stops at the first character that is no digit, so the end has to be
            // checked too: "10x" reads 10 but leaves "x" and is refused. Empty text, a leading
            // '+', a number too large for long long, 0 and negative numbers are refused as well.
            if (failure != std::errc() || end != text.data() + text.size() || frames < 1) {
                parsed.error = "--frames needs a whole number of frames above 0, not \"" + text + "\"";
                return parsed;
            }
            options.frames = frames;
        } else if (name == "--screenshot") {
            if (!value(text)) {
                return parsed;
            }
            if (text.empty()) {
                parsed.error = "--screenshot needs a file";
                return parsed;
            }
            options.screenshot = text;
        } else if (name == "--backend") {
            if (!value(text)) {
                return parsed;
            }
            if (text == "production") {
                options.backend = BackendEnvironment::Production;
            } else if (text == "staging") {
                options.backend = BackendEnvironment::Staging;
            } else if (text == "development") {
                options.backend = BackendEnvironment::Development;
            } else {
                parsed.error = "--backend is production, staging or development, not \"" + text + "\"";
                return parsed;
            }
        } else if (name == "--services") {
            if (!value(text)) {
                return parsed;
            }
            if (text == "production") {
                options.services = ServicesKind::Production;
            } else if (text == "mock" && !ReleaseBuild) {
                // In a release build this condition is false and "mock" falls to the next branch,
                // which gives it a refusal of its own instead of calling the word unknown.
                options.services = ServicesKind::Mock;
            } else if (text == "mock") {
                parsed.error = "--services mock is not available in a release build";
                return parsed;
            } else {
                parsed.error = "--services is production or mock, not \"" + text + "\"";
                return parsed;
            }
        } else if (name == "--mock-scene") {
            if (!value(text)) {
                return parsed;
            }
            const std::optional<MockScene> scene = MockSceneNamed(text);
            if (!scene) {
                parsed.error =
                    "--mock-scene is lobby, game, show-trivia, show-wheel, flying-tokens, booster-tokens, "
                    "test-views, partners, golden-ball, golden-ball-simulation, slot-room, host-mode, "
                    "pull-tab, goldvale or sunqueen, "
                    "not \"" +
                    text + "\"";
                return parsed;
            }
            options.mockScene = *scene;
            // Remembered separately because mockScene already starts as Lobby: an explicit
            // "--mock-scene lobby" could not be told from the default otherwise.
            mockSceneChosen = true;
        } else if (name.rfind("vandrel://", 0) == 0) {
            options.launchUrl = name;
        } else {
            // Quotes the argument as it was typed, because name has lost everything from the '='
            // on.
            parsed.error = "unknown argument \"" + arguments[at] + "\"";
            return parsed;
        }
    }
    // Checked after the loop so that the order of the two options does not matter: "--mock-scene
    // game --services mock" is accepted.
    if (mockSceneChosen && options.services != ServicesKind::Mock) {
        parsed.error = "--mock-scene needs --services mock";
    }
    return parsed;
}

// The program's name appears twice, in the usage line and in the default data folder. The 60
// frames are plain text here and have to follow DefaultHeadlessFrames.
std::string Usage(std::string_view program) {
    std::string usage = "Usage: " + std::string(program) + " [options] [vandrel://link]\n";
    usage +=
        "\n"
        "  --data-dir PATH       where preferences and files are kept\n"
        "                        (default: $XDG_DATA_HOME/" +
        std::string(program) +
        ")\n"
        "  --window              draw in a window (the default when a display exists)\n"
        "  --headless            draw off screen, with no display\n"
        "  --frames N            run N frames, then quit (headless default: 60)\n"
        "  --screenshot PATH     write the last frame as PNG; \"{frame}\" in PATH writes every frame\n"
        "  --backend ENV         production (default), staging or development\n"
        "  --services KIND       production (default) or mock services (not in a release build)\n"
        "  --mock-scene SCENE    with mock services: lobby (default), game, show-trivia, show-wheel,\n"
        "                        flying-tokens, booster-tokens, test-views, partners, golden-ball,\n"
        "                        golden-ball-simulation, slot-room, host-mode, pull-tab,\n"
        "                        goldvale or sunqueen\n"
        "  --help                show this text\n";
    return usage;
}

}  // namespace Tovak::Apps
