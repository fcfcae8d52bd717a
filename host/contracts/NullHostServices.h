/*
 * Stands in for the two host interfaces, so callers can connect, read and call without checking
 * for null. Each object owns real events that it never raises, and its operations have empty
 * bodies, so no command changes what is read afterwards. The model's readings are fixed: an empty
 * room name, default rounds and zero players.
 */
#pragma once

#include "host/contracts/IHostApplicationViewModel.h"
#include "host/contracts/IHostModeService.h"

namespace Tovak::HostApplication {

// For a composition where no room is watched: no room, no round, nobody online; operations do nothing.
class NullHostApplicationViewModel final : public IHostApplicationViewModel {
public:
    // Defined in the source file, where the notification types held by the events are complete.
    NullHostApplicationViewModel();
    ~NullHostApplicationViewModel() override;

    // The getters return references to members, so an event lives only as long as this object.
    // Connecting works as usual, but the handler is never called.
    Core::Event<bool>& LoadingScreenStateChanged() override { return loadingScreenStateChanged_; }
    Core::Event<bool>& RecognizeModeChanged() override { return recognizeModeChanged_; }
    Core::Event<Api::LiveShowStatus, const std::string&>& LiveShowStatusChanged() override {
        return liveShowStatusChanged_;
    }
    Core::Event<const std::shared_ptr<Api::HostFollowedNotification>&>& HostFollowed() override {
        return hostFollowed_;
    }
    Core::Event<const std::shared_ptr<Api::HostAppNotification>&>& HostAppMessageReceived() override {
        return hostAppMessageReceived_;
    }
    Core::Event<const std::string&>& RoomNameChanged() override { return roomNameChanged_; }
    // The same answer the interface gives before a room is chosen, so a screen needs no special
    // case.
    std::string RoomName() const override { return {}; }
    Core::Event<>& RoundInfoDataReset() override { return roundInfoDataReset_; }
    const Api::Round& Round() const override;
    const Api::Round& NextRound() const override;
    // Both counts are views of the one property nobody_, which stays at its initial 0.
    Rx::ReadOnlyReactiveProperty<int> PlayersOnline() const override { return nobody_.AsReadOnly(); }
    Rx::ReadOnlyReactiveProperty<int> PlayersInRound() const override { return nobody_.AsReadOnly(); }
    void ResetRoundInfoData() override {}
    void SetRecognizeMode(bool) override {}
    void SetGameRoom(const std::string&) override {}
    void SetGameRoom(const Framework::ShowGameModel&) override {}
    void GoBack() override {}

private:
    Core::Event<bool> loadingScreenStateChanged_;
    Core::Event<bool> recognizeModeChanged_;
    Core::Event<Api::LiveShowStatus, const std::string&> liveShowStatusChanged_;
    Core::Event<const std::shared_ptr<Api::HostFollowedNotification>&> hostFollowed_;
    Core::Event<const std::shared_ptr<Api::HostAppNotification>&> hostAppMessageReceived_;
    Core::Event<const std::string&> roomNameChanged_;
    Core::Event<> roundInfoDataReset_;
    Rx::ReactiveProperty<int> nobody_{0};
};

}  // namespace Tovak::HostApplication

namespace Tovak::BingoClient {

// For a composition where the player does not stream: nothing starts, nothing is announced.
class NullHostModeService final : public IHostModeService {
public:
    // Each object has its own events, so listeners of one instance share nothing with another's.
    Core::Event<const std::string&, const Engine::Color&, float>& ShowNotification() override {
        return showNotification_;
    }
    Core::Event<>& StartStreamComplete() override { return startStreamComplete_; }
    Core::Event<int>& StartStreamCanceled() override { return startStreamCanceled_; }
    Core::Event<int>& QueuePositionChange() override { return queuePositionChange_; }
    Core::Event<>& StopStreamComplete() override { return stopStreamComplete_; }
    Core::Event<const std::shared_ptr<Api::HostAppNotification>&>& HostMessageReceived() override {
        return hostMessageReceived_;
    }
    // Neither StartStreamComplete nor StartStreamCanceled follows, so a caller must not block its
    // screen waiting for one of them.
    void StartStream() override {}
    // The flag is dropped: there is no later finished status to keep silent, and
    // StopStreamComplete is not raised.
    void StopStream(bool) override {}
    void SetAudioActive(bool) override {}
    void SetStreamPause(bool) override {}

private:
    Core::Event<const std::string&, const Engine::Color&, float> showNotification_;
    Core::Event<> startStreamComplete_;
    Core::Event<int> startStreamCanceled_;
    Core::Event<int> queuePositionChange_;
    Core::Event<> stopStreamComplete_;
    Core::Event<const std::shared_ptr<Api::HostAppNotification>&> hostMessageReceived_;
};

}  // namespace Tovak::BingoClient
