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

// Where the tour writes its pictures, one PNG per stop.
struct PlayTourOptions {
    std::filesystem::path folder;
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

// The stops, in order: the log-in screen, NEW PLAYER, the loading, the lobby, the coded room's pop-up with
// a wrong code and the refusal, the pop-up with the right code, the host's loading screen, the room's
// loading, the purchase, the chat, the gifts, the daubs, the bingo, the winners, the way back and the lobby
// again.
inline constexpr const char* TourStops[] = {"log-in-screen", "new-player",   "loading",     "lobby",
                                            "room-code-wrong", "wrong-code", "room-code",   "host-loading",
                                            "room-loading",  "purchase",     "chat",        "gifts",
                                            "daubs",         "bingo",        "winners",     "back-to-lobby",
                                            "lobby-again"};

// Plays the game from its first start to a round and back to the lobby on the program's stepped clock:
// headless, frame by frame, each frame waiting for the loopback I/O it started. At each stop it writes
// <folder>/<stop>.png; a stop not reached within 90 s of game time ends the loop with that stop named. The
// back end, the project and the result outlive the returned object; it ends the loop when done.
std::shared_ptr<void> StartPlayTour(Apps::AppContext& app, Backend::LocalBackend& backend,
                                    Application::ProjectContext& project, PlayTourOptions options,
                                    std::shared_ptr<PlayTourResult> result);

}  // namespace Tovak::Play
