#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "apps/vandrel/AppHost.h"

namespace Tovak::Backend {
class LocalBackend;
}  // namespace Tovak::Backend

namespace Tovak::Play {

struct PlayTourResult;
class OpenedPages;
class OutgoingTexts;

struct PlaySessionOptions {
    // Headless, the tour into this folder; empty plays in the window with rounds without end.
    std::filesystem::path tour;
    // The tour's stops: one group's (TourGroups).
    std::vector<std::string> stops;
    // The back end's faults for the first round: a card purchase answered 503, then 429, then applied with
    // its reply held past the client's time-out; the bingo claim's reply held past it too.
    bool faults = false;
    // The player's account may stream (host mode: the side menu's entry, the stream slot).
    bool streamer = false;
};

// The play program's run: the local back end, made first and ended last, then the game's start-up over it
// (the back end's test environment and certificate), then the tour of a group of stops from its fresh start
// or, in a window, the round driver; in a window it also writes the hand-over by which a hosts' application
// in another process joins the back end (`HostHandOver`), and plays that host's studio (`StudioRelay`), whose
// rounds the round driver gives way to.
class PlaySession {
public:
    explicit PlaySession(PlaySessionOptions options);
    ~PlaySession();
    PlaySession(const PlaySession&) = delete;
    PlaySession& operator=(const PlaySession&) = delete;

    // The first scene: the game and what plays it, kept in app.held so that they end with the loop, the
    // tour and the driver before the game.
    void Start(Apps::AppContext& app);
    // The process's exit code once the loop has ended: the loop's, or 1 when the tour stopped short.
    int ExitCode(int loopCode) const;

private:
    PlaySessionOptions options_;
    std::unique_ptr<Backend::LocalBackend> backend_;
    std::shared_ptr<PlayTourResult> result_;
    // In a window, the hand-over a host's application joins the back end by (removed at the end).
    std::filesystem::path handOver_;
    // What the game hands out of the process, for the tour's sweep.
    std::shared_ptr<OutgoingTexts> outgoing_;
    // The tour's browser: the pages the game opens, kept (headless, none is shown).
    std::shared_ptr<OpenedPages> pages_;
};

}  // namespace Tovak::Play
