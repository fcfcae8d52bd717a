// vandrel-play: the game on the local back end in this process, in a window or headless with --tour.
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "apps/vandrel-play/PlaySession.h"
#include "apps/vandrel/AppHost.h"

namespace {

constexpr const char* Program = "vandrel-play";

std::string PlayUsage() {
    return Tovak::Apps::Usage(Program) +
           "  --tour DIR            headless: play from the log-in screen to a round and back to the lobby,\n"
           "                        writing a PNG per stop into DIR; exit 1 naming a stop not reached\n"
           "  --faults              the back end's faults in the first round: a card purchase answered\n"
           "                        503, then 429, then its reply held past the time-out; the bingo's\n"
           "                        reply held too (the tour then checks every card and place is shown)\n"
           "\n"
           "The back end runs in this process on 127.0.0.1; without --data-dir the data folder is a fresh\n"
           "temporary one, removed at the end.\n";
}

}  // namespace

int main(int argc, char** argv) {
    using namespace Tovak;
    std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    Play::PlaySessionOptions play;
    // --tour DIR and --faults are the play program's own; the rest are the game's options.
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        std::string& argument = arguments[at];
        if (argument == "--faults") {
            play.faults = true;
            arguments.erase(arguments.begin() + static_cast<std::ptrdiff_t>(at));
            --at;
            continue;
        }
        if (argument == "--tour" || argument.rfind("--tour=", 0) == 0) {
            std::string folder;
            if (argument == "--tour") {
                if (at + 1 >= arguments.size()) {
                    std::cerr << Program << ": --tour needs a folder\n\n" << PlayUsage();
                    return 2;
                }
                folder = arguments[at + 1];
                arguments.erase(arguments.begin() + static_cast<std::ptrdiff_t>(at),
                                arguments.begin() + static_cast<std::ptrdiff_t>(at + 2));
            } else {
                folder = argument.substr(7);
                arguments.erase(arguments.begin() + static_cast<std::ptrdiff_t>(at));
            }
            if (folder.empty()) {
                std::cerr << Program << ": --tour needs a folder\n\n" << PlayUsage();
                return 2;
            }
            play.tour = folder;
            --at;
        }
    }
    Apps::ParsedOptions parsed = Apps::ParseOptions(arguments);
    if (!parsed.error.empty()) {
        std::cerr << Program << ": " << parsed.error << "\n\n" << PlayUsage();
        return 2;
    }
    if (parsed.options.help) {
        std::cout << PlayUsage();
        return 0;
    }
    Apps::AppOptions& options = parsed.options;
    if (!play.tour.empty()) {
        if (options.window.value_or(false)) {
            std::cerr << Program << ": --tour runs headless\n";
            return 2;
        }
        options.window = false;
        // The tour ends the loop itself.
        options.frames = options.frames.value_or(-1);
    }
    // A fresh data folder unless one is given: a first start, a new device and a new player.
    std::string temporary;
    if (options.dataDir.empty()) {
        temporary = (std::filesystem::temp_directory_path() / "vandrel-play-XXXXXX").string();
        if (::mkdtemp(temporary.data()) == nullptr) {
            std::cerr << Program << ": no data folder can be made in the temporary folder\n";
            return 1;
        }
        options.dataDir = temporary;
    }
    auto session = std::make_shared<Play::PlaySession>(play);
    const int code = Apps::RunApp(options, {"Vandrel (local back end)", Program},
                                  [&session](Apps::AppContext& app) { session->Start(app); });
    const int result = session->ExitCode(code);
    session.reset();
    if (!temporary.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(temporary, ignored);
    }
    return result;
}
