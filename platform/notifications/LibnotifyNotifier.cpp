/*
 * Passes notifications to libnotify from one worker thread fed by a queue. Show queues a request
 * and starts the worker if needed; Run loads the library, takes requests in order, shows each and
 * posts the outcome to the main thread. The mutex guards the queue and the stop flag, which Show,
 * Run and the destructor share. Each request begins one I/O activity, ended by Run once handled or
 * by the destructor if dropped.
 */
#include "platform/notifications/LibnotifyNotifier.h"

#include <libnotify/notify.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/core/FrameLoop.h"
#include "platform/core/IoActivity.h"
#include "platform/core/SharedLibrary.h"

namespace Tovak::Notifications {

namespace {

// libnotify and the GLib and D-Bus stack under it are loaded by the first notification shown, on the
// worker thread: a run that shows none never loads them.
struct Libnotify {
    decltype(&::notify_init) init;
    decltype(&::notify_uninit) uninit;
    decltype(&::notify_notification_new) notificationNew;
    decltype(&::notify_notification_show) notificationShow;
    decltype(&::g_error_free) errorFree;
    decltype(&::g_object_unref) objectUnref;
};

// The functions of the loaded library; null, with the reason in error, when it cannot be loaded.
const Libnotify* LoadLibnotify(std::string& error) {
    void* library = Core::SharedLibrary::Open("libnotify.so.4", error);
    if (library == nullptr) {
        return nullptr;
    }
    // Static, so the pointer returned stays valid after this function ends.
    static Libnotify functions{};
    std::string missing;
    Core::SharedLibrary::Find(library, "notify_init", functions.init, missing);
    Core::SharedLibrary::Find(library, "notify_uninit", functions.uninit, missing);
    Core::SharedLibrary::Find(library, "notify_notification_new", functions.notificationNew, missing);
    Core::SharedLibrary::Find(library, "notify_notification_show", functions.notificationShow, missing);
    Core::SharedLibrary::Find(library, "g_error_free", functions.errorFree, missing);
    Core::SharedLibrary::Find(library, "g_object_unref", functions.objectUnref, missing);
    // One missing function rejects the whole table, so Run can call through any of them without a
    // null check.
    if (!missing.empty()) {
        error = "libnotify has no " + missing;
        return nullptr;
    }
    return &functions;
}

}  // namespace

LibnotifyNotifier::LibnotifyNotifier() = default;

LibnotifyNotifier::~LibnotifyNotifier() {
    std::deque<Request> dropped;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        // Emptied under the same lock that sets the flag, so a request is either taken by the
        // worker or dropped here, never both.
        dropped.swap(requests_);
    }
    wake_.notify_one();
    // Without a Show there is no thread to join.
    if (worker_.joinable()) {
        worker_.join();
    }
    // Balances the Begin that Show made for each dropped request; their callbacks are not called.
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
    // Taking an error code makes a failed lookup count as no socket instead of throwing.
    std::error_code error;
    return runtime != nullptr && *runtime != '\0' &&
           std::filesystem::is_socket(std::filesystem::path(runtime) / "bus", error);
}

void LibnotifyNotifier::Show(std::string_view title, std::string_view body, Core::LivenessToken owner,
                             ResultCallback onResult) {
    // Begun before the request is queued, so the worker cannot reach the matching End first.
    Core::IoActivity::Begin();
    {
        std::lock_guard lock(mutex_);
        // The title and body are copied because the views may not outlive this call.
        requests_.push_back({std::string(title), std::string(body), std::move(owner), std::move(onResult)});
    }
    // worker_ is tested and set outside the mutex, so Show must be called from one thread at a
    // time.
    if (!worker_.joinable()) {
        worker_ = std::thread([this] { Run(); });
    }
    wake_.notify_one();
}

void LibnotifyNotifier::Run() {
    std::string loadError;
    // Loading is tried once per worker; if it fails, the thread keeps running and answers each
    // request with the same reason.
    const Libnotify* libnotify = LoadLibnotify(loadError);
    const bool started = libnotify != nullptr && libnotify->init("vandrel");
    while (true) {
        Request request;
        {
            std::unique_lock lock(mutex_);
            // The condition is checked before waiting, so a request queued before the worker got
            // here is not missed. Stopping wins over requests.
            wake_.wait(lock, [this] { return stopping_ || !requests_.empty(); });
            if (stopping_) {
                break;
            }
            request = std::move(requests_.front());
            requests_.pop_front();
        }
        std::string error;
        if (libnotify == nullptr) {
            error = loadError;
        } else if (!started) {
            error = "libnotify could not start";
        } else {
            NotifyNotification* notification =
                libnotify->notificationNew(request.title.c_str(), request.body.c_str(), nullptr);
            GError* failure = nullptr;
            if (!libnotify->notificationShow(notification, &failure)) {
                // A failed show may leave no GError, so a fixed text keeps the error from being
                // empty, which would mean shown.
                error = failure != nullptr && failure->message != nullptr ? failure->message : "not shown";
            }
            if (failure != nullptr) {
                libnotify->errorFree(failure);
            }
            libnotify->objectUnref(notification);
        }
        if (request.onResult) {
            Core::PostToMainThread(std::move(request.owner),
                                   [onResult = std::move(request.onResult), error] { onResult(error); });
        }
        // Ended after the post, so there is no gap in which the answer is neither in flight nor
        // queued.
        Core::IoActivity::End();
    }
    if (started) {
        libnotify->uninit();
    }
}

}  // namespace Tovak::Notifications
