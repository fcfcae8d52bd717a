/*
 * Gives tests a scripted video engine: commands become readable lines, and callbacks are raised
 * when the test asks for them. A command goes through Record into two lists, one emptied by Take
 * and one kept for Count, while the queries for state, error text and pictures leave no line.
 * Callbacks run the other way: a helper raises the matching event on the handler held since
 * InitEventHandler, and channel events carry the name kept by the last JoinChannel. A test
 * therefore joins first and then calls JoinSucceeds, since a join alone moves the state no further
 * than Connecting.
 */
#include "platform/video/testing/FakeVideoSdk.h"

#include <algorithm>

namespace Tovak::Video::Testing {

namespace {

// std::to_string would turn a bool into 1 or 0; the recorded lines hold the words.
std::string Flag(bool value) { return value ? "true" : "false"; }

// These helpers test for one enumerator and give the other name for everything else, so an
// enumerator added later would be recorded under an existing name until it is handled here.
std::string NameOf(ChannelProfile profile) {
    return profile == ChannelProfile::LiveBroadcasting ? "LiveBroadcasting" : "Communication";
}
std::string NameOf(AudioScenario scenario) {
    return scenario == AudioScenario::GameStreaming ? "GameStreaming" : "Default";
}
std::string NameOf(ClientRole role) { return role == ClientRole::Broadcaster ? "Broadcaster" : "Audience"; }
std::string NameOf(VideoSourceType source) {
    return source == VideoSourceType::PrimaryCamera ? "PrimaryCamera" : "Remote";
}

}  // namespace

int FakeVideoEngine::Record(std::string line) {
    // The copy has to come first: after the move below, the line's text is no longer there to be
    // stored. The 0 returned is the success code that most commands pass on.
    allCalls.push_back(line);
    calls.push_back(std::move(line));
    return 0;
}

// The exchange leaves `calls` empty, so a second Take right after the first gives no lines. Count
// is unaffected, since it reads `allCalls`.
std::vector<std::string> FakeVideoEngine::Take() { return std::exchange(calls, {}); }

// Compares whole lines, arguments included: "MuteLocalAudioStream" counts 0 even after
// "MuteLocalAudioStream(true)" was recorded.
int FakeVideoEngine::Count(const std::string& line) const {
    return static_cast<int>(std::count(allCalls.begin(), allCalls.end(), line));
}

int FakeVideoEngine::Initialize(const EngineContext& given) {
    context = given;
    std::string log = "no log";
    if (given.logConfig) {
        // Only the file's name goes into the line, so it reads the same whatever folder the log is
        // in: a 512 KB sdk.log gives "sdk.log 512 KB". The full path stays readable in `context`.
        log = given.logConfig->filePath.filename().string() + " " + std::to_string(given.logConfig->fileSizeKb) +
              " KB";
    }
    return Record("Initialize(" + given.appId + ", " + NameOf(given.channelProfile) + ", " +
                  NameOf(given.audioScenario) + ", " + log + ")");
}

void FakeVideoEngine::InitEventHandler(std::shared_ptr<VideoEventHandler> given) {
    handler = std::move(given);
    Record("InitEventHandler");
}

void FakeVideoEngine::RemoveEventHandler() {
    // Drops only the engine's own reference; a test that keeps the handler can still use it, but
    // the callback helpers reach nobody from here on.
    handler.reset();
    Record("RemoveEventHandler");
}

// Also drops the handler, so callbacks raised after a release go nowhere. The recorded lines and
// the connection state stay as they were, and a test can still inspect them.
void FakeVideoEngine::Release() {
    handler.reset();
    released = true;
    Record("Release");
}

int FakeVideoEngine::SetChannelProfile(ChannelProfile profile) {
    return Record("SetChannelProfile(" + NameOf(profile) + ")");
}
int FakeVideoEngine::SetClientRole(ClientRole role, std::optional<AudienceLatencyLevel> latency) {
    std::string level;
    // Without a latency nothing is appended, so "SetClientRole(Broadcaster)" means that none was
    // passed, not that a default was chosen.
    if (latency) {
        level = *latency == AudienceLatencyLevel::UltraLowLatency ? ", UltraLowLatency" : ", LowLatency";
    }
    return Record("SetClientRole(" + NameOf(role) + level + ")");
}
int FakeVideoEngine::SetAudioProfile(AudioProfile profile) {
    return Record(std::string("SetAudioProfile(") +
                  (profile == AudioProfile::SpeechStandard ? "SpeechStandard" : "Default") + ")");
}
int FakeVideoEngine::SetRemoteDefaultVideoStreamType(VideoStreamType type) {
    return Record(std::string("SetRemoteDefaultVideoStreamType(") + (type == VideoStreamType::Low ? "Low" : "High") +
                  ")");
}
int FakeVideoEngine::SetParameters(const std::string& parameters) {
    return Record("SetParameters(" + parameters + ")");
}
int FakeVideoEngine::EnableLocalAudio(bool enabled) { return Record("EnableLocalAudio(" + Flag(enabled) + ")"); }
int FakeVideoEngine::EnableLocalVideo(bool enabled) { return Record("EnableLocalVideo(" + Flag(enabled) + ")"); }
int FakeVideoEngine::EnableVideo() { return Record("EnableVideo"); }
int FakeVideoEngine::DisableVideo() { return Record("DisableVideo"); }
int FakeVideoEngine::EnableAudio() { return Record("EnableAudio"); }
int FakeVideoEngine::DisableAudio() { return Record("DisableAudio"); }
int FakeVideoEngine::PauseAudio() { return Record("PauseAudio"); }
int FakeVideoEngine::ResumeAudio() { return Record("ResumeAudio"); }
int FakeVideoEngine::MuteLocalAudioStream(bool mute) { return Record("MuteLocalAudioStream(" + Flag(mute) + ")"); }
int FakeVideoEngine::MuteLocalVideoStream(bool mute) { return Record("MuteLocalVideoStream(" + Flag(mute) + ")"); }
int FakeVideoEngine::MuteAllRemoteAudioStreams(bool mute) {
    return Record("MuteAllRemoteAudioStreams(" + Flag(mute) + ")");
}
int FakeVideoEngine::MuteAllRemoteVideoStreams(bool mute) {
    return Record("MuteAllRemoteVideoStreams(" + Flag(mute) + ")");
}
int FakeVideoEngine::SetRemoteUserPriority(std::uint32_t uid, UserPriority priority) {
    return Record("SetRemoteUserPriority(" + std::to_string(uid) + ", " +
                  (priority == UserPriority::High ? "High" : "Normal") + ")");
}

int FakeVideoEngine::JoinChannel(const std::optional<std::string>& token, const std::string& channel,
                                 const std::string& info, std::uint32_t uid) {
    // Kept apart from the line because the line shows a missing token as "none", just as it would
    // show a token with that text; `lastToken` tells the two apart.
    lastToken = token;
    channelId = channel;
    Record("JoinChannel(" + token.value_or("none") + ", " + channel + ", " + info + ", " + std::to_string(uid) +
           ")");
    // A scripted refusal, such as a `joinResult` of -17, is still recorded and still replaces the
    // channel name, but leaves the connection state untouched.
    if (joinResult >= 0) {
        connectionState = ConnectionState::Connecting;
    }
    return joinResult;
}

// Changes no state and raises nothing, whatever `leaveResult` says; the state becomes Disconnected
// when the test calls Leaves.
int FakeVideoEngine::LeaveChannel() {
    Record("LeaveChannel");
    return leaveResult;
}

int FakeVideoEngine::SetVideoEncoderConfiguration(const VideoEncoderConfiguration& configuration) {
    return Record(std::string("SetVideoEncoderConfiguration(") +
                  (configuration.codec == VideoCodec::H265 ? "H265" : "H264") + ", " +
                  std::to_string(configuration.width) + "x" + std::to_string(configuration.height) + ", " +
                  std::to_string(configuration.frameRate) + " fps, " + std::to_string(configuration.bitrateKbps) +
                  " kbps)");
}

int FakeVideoEngine::EnableVirtualBackground(bool enabled, const VirtualBackgroundSource& background,
                                             const SegmentationProperty& segmentation, VideoSourceType source) {
    // std::to_string writes a float with six decimals and the first three characters are kept,
    // which cuts and does not round: 0.4 gives "0.4" and 0.75 gives "0.7".
    return Record("EnableVirtualBackground(" + Flag(enabled) + ", " + background.videoFile.filename().string() +
                  ", " + (segmentation.greenScreen ? "green screen " : "") +
                  std::to_string(segmentation.greenCapacity).substr(0, 3) + ", " + NameOf(source) + ")");
}

int FakeVideoEngine::StartPreview() { return Record("StartPreview"); }

std::shared_ptr<Engine::Texture> FakeVideoEngine::VideoFrame(std::uint32_t uid, const std::string& channel,
                                                             VideoSourceType source) const {
    // All three parts of the key must match, so a picture stored for one channel is not answered
    // for another. The lookup adds no entry for an unknown key.
    const auto found = frames.find({uid, channel, source});
    return found != frames.end() ? found->second : nullptr;
}

void FakeVideoEngine::JoinSucceeds(std::uint32_t uid) {
    // The state moves before the event is raised, so a listener that asks for it inside the
    // callback already sees Connected. It moves even when no handler is set.
    connectionState = ConnectionState::Connected;
    // The local copy keeps the handler alive through the raise, even if a listener calls
    // RemoveEventHandler or Release and so empties the member. The other helpers do the same.
    if (const auto h = handler) {
        h->JoinChannelSuccess.RaiseSafe(RtcConnection{channelId, uid}, 0);
    }
}
void FakeVideoEngine::UserJoins(std::uint32_t uid) {
    if (const auto h = handler) {
        // The joining user's uid is an argument of its own; the connection's local uid is left at
        // 0 here and in the later helpers.
        h->UserJoined.RaiseSafe(RtcConnection{channelId, 0}, uid, 0);
    }
}
void FakeVideoEngine::RemoteVideo(std::uint32_t uid, RemoteVideoState state, RemoteVideoStateReason reason) {
    if (const auto h = handler) {
        h->RemoteVideoStateChanged.RaiseSafe(RtcConnection{channelId, 0}, uid, state, reason, 0);
    }
}
void FakeVideoEngine::UserGoesOffline(std::uint32_t uid, UserOfflineReason reason) {
    if (const auto h = handler) {
        h->UserOffline.RaiseSafe(RtcConnection{channelId, 0}, uid, reason);
    }
}
void FakeVideoEngine::Fails(int code, const std::string& message) {
    if (const auto h = handler) {
        h->Error.RaiseSafe(code, message);
    }
}
void FakeVideoEngine::Leaves() {
    // `channelId` is not cleared by a leave, so the event still names the channel of the last
    // join.
    connectionState = ConnectionState::Disconnected;
    if (const auto h = handler) {
        h->LeaveChannel.RaiseSafe(RtcConnection{channelId, 0}, RtcStats{});
    }
}
// Raises the event only: a test that needs Reconnecting or Failed sets `connectionState` itself.
// The same holds for the interruption below.
void FakeVideoEngine::ConnectionIsLost() {
    if (const auto h = handler) {
        h->ConnectionLost.RaiseSafe(RtcConnection{channelId, 0});
    }
}
void FakeVideoEngine::ConnectionIsInterrupted() {
    if (const auto h = handler) {
        h->ConnectionInterrupted.RaiseSafe(RtcConnection{channelId, 0});
    }
}
void FakeVideoEngine::ReportsStats(const RtcStats& stats) {
    if (const auto h = handler) {
        h->RtcStatsReported.RaiseSafe(RtcConnection{channelId, 0}, stats);
    }
}

// The list shares ownership, so a test can still read an engine's lines after the code under test
// has let go of it. Each call makes a new engine, and Engine() then points to that one.
std::shared_ptr<IVideoEngine> FakeVideoSdk::CreateEngine() {
    engines.push_back(std::make_shared<FakeVideoEngine>());
    return engines.back();
}

}  // namespace Tovak::Video::Testing
