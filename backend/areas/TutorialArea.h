#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/BackendArea.h"

namespace Tovak::Api {
class FTUE;
class OnboardingFunnelConfig;
}  // namespace Tovak::Api

namespace Tovak::Backend {

class BackendState;

// The tutorial: "profile/set-finished-tutorial" and "profile/set-tutorial-checkpoint" (empty replies) keep
// the player's flag and checkpoint, which the log-in reply carries (`tutorial_finished`,
// `tutorial_checkpoint`); a player this back end has not seen starts unfinished at checkpoint 0. The log-in
// reply's client configuration carries the scripted `FTUE` record (the tutorial off at start, so that the
// lobby comes first) and `onboarding_funnel_config` (none at start). The main room of "games/" keeps its live
// host unless the script takes it away.
class TutorialArea : public BackendArea {
public:
    explicit TutorialArea(BackendState& state);
    ~TutorialArea() override;
    void Install(BackendRoutes& routes) override;

    // --- Script
    void SetFtue(const Api::FTUE& ftue);
    // Shorthand: the FTUE record with only `tutorial_enabled` set.
    void SetTutorialEnabled(bool enabled);
    // None sends no funnel configuration.
    void SetOnboardingFunnel(std::optional<Api::OnboardingFunnelConfig> funnel);
    // Without, the first room of "games/" has no live host id.
    void SetFirstRoomLiveHost(bool live);
    // The player finished the tutorial before this run, its checkpoint closed (0), as the tutorial's end and
    // the lobby after it leave them.
    void SetTutorialFinished();

    // --- Records
    // "finished" and "checkpoint <step>", in the order the requests came.
    std::vector<std::string> TutorialRequests() const;
    bool TutorialFinished() const;
    int TutorialCheckpoint() const;
    // Under the caller's lock: whether the player's log-in leads into the tutorial (it is on in the FTUE
    // record and the funnel, and the player has not finished it).
    bool TutorialAheadLocked() const;

private:
    struct Progress {
        bool finished = false;
        int checkpoint = 0;
    };

    BackendState& state_;
    // Under the state's lock; by player id.
    std::map<std::string, Progress> progress_;
    std::unique_ptr<Api::FTUE> ftue_;
    std::unique_ptr<Api::OnboardingFunnelConfig> funnel_;
    bool firstRoomLiveHost_ = true;
    std::vector<std::string> requests_;
};

}  // namespace Tovak::Backend
