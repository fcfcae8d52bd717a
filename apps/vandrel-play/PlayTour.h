#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "apps/vandrel/AppHost.h"

namespace Tovak::Application {
class ProjectContext;
}  // namespace Tovak::Application

namespace Tovak::Backend {
class LocalBackend;
}  // namespace Tovak::Backend

namespace Tovak::Play {

class OpenedPages;
class OutgoingTexts;

// What a run of the tour plays and where it writes its pictures, one PNG per step that shows something.
struct PlayTourOptions {
    std::filesystem::path folder;
    // What the game handed out of the process, swept at the end for secrets; none skips the sweep.
    std::shared_ptr<const OutgoingTexts> outgoing;
    // The pages the game handed to the browser (the web shop's); none skips the web shop's step.
    std::shared_ptr<const OpenedPages> pages;
    // The back end's faults are on (PlaySessionOptions::faults): the bingo's stop goes on once the server
    // counted the claim, whose place the winners then give. Either way the bingo is called once every card
    // paid for is shown, and the winners' stop needs the place won on the card.
    bool faults = false;
    // The stops of one group (TourGroups), in the table's order; the run starts from the fresh start of the
    // first.
    std::vector<std::string> stops;
};

// How far the tour came; read once the loop has ended.
struct PlayTourResult {
    bool finished = false;
    // The stop it could not reach, when it did not finish.
    std::string stoppedAt;
};

// The tour's stops, for a new player: the tutorial (the log-in screen, NEW PLAYER, the loading and the
// scripted tutorial round), the lobby (the daily bonus collected from its button), the store (a coins pack
// bought), the coded room (its code, the loading, the guide's hand on Play, the purchase, the chat, the
// gifts), the guided round (the guide's prompts, daubs, bingo, the end panel's CONTINUE), the round's end
// (winners, the round reward with its league points), the show's games in the break (trivia answered, the
// prize wheel) and the way back (the side menu to the lobby, the league's reward and table).
//
// They run in groups of stops. Each group starts a fresh player (its own back end, game and data folder)
// from the back end's script and the stored player state, as the stops before it leave the player, so that
// it runs alone and beside the others. The groups in order, each its stops' names; every stop is in one.
std::vector<std::vector<std::string>> TourGroups();

// The stops asked for (--stops) as the groups they run in, each group's stops in the table's order; or why
// they cannot run: a stop the table does not have, or one asked without the stop it goes on from.
struct ChosenStops {
    std::vector<std::vector<std::string>> groups;
    std::string error;
};
ChosenStops ChooseTourStops(const std::vector<std::string>& names);

// The choice over a table of stops (the player's or the hosts'), each with a name and whether it starts a
// group; `tour` names the table in the error.
template <class Stop>
ChosenStops ChooseStops(const std::vector<Stop>& table, const std::vector<std::string>& names,
                        const std::string& tour) {
    ChosenStops chosen;
    std::vector<bool> asked(table.size(), false);
    for (const std::string& name : names) {
        std::size_t at = 0;
        while (at < table.size() && name != table[at].name) {
            ++at;
        }
        if (at == table.size()) {
            chosen.error = tour + " has no stop " + name;
            return chosen;
        }
        asked[at] = true;
    }
    for (std::size_t at = 0; at < table.size(); ++at) {
        if (!asked[at]) {
            continue;
        }
        if (table[at].start) {
            chosen.groups.emplace_back();
        } else if (at == 0 || !asked[at - 1]) {
            chosen.error = std::string("the stop ") + table[at].name + " goes on from " +
                           (at == 0 ? "a start it lacks" : table[at - 1].name) + ": ask for it too";
            chosen.groups.clear();
            return chosen;
        }
        chosen.groups.back().emplace_back(table[at].name);
    }
    return chosen;
}

// Before the game starts: the back end's clocks on the program's stepped clock (the show's games, the
// leagues and the day's bonus) and the script of the group's fresh start.
void PrepareTourStart(Apps::AppContext& app, Backend::LocalBackend& backend, const PlayTourOptions& options);

// Plays the group's stops on the program's stepped clock: headless, frame by frame, each frame waiting for
// the loopback I/O it started, tapping and typing as a player does. The stops its fresh start replays come
// first, without pictures. Each step that shows something writes <folder>/<step>.png; a step not reached
// within 90 s of game time ends the loop with its stop named (and <stop>-not-reached.png), and so does, at
// the end, an unknown request to the back end or a secret in what the game handed out. The back end, the
// project, the outgoing texts and the result outlive the returned object; it ends the loop when done.
std::shared_ptr<void> StartPlayTour(Apps::AppContext& app, Backend::LocalBackend& backend,
                                    Application::ProjectContext& project, PlayTourOptions options,
                                    std::shared_ptr<PlayTourResult> result);

}  // namespace Tovak::Play
