/*
 * Answers a broadcaster's start and stop requests, serves a fixed set of video clips and sends the
 * room's live show and break pushes. The script picks the outcome of start-stream through slot_,
 * which stays in force until another script call changes it. A granted start sets streaming_ and
 * announces the show; a stop or a kick clears the flag and announces the end, so each granted
 * stream is closed by one of them. The live show and break methods only send pushes and leave the
 * slot and the flag alone.
 */
#include "backend/areas/VideoArea.h"

#include <fstream>
#include <iterator>
#include <mutex>
#include <vector>

#include "backend/BackendReplies.h"
#include "backend/BackendRoutes.h"
#include "backend/BackendState.h"
#include "protocol/api/LiveShowNotification.pb.h"
#include "protocol/api/StartStreamHostNotification.pb.h"
#include "protocol/api/StartStreamRequest.pb.h"
#include "protocol/api/StartStreamResponse.pb.h"
#include "protocol/api/StopStreamHostNotification.pb.h"
#include "protocol/api/StopStreamRequest.pb.h"
#include "protocol/api/StopStreamResponse.pb.h"
#include "protocol/api/StreamEntryHostNotification.pb.h"
#include "protocol/api/StreamQueuePositionChangeNotification.pb.h"
#include "protocol/api/VideoRoundBreakListChangedNotification.pb.h"
#include "protocol/api/VideoRoundBreakScheduledNotification.pb.h"
#include "protocol/api/VideoRoundBreakStartNotification.pb.h"
#include "protocol/api/VideoRoundBreakStopNotification.pb.h"
#include "protocol/common/ClientConfig.pb.h"

