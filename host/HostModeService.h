#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/AService.h"
#include "host/contracts/IHostModeService.h"

namespace Tovak::Api {
class LiveShowNotification;
class StopStreamHostNotification;
class StreamEntryHostNotification;
class StreamQueuePositionChangeNotification;
}  // namespace Tovak::Api

namespace Tovak::Net {
class IHostApiService;
class ILiveShowViewModel;
class IStreamApiService;
}  // namespace Tovak::Net

namespace Tovak::Framework {
class IAudioService;
}  // namespace Tovak::Framework

namespace Tovak::Application {
class IStreamService;
}  // namespace Tovak::Application

namespace Tovak::BingoClient {

// Host mode's stream control: starts and stops the broadcast through the stream service, turns the room's
// queue and stream pushes and the stream service's outcomes into notices for the host, and keeps the game's
// music and voice off while it lives. The host's own stop makes the server's next "finished" status silent
// once; any other end of the live show tells the host the directors stopped it. Host ids in the notices are
// escaped. Main thread only.
class HostModeService final : public Framework::AService, public IHostModeService {
public:
    static constexpr Engine::Color Red{1, 0, 0, 1};
    static constexpr Engine::Color Green{0, 1, 0, 1};
    static constexpr Engine::Color Yellow{1, 0.92156863f, 0.015686275f, 1};

    HostModeService(std::shared_ptr<Net::ILiveShowViewModel> liveShowViewModel,
                    std::shared_ptr<Net::IHostApiService> hostApiService,
                    std::shared_ptr<Net::IStreamApiService> streamApiService,
                    std::shared_ptr<Application::IStreamService> streamService,
                    std::shared_ptr<Framework::IAudioService> audioService);
    ~HostModeService() override;

    void Initialize() override;
    void Dispose() override;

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

    void StartStream() override;
    void StopStream(bool stoppedByHost) override;
    void SetAudioActive(bool active) override;
    void SetStreamPause(bool paused) override;

private:
    void Show(const std::string& text, const Engine::Color& color, float seconds);
    void OnLiveShowStatusChanged(const Api::LiveShowNotification& notification);
    void OnHostMustStop(const Api::StopStreamHostNotification& notification);
    void OnChannelBusy(const std::string& hostId, int queuePosition);
    void OnChannelJoinError(const std::string& message);

    Core::Event<const std::string&, const Engine::Color&, float> showNotification_;
    Core::Event<> startStreamComplete_;
    Core::Event<int> startStreamCanceled_;
    Core::Event<int> queuePositionChange_;
    Core::Event<> stopStreamComplete_;
    Core::Event<const std::shared_ptr<Api::HostAppNotification>&> hostMessageReceived_;
    bool isStoppedByHost_ = false;
    std::shared_ptr<Net::ILiveShowViewModel> liveShowViewModel_;
    std::shared_ptr<Net::IHostApiService> hostApiService_;
    std::shared_ptr<Net::IStreamApiService> streamApiService_;
    std::shared_ptr<Application::IStreamService> streamService_;
    std::shared_ptr<Framework::IAudioService> audioService_;
    std::vector<Core::EventConnection> connections_;
    bool started_ = false;
};

}  // namespace Tovak::BingoClient
