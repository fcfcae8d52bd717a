#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/ADisposableService.h"
#include "platform/core/Event.h"
#include "platform/rx/SerialDisposable.h"
#include "platform/rx/Subject.h"
#include "room/contracts/IVideoBreakViewModel.h"

namespace Tovak::Engine {
class PreferencesStore;
}  // namespace Tovak::Engine

namespace Tovak::Net {
class ILiveShowViewModel;
}  // namespace Tovak::Net

namespace Tovak::Application {

class IVideoViewModel;

// The recorded clips between rounds: keeps the room's clip list, picks the next clip in a rotation kept in
// the preferences (one position for the device, reset when the list's fingerprint changes), mutes the
// host's stream for the break and ends the break when its clip has played, the server stops it, the next
// ball is called or, as a failsafe, the next round's start arrives. Until a list arrives the list counts
// as empty. The failsafe ends with the service. Main thread only.
class VideoBreakService final : public Framework::ADisposableService, public IVideoBreakViewModel {
public:
    static constexpr std::string_view CurrentVideoIndexKey = "CurrentVideoIndex";
    static constexpr std::string_view CurrentVideoListHashKey = "CurrentVideoListHash";
    // The margin the failsafe needs before it mutes the host on its own.
    static constexpr double FailsafeDelaySeconds = 3;

    VideoBreakService(std::shared_ptr<Net::ILiveShowViewModel> liveShow, std::shared_ptr<IVideoViewModel> video,
                      std::shared_ptr<Engine::PreferencesStore> preferences);
    ~VideoBreakService() override;

    void Initialize() override;
    void Dispose() override;

    Core::Event<Core::DateTime, const std::string&>& VideoBreakStarted() override { return videoBreakStarted_; }
    Core::Event<>& VideoBreakFinished() override { return videoBreakFinished_; }
    bool IsVideoBreakActive() const override { return isVideoBreakActive_; }
    void SetIsVideoBreakActive(bool active) override { isVideoBreakActive_ = active; }
    void UpdateRoundBreakState(const Api::RoundBreak& roundBreak, Core::DateTime roundStartTime) override;
    void TryFinishVideoBrake() override;
    void ScheduleFailsafe(Core::DateTime roundStartTime, bool reset) override;

    // The Base64 text of the MD5 of the addresses joined with ",".
    static std::string Fingerprint(const std::vector<std::string>& videos);

private:
    void TakeVideos(std::vector<std::string> videos);
    void StartVideoBreak(Core::DateTime roundStartTime);
    void Finish(bool roundRestart);
    static Core::DateTime UtcNow();

    std::shared_ptr<Net::ILiveShowViewModel> liveShow_;
    std::shared_ptr<IVideoViewModel> video_;
    std::shared_ptr<Engine::PreferencesStore> preferences_;
    Core::Event<Core::DateTime, const std::string&> videoBreakStarted_;
    Core::Event<> videoBreakFinished_;
    bool isVideoBreakActive_ = false;
    std::vector<std::string> videos_;
    Rx::Subject<Rx::Unit> skipFailsafe_;
    Rx::SerialDisposable failsafe_;
    bool isBrakeFinished_ = false;
    bool isBrakeStarted_ = false;
};

}  // namespace Tovak::Application
