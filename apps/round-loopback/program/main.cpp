// vandrel-round-loopback: a bingo round against a back end in this process, in a window or headless.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

#include "apps/round-loopback/program/LoopbackRound.h"
#include "apps/vandrel/AppHost.h"

namespace {

constexpr const char* Usage =
    "usage: vandrel-round-loopback [--window | --headless] [--screenshot DIR]\n"
    "  --window          play the round in a window: balls every 3 s, daub and call bingo by mouse\n"
    "  --headless        play it without a window, daubing by itself\n"
    "  --screenshot DIR  headless, with a screenshot of each stage in DIR\n";

}  // namespace

int main(int argc, char** argv) {
    using namespace Tovak;
    Apps::AppOptions options;
    RoundLoopback::LoopbackRoundOptions round;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--window") {
            options.window = true;
        } else if (argument == "--headless") {
            // The last of the options decides: "--screenshot DIR --window" opens a window and
            // still keeps the folder, so shots are written there as well.
            options.window = false;
        } else if (argument == "--screenshot" && i + 1 < argc) {
            // Takes the folder out of the list, so the loop does not read it as an option. With no
            // folder after it, the option fails the test above and ends as an unknown argument
            // with code 2.
            round.screenshots = argv[++i];
            options.window = false;
        } else if (argument == "--help" || argument == "-h") {
            std::cout << Usage;
            return 0;
        } else {
            std::cerr << "vandrel-round-loopback: unknown argument \"" << argument << "\"\n\n" << Usage;
            return 2;
        }
    }
    // A fresh data folder each run: the back end's keys and the player are new every time.
    std::string folder = (std::filesystem::temp_directory_path() / "vandrel-round-loopback-XXXXXX").string();
    // mkdtemp writes the made name over the six X's in place, which is why the path is a string of
    // its own and not a temporary. From here on folder is the real one.
    if (::mkdtemp(folder.data()) == nullptr) {
        std::cerr << "vandrel-round-loopback: no data folder can be made in the temporary folder\n";
        return 1;
    }
    options.dataDir = folder;
    // The round ends the loop itself.
    options.frames = -1;
    // The lambda may refer to round, as RunApp returns before round goes out of scope. The started
    // round is put in held, since dropping the pointer would end it at once.
    const int code = Apps::RunApp(options, {"Vandrel round loopback", "vandrel-round-loopback"},
                                  [&round](Apps::AppContext& app) {
                                      app.held.push_back(RoundLoopback::StartLoopbackRound(app, round));
                                  });
    std::error_code ignored;
    // Comes after RunApp, when nothing runs on the folder any more. The error_code form does not
    // throw on a failed removal, so the program still returns the round's own code.
    std::filesystem::remove_all(folder, ignored);
    return code;
}
