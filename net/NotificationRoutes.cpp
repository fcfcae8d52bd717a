#include "net/NotificationRoutes.h"

#include <stdexcept>

namespace Tovak::Net {

void ThrowUnroutedNotification(Api::WebsocketNotificationTypes type) {
    throw std::out_of_range(
        "Specified argument was out of the range of valid values. (Parameter 'type')\n"
        "Actual value was " +
        std::to_string(static_cast<int>(type)) + ".");
}

}  // namespace Tovak::Net
