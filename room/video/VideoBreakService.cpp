/*
 * Turns the server's round break messages and calls from the room into one running clip break, and
 * mutes the host's stream while it lasts. Starts go through StartVideoBreak, which picks the clip
 * and raises the started event. Ends go through Finish, which unmutes and raises the finished
 * event only if a clip break was active. The failsafe is a single replaceable slot, so scheduling
 * a new one drops the old. A clip list has to be taken before a start, or the host is muted with
 * no clip to show.
 */
#include "room/video/VideoBreakService.h"

#include <algorithm>

#include "framework/logging/Log.h"
#include "net/ILiveShowViewModel.h"
#include "platform/core/Digest.h"
#include "platform/core/FrameLoop.h"
#include "platform/engine/storage/PreferencesStore.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/Observable.h"
#include "protocol/api/VideoRoundBreakListChangedNotification.pb.h"
#include "protocol/api/VideoRoundBreakStartNotification.pb.h"
#include "protocol/api/VideoRoundBreakStopNotification.pb.h"
#include "protocol/common/RoundBreak.pb.h"
#include "room/contracts/IVideoViewModel.h"

namespace Tovak::Application {

namespace {

using Framework::Log;

std::string Flag(bool value) { return value ? "True" : "False"; }

}  // namespace

VideoBreakService::VideoBreakService(std::shared_ptr<Net::ILiveShowViewModel> liveShow,
                                     std::shared_ptr<IVideoViewModel> video,
                                     std::shared_ptr<Engine::PreferencesStore> preferences)
    : liveShow_(std::move(liveShow)), video_(std::move(video)), preferences_(std::move(preferences)) {}

VideoBreakService::~VideoBreakService() = default;

// The too-late test and the failsafe's waits both read this one clock, so they agree on whether
// the round has started.
Core::DateTime VideoBreakService::UtcNow() { return Core::FrameLoop::Main().Clock().UtcNow(); }

void VideoBreakService::Initialize() {
    ADisposableService::Initialize();
    auto connections = std::make_shared<std::vector<Core::EventConnection>>();
    connections->push_back(liveShow_->VideoRoundBreakListChanged().Connect(
        [this](const std::shared_ptr<Api::VideoRoundBreakListChangedNotification>& notification) {
            Log::Info("OnVideoRoundBreakListChanged(): " + std::to_string(notification->videos_size()));
            TakeVideos({notification->videos().begin(), notification->videos().end()});
        }));
    connections->push_back(liveShow_->VideoRoundBreakStarted().Connect(
        [this](const std::shared_ptr<Api::VideoRoundBreakStartNotification>& notification) {
            Log::Info("OnVideoRoundBreakStarted(): " + Flag(notification->is_video_round_break()));
            // Set before the start time is read, so even a start that is then ignored makes a
            // failsafe scheduled afterwards skip its guarded wait, until a finish with
            // roundRestart clears the flag.
            isBrakeStarted_ = true;
            if (notification->is_video_round_break()) {
                // An empty start time makes the break too late, so it is ignored.
                const auto start = notification->round_start_time().empty()
                                       ? std::optional<Core::DateTime>(UtcNow())
                                       : Core::DateTime::TryParseIso(notification->round_start_time());
                if (!start) {
                    Log::Error("OnVideoRoundBreakStarted(): the round start time \"" +
                               notification->round_start_time() + "\" does not read; ignored");
                    return;
                }
                StartVideoBreak(*start);
            } else {
                // A break without clips needs no failsafe. Finish(false) unmutes but leaves
                // isBrakeStarted_ set, because the break itself goes on, only without a video.
                failsafe_.Set({});
                Finish(false);
            }
        }));
    connections->push_back(liveShow_->VideoRoundBreakStopped().Connect(
        [this](const std::shared_ptr<Api::VideoRoundBreakStopNotification>&) {
            Log::Info("OnVideoRoundBreakStopped(): Immediately stop Round Break Video, if applicable.");
            TryFinishVideoBrake();
        }));
    // The connections capture this, so they are dropped together with the failsafe's timers when
    // the service ends. The shared pointer keeps the list alive until then.
    DisposeWithService->Add(Rx::Disposable::Create([this, connections] {
        connections->clear();
        failsafe_.Set({});
    }));
}

void VideoBreakService::Dispose() {
    ADisposableService::Dispose();
    skipFailsafe_.OnCompleted();
}

// Order counts: "a,b" and "b,a" give different fingerprints, so a reordered list restarts the
// rotation too.
std::string VideoBreakService::Fingerprint(const std::vector<std::string>& videos) {
    std::string joined;
    for (std::size_t i = 0; i < videos.size(); ++i) {
        joined += (i == 0 ? "" : ",") + videos[i];
    }
    return Core::Digest::Base64(Core::DigestKind::Md5, joined);
}

void VideoBreakService::TakeVideos(std::vector<std::string> videos) {
    // The list is replaced even when its fingerprint is known: after a restart the preferences
    // still hold the fingerprint while videos_ is empty.
    videos_ = std::move(videos);
    const std::string fingerprint = Fingerprint(videos_);
    if (fingerprint == preferences_->GetString(CurrentVideoListHashKey)) {
        return;
    }
    // StartVideoBreak adds one before it picks, so -1 makes the first clip of the new list, index
    // 0, the next to play.
    preferences_->SetInt(CurrentVideoIndexKey, -1);
    preferences_->SetString(CurrentVideoListHashKey, fingerprint);
    preferences_->Save();
}

void VideoBreakService::UpdateRoundBreakState(const Api::RoundBreak& roundBreak, Core::DateTime roundStartTime) {
    // Taken before the start below, which reads videos_ and the stored index.
    TakeVideos({roundBreak.videos().begin(), roundBreak.videos().end()});
    Log::Info("UpdateRoundBreakState(): " + Flag(roundBreak.is_video_round_break_active()) + ", " +
              std::to_string(roundBreak.videos_size()) + ", " + roundStartTime.ToIsoString());
    if (roundBreak.is_video_round_break_active()) {
        StartVideoBreak(roundStartTime);
        // Runs even if the start was refused. A round start already past then finishes at once,
        // which also closes a break still active from before.
        ScheduleFailsafe(roundStartTime, true);
    } else {
        TryFinishVideoBrake();
    }
}

void VideoBreakService::StartVideoBreak(Core::DateTime roundStartTime) {
    // A start equal to now is already too late; only a strictly later one passes.
    if (!(roundStartTime > UtcNow())) {
        Log::Info("Too late for Video Break, round already started, ignore.");
        return;
    }
    // Tested before anything changes, so a repeated start neither advances the rotation nor raises
    // the event twice.
    if (isVideoBreakActive_) {
        Log::Error("Video Break is already started, ignore.");
        return;
    }
    // Tells a failsafe in its guarded wait that the break has really started. It is sent before
    // the empty list test, so a start without clips counts as well.
    skipFailsafe_.OnNext(Rx::Unit());
    isBrakeStarted_ = true;
    // Muted before the list is checked: with no clips the host is still silenced, and Finish later
    // unmutes without raising the finished event.
    video_->MuteStream(true);
    if (videos_.empty()) {
        Log::Error("Cannot start Video Break, videos list is empty, ignore.");
        return;
    }
    // With three clips, a stored 0 gives 1, while a stored 2 gives 3, which is out of range and
    // wraps to 0. With nothing stored, -1 gives 0.
    int index = preferences_->GetInt(CurrentVideoIndexKey, -1) + 1;
    if (index < 0 || index >= static_cast<int>(videos_.size())) {
        index = 0;
    }
    // Saved before the clip is announced, so an app restart in mid-clip moves on to the next one.
    preferences_->SetInt(CurrentVideoIndexKey, index);
    preferences_->Save();
    Log::Info("StartVideoBreak(): " + std::to_string(index) + " / " + std::to_string(videos_.size()));
    // Set before the event, so a handler that asks IsVideoBreakActive() gets true.
    isVideoBreakActive_ = true;
    videoBreakStarted_.RaiseSafe(roundStartTime, videos_[static_cast<std::size_t>(index)]);
}

void VideoBreakService::TryFinishVideoBrake() {
    failsafe_.Set({});
    Finish(true);
}

void VideoBreakService::Finish(bool roundRestart) {
    if (roundRestart) {
        isBrakeStarted_ = false;
    }
    isBrakeFinished_ = true;
    video_->MuteStream(false);
    if (isVideoBreakActive_) {
        // Cleared before the event, so a handler that calls TryFinishVideoBrake() does not raise
        // it a second time.
        isVideoBreakActive_ = false;
        videoBreakFinished_.RaiseSafe();
    }
}

// With reset, a new break is being timed and the finished mark is cleared. Without it, a break
// that has already finished stays finished and only the old failsafe is dropped.
void VideoBreakService::ScheduleFailsafe(Core::DateTime roundStartTime, bool reset) {
    Log::Info("ScheduleFailsafe(): " + roundStartTime.ToIsoString() + " / " + Flag(reset));
    failsafe_.Set({});
    if (reset) {
        isBrakeFinished_ = false;
    } else if (isBrakeFinished_) {
        return;
    }
    const Core::TimeSpan left = roundStartTime - UtcNow();
    if (left <= Core::TimeSpan::Zero()) {
        TryFinishVideoBrake();
        return;
    }
    auto chain = std::make_shared<Rx::CompositeDisposable>();
    // The last step: wait for the round's start (as it is when the step begins), then finish.
    auto untilStart = [this, roundStartTime, weakChain = std::weak_ptr<Rx::CompositeDisposable>(chain)] {
        // The chain owns subscriptions that hold this step, so a strong pointer here would be a
        // cycle that keeps the chain alive. The slot set at the end of the method is the owner.
        const auto chain = weakChain.lock();
        if (!chain) {
            return;
        }
        // Measured again at this point: if 10 s were left at scheduling and the step begins 4 s
        // later, it waits 6 s. Past the round's start the wait is zero.
        const Core::TimeSpan wait = std::max(Core::TimeSpan::Zero(), roundStartTime - UtcNow());
        chain->Add(Rx::Observable<>::Timer(wait).Subscribe([this](std::int64_t) { TryFinishVideoBrake(); }));
    };
    // With 10 s left and no break begun, the failsafe waits for a start first. With exactly 3 s
    // left, or a break already begun, it goes straight to the wait for the round.
    const bool guard = left > Core::TimeSpan::FromSeconds(FailsafeDelaySeconds) && !isVideoBreakActive_ &&
                       !isBrakeStarted_;
    if (guard) {
        // Both must happen: the delay, after which the failsafe mutes the host itself, and a break start.
        auto waited = std::make_shared<bool>(false);
        auto started = std::make_shared<bool>(false);
        chain->Add(Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(FailsafeDelaySeconds))
                       .Subscribe([this, waited, started, untilStart](std::int64_t) {
                           // Marks the break as begun, so a failsafe scheduled again after this
                           // mute does not go through the guarded wait a second time.
                           isBrakeStarted_ = true;
                           video_->MuteStream(true);
                           *waited = true;
                           // Whichever of the two comes second runs the last step, so it runs once
                           // in either order.
                           if (*started) {
                               untilStart();
                           }
                       }));
        chain->Add(Rx::Observable<Rx::Unit>(skipFailsafe_).Take(1).Subscribe([waited, started, untilStart](const Rx::Unit&) {
            *started = true;
            if (*waited) {
                untilStart();
            }
        }));
    } else {
        untilStart();
    }
    failsafe_.Set(Rx::Disposable::Create([chain] { chain->Dispose(); }));
}

}  // namespace Tovak::Application
