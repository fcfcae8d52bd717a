#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "framework/logging/Log.h"
#include "net/NotificationLogLine.h"
#include "net/RoomNotification.h"

namespace Tovak::Api {
enum WebsocketNotificationTypes : int;
}  // namespace Tovak::Api

namespace Tovak::Net {

// The notification decoded from the payload and logged under the prefix (a literal), redacted.
template <class T>
std::shared_ptr<T> DecodeLogged(const std::string& payload, std::string_view prefix) {
    auto message = DecodeNotification<T>(payload);
    Framework::Log::Info(NotificationLogLine{prefix, message});
    return message;
}

// A socket service's notification types, each routed to what handles it: one table per service, built once,
// in place of a switch of near-identical cases. A route runs on the service it is given.
template <class TService>
class NotificationRoutes {
public:
    using Route = std::function<void(TService& service, const std::string& payload)>;

    NotificationRoutes(std::initializer_list<std::pair<Api::WebsocketNotificationTypes, Route>> routes) {
        for (const auto& [type, route] : routes) {
            routes_.emplace(static_cast<int>(type), route);
        }
    }

    // Runs the type's route; false when the table has none.
    bool Dispatch(TService& service, Api::WebsocketNotificationTypes type, const std::string& payload) const {
        const auto found = routes_.find(static_cast<int>(type));
        if (found == routes_.end()) {
            return false;
        }
        found->second(service, payload);
        return true;
    }

private:
    std::unordered_map<int, Route> routes_;
};

// The route that decodes the notification, logs it under the prefix (a literal) and raises it on the
// service's event.
template <class T, class TService, class TEvent>
std::function<void(TService&, const std::string&)> RaiseLogged(std::string_view prefix,
                                                               TEvent TService::*event) {
    return [prefix, event](TService& service, const std::string& payload) {
        (service.*event).Raise(DecodeLogged<T>(payload, prefix));
    };
}

// What a socket service does with a notification type that neither it nor its base routes (a frame meant for
// another room, say): one warning line naming the service and the type, and the frame is dropped.
void WarnUnroutedNotification(const std::string& service, Api::WebsocketNotificationTypes type);

}  // namespace Tovak::Net
