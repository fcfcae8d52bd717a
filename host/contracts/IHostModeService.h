#pragma once

#include <memory>
#include <string>

#include "platform/core/Event.h"
#include "platform/engine/math/Color.h"

namespace Tovak::Api {
class HostAppNotification;
}  // namespace Tovak::Api

namespace Tovak::BingoClient {

// The streaming player's control of the room's broadcast slot in host mode, and the notices for the host.
class IHostModeService {
public:
    virtual ~IHostModeService() = default;

    // A notice for the host: its text (markup; outside texts in it are escaped), colour and seconds on
    // screen.
    virtual Core::Event<const std::string&, const Engine::Color&, float>& ShowNotification() = 0;
    virtual Core::Event<>& StartStreamComplete() = 0;
    // The start failed or the slot is taken: the queue position, 0 when none.
    virtual Core::Event<int>& StartStreamCanceled() = 0;
    // The host's place in the queue; 0 when the host may start.
    virtual Core::Event<int>& QueuePositionChange() = 0;
    virtual Core::Event<>& StopStreamComplete() = 0;
    // A message from the show's directors.
    virtual Core::Event<const std::shared_ptr<Api::HostAppNotification>&>& HostMessageReceived() = 0;

    virtual void StartStream() = 0;
    // stoppedByHost: the host's own stop, after which the server's next "finished" status stays silent.
    virtual void StopStream(bool stoppedByHost) = 0;
    virtual void SetAudioActive(bool active) = 0;
    virtual void SetStreamPause(bool paused) = 0;
};

}  // namespace Tovak::BingoClient
