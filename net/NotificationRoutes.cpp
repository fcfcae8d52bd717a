/*
 * Turns an unhandled notification type into one warning; the number stands beside the name because
 * a type without a wire name appears only as "nameless".
 */
#include "net/NotificationRoutes.h"

#include "protocol/WebsocketNotificationTypesExtensions.h"

namespace Tovak::Net {

void WarnUnroutedNotification(const std::string& service, Api::WebsocketNotificationTypes type) {
    const std::string name = Api::WebsocketNotificationTypesExtensions::GetWireName(type);
    Framework::Log::Warn(service + " dropped a " + (name.empty() ? "nameless" : name) + " frame (type " +
                         std::to_string(static_cast<int>(type)) + "), which it does not handle");
}

}  // namespace Tovak::Net
