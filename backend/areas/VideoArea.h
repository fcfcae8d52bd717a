#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "backend/BackendArea.h"
#include "protocol/common/VideoBreakConfig.pb.h"

namespace Tovak::Backend {

class BackendState;

struct BackendRequest;

// The room's video: the broadcaster's stream slot ("zuv/start-stream", "zuv/stop-stream": refused with
// code 26 unless the bearer is the player's session and its account may stream (LogInArea's
// SetStreamingAllowed), else granted with a token by default, or busy, or refused during the live show
// with code 27; a granted stream is the room's live show with the streamer as its host, for the sockets in
// the room, until the streamer stops or is kicked), the stream queue's pushes (types 16 to 19), the break
// clips and the host's video message over HTTPS
// ("/clips/<name>", read from the clips folder; none served without one) and the pushes of the
// live show ("live_show": started, host changed, finished) and of the video breaks (types 28 to 31), these
// two to the sockets in the room.
class VideoArea : public BackendArea {
public:
    static constexpr const char* StreamToken = "stream-token-1";
    // The break clips the room's join lists, by file name.
    static constexpr const char* BreakClips[] = {"Break10.mp4", "Break40.mp4"};
    // The host's video message of the inbox (portrait, 720 x 1280), served beside the break clips.
    static constexpr const char* CameoClip = "HostCameo.mp4";
    // The clip's https address on the back end that the request reached.
    static std::string ClipAddress(const BackendRequest& request, const std::string& clip);
    // The break warnings' thresholds, in percent of the round's bingo pool, as the player's and the hosts'
    // log-ins carry them: the host is told of a break at the round's end at 30, its frame flashes at 10.
    static Api::VideoBreakConfig BreakConfig();

    explicit VideoArea(BackendState& state);
    void Install(BackendRoutes& routes) override;

    // The next start-stream answers: the slot granted (the default), taken by a host at a queue position,
    // or refused while the room's live show runs.
    void GrantStreams();
    void SetStreamBusy(const std::string& hostId, int queuePosition);
    void RefuseStreamsDuringLiveShow();
    // The games the stop-stream requests named, in order.
    std::vector<std::string> StoppedStreams() const;
    // The streamer is sent off the slot by the server: "stop_stream_host_notification" with the reason
    // kicked, and the live show it ran is finished. Nothing happens while nobody streams.
    void KickStreamer();
    // Whether a granted stream is on air.
    bool IsStreaming() const;

    // --- The stream queue's pushes to the room
    void SendStreamHostEntered(const std::string& hostId) const;
    void SendHostCanStart() const;
    void SendQueuePosition(int position) const;

    // The folder the break clips are served from (the options' clips folder until then).
    void ServeClipsFrom(std::filesystem::path folder);

    void StartLiveShow(const std::string& hostId);
    // The live host changed: one id, or several joined by "&".
    void ChangeLiveHost(const std::string& hostIds);
    void FinishLiveShow();
    void ChangeBreakList(const std::vector<std::string>& videos);
    void ScheduleBreak();
    // The next round's start in the ISO form; clips false ends a running clip break.
    void StartBreak(const std::string& roundStartIso, bool clips = true);
    void StopBreak();

private:
    enum class Slot { Granted, Busy, LiveShow };

    BackendState& state_;
    // Under the state's lock.
    Slot slot_ = Slot::Granted;
    std::string busyHost_;
    int busyPosition_ = 0;
    std::vector<std::string> stopped_;
    // The player streams: the live show's host.
    bool streaming_ = false;
    std::filesystem::path clipsFolder_;
};

}  // namespace Tovak::Backend
