/*
 * Pins down what ParseOptions makes of a command line: the accepted forms, the defaults that stand
 * when an option is absent, and the exact text of each refusal listed here. The tests pass the
 * arguments without the program's name and read the returned ParsedOptions, where an empty error
 * means success and options holds the values. Mock scene names are checked three ways, as parsed
 * from text, as printed by ToString and as listed by Usage, so a new or renamed scene has to
 * change in all three together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/vandrel/AppOptions.h"

namespace Tovak::Apps {
namespace {

TEST(AppOptionsTests, TheCommandLineIsRead) {
    // Both ways to give a value are mixed on purpose: "--data-dir /tmp/v" takes the next argument,
    // "--frames=60" carries the value after the equals sign. The last argument has no option in
    // front of it and is taken as the launch URL because of its vandrel scheme; an https address
    // in the same place is refused further down.
    const ParsedOptions parsed =
        ParseOptions({"--data-dir", "/tmp/v", "--headless", "--frames=60", "--screenshot", "out.png",
                      "--backend", "staging", "vandrel://room/7"});
    ASSERT_EQ(parsed.error, "");
    const AppOptions& options = parsed.options;
    EXPECT_EQ(options.dataDir, "/tmp/v");
    // window has three states: --headless stores false, --window stores true, and with neither it
    // stays empty. An empty optional does not equal false, so this also proves that a value was
    // stored.
    EXPECT_EQ(options.window, false);
    EXPECT_EQ(options.frames, 60);
    EXPECT_EQ(options.screenshot, "out.png");
    EXPECT_EQ(options.backend, BackendEnvironment::Staging);
    EXPECT_EQ(options.launchUrl, "vandrel://room/7");
    EXPECT_FALSE(options.help);

    // An empty command line is valid. window and frames stay unset, so later code can tell "not
    // asked for" from a chosen value, while backend and services start at Production.
    const AppOptions defaults = ParseOptions({}).options;
    EXPECT_FALSE(defaults.window.has_value());
    EXPECT_FALSE(defaults.frames.has_value());
    EXPECT_EQ(defaults.backend, BackendEnvironment::Production);
    EXPECT_EQ(ParseOptions({"--window"}).options.window, true);
    EXPECT_TRUE(ParseOptions({"-h"}).options.help);
    EXPECT_EQ(ParseOptions({"--backend=development"}).options.backend, BackendEnvironment::Development);
    EXPECT_EQ(defaults.services, ServicesKind::Production);
    EXPECT_EQ(ParseOptions({"--services", "production"}).options.services, ServicesKind::Production);
}

TEST(AppOptionsTests, TheMockServicesAreChosenOnlyOutsideAReleaseBuild) {
    const ParsedOptions parsed = ParseOptions({"--services=mock"});
    if (ReleaseBuild) {
        EXPECT_EQ(parsed.error, "--services mock is not available in a release build");
    } else {
        EXPECT_EQ(parsed.error, "");
        EXPECT_EQ(parsed.options.services, ServicesKind::Mock);
        // Without --mock-scene the mock services open the lobby.
        EXPECT_EQ(parsed.options.mockScene, MockScene::Lobby);
        for (const auto& [name, scene] :
             {std::pair{"lobby", MockScene::Lobby}, std::pair{"game", MockScene::Game},
              std::pair{"show-trivia", MockScene::ShowTrivia}, std::pair{"show-wheel", MockScene::ShowWheel},
              std::pair{"flying-tokens", MockScene::FlyingTokens},
              std::pair{"booster-tokens", MockScene::BoosterTokens},
              std::pair{"test-views", MockScene::TestViews}, std::pair{"partners", MockScene::Partners},
              std::pair{"golden-ball", MockScene::GoldenBall},
              std::pair{"golden-ball-simulation", MockScene::GoldenBallSimulation},
              std::pair{"slot-room", MockScene::SlotRoom}, std::pair{"host-mode", MockScene::HostMode},
              std::pair{"pull-tab", MockScene::PullTab}, std::pair{"goldvale", MockScene::Goldvale},
              std::pair{"sunqueen", MockScene::Sunqueen}}) {
            EXPECT_EQ(ParseOptions({"--services", "mock", "--mock-scene", name}).options.mockScene, scene)
                << name;
            EXPECT_EQ(ToString(scene), name);
            EXPECT_NE(Usage("vandrel").find(name), std::string::npos) << name;
        }
        // The scene comes before the services it depends on and is still accepted, so the
        // dependency has to be judged after the whole command line is read. Judged argument by
        // argument, this would fail with "--mock-scene needs --services mock".
        EXPECT_EQ(ParseOptions({"--mock-scene=lobby", "--services=mock"}).error, "");
    }
}

TEST(AppOptionsTests, WrongArgumentsAreRefusedWithTheReason) {
    struct Case {
        std::vector<std::string> arguments;
        std::string error;
    };
    // A missing value and an empty one are told apart: "--frames" as the last argument "needs a
    // value", while "--data-dir=" has a value of no length and is told what belongs there. Numbers
    // must be whole to the last character, so "12x" is refused and not read as 12. Names are
    // matched with their case, so "Show-Trivia" is not show-trivia.
    const Case cases[] = {
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "0"}, "--frames needs a whole number of frames above 0, not \"0\""},
        {{"--frames", "12x"}, "--frames needs a whole number of frames above 0, not \"12x\""},
        {{"--frames", "-3"}, "--frames needs a whole number of frames above 0, not \"-3\""},
        {{"--backend", "live"}, "--backend is production, staging or development, not \"live\""},
        {{"--services", "fake"}, "--services is production or mock, not \"fake\""},
        {{"--mock-scene", "game"}, "--mock-scene needs --services mock"},
        {{"--mock-scene", "room"},
         "--mock-scene is lobby, game, show-trivia, show-wheel, flying-tokens, booster-tokens, test-views, "
         "partners, golden-ball, golden-ball-simulation, slot-room, host-mode, pull-tab, goldvale or "
         "sunqueen, "
         "not \"room\""},
        {{"--mock-scene", "Show-Trivia"},
         "--mock-scene is lobby, game, show-trivia, show-wheel, flying-tokens, booster-tokens, test-views, "
         "partners, golden-ball, golden-ball-simulation, slot-room, host-mode, pull-tab, goldvale or "
         "sunqueen, "
         "not \"Show-Trivia\""},
        {{"--data-dir="}, "--data-dir needs a directory"},
        {{"--screenshot", ""}, "--screenshot needs a file"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--fullscreen"}, "unknown argument \"--fullscreen\""},
        {{"https://example.org/x"}, "unknown argument \"https://example.org/x\""},
    };
    for (const Case& c : cases) {
        // The whole message is compared, so rewording an error or adding a scene to its list means
        // changing the table above too.
        EXPECT_EQ(ParseOptions(c.arguments).error, c.error);
    }
    const std::string usage = Usage("vandrel");
    for (const char* option : {"--data-dir", "--window", "--headless", "--frames", "--screenshot",
                               "--backend", "--services", "--mock-scene", "--help"}) {
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    }
}

}  // namespace
}  // namespace Tovak::Apps
