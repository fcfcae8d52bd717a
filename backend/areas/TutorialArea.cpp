/*
 * Keeps each player's tutorial progress and writes it, with the scripted tutorial settings, into
 * replies that other handlers have already built. Two routes record what the client reports, and
 * the log-in completion reads the same progress_ entry back for the current player. The setters
 * change what later log-ins and game lists carry; replies already sent are not touched. The public
 * methods lock the state's mutex, except TutorialAheadLocked, whose caller must hold it.
 */
#include "backend/areas/TutorialArea.h"

#include <google/protobuf/empty.pb.h>

#include <mutex>
#include <utility>

#include "backend/BackendReplies.h"
#include "backend/BackendRoutes.h"
#include "backend/BackendState.h"
#include "protocol/api/AuthorizationResponseV2.pb.h"
#include "protocol/api/GetListOfGamesResponse.pb.h"
#include "protocol/api/UpdateTutorialCheckpointRequest.pb.h"
#include "protocol/common/FTUE.pb.h"
#include "protocol/common/OnboardingFunnelConfig.pb.h"

namespace Tovak::Backend {

TutorialArea::TutorialArea(BackendState& state) : state_(state), ftue_(std::make_unique<Api::FTUE>()) {}

// Defined here because the header only forward-declares the records held by unique_ptr, and
// deleting them needs their full types.
TutorialArea::~TutorialArea() = default;

void TutorialArea::Install(BackendRoutes& routes) {
    routes.Answer("/profile/set-finished-tutorial", [this](const BackendRequest&) {
        // Indexing creates the entry of a player not seen before. The checkpoint is left as it
        // was.
        progress_[state_.player.id].finished = true;
        requests_.emplace_back("finished");
        return Reply(google::protobuf::Empty());
    });
    routes.Answer("/profile/set-tutorial-checkpoint", [this](const BackendRequest& request) {
        Api::UpdateTutorialCheckpointRequest checkpoint;
        request.recorded.ParseBody(checkpoint);
        progress_[state_.player.id].checkpoint = checkpoint.step();
        requests_.push_back("checkpoint " + std::to_string(checkpoint.step()));
        return Reply(google::protobuf::Empty());
    });
    routes.Complete("/authorization/v2", [this](const BackendRequest&, Net::Testing::ScriptStep& step) {
        Api::AuthorizationResponseV2 reply;
        // A failed log-in, an unreadable body or a reply without the authorization part passes
        // through unchanged.
        if (step.reply.status != 200 || !reply.ParseFromString(step.reply.body) ||
            !reply.has_authorization_response()) {
            return;
        }
        Api::AuthorizationResponse& response = *reply.mutable_authorization_response();
        const Progress& progress = progress_[state_.player.id];
        response.set_tutorial_finished(progress.finished);
        response.set_tutorial_checkpoint(progress.checkpoint);
        *response.mutable_configs()->mutable_ftue() = *ftue_;
        // Without a scripted funnel the field stays as the earlier reply had it.
        if (funnel_) {
            *response.mutable_configs()->mutable_onboarding_funnel_config() = *funnel_;
        }
        // The edits were made on a parsed copy, so they reach the client only once the step is
        // replaced.
        step = Reply(reply);
    });
    routes.Complete("/games/", [this](const BackendRequest&, Net::Testing::ScriptStep& step) {
        Api::GetListOfGamesResponse list;
        // The test for an empty list also guards the access to game 0 below.
        if (firstRoomLiveHost_ || step.reply.status != 200 || !list.ParseFromString(step.reply.body) ||
            list.games().empty()) {
            return;
        }
        // Only the live host id of the first game is cleared; the rest of its show configuration
        // and the other games stay.
        list.mutable_games(0)->mutable_show_config()->clear_live_host_id();
        step = Reply(list);
    });
}

void TutorialArea::SetFtue(const Api::FTUE& ftue) {
    std::lock_guard lock(state_.mutex);
    *ftue_ = ftue;
}

// Builds a fresh record, so fields set by an earlier SetFtue are dropped. The lock is left to
// SetFtue.
void TutorialArea::SetTutorialEnabled(bool enabled) {
    Api::FTUE ftue;
    ftue.set_tutorial_enabled(enabled);
    SetFtue(ftue);
}

void TutorialArea::SetOnboardingFunnel(std::optional<Api::OnboardingFunnelConfig> funnel) {
    std::lock_guard lock(state_.mutex);
    funnel_ = funnel ? std::make_unique<Api::OnboardingFunnelConfig>(*funnel) : nullptr;
}

void TutorialArea::SetFirstRoomLiveHost(bool live) {
    std::lock_guard lock(state_.mutex);
    firstRoomLiveHost_ = live;
}

void TutorialArea::SetTutorialFinished() {
    std::lock_guard lock(state_.mutex);
    // Replaces the whole entry, so a stored checkpoint goes back to 0, unlike the finishing route,
    // which keeps it.
    progress_[state_.player.id] = Progress{true, 0};
}

std::vector<std::string> TutorialArea::TutorialRequests() const {
    std::lock_guard lock(state_.mutex);
    return requests_;
}

bool TutorialArea::TutorialFinished() const {
    std::lock_guard lock(state_.mutex);
    // Looked up without indexing, since a const method cannot insert; a player without an entry
    // reads as unfinished.
    const auto found = progress_.find(state_.player.id);
    return found != progress_.end() && found->second.finished;
}

int TutorialArea::TutorialCheckpoint() const {
    std::lock_guard lock(state_.mutex);
    const auto found = progress_.find(state_.player.id);
    return found != progress_.end() ? found->second.checkpoint : 0;
}

// A missing funnel does not hold the tutorial back. With the tutorial enabled and the player
// unfinished, no funnel gives true, while a funnel whose ftue is false gives false.
bool TutorialArea::TutorialAheadLocked() const {
    const auto found = progress_.find(state_.player.id);
    const bool finished = found != progress_.end() && found->second.finished;
    return !finished && ftue_->tutorial_enabled() && (funnel_ == nullptr || funnel_->ftue());
}

}  // namespace Tovak::Backend
