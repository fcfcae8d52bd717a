/*
 * Declares four push events about the host's place in the stream queue and no call in the other
 * direction. Each hands over a shared pointer, so a listener that needs the message after its
 * handler returns copies the pointer.
 */
#pragma once

#include <memory>

#include "platform/core/Event.h"

namespace Tovak::Api {
class StartStreamHostNotification;
class StopStreamHostNotification;
class StreamEntryHostNotification;
class StreamQueuePositionChangeNotification;
}  // namespace Tovak::Api

namespace Tovak::Net {

// The host-stream queue as the room's socket reports it.
class IStreamApiService {
public:
    virtual ~IStreamApiService() = default;

    virtual Core::Event<const std::shared_ptr<Api::StreamEntryHostNotification>&>& StreamHostEntered() = 0;
    virtual Core::Event<const std::shared_ptr<Api::StartStreamHostNotification>&>& HostCanStart() = 0;
    virtual Core::Event<const std::shared_ptr<Api::StopStreamHostNotification>&>& HostMustStop() = 0;
    virtual Core::Event<const std::shared_ptr<Api::StreamQueuePositionChangeNotification>&>&
    HostQueuePositionChanged() = 0;
};

}  // namespace Tovak::Net
