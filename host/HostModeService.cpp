/*
 * Translates between the stream service and the host's screens. Commands go down as plain calls,
 * and their results come back later through the events connected in Initialize, which are passed
 * on or turned into timed notices. The one piece of state between the two directions is
 * isStoppedByHost_, set by StopStream and used up by the next finished status. Initialize and
 * Dispose are a pair: the audio lock taken by the first is given back by the second.
 */
#include "host/HostModeService.h"

#include "framework/contracts/IAudioService.h"
#include "framework/logging/Log.h"
#include "net/IHostApiService.h"
#include "net/ILiveShowViewModel.h"
#include "net/IStreamApiService.h"
#include "platform/core/CompositeFormat.h"
#include "platform/engine/ui/RichText.h"
#include "protocol/api/HostAppNotification.pb.h"
#include "protocol/api/LiveShowNotification.pb.h"
#include "protocol/api/StartStreamHostNotification.pb.h"
#include "protocol/api/StopStreamHostNotification.pb.h"
#include "protocol/api/StreamEntryHostNotification.pb.h"
#include "protocol/api/StreamQueuePositionChangeNotification.pb.h"
#include "room/contracts/IStreamService.h"

namespace Tovak::BingoClient {

namespace {

// The id is escaped before the tags are added, so that only these tags act as markup. An id such
// as "<i>Ann" can't open a tag of its own in the notice.
std::string Bold(const std::string& hostId) {
    return "<b>" + Engine::RichText::Escape(hostId) + "</b>";
}

}  // namespace

HostModeService::HostModeService(std::shared_ptr<Net::ILiveShowViewModel> liveShowViewModel,
                                 std::shared_ptr<Net::IHostApiService> hostApiService,
                                 std::shared_ptr<Net::IStreamApiService> streamApiService,
                                 std::shared_ptr<Application::IStreamService> streamService,
                                 std::shared_ptr<Framework::IAudioService> audioService)
    : liveShowViewModel_(std::move(liveShowViewModel)),
      hostApiService_(std::move(hostApiService)),
      streamApiService_(std::move(streamApiService)),
      streamService_(std::move(streamService)),
      audioService_(std::move(audioService)) {}

HostModeService::~HostModeService() = default;

// The handlers capture a raw this, so their connections are kept in connections_ and must not
// outlive the service.
void HostModeService::Initialize() {
    AService::Initialize();
    connections_.push_back(liveShowViewModel_->LiveShowStatusChanged().Connect(
        [this](const std::shared_ptr<Api::LiveShowNotification>& notification) {
            OnLiveShowStatusChanged(*notification);
        }));
    connections_.push_back(streamApiService_->StreamHostEntered().Connect(
        [this](const std::shared_ptr<Api::StreamEntryHostNotification>& notification) {
            // The waiting notices ask for 3600 seconds, an hour, since the host may act on them
            // much later; the notices of outcomes below ask for 5.
            Show(Bold(notification->host_id()) + " is ready to start", Yellow, 3600);
        }));
    connections_.push_back(streamApiService_->HostCanStart().Connect(
        [this](const std::shared_ptr<Api::StartStreamHostNotification>&) {
            Show("You can start a stream now", Green, 3600);
            // Zero tells the screens that the wait is over, the same value that means no queue
            // place in StartStreamCanceled.
            queuePositionChange_.Raise(0);
        }));
    connections_.push_back(streamApiService_->HostMustStop().Connect(
        [this](const std::shared_ptr<Api::StopStreamHostNotification>& notification) {
            OnHostMustStop(*notification);
        }));
    connections_.push_back(streamApiService_->HostQueuePositionChanged().Connect(
        [this](const std::shared_ptr<Api::StreamQueuePositionChangeNotification>& notification) {
            queuePositionChange_.Raise(notification->queue_position());
        }));
    connections_.push_back(hostApiService_->HostAppMessageReceived().Connect(
        [this](const std::shared_ptr<Api::HostAppNotification>& notification) {
            hostMessageReceived_.Raise(notification);
        }));
    // This is where a start is known to have worked; StartStream only passes the request on.
    connections_.push_back(streamService_->ChannelJoined().Connect([this] { startStreamComplete_.Raise(); }));
    connections_.push_back(streamService_->ChannelBusy().Connect(
        [this](const std::string& hostId, int queuePosition) { OnChannelBusy(hostId, queuePosition); }));
    connections_.push_back(streamService_->ChannelJoinError().Connect(
        [this](const std::string& message) { OnChannelJoinError(message); }));
    connections_.push_back(
        streamService_->ChannelDisconnected().Connect([this] { stopStreamComplete_.Raise(); }));
    // Only the notice is given here; the end of the stream is told by the ChannelDisconnected
    // handler above.
    connections_.push_back(streamService_->PauseDisconnected().Connect(
        [this] { Show("You are disconnected by long application pause.", Red, 5); }));
    audioService_->LockMusicAndVoice(true);
    // Set last, as the sign for Dispose that there is an audio lock to give back and a stream to
    // stop.
    started_ = true;
}

void HostModeService::Dispose() {
    // A second Dispose, or one without Initialize, skips this block, so the audio is not unlocked
    // twice. The connections are dropped before the stop is sent, and passing false leaves no
    // silent finish pending.
    if (started_) {
        started_ = false;
        connections_.clear();
        audioService_->LockMusicAndVoice(false);
        StopStream(false);
    }
    AService::Dispose();
}

void HostModeService::StartStream() {
    streamService_->SetStreamActive(true);
}

void HostModeService::StopStream(bool stoppedByHost) {
    // Stored before the stream service is called, so a finished status that came during the call
    // would already find it. Each call overwrites it: a stop with false cancels the silence asked
    // for by an earlier true.
    isStoppedByHost_ = stoppedByHost;
    streamService_->SetStreamActive(false);
}

void HostModeService::SetAudioActive(bool active) {
    streamService_->SetStreamSound(active);
}

void HostModeService::SetStreamPause(bool paused) {
    streamService_->SetPause(paused);
}

void HostModeService::Show(const std::string& text, const Engine::Color& color, float seconds) {
    showNotification_.Raise(text, color, seconds);
}

void HostModeService::OnLiveShowStatusChanged(const Api::LiveShowNotification& notification) {
    // Logged before the filter, so statuses that are otherwise ignored can be traced too, along
    // with the flag's value at that moment.
    Framework::Log::Warn(Core::Format("OnLiveShowStatusChanged(): {0}, {1}",
                                      Api::LiveShowStatus_Name(notification.status()), isStoppedByHost_));
    if (notification.status() != Api::finished) {
        return;
    }
    // The flag covers one finish only. After StopStream(true) the first finished status clears it
    // and returns; a second one finds false and is told as the directors' stop.
    if (isStoppedByHost_) {
        isStoppedByHost_ = false;
        return;
    }
    stopStreamComplete_.Raise();
    Show("Stream was stopped from Directors App", Red, 5);
}

void HostModeService::OnHostMustStop(const Api::StopStreamHostNotification& notification) {
    // The server ends the live show the stream was right after its stop: that finish is not told as the
    // directors' stop, which would take the place of the reason the server gave.
    StopStream(true);
    // Raised at once, without waiting for ChannelDisconnected, which raises the same event.
    stopStreamComplete_.Raise();
    // Only the kick has its own text; any other reason gets the general one.
    Show(notification.reason() == Api::stop_stream_kicked ? "You were kicked from stream by server"
                                                          : "Stream was closed by server",
         Red, 5);
}

void HostModeService::OnChannelBusy(const std::string& hostId, int queuePosition) {
    // Raised before the notice, so with the slot taken and position 3 the screens first get 3,
    // then the text naming the streaming host.
    startStreamCanceled_.Raise(queuePosition);
    Show(Bold(hostId) + " is streaming now", Red, 5);
}

void HostModeService::OnChannelJoinError(const std::string& message) {
    // A failed join gives no queue place, hence 0; an empty message is replaced so the notice is
    // never blank.
    startStreamCanceled_.Raise(0);
    Show(message.empty() ? "Server error while try start the stream" : message, Red, 5);
}

}  // namespace Tovak::BingoClient
