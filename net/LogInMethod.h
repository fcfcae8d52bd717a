#pragma once

#include <string_view>

namespace Tovak::Net {

// How the player logged in: as a guest of the device, or with a social account.
enum class LogInMethod { Device = 0, Facebook = 1, Apple = 2, Google = 3, GooglePlayGames = 4 };

// The value of the log context property "login_type" for the method ("guest", "facebook", ...).
std::string_view LogInTypeName(LogInMethod method);

}  // namespace Tovak::Net
