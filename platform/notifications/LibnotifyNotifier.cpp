#include "platform/notifications/LibnotifyNotifier.h"

#include <libnotify/notify.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/core/FrameLoop.h"
#include "platform/core/IoActivity.h"

namespace Tovak::Notifications {

LibnotifyNotifier::LibnotifyNotifier() : worker_([this] { Run(); }) {}

LibnotifyNotifier::~LibnotifyNotifier() {
    std::deque<Request> dropped;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        dropped.swap(requests_);
    }
    wake_.notify_one();
    worker_.join();
    for (std::size_t i = 0; i < dropped.size(); ++i) {
        Core::IoActivity::End();
    }
}

bool LibnotifyNotifier::SessionBusExists() {
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
        address != nullptr && *address != '\0') {
        return true;
    }
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code error;
    return runtime != nullptr && *runtime != '\0' &&
           std::filesystem::is_socket(std::filesystem::path(runtime) / "bus", error);
}

void LibnotifyNotifier::Show(std::string_view title, std::string_view body, Core::LivenessToken owner,
                             ResultCallback onResult) {
    Core::IoActivity::Begin();
    {
        std::lock_guard lock(mutex_);
        requests_.push_back({std::string(title), std::string(body), std::move(owner), std::move(onResult)});
    }
    wake_.notify_one();
}

void LibnotifyNotifier::Run() {
    const bool started = notify_init("vandrel");
    while (true) {
        Request request;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !requests_.empty(); });
            if (stopping_) {
                break;
            }
            request = std::move(requests_.front());
            requests_.pop_front();
        }
        std::string error;
        if (!started) {
            error = "libnotify could not start";
        } else {
            NotifyNotification* notification =
                notify_notification_new(request.title.c_str(), request.body.c_str(), nullptr);
            GError* failure = nullptr;
            if (!notify_notification_show(notification, &failure)) {
                error = failure != nullptr && failure->message != nullptr ? failure->message : "not shown";
            }
            if (failure != nullptr) {
                g_error_free(failure);
            }
            g_object_unref(G_OBJECT(notification));
        }
        if (request.onResult) {
            Core::PostToMainThread(std::move(request.owner),
                                   [onResult = std::move(request.onResult), error] { onResult(error); });
        }
        Core::IoActivity::End();
    }
    if (started) {
        notify_uninit();
    }
}

}  // namespace Tovak::Notifications
