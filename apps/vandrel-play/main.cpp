// vandrel-play: the game on the local back end in this process, in a window or headless with --tour.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "apps/vandrel-play/HostHandOver.h"
#include "apps/vandrel-play/HostPlaySession.h"
#include "apps/vandrel-play/HostTour.h"
#include "apps/vandrel-play/PlaySession.h"
#include "apps/vandrel-play/PlayTour.h"
#include "apps/vandrel-play/TourGroupRuns.h"
#include "apps/vandrel/AppHost.h"

namespace {

constexpr const char* Program = "vandrel-play";

// The game's shared usage text comes first and this program's own options follow. It is printed
// for help and after most command line errors, so an option added to the loop in main needs its
// lines here as well.
std::string PlayUsage() {
    return Tovak::Apps::Usage(Program) +
           "  --tour DIR            headless: play from the log-in screen to a round and back to the lobby,\n"
           "                        writing a PNG per stop into DIR; exit 1 naming a stop not reached. Each\n"
           "                        group of stops runs from a fresh start, one after another\n"
           "  --stops NAME,...      with --tour: only these stops, each group of them from its fresh start\n"
           "  --tour-groups         print the tour's groups of stops, one a line, and exit\n"
           "  --faults              the back end's faults in the first round: a card purchase answered\n"
           "                        503, then 429, then its reply held past the time-out; the bingo's\n"
           "                        reply held too (the tour then checks every card and place is shown)\n"
           "  --streamer            the player may stream: host mode's entry in the side menu\n"
           "  --host                the hosts' application on the back end (this device the host \"h1\")\n"
           "                        in place of the game; with --tour DIR the hosts' tour, whose stops\n"
           "                        and groups are its own\n"
           "  --join FILE           with --host, in a window: the hosts' application on the back end of the\n"
           "                        player's window that wrote FILE (its terminal prints the path), as the\n"
           "                        host it admits; the host's studio then drives that room's rounds\n"
           "\n"
           "The back end runs in this process on 127.0.0.1; without --data-dir the data folder is a fresh\n"
           "temporary one, removed at the end.\n";
}

// Takes "--name VALUE" or "--name=VALUE" at `at` out of the arguments into `value`; false when the argument
// is another. An empty value is refused, as one missing.
bool TakeValue(std::vector<std::string>& arguments, std::size_t at, const std::string& name,
               std::string& value, bool& missing) {
    const std::string& argument = arguments[at];
    const auto from = arguments.begin() + static_cast<std::ptrdiff_t>(at);
    // The two-argument form removes the name and its value together: for "--tour out --faults" at
    // 0, value becomes "out" and "--faults" moves to index 0. The caller must therefore look at
    // the same index again after a true result. With no value only the name is removed, and
    // missing tells the caller to stop.
    if (argument == name) {
        missing = at + 1 >= arguments.size() || arguments[at + 1].empty();
        value = missing ? std::string() : arguments[at + 1];
        arguments.erase(from, from + (missing ? 1 : 2));
        return true;
    }
    // The equals sign is part of the prefix, so "--tour-groups" is not mistaken for "--tour". For
    // "--tour=out" the value starts at index 7, just past the sign.
    if (argument.rfind(name + "=", 0) == 0) {
        value = argument.substr(name.size() + 1);
        missing = value.empty();
        arguments.erase(from);
        return true;
    }
    return false;
}

// Splits at commas and drops empty names, so "a,,b" gives "a" and "b", and a list of commas alone
// gives an empty vector.
std::vector<std::string> SplitStops(const std::string& list) {
    std::vector<std::string> stops;
    std::size_t from = 0;
    while (from <= list.size()) {
        // Without a further comma the end of the list stands in for one; from then becomes size +
        // 1, which ends the loop after the last name.
        const std::size_t comma = std::min(list.find(',', from), list.size());
        if (comma > from) {
            stops.push_back(list.substr(from, comma - from));
        }
        from = comma + 1;
    }
    return stops;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace Tovak;
    // Skips the program's name, and stays within bounds even when argc is 0.
    std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    // What each group's own run is given when the tour runs group by group.
    const std::vector<std::string> given = arguments;
    Play::PlaySessionOptions play;
    std::string stops;
    std::string join;
    // The hosts' application in place of the game: its tour's groups are its own.
    const bool host = std::find(arguments.begin(), arguments.end(), "--host") != arguments.end();
    // --tour DIR, --stops, --tour-groups, --faults, --streamer and --host are the play program's own; the
    // rest are the game's.
    for (std::size_t at = 0; at < arguments.size();) {
        // Both are declared inside the loop so that each argument starts with an empty value and
        // missing unset; TakeValue leaves them alone when it returns false.
        std::string value;
        bool missing = false;
        if (TakeValue(arguments, at, "--tour", value, missing)) {
            if (missing) {
                std::cerr << Program << ": --tour needs a folder\n\n" << PlayUsage();
                return 2;
            }
            play.tour = value;
        } else if (TakeValue(arguments, at, "--stops", value, missing)) {
            if (missing) {
                std::cerr << Program << ": --stops needs the names of stops\n\n" << PlayUsage();
                return 2;
            }
            stops = value;
        } else if (TakeValue(arguments, at, "--join", value, missing)) {
            if (missing) {
                std::cerr << Program << ": --join needs the hand-over file the player's window wrote\n\n"
                          << PlayUsage();
                return 2;
            }
            join = value;
        } else if (arguments[at] == "--faults") {
            play.faults = true;
            // Erasing moves the next argument to this index, so at is not advanced here or in the
            // other branches that consume something.
            arguments.erase(arguments.begin() + static_cast<std::ptrdiff_t>(at));
        } else if (arguments[at] == "--streamer") {
            play.streamer = true;
            arguments.erase(arguments.begin() + static_cast<std::ptrdiff_t>(at));
        } else if (arguments[at] == "--host") {
            // Nothing to store, since host was worked out before the loop; the flag only has to be
            // gone before the game's parser sees the arguments.
            arguments.erase(arguments.begin() + static_cast<std::ptrdiff_t>(at));
        } else if (arguments[at] == "--tour-groups") {
            // This can run before the loop reaches --host, which is why host comes from a search
            // of the whole command line: "--tour-groups --host" still lists the hosts' groups. The
            // program exits at once, without checking the arguments that follow.
            for (const std::vector<std::string>& group : host ? Play::HostTourGroups() : Play::TourGroups()) {
                std::cout << Play::StopsArgument(group) << "\n";
            }
            return 0;
        } else {
            // Not one of this program's options: it stays in the vector for ParseOptions.
            ++at;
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
    // Combinations are checked once all arguments are read, so the order in which they were given
    // does not matter.
    if (host && (play.faults || play.streamer)) {
        std::cerr << Program << ": --faults and --streamer are the player's, not the host's\n\n"
                  << PlayUsage();
        return 2;
    }
    if (!join.empty() && (!host || !play.tour.empty())) {
        std::cerr << Program << ": --join goes with --host, in a window\n\n" << PlayUsage();
        return 2;
    }
    // The hand-over file is read before any data folder is made or the app starts, so an
    // unreadable one ends the program with nothing to clean up. From here on, joined is set only
    // together with host and without a tour.
    std::optional<Play::HostHandOver> joined;
    if (!join.empty()) {
        Play::ReadHostHandOverResult read = Play::ReadHostHandOver(join);
        if (!read.handOver) {
            std::cerr << Program << ": " << read.error << "\n";
            return 2;
        }
        joined = std::move(read.handOver);
    }
    if (!stops.empty() && play.tour.empty()) {
        std::cerr << Program << ": --stops goes with --tour\n\n" << PlayUsage();
        return 2;
    }
    if (!play.tour.empty()) {
        // Only a window asked for explicitly conflicts with the tour; an unset option passes and
        // is turned to false below.
        if (options.window.value_or(false)) {
            std::cerr << Program << ": --tour runs headless\n";
            return 2;
        }
        // Without --stops every group is taken with an empty error. Otherwise the names are
        // resolved against the hosts' tour or the player's, the same choice that --tour-groups
        // makes.
        const Play::ChosenStops chosen =
            stops.empty() ? Play::ChosenStops{host ? Play::HostTourGroups() : Play::TourGroups(), {}}
            : host        ? Play::ChooseHostTourStops(SplitStops(stops))
                          : Play::ChooseTourStops(SplitStops(stops));
        // The check for empty groups is also what makes front() valid further down.
        if (!chosen.error.empty() || chosen.groups.empty()) {
            std::cerr << Program << ": " << (chosen.error.empty() ? "no stops" : chosen.error) << "\n";
            return 2;
        }
        // Each group from a fresh start: a process of its own when there are more.
        if (chosen.groups.size() > 1) {
            // The runs get the untouched copy of the arguments, because the loop has already
            // erased --tour and the other options from the working one. Returning here, before the
            // data folder is made, means this process creates no temporary folder of its own for
            // them.
            return Play::RunTourGroups(Program, given, chosen.groups);
        }
        play.stops = chosen.groups.front();
        options.window = false;
        // The tour ends the loop itself, and draws the frames it writes.
        options.frames = options.frames.value_or(-1);
        options.drawHeadlessFrames = false;
    }
    // A fresh data folder unless one is given: a first start, a new device and a new player.
    std::string temporary;
    if (options.dataDir.empty()) {
        // mkdtemp needs the six trailing X characters and overwrites them in place, so temporary
        // holds the real path afterwards. It stays empty when a data folder was given, and the
        // clean-up at the end relies on that to leave the user's folder alone.
        temporary = (std::filesystem::temp_directory_path() / "vandrel-play-XXXXXX").string();
        if (::mkdtemp(temporary.data()) == nullptr) {
            std::cerr << Program << ": no data folder can be made in the temporary folder\n";
            return 1;
        }
        options.dataDir = temporary;
    }
    int result = 0;
    if (host) {
        // Moving out of joined is fine because nothing reads it later. Without a hand-over, the
        // tour folder and stops are passed on, both empty for a plain window.
        auto session = joined ? std::make_shared<Play::HostPlaySession>(std::move(*joined))
                              : std::make_shared<Play::HostPlaySession>(play.tour, play.stops);
        // The lambda holds the session by reference, so the session must outlive RunApp; it is
        // also needed afterwards, to turn the loop's code into the program's exit code.
        const int code = Apps::RunApp(options, {"Vandrel Host (local back end)", Program},
                                      [&session](Apps::AppContext& app) { session->Start(app); });
        result = session->ExitCode(code);
    } else {
        auto session = std::make_shared<Play::PlaySession>(play);
        const int code = Apps::RunApp(options, {"Vandrel (local back end)", Program},
                                      [&session](Apps::AppContext& app) { session->Start(app); });
        result = session->ExitCode(code);
    }
    if (!temporary.empty()) {
        // With an error code passed in, a folder that cannot be deleted raises no filesystem
        // exception and leaves the run's result as it is. The local session pointer has already
        // gone out of scope by this point.
        std::error_code ignored;
        std::filesystem::remove_all(temporary, ignored);
    }
    return result;
}
