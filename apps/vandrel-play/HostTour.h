#pragma once

#include <memory>
#include <string>
#include <vector>

#include "apps/vandrel-play/PlayTour.h"
#include "apps/vandrel/AppHost.h"

namespace Tovak::Application {
class ProjectContext;
}  // namespace Tovak::Application

namespace Tovak::Backend {
class LocalBackend;
}  // namespace Tovak::Backend

namespace Tovak::Play {

// The host account the hosts' tour logs in as, its device allowed by the back end.
inline constexpr const char* TourHostId = "h1";
inline constexpr const char* TourHostName = "Anna Host";

// The hosts' tour (vandrel-play --host --tour DIR): the hosts' application on the local back end, as a host
// meets it. The log-in and the main screen with the room monitor; a round started and ended on the room's
// script; the chat with a player's line, the host's own line and a mute confirmed from the player panel; the
// gifts received; a show game started; the menu. Pictures are named host-*. The room's player, on its own
// socket beside the host (HostTourPlayer), hears the round, the host's line, the mute and the show game,
// and each stop checks it did. The stops run in groups, each from a fresh host and player, as the player's
// tour does; every stop is in one.
std::vector<std::vector<std::string>> HostTourGroups();
// The stops asked for (--host --stops) as the groups they run in, or why they cannot run.
ChosenStops ChooseHostTourStops(const std::vector<std::string>& names);

// Before the hosts' application starts: the show games' clock on the program's stepped clock.
void PrepareHostTourStart(Apps::AppContext& app, Backend::LocalBackend& backend);

// Plays the group's stops headless, frame by frame, on the program's stepped clock, as the player's tour
// does (TourRunner); at the end the host's tokens and device secret are among the secrets the sweep looks
// for. The back end, the project and the result outlive the returned object; it ends the loop when done.
std::shared_ptr<void> StartHostTour(Apps::AppContext& app, Backend::LocalBackend& backend,
                                    Application::ProjectContext& project, PlayTourOptions options,
                                    std::shared_ptr<PlayTourResult> result);

}  // namespace Tovak::Play
