#pragma once

#include <string>
#include <string_view>

namespace Tovak::Crash::CrashHandler {

// The process's fatal-signal handler, on an alternate stack. Install takes the folder that reports go to
// (made 0700 when missing) and returns false when a handler is already installed or the folder is too long.
bool Install(const std::string& reportFolder);
// Puts back the handlers and the alternate stack that were there before Install.
void Uninstall();
// The text every report carries after its signal line; longer texts are cut at the buffer's size.
void Publish(std::string_view context);

}  // namespace Tovak::Crash::CrashHandler
