#pragma once

#include <filesystem>
#include <memory>
#include <string>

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

// Where the tour writes its pictures, one PNG per step that shows something.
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
};

// How far the tour came; read once the loop has ended.
struct PlayTourResult {
    bool finished = false;
    // The stop it could not reach, when it did not finish.
    std::string stoppedAt;
};

// The stops, in order, for a new player: the tutorial (the log-in screen, NEW PLAYER, the loading and the
// scripted tutorial round), the lobby (the daily bonus collected from its button), the store (a coins pack
// bought), the coded room (its code, the loading, the guide's hand on Play, the purchase, the chat, the
// gifts), the guided round (the guide's prompts, daubs, bingo, the end panel's CONTINUE), the round's end
// (winners, the round reward with its league points), the show's games in the break (trivia answered, the
// prize wheel) and the way back (the side menu to the lobby, the league's reward and table).
inline constexpr const char* TourStops[] = {"tutorial",     "lobby",     "store",      "room",
                                            "guided-round", "round-end", "show-games", "back"};

// Plays the game from its first start through every stop on the program's stepped clock: headless, frame by
// frame, each frame waiting for the loopback I/O it started, tapping and typing as a player does. Each step
// that shows something writes <folder>/<picture>.png; a step not reached within 90 s of game time ends the
// loop with its stop named (and <stop>-not-reached.png), and so does an unknown request to the back end or a
// secret in what the game handed out. The back end, the project, the outgoing texts and the result outlive
// the returned object; it ends the loop when done.
std::shared_ptr<void> StartPlayTour(Apps::AppContext& app, Backend::LocalBackend& backend,
                                    Application::ProjectContext& project, PlayTourOptions options,
                                    std::shared_ptr<PlayTourResult> result);

}  // namespace Tovak::Play