namespace Tovak::Backend {

namespace {
// The server's refusals of a stream: an account without the right, and any stream while the room's live
// show runs.
constexpr int StreamIsNotAllowed = 26;
constexpr int StreamNotAllowedDueToLiveShow = 27;

// Builds the one message behind the three live show events. Callers finishing a show pass an empty
// host id.
Api::LiveShowNotification LiveShow(Api::LiveShowStatus status, const std::string& hostId) {
    Api::LiveShowNotification push;
    push.set_status(status);
    push.set_host_id(hostId);
    return push;
}
}  // namespace

VideoArea::VideoArea(BackendState& state) : state_(state), clipsFolder_(state.options.clipsFolder) {}

// The folder is read at each clip request, so a change takes effect even after Install.
void VideoArea::ServeClipsFrom(std::filesystem::path folder) {
    const std::lock_guard lock(state_.mutex);
    clipsFolder_ = std::move(folder);
}

// Uses the request's own Host header, so the client is sent back to the name it reached; the
// loopback address stands in when the header is missing.
std::string VideoArea::ClipAddress(const BackendRequest& request, const std::string& clip) {
    return "https://" + request.recorded.Header("host").value_or("127.0.0.1") + "/clips/" + clip;
}

// Read as percentages, the values put the thresholds of a 20-bingo pool at 6 and 2 bingos left.
Api::VideoBreakConfig VideoArea::BreakConfig() {
    Api::VideoBreakConfig config;
    config.set_first_bingo_left_threshold(30);
    config.set_second_bingo_left_threshold(10);
    return config;
}

void VideoArea::Install(BackendRoutes& routes) {
    // The lambda captures nothing, as BreakConfig is static and gives the same values for each
    // log-in.
    state_.AddLogInPart(
        [](Api::ClientConfig& configs) { *configs.mutable_video_break_config() = BreakConfig(); });
    routes.Answer("/zuv/start-stream", [this](const BackendRequest& request) {
        Api::StartStreamRequest asked;
        request.recorded.ParseBody(asked);
        Api::StartStreamResponse reply;
        // The right is the account's: only the player's own session, and only while its account may stream.
        const bool playersSession =
            request.recorded.Header("authorization") == "Bearer " + state_.options.sessionToken;
        // Tested before the slot, so an account without the right gets code 26 even while the slot
        // is busy or a live show blocks it.
        if (!playersSession || !state_.player.canStream) {
            return Error(403, StreamIsNotAllowed, "stream is not allowed");
        }
        switch (slot_) {
            case Slot::LiveShow:
                return Error(400, StreamNotAllowedDueToLiveShow, "stream is not allowed due to liveshow");
            case Slot::Busy:
                // A busy slot is an ordinary reply and not an error: it names the host and the
                // queue position, carries no token and leaves streaming_ as it was.
                reply.set_stream_occupied(true);
                reply.set_host_id(busyHost_);
                reply.set_queue_position(busyPosition_);
                return Reply(reply);
            case Slot::Granted:
                break;
        }
        reply.set_agora_token(StreamToken);
        // The channel takes the name of the game the client asked for, so the request decides it
        // and not the slot.
        reply.set_agora_channel_name(asked.game_id());
        reply.set_host_id(state_.player.id);
        // The stop route and KickStreamer both test this flag before they announce the end of the
        // show.
        streaming_ = true;
        state_.SendToRoom("live_show", LiveShow(Api::LiveShowStatus::started, state_.player.id));
        return Reply(reply);
    });
    std::vector<const char*> served(std::begin(BreakClips), std::end(BreakClips));
    served.push_back(CameoClip);
    // Each clip gets its own route, so the file opened is one of these names and not a path taken
    // from the request.
    for (const char* clip : served) {
        // The pointer is captured by value because the loop variable is gone when the handler
        // runs; the name it points to is a constant that outlives it.
        routes.Answer(std::string("/clips/") + clip, [this, clip](const BackendRequest&) {
            std::ifstream file(clipsFolder_ / clip, std::ios::binary);
            // With an empty folder the joined path would be the bare file name, looked up in the
            // working directory. The first test refuses that even if such a file exists.
            if (clipsFolder_.empty() || !file) {
                return Error(404, 0, "no such clip");
            }
            // The extra parentheses around the first iterator keep this from being parsed as a
            // function declaration. The whole clip is read into memory.
            std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
            return Net::Testing::ScriptStep::Answer(
                Net::Testing::ScriptedReply{200, "video/mp4", std::move(bytes)});
        });
    }
    routes.Answer("/zuv/stop-stream", [this](const BackendRequest& request) {
        Api::StopStreamRequest asked;
        request.recorded.ParseBody(asked);
        // Recorded even when nothing is on air, so StoppedStreams lists the requests and not the
        // streams that ended.
        stopped_.push_back(asked.game_id());
        // After a kick the flag is already off, so a stop request that follows does not announce
        // the end a second time.
        if (streaming_) {
            streaming_ = false;
            state_.SendToRoom("live_show", LiveShow(Api::LiveShowStatus::finished, ""));
        }
        return Reply(Api::StopStreamResponse());
    });
}

// Affects later start requests only. The busy host and position may keep old values, as they are
// read only while the slot is busy.
void VideoArea::GrantStreams() {
    const std::lock_guard lock(state_.mutex);
    slot_ = Slot::Granted;
}

void VideoArea::SetStreamBusy(const std::string& hostId, int queuePosition) {
    const std::lock_guard lock(state_.mutex);
    slot_ = Slot::Busy;
    busyHost_ = hostId;
    busyPosition_ = queuePosition;
}

// Only changes the answer to start-stream. A script that also wants the room to see a live show
// must call StartLiveShow.
void VideoArea::RefuseStreamsDuringLiveShow() {
    const std::lock_guard lock(state_.mutex);
    slot_ = Slot::LiveShow;
}

std::vector<std::string> VideoArea::StoppedStreams() const {
    const std::lock_guard lock(state_.mutex);
    return stopped_;
}

void VideoArea::KickStreamer() {
    const std::lock_guard lock(state_.mutex);
    if (!streaming_) {
        return;
    }
    // Cleared together with the two pushes under one lock. The slot is not changed, so a kicked
    // streamer's next request is answered as the script last set it.
    streaming_ = false;
    Api::StopStreamHostNotification stop;
    stop.set_reason(Api::stop_stream_kicked);
    state_.Send("stop_stream_host_notification", stop);
    state_.SendToRoom("live_show", LiveShow(Api::LiveShowStatus::finished, ""));
}

bool VideoArea::IsStreaming() const {
    const std::lock_guard lock(state_.mutex);
    return streaming_;
}

void VideoArea::SendStreamHostEntered(const std::string& hostId) const {
    Api::StreamEntryHostNotification push;
    push.set_host_id(hostId);
    state_.Send("stream_entry_notification", push);
}

void VideoArea::SendHostCanStart() const {
    state_.Send("start_stream_host_notification", Api::StartStreamHostNotification());
}

// Sends the position without storing it, so a busy start-stream reply still carries the one given
// to SetStreamBusy.
void VideoArea::SendQueuePosition(int position) const {
    Api::StreamQueuePositionChangeNotification push;
    push.set_queue_position(position);
    state_.Send("stream_queue_position_change", push);
}

// Does not touch streaming_, so IsStreaming stays false for a show started here, and KickStreamer
// does not end it.
void VideoArea::StartLiveShow(const std::string& hostId) {
    const std::lock_guard lock(state_.mutex);
    state_.SendToRoom("live_show", LiveShow(Api::LiveShowStatus::started, hostId));
}

// Several ids travel as one joined string in the single host id field; nothing here splits or
// checks it.
void VideoArea::ChangeLiveHost(const std::string& hostIds) {
    const std::lock_guard lock(state_.mutex);
    state_.SendToRoom("live_show", LiveShow(Api::LiveShowStatus::host_changed, hostIds));
}

void VideoArea::FinishLiveShow() {
    const std::lock_guard lock(state_.mutex);
    state_.SendToRoom("live_show", LiveShow(Api::LiveShowStatus::finished, ""));
}

// Sends the given names in order as the complete message. An empty vector still sends a push, with
// no videos in it.
void VideoArea::ChangeBreakList(const std::vector<std::string>& videos) {
    Api::VideoRoundBreakListChangedNotification push;
    for (const auto& video : videos) {
        push.add_videos(video);
    }
    const std::lock_guard lock(state_.mutex);
    state_.SendToRoom("video_round_break_list_changed_notification", push);
}

void VideoArea::ScheduleBreak() {
    const std::lock_guard lock(state_.mutex);
    state_.SendToRoom("video_round_break_scheduled_notification",
                      Api::VideoRoundBreakScheduledNotification());
}

// The start time is passed on as text without being parsed, so the caller must supply the right
// form.
void VideoArea::StartBreak(const std::string& roundStartIso, bool clips) {
    Api::VideoRoundBreakStartNotification push;
    push.set_round_start_time(roundStartIso);
    push.set_is_video_round_break(clips);
    const std::lock_guard lock(state_.mutex);
    state_.SendToRoom("video_round_break_start_notification", push);
}

void VideoArea::StopBreak() {
    const std::lock_guard lock(state_.mutex);
    state_.SendToRoom("video_round_break_stop_notification", Api::VideoRoundBreakStopNotification());
}

}  // namespace Tovak::Backend
