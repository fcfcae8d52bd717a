#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/notifications/IDesktopNotifier.h"

namespace Tovak::Notifications {

// The desktop's notification service through libnotify, on a worker thread of its own (a show is a D-Bus
// call that may wait for the service), so the frame never waits. Each show counts as I/O in flight until
// its answer is posted. Destruction waits for the show in progress and drops the rest.
class LibnotifyNotifier final : public IDesktopNotifier {
public:
    LibnotifyNotifier();
    ~LibnotifyNotifier() override;
    LibnotifyNotifier(const LibnotifyNotifier&) = delete;
    LibnotifyNotifier& operator=(const LibnotifyNotifier&) = delete;

    // Whether the session has a message bus to reach the service through (DBUS_SESSION_BUS_ADDRESS, or the
    // bus socket in XDG_RUNTIME_DIR).
    static bool SessionBusExists();

    void Show(std::string_view title, std::string_view body, Core::LivenessToken owner,
              ResultCallback onResult) override;

private:
    struct Request {
        std::string title;
        std::string body;
        Core::LivenessToken owner;
        ResultCallback onResult;
    };

    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Request> requests_;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace Tovak::Notifications
