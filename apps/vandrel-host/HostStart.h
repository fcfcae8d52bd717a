#pragma once

#include <functional>
#include <optional>
#include <string>

#include "apps/vandrel/AppHost.h"
#include "apps/vandrel/GameConnection.h"

namespace Tovak::Application {
class ProjectContext;
struct ApplicationComposition;
}  // namespace Tovak::Application

namespace Tovak::Apps {

// The start screen once the host scene has made its last log-in try without joining a room: what failed,
// what the host can do, and the button that opens the host scene again for a new round of tries.
inline constexpr const char* ConnectionFailedHeading = "Connection Error";
inline constexpr const char* ConnectionFailedText =
    "Unable to connect with the server. Check your internet connection and try again.";
inline constexpr const char* TryAgainText = "Try Again";
inline constexpr const char* TryAgainButtonName = "BTN_TryAgain";

struct HostStartOptions {
    // Called on the app-wide composition just before the project starts (a test's outside services).
    std::function<void(Application::ApplicationComposition&)> adjustComposition;
    // What the host is told once the back end has ended for good (a joined player's game closed), else
    // nothing: the start screen then says it under ConnectionFailedHeading, and neither logs in again nor
    // offers Try Again, which could only knock at the ended back end.
    std::function<std::optional<std::string>()> backEndEnded;
    // Whether the back end is gone for good already, before it is told (backEndEnded): the host scene's room
    // monitor then leaves its closed socket as it is, in place of joining the room again.
    std::function<bool()> backEndGone;
};

// The hosts' program's start: the connection applied to Config, the hosts' scenes (the start screen, then
// the host scene), and the hosts' branch of the app-wide composition over the local outside services, with
// the credentials in a preferences file of their own ("host/credentials.json" in the data folder) sealed by
// the program's keystore. Once the app-wide context is composed the host scene opens, which logs in as this
// device and follows the first listed room; back on the start screen without having joined one, the screen
// says the connection failed and offers to try again; back on it after a joined host scene (its go-back), the
// host scene opens again on the same back end; once the back end has ended for good (the options), the screen
// says so and stays. The start screen names that back end (a local one by its name). The project lives in
// app.held until the loop ends.
Application::ProjectContext& StartHostApplication(AppContext& app, const GameConnection& connection,
                                                  HostStartOptions options = {});

}  // namespace Tovak::Apps
