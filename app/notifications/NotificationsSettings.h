#pragma once

#include <string>

namespace Tovak::Application {

// What the notifications take from the build: the install-bonus push's link id, agreed with the server
// (a UUID in its 36-character form).
struct NotificationsSettings {
    std::string installBonusLinkId;
};

}  // namespace Tovak::Application
