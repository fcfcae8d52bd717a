#pragma once

#include "room/contracts/IGiftService.h"
#include "room/contracts/IHostFollowViewModel.h"
#include "room/contracts/IShowApiService.h"
#include "room/contracts/IShowViewModel.h"
#include "room/contracts/IVideoBreakViewModel.h"
#include "room/contracts/IVideoViewModel.h"

namespace Tovak::Application {

// Bound until the live room is built: streams complete at once, questions answer false, the rest does
// nothing.
class NullShowViewModel final : public IShowViewModel {
public:
    Rx::Observable<Rx::Unit> JoinMainRoom() override { return Rx::Observable<>::ReturnUnit(); }
    void SetHintRoomCloseActive(bool) override {}
    Core::Event<>& ShowUpdated() override { return showUpdated_; }

private:
    Core::Event<> showUpdated_;
};

class NullShowApiService final : public IShowApiService {
public:
    Rx::Observable<Rx::Unit> GetListOfGames() override { return Rx::Observable<>::ReturnUnit(); }
    std::vector<Framework::ShowGameModel> ShowGames() const override { return {}; }
    Rx::Observable<Rx::Unit> FetchTalkingPointsConfig(const std::string&) override {
        return Rx::Observable<>::ReturnUnit();
    }
};

class NullVideoBreakViewModel final : public IVideoBreakViewModel {
public:
    Core::Event<Core::DateTime, const std::string&>& VideoBreakStarted() override { return started_; }
    Core::Event<>& VideoBreakFinished() override { return finished_; }
    bool IsVideoBreakActive() const override { return false; }
    void SetIsVideoBreakActive(bool) override {}
    void UpdateRoundBreakState(const Api::RoundBreak&, Core::DateTime) override {}
    void ScheduleFailsafe(Core::DateTime, bool) override {}
    void TryFinishVideoBrake() override {}

private:
    Core::Event<Core::DateTime, const std::string&> started_;
    Core::Event<> finished_;
};

class NullGiftService final : public IGiftService {
public:
    bool IsPanelOpen() const override { return false; }
};

// No video: the state stays stopped and joining or leaving does nothing.
class NullVideoViewModel final : public IVideoViewModel {
public:
    Application::RemoteVideoState RemoteVideoState() const override { return RemoteVideoState::Stopped; }
    Rx::Observable<Rx::Unit> RemoteVideoStateChanged() override { return Rx::Observable<>::Never(); }
    void JoinChannel(const std::string&, const std::string&, std::uint32_t) override {}
    void LeaveChannel() override {}
    void MuteStream(bool) override {}
    void SetRemoteVideoSurface(Engine::SceneObject&) override {}
};

class NullHostFollowViewModel final : public IHostFollowViewModel {
public:
    Rx::Observable<Rx::Unit> FetchHostFollowsList() override { return Rx::Observable<>::ReturnUnit(); }
};

}  // namespace Tovak::Application
