#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "apps/vandrel-play/HostHandOver.h"
#include "apps/vandrel/AppHost.h"

namespace Tovak::Backend {
class LocalBackend;
}  // namespace Tovak::Backend

namespace Tovak::Play {

struct PlayTourResult;
class OutgoingTexts;

// The play program's hosts' run (--host): the local back end, made first and ended last, with this device
// allowed as the host account "h1", then the hosts' application over it (its start-up as vandrel-host's, on
// the back end's test environment and certificate), then the hosts' tour of a group of stops or, in a
// window, the back end's drivers: rounds without end and the show's games. Joined (--join), no back end of
// its own: the hosts' application on the player's back end that the hand-over names, as the device it admits
// as the host, in a window, with the host's studio driving the player's room (a round driver over
// `HostStudio`, the host's line in the chat at each round's end).
class HostPlaySession {
public:
    // The tour into this folder (empty: in the window), and the group's stops (HostTourGroups).
    HostPlaySession(std::filesystem::path tour, std::vector<std::string> stops);
    // Joined to the player's back end; whether the player's run still lives, by default the hand-over's
    // process (HostStudio).
    explicit HostPlaySession(HostHandOver joined, std::function<bool()> playerRuns = {});
    ~HostPlaySession();
    HostPlaySession(const HostPlaySession&) = delete;
    HostPlaySession& operator=(const HostPlaySession&) = delete;

    void Start(Apps::AppContext& app);
    // The loop's exit code, or 1 when the tour stopped short.
    int ExitCode(int loopCode) const;

private:
    void StartJoined(Apps::AppContext& app);

    std::filesystem::path tour_;
    std::vector<std::string> stops_;
    std::optional<HostHandOver> joined_;
    std::function<bool()> playerRuns_;
    std::unique_ptr<Backend::LocalBackend> backend_;
    std::shared_ptr<PlayTourResult> result_;
    std::shared_ptr<OutgoingTexts> outgoing_;
};

}  // namespace Tovak::Play
