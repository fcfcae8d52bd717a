/*
 * Gives tests a live-show view model made of nothing but events: the code under test subscribes
 * through the interface's accessors, and the test raises the public field behind each one. No
 * state is kept between events, so a subscriber that arrives late has to be sent the notification
 * again.
 */
#pragma once

#include <memory>

#include "net/ILiveShowViewModel.h"

namespace Tovak::Net::Testing {

// The room's live-show events, raised by the test.
class FakeLiveShowViewModel final : public ILiveShowViewModel {
public:
    // Returns the field itself, not a copy, so a subscription made here is reached when the test
    // raises the field.
    Core::Event<const std::shared_ptr<Api::LiveShowNotification>&>& LiveShowStatusChanged() override {
        return liveShowStatusChanged;
    }
    Core::Event<const std::shared_ptr<Api::VideoRoundBreakListChangedNotification>&>&
    VideoRoundBreakListChanged() override {
        return videoRoundBreakListChanged;
    }
    Core::Event<const std::shared_ptr<Api::VideoRoundBreakScheduledNotification>&>& VideoRoundBreakScheduled()
        override {
        return videoRoundBreakScheduled;
    }
    Core::Event<const std::shared_ptr<Api::VideoRoundBreakStartNotification>&>& VideoRoundBreakStarted()
        override {
        return videoRoundBreakStarted;
    }
    Core::Event<const std::shared_ptr<Api::VideoRoundBreakStopNotification>&>& VideoRoundBreakStopped()
        override {
        return videoRoundBreakStopped;
    }

    // The payload is a reference to a shared pointer; a handler that keeps the notification must
    // copy the pointer.
    Core::Event<const std::shared_ptr<Api::LiveShowNotification>&> liveShowStatusChanged;
    Core::Event<const std::shared_ptr<Api::VideoRoundBreakListChangedNotification>&>
        videoRoundBreakListChanged;
    Core::Event<const std::shared_ptr<Api::VideoRoundBreakScheduledNotification>&> videoRoundBreakScheduled;
    Core::Event<const std::shared_ptr<Api::VideoRoundBreakStartNotification>&> videoRoundBreakStarted;
    Core::Event<const std::shared_ptr<Api::VideoRoundBreakStopNotification>&> videoRoundBreakStopped;
};

}  // namespace Tovak::Net::Testing
