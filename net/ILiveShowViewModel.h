/*
 * Declares only events, so a screen can follow the room's live show and its video breaks without
 * knowing the socket. Each event hands over a shared pointer to a message, and a listener that
 * needs it after the handler returns copies the pointer.
 */
#pragma once

#include <memory>

#include "platform/core/Event.h"

namespace Tovak::Api {
class LiveShowNotification;
class VideoRoundBreakListChangedNotification;
class VideoRoundBreakScheduledNotification;
class VideoRoundBreakStartNotification;
class VideoRoundBreakStopNotification;
}  // namespace Tovak::Api

namespace Tovak::Net {

// The room's live-show status and its recorded-video breaks.
class ILiveShowViewModel {
public:
    virtual ~ILiveShowViewModel() = default;

    // RoomApiService raises this for a live_show frame and also from UpdateLiveShowStatus, with a
    // message it builds itself.
    virtual Core::Event<const std::shared_ptr<Api::LiveShowNotification>&>& LiveShowStatusChanged() = 0;
    virtual Core::Event<const std::shared_ptr<Api::VideoRoundBreakListChangedNotification>&>&
    VideoRoundBreakListChanged() = 0;
    virtual Core::Event<const std::shared_ptr<Api::VideoRoundBreakScheduledNotification>&>&
    VideoRoundBreakScheduled() = 0;
    virtual Core::Event<const std::shared_ptr<Api::VideoRoundBreakStartNotification>&>&
    VideoRoundBreakStarted() = 0;
    virtual Core::Event<const std::shared_ptr<Api::VideoRoundBreakStopNotification>&>&
    VideoRoundBreakStopped() = 0;
};

}  // namespace Tovak::Net
