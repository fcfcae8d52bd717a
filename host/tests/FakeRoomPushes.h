/*
 * Serves two service interfaces from one object, so a test can hand the same instance to code that
 * wants the host pushes and to code that wants the stream-queue pushes. Each override returns a
 * public event member. Nothing is raised, queued or recorded here: a push happens when the test
 * calls Raise on the member.
 */
#pragma once

#include <memory>

#include "net/IHostApiService.h"
#include "net/IStreamApiService.h"

namespace Tovak::HostApplication::Testing {

// The room socket's host and stream-queue pushes, raised by the test.
class FakeRoomPushes final : public Net::IHostApiService, public Net::IStreamApiService {
public:
    // The reference stays valid as long as this object lives, so the test must keep the fake alive
    // while subscribers use it.
    Core::Event<const std::shared_ptr<Api::HostAppNotification>&>& HostAppMessageReceived() override {
        return hostAppMessageReceived;
    }
    Core::Event<const std::shared_ptr<Api::HostFollowedNotification>&>& HostFollowed() override {
        return hostFollowed;
    }
    Core::Event<const std::shared_ptr<Api::PlayerJoinedNotification>&>& PlayerJoined() override {
        return playerJoined;
    }
    Core::Event<const std::shared_ptr<Api::StreamEntryHostNotification>&>& StreamHostEntered() override {
        return streamHostEntered;
    }
    Core::Event<const std::shared_ptr<Api::StartStreamHostNotification>&>& HostCanStart() override {
        return hostCanStart;
    }
    Core::Event<const std::shared_ptr<Api::StopStreamHostNotification>&>& HostMustStop() override {
        return hostMustStop;
    }
    Core::Event<const std::shared_ptr<Api::StreamQueuePositionChangeNotification>&>&
    HostQueuePositionChanged() override {
        return hostQueuePositionChanged;
    }

    // These events carry shared pointers, so a test builds a notification with make_shared and may
    // keep its own pointer to raise it again.
    Core::Event<const std::shared_ptr<Api::HostAppNotification>&> hostAppMessageReceived;
    Core::Event<const std::shared_ptr<Api::HostFollowedNotification>&> hostFollowed;
    Core::Event<const std::shared_ptr<Api::PlayerJoinedNotification>&> playerJoined;
    Core::Event<const std::shared_ptr<Api::StreamEntryHostNotification>&> streamHostEntered;
    Core::Event<const std::shared_ptr<Api::StartStreamHostNotification>&> hostCanStart;
    Core::Event<const std::shared_ptr<Api::StopStreamHostNotification>&> hostMustStop;
    Core::Event<const std::shared_ptr<Api::StreamQueuePositionChangeNotification>&> hostQueuePositionChanged;
};

}  // namespace Tovak::HostApplication::Testing
